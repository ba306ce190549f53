/*
 * Keeps and finds mappings in the CsvMapping table. Keep gives the row it writes a Used number one
 * above the table's highest, and ForLayout returns the row of a layout with the highest Used, so
 * the last one kept wins.
 */
#include "CsvMappingQueries.h"

#include "Statement.h"
#include "clsDatabase.h"

namespace CsvMappingQueries {

std::optional<Kept> ForLayout(clsDatabase& database, const QString& layoutKey) {
    // Rows of accounts that are gone are passed over, so an older mapping of a remaining account
    // can be the one returned.
    Statement query(
        database.connection(),
        QStringLiteral("SELECT AccountID, Mapping FROM CsvMapping AS m WHERE Layout = ? "
                       "AND EXISTS (SELECT 1 FROM Account AS a WHERE a.AccountID = "
                       "m.AccountID) ORDER BY Used DESC LIMIT 1"));
    query.bind({layoutKey});
    if (!query.step())
        return std::nullopt;
    return Kept{query.value(0, FieldType::Text).toText(), query.value(1, FieldType::Text).toText()};
}

void Keep(clsDatabase& database, const QString& accountID, const QString& layoutKey,
          const QString& mapping) {
    // The counter only grows, so the mapping kept now is the latest whatever the clock says.
    database.Execute(
        QStringLiteral("INSERT INTO CsvMapping (AccountID, Layout, Mapping, Used) VALUES (?1, ?2, "
                       "?3, (SELECT IFNULL(MAX(Used), 0) + 1 FROM CsvMapping)) ON CONFLICT "
                       "(AccountID, Layout) DO UPDATE SET Mapping = excluded.Mapping, Used = "
                       "excluded.Used"),
        {accountID, layoutKey, mapping});
}

} // namespace CsvMappingQueries
