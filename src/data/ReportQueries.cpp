/*
 * Answers the reports with SQL over accounts, transactions, budgets and the monthly sums, and
 * returns the rows as lists. A report puts the account filter's condition into its text through
 * kept() and binds the filter's value through bindFilter(); the two must agree on the slot. In the
 * reports that use bindPeriod(), slots 1 to 6 hold the period, 7 and 8 the report's own values and
 * 9 the filter's. NetWorth numbers its period differently and follows the balances in C++, through
 * followBalances(), instead of summing in the engine.
 */
#include "ReportQueries.h"

#include "NoneCategory.h"
#include "Statement.h"
#include "Transfers.h"
#include "clsDatabase.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <sqlite3.h>

namespace ReportQueries {

namespace {

// Months counted from year 0, so that a span of months is a range of numbers.
qint32 monthKey(qint32 year, qint32 month) {
    // Months 1 to 12 become 0 to 11, so neighbouring months differ by 1 across a year's end:
    // December 2023 is 24287 and January 2024 is 24288.
    return year * 12 + month - 1;
}

// The inverse of monthKey: 24290 divided by 12 is 2024 with 2 left over, which is March 2024.
Period fromKeys(qint32 from, qint32 to) {
    return {from / 12, from % 12 + 1, to / 12, to % 12 + 1};
}

// The month of a row as a key, in the engine.
const QString TransMonth = QStringLiteral("(Trans.Year * 12 + Trans.Period - 1)");

// Every query below numbers its values; the filter's own value, when it has one, is the
// ninth.
constexpr int FilterValue = 9;

// The condition on Account that keeps the filter's accounts.
QString kept(const AccountFilter& filter) {
    // The result is pasted into the query's text, so it holds only fixed SQL; the type and the
    // account IDs stay bound values. Chosen accounts travel as one JSON array, so a list of any
    // length needs one slot, and an empty list keeps no account.
    switch (filter.kind) {
    case AccountFilter::Kind::All:
        return QStringLiteral("1");
    case AccountFilter::Kind::Budget:
        return QStringLiteral("Account.BudgetInclude = TRUE");
    case AccountFilter::Kind::Type:
        return QStringLiteral("Account.Type = ?9");
    case AccountFilter::Kind::Chosen:
        return QStringLiteral("Account.AccountID IN (SELECT value FROM json_each(?9))");
    }
    // Reached only by a kind outside the enum, which then keeps no account.
    return QStringLiteral("0");
}

void bindFilter(Statement& query, const AccountFilter& filter) {
    // The other kinds have no ?9 in their condition, and SQLite refuses a value for a slot beyond
    // those the text has.
    if (filter.kind == AccountFilter::Kind::Type)
        query.bind(FilterValue, filter.type, FieldType::Text);
    else if (filter.kind == AccountFilter::Kind::Chosen)
        query.bind(FilterValue,
                   QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(filter.accountIDs))
                                         .toJson(QJsonDocument::Compact)),
                   FieldType::Text);
}

// ?1 and ?2 are the period's first and last month keys; ?3 and ?4 its first and last year,
// ?5 and ?6 their months, which the engine compares with the index of a year and month.
void bindPeriod(Statement& query, const Period& period) {
    // The order here sets the slots. November 2023 to February 2024 binds 24286, 24289, 2023,
    // 2024, 11 and 2. The pairs are compared year first, so February 2024 lies after (2023, 11)
    // although 2 is less than 11.
    query.bind({monthKey(period.fromYear, period.fromMonth),
                monthKey(period.toYear, period.toMonth), period.fromYear, period.toYear,
                period.fromMonth, period.toMonth});
}

// The rows of the period, on Trans.
const QString InPeriod = QStringLiteral(
    "(Trans.Year, Trans.Period) >= (?3, ?5) AND (Trans.Year, Trans.Period) <= (?4, ?6)");

// Every month key of the period, as the table months(k).
const QString Months =
    QStringLiteral("months(k) AS (SELECT ?1 UNION ALL SELECT k + 1 FROM months WHERE k < ?2)");

