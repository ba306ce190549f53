#pragma once

#include <QString>
#include <optional>

class clsDatabase;

// The CSV mappings kept in the file, one per account and layout, so that they move with it.
namespace CsvMappingQueries {

struct Kept {
    QString accountID;
    QString mapping; // as CsvMapping::toText wrote it
};

// The mapping kept last for files of the layout, with its account; none when no account
// that still exists has one.
std::optional<Kept> ForLayout(clsDatabase& database, const QString& layoutKey);

// Keeps the mapping for the account and layout, in place of the one it had.
void Keep(clsDatabase& database, const QString& accountID, const QString& layoutKey,
          const QString& mapping);

} // namespace CsvMappingQueries
