#pragma once

class Connection;

// What the features beyond the schema's versions keep in the file, made when missing as
// the file opens, all in one transaction. The schema version stays as it is.
namespace SchemaAdditions {

// The Trans table gets a key of its own, TransID, its row number under a name: the
// history of changes follows rows by their key. Every row keeps its number, and every
// index stays.
void AddMissing(Connection& connection);

} // namespace SchemaAdditions
