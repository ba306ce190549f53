#pragma once

#include "ImportContext.h"
#include "ImportReport.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace modImport {

// Imports a QIF file: transactions into the account the person picks or creates, category
// lists into the budget of the month on screen. Transactions already in the account are
// skipped; lines that cannot be read are listed to the person once at the end. Returns
// what was stored where.
ImportReport ImportQif(const QString& path, ImportContext& context);

// The same with the stamp of the import's rows made by makeBatchID, for known stamps.
ImportReport ImportQif(const QString& path, ImportContext& context,
                       const std::function<QString()>& makeBatchID);

// The stamp of one import's rows: the date and time in the locale's short form, then the
// milliseconds since system start.
QString ImportBatchID(const QDateTime& now, qint64 msecsSinceStart);

// The stamp of an import made now.
QString DefaultBatchID();

} // namespace modImport
