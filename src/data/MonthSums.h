#pragma once

#include <QtGlobal>

class Connection;

// Each account's transactions summed by booking month, the table AccountMonth, which
// triggers on Trans keep in step with every insert, change and removal, so that balances
// over the years are read without summing every row. The undo history follows it with
// Trans: a revert turns the triggers off and puts both back.
namespace MonthSums {

// Makes the table and its triggers afresh, from the rows, unless every trigger is there:
// without one, the sums may have missed a change (and rebuilding Trans drops them all).
void AddMissing(Connection& connection);

// Rows added to Trans in bulk, inside the caller's transaction. Meanwhile the trigger that
// adds each new row to its sum is dropped, which spares every row its work; Finish adds the
// new rows' sums in one pass and brings the trigger back, before the caller commits.
// Unfinished, the caller's transaction must be rolled back, which brings the trigger back.
class BulkInsert {
public:
    explicit BulkInsert(Connection& connection);
    void Finish();
    // The last row held before the bulk insert began.
    qint64 LastRow() const { return mLastRow; }

private:
    Connection& mConnection;
    qint64 mLastRow; // the rows added are numbered after it
};

} // namespace MonthSums