Currency currencyAt(const Statement& query, int column) {
    // Null, as from a sum over no amounts, counts as 0.
    const Variant value = query.value(column, FieldType::Currency);
    return value.isNull() ? Currency() : value.toCurrency();
}

qint32 yearOf(const Statement& query, int column) {
    return qint32(query.value(column, FieldType::Long).toInt64() / 12);
}

qint32 monthOf(const Statement& query, int column) {
    return qint32(query.value(column, FieldType::Long).toInt64() % 12 + 1);
}

// Follows each account's balance through the changes a query gives as (account, month key,
// amount), each account's in the order of their months. Each change moves its month's
// assets or debts by what the account's balance adds to them; a change before the first
// month counts in it, one after the last not at all.
void followBalances(Statement& query, qint32 first, qint32 last, QHash<qint64, qint64>& balances,
                    QList<qint64>& assets, QList<qint64>& debts) {
    // The balances belong to the caller and outlive the call, so a second query carries on from
    // where the first left each account. The assets and debts need one slot for each month from
    // first to last.
    qint64 account = 0;
    qint64* balance = nullptr;
    while (query.step()) {
        // Read straight from the engine: this runs for every account's every month.
        const qint64 month = sqlite3_column_int64(query.handle(), 1);
        if (month > last)
            continue;
        const qint64 row = sqlite3_column_int64(query.handle(), 0);
        // The hash is searched only when the account changes. The pointer stays valid in between,
        // because nothing is inserted until the next account begins, but this relies on the query
        // keeping an account's rows together.
        if (!balance || row != account) {
            account = row;
            balance = &balances[row];
        }
        // The change is split where the balance crosses zero: from 50 by -80 to -30, assets move
        // by -50 and debts by -30, together the -80 of the change.
        const qint64 before = *balance;
        *balance += currencyAt(query, 2).units();
        // Slot 0 takes the first month and everything before it.
        const qsizetype at = std::max<qint64>(month - first, 0);
        assets[at] += std::max<qint64>(*balance, 0) - std::max<qint64>(before, 0);
        debts[at] += std::min<qint64>(*balance, 0) - std::min<qint64>(before, 0);
    }
}

} // namespace

Period Period::Month(qint32 year, qint32 month) {
    return {year, month, year, month};
}

Period Period::Year(qint32 year) {
    return {year, 1, year, 12};
}

Period Period::Last12Months(qint32 year, qint32 month) {
    const qint32 last = monthKey(year, month);
    // Both ends count, hence 11 and not 12: for March 2024, key 24290, the start is 24279, which
    // is April 2023.
    return fromKeys(last - 11, last);
}

Period Period::FromTo(qint32 fromYear, qint32 fromMonth, qint32 toYear, qint32 toMonth) {
    return {fromYear, fromMonth, toYear, toMonth};
}

// The earliest and latest month found in either transactions or budgets, so a budget planned
// beyond the last transaction extends the period. Each ordered part is wrapped in a SELECT of its
// own because SQLite takes no ORDER BY or LIMIT inside a member of a UNION.
std::optional<Period> Period::AllTime(clsDatabase& db) {
    // Each end read from the month indexes rather than by a scan of every row.
    Statement query(
        db.connection(),
        QStringLiteral(
            "SELECT MIN(k), MAX(k) FROM ("
            "SELECT * FROM (SELECT Year * 12 + Period - 1 AS k FROM Trans WHERE Year IS NOT "
            "NULL AND Period IS NOT NULL ORDER BY Year, Period LIMIT 1) UNION ALL "
            "SELECT * FROM (SELECT Year * 12 + Period - 1 FROM Trans WHERE Year IS NOT NULL AND "
            "Period IS NOT NULL ORDER BY Year DESC, Period DESC LIMIT 1) UNION ALL "
            "SELECT * FROM (SELECT Year * 12 + Period - 1 FROM Budget WHERE Year IS NOT NULL AND "
            "Period IS NOT NULL ORDER BY Year, Period LIMIT 1) UNION ALL "
            "SELECT * FROM (SELECT Year * 12 + Period - 1 FROM Budget WHERE Year IS NOT NULL AND "
            "Period IS NOT NULL ORDER BY Year DESC, Period DESC LIMIT 1))"));
    // MIN and MAX over no rows still give one row, holding nulls, so empty tables show up as a
    // null and not as a missing row.
    if (!query.step() || query.value(0, FieldType::Long).isNull())
        return std::nullopt;
    return fromKeys(qint32(query.value(0, FieldType::Long).toInt64()),
                    qint32(query.value(1, FieldType::Long).toInt64()));
}

