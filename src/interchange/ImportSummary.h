#pragma once

#include "ImportReport.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace modImport {

// The one line that tells the person what an import did: the status bar shows it after
// the import, and File > Last Import repeats it.
class ImportSummary {
public:
    // The accounts' descriptions by identifier; an account without one is named by its
    // identifier.
    using AccountNames = QHash<QString, QString>;

    // What the report says was stored where, what was held already or not read, the days
    // the statements span and how their dates were read; or that nothing was new.
    static QString Of(const ImportReport& report, const AccountNames& names);
    // After "Invalid file format.".
    static QString NotRecognised();
    // After a failure that left the database as it was.
    static QString Failed();
    // "5 Mar 2026", "1 Mar - 31 Mar 2026", "28 Dec 2025 - 3 Jan 2026"; empty when the
    // dates are null.
    static QString DateRange(const QDate& first, const QDate& last);
};

} // namespace modImport
