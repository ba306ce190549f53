/*
 * Read-only questions about one month's budget, each answered by a single query with bound values.
 * Spending is taken from Trans joined to Account, limited to accounts included in the budget and
 * to rows that pass the Transfers::NotATransfer condition; budgeted amounts come from the Budget
 * table alone. The three spending queries must keep these limits alike, or the category figures,
 * the group figures and the listed transactions would no longer agree.
 */
#include "BudgetQueries.h"

#include "Statement.h"
#include "Transfers.h"
#include "clsDatabase.h"

namespace BudgetQueries {

namespace {

// The one value of a SUM query; none when there was nothing to sum.
std::optional<Currency> sum(Statement& query) {
    // SUM without GROUP BY returns one row even when nothing matched, and that row holds a null.
    // The null test therefore does the real work, and a missing row is turned into the same null.
    const Variant value = query.step() ? query.value(0, FieldType::Currency) : Variant();
    if (value.isNull())
        return std::nullopt;
    return value.toCurrency();
}

} // namespace

// The grouping is done by the engine, so one query serves the whole budget view instead of one
// query for each category.
QHash<QString, Currency> Actuals(clsDatabase& db, qint32 year, qint32 period) {
    // A category of another type equals no text the budget asks with.
    Statement query(db.connection(),
                    QStringLiteral("SELECT Category, SUM( Amount ) AS TotActual FROM Account "
                                   "INNER JOIN Trans ON Account.AccountID = Trans.AccountID "
                                   "WHERE Account.BudgetInclude = TRUE AND Year = ? AND "
                                   "Period = ? AND typeof(Category) = 'text' AND ") +
                        Transfers::NotATransfer + QStringLiteral(" GROUP BY Category"));
    query.bind({year, period});
    QHash<QString, Currency> actuals;
    while (query.step()) {
        const Variant sum = query.value(1, FieldType::Currency);
        // A group whose amounts are all null has a null sum. Leaving it out lets a caller tell
        // "nothing to add up" from a sum that comes to 0.
        if (!sum.isNull())
            actuals.insert(query.value(0, FieldType::Text).toText(), sum.toCurrency());
    }
    return actuals;
}

// Applies the same account, month and transfer conditions as Actuals, so the amounts listed here
// add up to that category's figure.
QList<ActualTransaction> ActualTransactions(clsDatabase& db, qint32 year, qint32 period,
                                            const QString& category) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT PostDate, Trans.Description, Amount FROM Account "
                                   "INNER JOIN Trans ON Account.AccountID = Trans.AccountID "
                                   "WHERE Account.BudgetInclude = TRUE AND Year = ? AND "
                                   "Period = ? AND Trans.Category = ? AND ") +
                        Transfers::NotATransfer);
    query.bind({year, period, category});
    QList<ActualTransaction> transactions;
    while (query.step()) {
        const Variant date = query.value(0, FieldType::Date);
        const Variant amount = query.value(2, FieldType::Currency);
        // A row without an amount is still listed, with no value instead of 0; SUM passes over
        // such a row, so it does not change the total.
        transactions.append({date.isNull() ? QDate() : date.toDate(),
                             query.value(1, FieldType::Text).toText(),
                             amount.isNull() ? std::nullopt : std::optional(amount.toCurrency())});
    }
    return transactions;
}

Currency GroupBudgeted(clsDatabase& db, qint32 year, qint32 period, const QString& group) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT SUM( Amount ) AS TotAmount FROM Budget WHERE Year = ? "
                                   "AND Period = ? AND CategoryGroup = ?"));
    query.bind({year, period, group});
    // A group with no rows and a group with only null amounts both come out as 0, unlike in
    // Actuals, where such a category is absent.
    return sum(query).value_or(Currency());
}

// The group is known only to the Budget table, so transactions are reached through the budget rows
// of the same category, year and period. This relies on one budget row per category and month:
// with two, each matching transaction would be added twice.
Currency GroupActual(clsDatabase& db, qint32 year, qint32 period, const QString& group) {
    // The joins written as CROSS JOINs, which keep their order in SQLite: from the group's
    // few budget rows to their transactions, instead of every transaction of the month.
    Statement query(db.connection(),
                    QStringLiteral("SELECT SUM( Trans.Amount ) AS TotAmount FROM Budget CROSS "
                                   "JOIN Trans CROSS JOIN Account WHERE Budget.Category = "
                                   "Trans.Category AND Budget.Year = Trans.Year AND "
                                   "Budget.Period = Trans.Period AND Account.AccountID = "
                                   "Trans.AccountID AND Account.BudgetInclude = TRUE AND "
                                   "Budget.Year = ? AND Budget.Period = ? AND "
                                   "Budget.CategoryGroup = ? AND ") +
                        Transfers::NotATransfer);
    query.bind({year, period, group});
    return sum(query).value_or(Currency());
}

// The third column tests the stored types inside the query, because reading the first two as text
// would hide what they were. A null has the type 'null', so a row with a null group or category is
// returned with text false.
QList<BudgetRow> BudgetRows(clsDatabase& db, qint32 year, qint32 period) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT CategoryGroup, Category, typeof(CategoryGroup) = "
                                   "'text' AND typeof(Category) = 'text' FROM Budget WHERE "
                                   "Year = ? AND Period = ?"));
    query.bind({year, period});
    QList<BudgetRow> rows;
    while (query.step())
        rows.append({query.value(0, FieldType::Text).toText(),
                     query.value(1, FieldType::Text).toText(),
                     query.value(2, FieldType::Boolean).toBool()});
    return rows;
}

// Neither sorted nor made distinct: a category appears once for each budget row it has.
QStringList Categories(clsDatabase& db, qint32 year, qint32 period) {
    Statement query(
        db.connection(),
        QStringLiteral("SELECT Category FROM Budget WHERE Budget.Year = ? AND Period = ?"));
    query.bind({year, period});
    QStringList categories;
    while (query.step())
        categories << query.value(0, FieldType::Text).toText();
    return categories;
}

} // namespace BudgetQueries
