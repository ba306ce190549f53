#pragma once

class Connection;

// What the features beyond the schema's versions keep in the file, made when missing as
// the file opens, all in one transaction. The schema version stays as it is.
namespace SchemaAdditions {

// The Trans table gets a key of its own, TransID, its row number under a name: the
// history of changes follows rows by their key. Every row keeps its number, and every
// index stays.
//
// The CSV mappings kept, one per account and layout (CsvMappingQueries), are a table of
// their own, CsvMapping, which the undo history does not follow: keeping a mapping is no
// change a person undoes.
//
// Each account's transactions summed by booking month are a table of their own (MonthSums).
//
// The scheduled transactions are a table of their own, Schedule (ScheduleQueries), which
// the undo history follows.
// The two rows of each transfer between accounts are linked in a table of their own
// (Transfers).
// The reconciliation state of each transaction is a table of its own (Reconciliation).
// The texts Find searches are indexed in a table of their own (TransSearch). Made for a
// file that lacks it as the file opens, once: then every change keeps it in step, and the
// first Find needs no wait.
void AddMissing(Connection& connection);

} // namespace SchemaAdditions