// Collects each month's change in assets and debts from two queries, then adds the changes up into
// the level at each month's end. Investments and loans take their worth from their own tables and
// are left out of the second query, so their transactions are not counted on top.
QList<NetWorthMonth> NetWorth(clsDatabase& db, const Period& period, const AccountFilter& filter) {
    const qint32 first = monthKey(period.fromYear, period.fromMonth);
    const qint32 last = monthKey(period.toYear, period.toMonth);
    // Both ends count: keys 24290 to 24292 are 3 months.
    const qsizetype count = std::max(0, last - first + 1);
    QList<qint64> assets(count, 0);
    QList<qint64> debts(count, 0);
    QHash<qint64, qint64> balances;
    // Every account's opening balance and what it holds, then the other accounts' sums by
    // month as the triggers keep them. Everything before the period counts in its first
    // month.
    Statement held(
        db.connection(),
        QStringLiteral(
            "WITH kept(Row, AccountID, Type, Opening) AS MATERIALIZED (SELECT rowid, "
            "AccountID, COALESCE(Type, ''), COALESCE(OpeningBalance, 0) FROM Account WHERE %1) "
            "SELECT Row, ?1, Opening FROM kept "
            "UNION ALL SELECT kept.Row, COALESCE(CAST(substr(PurchaseDate, 1, 4) AS INTEGER) * "
            "12 + CAST(substr(PurchaseDate, 6, 2) AS INTEGER) - 1, ?1), Total FROM kept INNER "
            "JOIN Investment ON Investment.AccountID = kept.AccountID "
            "WHERE kept.Type = 'Investment' "
            "UNION ALL SELECT kept.Row, ?1, OriginalAmount - PaidAmount FROM kept INNER JOIN "
            "Loan ON Loan.AccountID = kept.AccountID WHERE kept.Type = 'Loan' "
            "ORDER BY 1, 2")
            .arg(kept(filter)));
    // The first month's key serves as the date of opening balances, loans and investments without
    // a purchase date. An investment bought on 2024-03-15 gets key 24290 and counts from that
    // month on.
    held.bind({first});
    bindFilter(held, filter);
    // Must run before the booked sums, because a change can be split between assets and debts only
    // once the opening balance is known. An opening 100.00 followed by -130.00 moves assets by
    // -100.00 and debts by -30.00.
    followBalances(held, first, last, balances, assets, debts);
    Statement booked(
        db.connection(),
        QStringLiteral(
            "SELECT Account.rowid, AccountMonth.Year * 12 + AccountMonth.Period - 1, "
            "AccountMonth.Amount FROM Account CROSS JOIN AccountMonth ON AccountMonth.AccountID "
            "= Account.AccountID WHERE %1 AND COALESCE(Account.Type, '') NOT IN "
            "('Investment', 'Loan') AND AccountMonth.Year <= ?1 "
            "ORDER BY Account.rowid, AccountMonth.Year, AccountMonth.Period")
            .arg(kept(filter)));
    // Here ?1 is the last year, not a month key. Months of that year after the period's end still
    // come back, and followBalances() skips them. The CROSS JOIN makes SQLite read Account as the
    // outer table, so AccountMonth is looked up account by account.
    booked.bind({period.toYear});
    bindFilter(booked, filter);
    followBalances(booked, first, last, balances, assets, debts);
    QList<NetWorthMonth> months;
    months.reserve(count);
    qint64 assetsSum = 0;
    qint64 debtsSum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        // Changes of 100, 0 and -20 become levels of 100, 100 and 80. Debts are zero or negative,
        // so net worth is the plain sum of both.
        assetsSum += assets.at(i);
        debtsSum += debts.at(i);
        const qint32 key = first + qint32(i);
        months.append({key / 12, key % 12 + 1, Currency::fromUnits(assetsSum),
                       Currency::fromUnits(debtsSum), Currency::fromUnits(assetsSum + debtsSum)});
    }
    return months;
}

