#pragma once

class Connection;

// Reading the schema version of a database file and bringing it up to date.
namespace SchemaUpgrade {

// The version named by the column of _SchemaVersion; creates the table at version 0 when
// it is missing. Throws AppError when the column's name is not a whole number.
int GetSchemaVersion(Connection& connection);

// Brings the file to the current version in one transaction: on failure the file is left
// exactly as it was. Before the first change the file is copied beside itself, as
// NAME.bak-v<old version>; when that copy cannot be written, nothing is upgraded, and
// when the upgrade fails the copy is removed again. A file of a newer version than the
// program's is refused unchanged.
void UpgradeSchema(Connection& connection);

} // namespace SchemaUpgrade
