#pragma once

#include "Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class clsDatabase;

// The figures of the Reports window, summed by the engine over a span of booking months.
//
// Every report counts only transactions of accounts that exist (a row whose account is gone
// counts nowhere), each split part as a row of its own. A transfer between two accounts
// (two linked rows, +x and -x, Transfers) is no spending or income: only the net worth counts
// it, where it cancels out when both accounts are kept. Two unlinked rows of +x and -x (an
// imported pair) count as any other rows: in a category's spending they cancel out when
// both carry that category and both accounts are kept; in income and expense each row counts
// on its own side.
namespace ReportQueries {

// Booking months from (fromYear, fromMonth) to (toYear, toMonth), both included.
struct Period {
    qint32 fromYear;
    qint32 fromMonth;
    qint32 toYear;
    qint32 toMonth;

    static Period Month(qint32 year, qint32 month);
    static Period Year(qint32 year);
    // The twelve months that end with this one.
    static Period Last12Months(qint32 year, qint32 month);
    static Period FromTo(qint32 fromYear, qint32 fromMonth, qint32 toYear, qint32 toMonth);
    // From the first to the last month that a transaction or a budget row is booked in;
    // none when there is neither.
    static std::optional<Period> AllTime(clsDatabase& db);

    bool operator==(const Period&) const = default;
};

// Which accounts a report sums.
struct AccountFilter {
    enum class Kind {
        All,
        Budget, // the accounts that count in the budget (BudgetInclude)
        Type,   // the accounts of one type, such as "Credit Card"
        Chosen, // the accounts named in accountIDs
    };
    Kind kind = Kind::All;
    QString type;
    QStringList accountIDs;

    static AccountFilter All() { return {}; }
    static AccountFilter Budget() { return {Kind::Budget, {}, {}}; }
    static AccountFilter OfType(const QString& type) { return {Kind::Type, type, {}}; }
    static AccountFilter Chosen(const QStringList& ids) { return {Kind::Chosen, {}, ids}; }
};

// What the kept accounts are worth at the end of one month. Each account's balance is its
// opening balance plus:
// - for an investment account, the Total of each holding bought in that month or earlier
//   (a holding without a purchase date counts in every month); holdings carry no history,
//   so a holding counts at its present value;
// - for a loan account, the outstanding amount (OriginalAmount - PaidAmount) of its loans,
//   with the sign it was entered with, in every month: loans carry no dates;
// - for any other account, its transactions booked in that month or earlier.
// A positive balance adds to the assets, a negative one to the debts.
struct NetWorthMonth {
    qint32 year;
    qint32 month;
    Currency assets;
    Currency debts; // zero or negative
    Currency netWorth;
};
// One row per month of the period, in order.
QList<NetWorthMonth> NetWorth(clsDatabase& db, const Period& period, const AccountFilter& filter);

// A category's sum over the period. A category counts as spending when its sum is below
// zero, so refunds and transfers within it reduce it; categories that sum to zero or more
// are left out.
struct CategoryAmount {
    QString group; // its budget row's group in the latest month of the period that has
                   // one; "(none)" when there is none
    QString category;
    Currency amount; // below zero
};
struct Spending {
    QList<CategoryAmount> categories; // the largest spending (the lowest amount) first
    Currency total;                   // the sum of all of them, for the shares
};
Spending SpendingByCategory(clsDatabase& db, const Period& period, const AccountFilter& filter);

// One transaction row behind a category's figure.
struct CategoryTransaction {
    QDate date;      // null when the row has none
    QString account; // the account's description
    QString description;
    Currency amount;
};
// The period's rows of the kept accounts in the category, by date and transaction number.
QList<CategoryTransaction> TransactionsOf(clsDatabase& db, const Period& period,
                                          const AccountFilter& filter, const QString& category);

// One group's or category's budget against what was booked in one month. The budgeted amount
// is the month's Budget rows; the actual amount is the sum of the kept accounts' rows in the
// month, signed as booked (spending below zero), as the budget view shows it. By group, a
// transaction belongs to the group of its category's budget row in the same month, and to
// "(none)" when that month has no row for its category.
struct BudgetMonth {
    qint32 year;
    qint32 month;
    QString name; // the group or the category
    Currency budgeted;
    Currency actual;
};
// For every month of the period, one row for each name met anywhere in the period (with
// zeros where the month has nothing of it), by month and then name.
QList<BudgetMonth> BudgetAgainstActual(clsDatabase& db, const Period& period,
                                       const AccountFilter& filter, bool byGroup);

// A month's rows of the kept accounts split by sign: income the sum of the rows above zero,
// expense the sum of those below (zero or negative); the saving is income + expense.
struct IncomeExpenseMonth {
    qint32 year;
    qint32 month;
    Currency income;
    Currency expense;
};
// One row per month of the period, in order, with zeros for a month without rows.
QList<IncomeExpenseMonth> IncomeExpense(clsDatabase& db, const Period& period,
                                        const AccountFilter& filter);

} // namespace ReportQueries