// Sums each category over the period and keeps those whose sum is negative, largest spending
// first. A category with -50 spent and 60 refunded comes to 10 and is left out. Its group is that
// of its latest budget row within the period, or NoneCategory when there is no such row or it
// names no group.
Spending SpendingByCategory(clsDatabase& db, const Period& period, const AccountFilter& filter) {
    Statement query(
        db.connection(),
        QStringLiteral(
            "SELECT COALESCE((SELECT Budget.CategoryGroup FROM Budget WHERE Budget.Category = "
            "Trans.Category AND (Budget.Year, Budget.Period) >= (?3, ?5) AND "
            "(Budget.Year, Budget.Period) <= (?4, ?6) ORDER BY Budget.Year DESC, Budget.Period "
            "DESC "
            "LIMIT 1), ?7), Trans.Category, SUM(Trans.Amount) AS Spent FROM Account INNER JOIN "
            "Trans ON Account.AccountID = Trans.AccountID WHERE %1 AND %2 AND %3 GROUP BY "
            "Trans.Category HAVING Spent < 0 ORDER BY Spent, Trans.Category")
            .arg(InPeriod, kept(filter), Transfers::NotATransfer));
    // This text does not use ?1 and ?2, but SQLite counts slots up to the highest number, so
    // binding them is accepted.
    bindPeriod(query, period);
    query.bind(7, NoneCategory, FieldType::Text);
    bindFilter(query, filter);
    Spending spending;
    while (query.step()) {
        const CategoryAmount category{query.value(0, FieldType::Text).toText(),
                                      query.value(1, FieldType::Text).toText(),
                                      currencyAt(query, 2)};
        spending.categories.append(category);
        // The total covers only the categories listed, so it is negative, or zero when there are
        // none.
        spending.total = spending.total + category.amount;
    }
    return spending;
}

// The period, account and transfer conditions are those of SpendingByCategory, so the amounts
// listed add up to the category's sum there; a change to one query has to be made in the other.
QList<CategoryTransaction> TransactionsOf(clsDatabase& db, const Period& period,
                                          const AccountFilter& filter, const QString& category) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT Trans.PostDate, Account.Description, "
                                   "Trans.Description, Trans.Amount FROM Account INNER JOIN "
                                   "Trans ON Account.AccountID = Trans.AccountID WHERE %1 AND "
                                   "%2 AND %3 AND Trans.Category = ?7 ORDER BY "
                                   "Trans.PostDate, Trans.Sequence, Trans.SubSequence")
                        .arg(InPeriod, kept(filter), Transfers::NotATransfer));
    bindPeriod(query, period);
    query.bind(7, category, FieldType::Text);
    bindFilter(query, filter);
    QList<CategoryTransaction> transactions;
    while (query.step()) {
        // A row without a date is kept, with a null QDate.
        const Variant date = query.value(0, FieldType::Date);
        transactions.append({date.isNull() ? QDate() : date.toDate(),
                             query.value(1, FieldType::Text).toText(),
                             query.value(2, FieldType::Text).toText(), currencyAt(query, 3)});
    }
    return transactions;
}

