#pragma once

#include "BulkTrigger.h"

#include <QStringList>

class Connection;

// The texts of every transaction that Find searches (description, notes, category and
// check number) in a full-text table of their own, TransSearch, indexed by every run of
// three characters, so that a text anywhere in them is found without reading every row.
// Its row numbers are the TransIDs; triggers on Trans keep it in step, and the rows added in
// bulk are indexed before the next search (TransSearchPending holds where they start). The
// undo history cannot follow a virtual table: after a revert, Reindex puts the rows
// reverted right.
namespace TransSearch {

// Makes the table and its triggers afresh, from the rows, unless the table and every
// trigger are there: without one, the table may have missed a change (and rebuilding
// Trans drops them all).
void AddMissing(Connection& connection);

// Reads the texts of those TransIDs from Trans again; rows no longer there leave.
void Reindex(Connection& connection, const QStringList& transIDs);

// Rows added to Trans in bulk, inside the caller's transaction, spare the trigger that
// indexes each new row: Finish notes that the rows after the last one held before wait to
// be indexed, which CatchUp does. An import then costs no indexing, and a search after it
// indexes them all in one pass.
BulkTrigger BulkInsert(Connection& connection);

// Indexes the rows that wait, in a transaction of its own; a search calls it first.
void CatchUp(Connection& connection);

} // namespace TransSearch
