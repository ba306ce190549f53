#pragma once

#include "BulkTrigger.h"

class Connection;

// Each account's transactions summed by booking month, the table AccountMonth, which
// triggers on Trans keep in step with every insert, change and removal, so that balances
// over the years are read without summing every row. The undo history follows it with
// Trans: a revert turns the triggers off and puts both back.
namespace MonthSums {

// Makes the table and its triggers afresh, from the rows, unless every trigger is there:
// without one, the sums may have missed a change (and rebuilding Trans drops them all).
void AddMissing(Connection& connection);

// Rows added to Trans in bulk, inside the caller's transaction, spare the trigger that adds
// each new row to its sum: the new rows' sums are added in one pass at the end.
BulkTrigger BulkInsert(Connection& connection);

} // namespace MonthSums