// Budget and spending are summed apart by month and name, then joined to every pairing of a month
// with a name that occurs in either, so 3 months and 5 names give 15 rows, with 0 where nothing
// was budgeted or spent. Names are matched with IS, because = would never match a null name.
QList<BudgetMonth> BudgetAgainstActual(clsDatabase& db, const Period& period,
                                       const AccountFilter& filter, bool byGroup) {
    // A category with two budget rows in a month (the budget grid allows it) takes the first
    // group, so that its transactions are counted once.
    Statement query(
        db.connection(),
        QStringLiteral(
            "WITH RECURSIVE %1, "
            "budgetRows(k, Category, grp, Amount) AS MATERIALIZED (SELECT Year * 12 + Period - "
            "1, Category, COALESCE(CategoryGroup, ?8), Amount FROM Budget WHERE (Year, Period) >= "
            "(?3, ?5) "
            "AND (Year, Period) <= (?4, ?6)), "
            "groupOf(k, Category, grp) AS MATERIALIZED (SELECT k, Category, MIN(grp) FROM "
            "budgetRows GROUP BY k, Category), "
            "budgeted(k, name, amount) AS MATERIALIZED (SELECT k, CASE WHEN ?7 THEN grp ELSE "
            "Category END, SUM(Amount) FROM budgetRows GROUP BY 1, 2), "
            "spent(k, Category, amount) AS MATERIALIZED (SELECT %2, Trans.Category, "
            "SUM(Trans.Amount) FROM Account INNER JOIN Trans ON Account.AccountID = "
            "Trans.AccountID WHERE %3 AND %4 AND %5 GROUP BY Trans.Year, Trans.Period, "
            "Trans.Category), "
            "actual(k, name, amount) AS MATERIALIZED (SELECT spent.k, CASE WHEN ?7 THEN "
            "COALESCE(groupOf.grp, ?8) ELSE spent.Category END, SUM(spent.amount) FROM spent "
            "LEFT JOIN groupOf ON groupOf.k = spent.k AND groupOf.Category = spent.Category "
            "GROUP BY 1, 2), "
            "names(name) AS MATERIALIZED (SELECT name FROM budgeted UNION SELECT name FROM "
            "actual) "
            "SELECT months.k, names.name, COALESCE(budgeted.amount, 0), "
            "COALESCE(actual.amount, 0) FROM months CROSS JOIN names LEFT JOIN budgeted ON "
            "budgeted.k = months.k AND budgeted.name IS names.name LEFT JOIN actual ON "
            "actual.k = months.k AND actual.name IS names.name ORDER BY months.k, names.name")
            .arg(Months, TransMonth, InPeriod, kept(filter), Transfers::NotATransfer));
    bindPeriod(query, period);
    // Chooses in both sums whether a name is a group or a category. By group, spending follows the
    // budget row of its own month: a category budgeted only in May has its April spending under
    // NoneCategory. With two rows in groups A and B, each budget amount stays in its group while
    // the spending goes to A.
    query.bind(7, byGroup, FieldType::Boolean);
    query.bind(8, NoneCategory, FieldType::Text);
    bindFilter(query, filter);
    QList<BudgetMonth> months;
    while (query.step())
        months.append({yearOf(query, 0), monthOf(query, 0),
                       query.value(1, FieldType::Text).toText(), currencyAt(query, 2),
                       currencyAt(query, 3)});
    return months;
}

// Starts from the list of months, so a month without transactions still appears, with zeros.
// Amounts are summed by sign and expenses stay negative: 200, -50 and -30 give an income of 200
// and an expense of -80. A CASE without a match gives null, which SUM passes over, and a month
// with no row of one sign gets its 0 from COALESCE.
QList<IncomeExpenseMonth> IncomeExpense(clsDatabase& db, const Period& period,
                                        const AccountFilter& filter) {
    Statement query(
        db.connection(),
        QStringLiteral(
            "WITH RECURSIVE %1, "
            "sums(k, income, expense) AS MATERIALIZED (SELECT %2, SUM(CASE WHEN Trans.Amount > "
            "0 THEN Trans.Amount END), SUM(CASE WHEN Trans.Amount < 0 THEN Trans.Amount END) "
            "FROM Account INNER JOIN Trans ON Account.AccountID = Trans.AccountID WHERE %3 AND "
            "%4 AND %5 GROUP BY Trans.Year, Trans.Period) "
            "SELECT months.k, COALESCE(sums.income, 0), COALESCE(sums.expense, 0) FROM months "
            "LEFT JOIN sums ON sums.k = months.k ORDER BY months.k")
            .arg(Months, TransMonth, InPeriod, kept(filter), Transfers::NotATransfer));
    bindPeriod(query, period);
    bindFilter(query, filter);
    QList<IncomeExpenseMonth> months;
    while (query.step())
        months.append(
            {yearOf(query, 0), monthOf(query, 0), currencyAt(query, 1), currencyAt(query, 2)});
    return months;
}

} // namespace ReportQueries
