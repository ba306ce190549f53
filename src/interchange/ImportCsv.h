#pragma once

#include "ImportContext.h"
#include "ImportReport.h"

#include <QString>
#include <functional>

namespace modImport {

// Imports a CSV file into the account the person picks or creates in the Import CSV
// dialog, read by the mapping they confirm there: the one kept for files of this layout,
// else the one the file proposes. Transactions already in the account are skipped; the
// lines that cannot be read are listed in the summary. Keeps the mapping for the account
// and layout. Returns what was stored where; nothing when the person cancels.
ImportReport ImportCsv(const QString& path, ImportContext& context);

// The same with the stamp of the import's rows made by makeBatchID, for known stamps.
ImportReport ImportCsv(const QString& path, ImportContext& context,
                       const std::function<QString()>& makeBatchID);

} // namespace modImport
