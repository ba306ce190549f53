#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;
class clsDatabase;

// A small household to try the program on: accounts of every type with the current and
// the previous month's transactions, a budget for both months, holdings and loans. What it
// added is noted (tables SampleAccount and SampleBudget), so that it can be taken out again
// while the person's own accounts stay.
namespace SampleHousehold {

// The tables that note the sample's rows.
void AddMissing(Connection& connection);

// Adds the household around today's month, in one transaction, with the accounts' stored
// balances. Throws AppError, changing nothing, when one of its account numbers is in use
// (also by rows left from an account deleted before).
void Load(clsDatabase& db, const QDate& today);

// The account numbers the sample brings.
QStringList AccountIDs();

// Whether rows the sample added are still there.
bool Present(clsDatabase& db);

// Takes out the sample's accounts with every transaction, holding, loan and scheduled
// transaction they hold, and the budget rows it added unless a transaction left in that
// month uses the category; in one transaction.
void Remove(clsDatabase& db);

} // namespace SampleHousehold
