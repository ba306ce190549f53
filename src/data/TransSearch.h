#pragma once

#include <QStringList>
#include <QtGlobal>

class Connection;

// The texts of every transaction that Find searches (description, notes, category and
// check number) in a full-text table of their own, TransSearch, indexed by every run of
// three characters, so that a text anywhere in them is found without reading every row.
// Its row numbers are the TransIDs; triggers on Trans keep it in step. The undo history
// cannot follow a virtual table: after a revert, Reindex puts the rows reverted right.
namespace TransSearch {

// Makes the table and its triggers afresh, from the rows, unless the table and every
// trigger are there: without one, the table may have missed a change (and rebuilding
// Trans drops them all).
void AddMissing(Connection& connection);

// Reads the texts of those TransIDs from Trans again; rows no longer there leave.
void Reindex(Connection& connection, const QStringList& transIDs);

// Rows added to Trans in bulk, inside the caller's transaction: the trigger that adds each
// new row is dropped meanwhile, and Finish adds the new rows in one pass and brings the
// trigger back, before the caller commits. Unfinished, the caller's transaction must be
// rolled back, which brings the trigger back.
class BulkInsert {
public:
    explicit BulkInsert(Connection& connection);
    void Finish();

private:
    Connection& mConnection;
    qint64 mLastRow; // the rows added are numbered after it
};

} // namespace TransSearch
