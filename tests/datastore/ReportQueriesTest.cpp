/*
 * Runs the report queries against one small household and compares their answers with literal
 * figures. init() fills the store; a method ending in _data lists the cases, and QTest runs the
 * method of the same name once per case. That method fetches the columns, calls the query and
 * turns each result row into a line of text. The lines are compared as whole lists, so the order
 * and number of rows count as much as the amounts. The tests share the seeded rows, so changing a
 * single transaction can shift the expected figures of several tests.
 */
#include "ReportQueries.h"
#include "StoreFixture.h"
#include "TestMain.h"

using ReportQueries::AccountFilter;
using ReportQueries::BudgetMonth;
using ReportQueries::CategoryAmount;
using ReportQueries::CategoryTransaction;
using ReportQueries::IncomeExpenseMonth;
using ReportQueries::NetWorthMonth;
using ReportQueries::Period;
using ReportQueries::Spending;

// QTest holds the values of a data column by their metatype, so both types are registered for
// addColumn and QFETCH below. The macro has to stand outside the namespaces, with the type's full
// name.
Q_DECLARE_METATYPE(ReportQueries::AccountFilter)
Q_DECLARE_METATYPE(ReportQueries::Period)

namespace {

// For comparing Currency values directly; the tests that compare text use toPlainText() instead.
Currency amount(qint64 whole) {
    return Currency::fromWhole(whole);
}

// The months as "2024-01", for a failure that names the month.
QString monthText(qint32 year, qint32 month) {
    // The field is two wide, base 10 and filled with zeros, so month 3 gives "2024-03" and not
    // "2024-3".
    return QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

// The four months with seeded transactions around them; March is empty, and the budget row for May
// falls outside.
const Period JanuaryToApril = Period::FromTo(2024, 1, 2024, 4);
// Starts a month before the first transaction, so the first line of a net worth report shows the
// opening state alone.
const Period DecemberToApril = Period::FromTo(2023, 12, 2024, 4);

} // namespace

// A household from January to April 2024, with nothing booked in March: two bank accounts,
// a card, a loan entered as a negative amount, an investment account, and a purse left out
// of the budget. February has a split and a transfer from Checking to Savings.
class ReportQueriesTest : public QObject, private StoreFixture {
    Q_OBJECT

private slots:
    // QTest calls this before each data row as well as before each plain test, so rows that a test
    // deletes or adds must not be there for the next one. The expected figures hold only if
    // openStore() leaves these tables without rows of its own.
    void init() {
        openStore();
        // Amounts are stored as whole numbers scaled by 10000, so 1000 * 10000 reads back as 1000.
        // S''2 is the SQL spelling of the account number S'2, which makes the queries cope with an
        // apostrophe. Rows (5, 0) and (5, 1) are the two parts of the split. Transaction 13 names
        // an account that does not exist: its -999 must stay out of the reports, even those for
        // all accounts. The holding OLD has no purchase date, and the budget goes one month
        // further than the transactions.
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Account (AccountID, Description, Type, OpeningBalance, BudgetInclude) VALUES
  ('B1', 'Checking', 'Bank', 1000 * 10000, 1), ('S''2', 'Savings', 'Bank', 5000 * 10000, 1),
  ('CC', 'Visa', 'Credit Card', 0, 1), ('L1', 'Mortgage', 'Loan', 0, 1),
  ('INV', 'Broker', 'Investment', 0, 1), ('OUT', 'Purse', 'Cash', 100 * 10000, 0);
INSERT INTO Loan (AccountID, Description, OriginalAmount, PaidAmount) VALUES
  ('L1', 'House', -150000 * 10000, -30000 * 10000);
INSERT INTO Investment (AccountID, StockSymbol, PurchaseDate, Total) VALUES
  ('INV', 'ACME', '2024-02-10', 2000 * 10000), ('INV', 'OLD', NULL, 500 * 10000);
INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, Amount, Category,
                   Year, Period) VALUES
  (1, 0, 'B1', '2024-01-02', 'Employer', 3000 * 10000, 'Salary', 2024, 1),
  (2, 0, 'B1', '2024-01-05', 'Grocer', -200 * 10000, 'Food', 2024, 1),
  (3, 0, 'CC', '2024-01-06', 'Cinema', -50 * 10000, 'Movies', 2024, 1),
  (4, 0, 'OUT', '2024-01-07', 'Snack', -20 * 10000, 'Food', 2024, 1),
  (5, 0, 'B1', '2024-02-03', 'Market', -120 * 10000, 'Food', 2024, 2),
  (5, 1, 'B1', '2024-02-03', 'Market', -80 * 10000, 'Household', 2024, 2),
  (6, 0, 'B1', '2024-02-04', 'To savings', -1000 * 10000, 'Transfer', 2024, 2),
  (7, 0, 'S''2', '2024-02-04', 'From checking', 1000 * 10000, 'Transfer', 2024, 2),
  (8, 0, 'CC', '2024-02-20', 'Concert', -300 * 10000, 'Movies', 2024, 2),
  (9, 0, 'B1', '2024-04-01', 'Employer', 3000 * 10000, 'Salary', 2024, 4),
  (10, 0, 'CC', '2024-04-02', 'Refund', 30 * 10000, 'Movies', 2024, 4),
  (11, 0, 'B1', '2024-04-10', 'Grocer', -400 * 10000, 'Food', 2024, 4),
  (12, 0, 'S''2', '2024-04-12', 'Flowers', -60 * 10000, 'Gifts', 2024, 4),
  (13, 0, 'GONE', '2024-04-13', 'Account deleted', -999 * 10000, 'Food', 2024, 4);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES
  (2024, 1, 'Food', 'Living', 300 * 10000), (2024, 1, 'Movies', 'Fun', 100 * 10000),
  (2024, 2, 'Food', 'Living', 300 * 10000), (2024, 2, 'Household', 'Living', 100 * 10000),
  (2024, 2, 'Movies', 'Fun', 100 * 10000),
  (2024, 3, 'Food', 'Living', 300 * 10000), (2024, 3, 'Movies', 'Fun', 100 * 10000),
  (2024, 4, 'Food', 'Living', 300 * 10000), (2024, 4, 'Movies', 'Fun', 100 * 10000),
  (2024, 5, 'Food', 'Living', 300 * 10000);
)sql"));
    }
    // Runs after each data row too, as the counterpart of init().
    void cleanup() { closeStore(); }

    // Both ends of a period belong to it: one month starts and ends in the same month, and a year
    // runs from 1 to 12.
    void periods_data() {
        QTest::addColumn<Period>("period");
        QTest::addColumn<Period>("expected");
        QTest::newRow("one month") << Period::Month(2024, 3) << Period{2024, 3, 2024, 3};
        QTest::newRow("one year") << Period::Year(2024) << Period{2024, 1, 2024, 12};
        // Going back eleven months from March 2024 lands in April 2023: nine months of 2023 and
        // three of 2024 make twelve.
        QTest::newRow("last 12 months across the year")
            << Period::Last12Months(2024, 3) << Period{2023, 4, 2024, 3};
        // The other edge of the same sum: eleven months back from December is January of the same
        // year, so the year must not change.
        QTest::newRow("last 12 months ending in December")
            << Period::Last12Months(2024, 12) << Period{2024, 1, 2024, 12};
    }
    void periods() {
        QFETCH(Period, period);
        QFETCH(Period, expected);
        QCOMPARE(period, expected);
    }

    // The period is the union of both tables, from the earliest month to the latest. With both
    // tables emptied there is no month to start from, and the answer is an empty optional, not a
    // period of zeros.
    void allTimeSpansTransactionsAndBudget() {
        // The budget reaches into May, the transactions do not.
        QCOMPARE(Period::AllTime(*mDb), std::optional(Period{2024, 1, 2024, 5}));
        mDb->Execute(QStringLiteral("DELETE FROM Budget"));
        mDb->Execute(QStringLiteral("DELETE FROM Trans"));
        QCOMPARE(Period::AllTime(*mDb), std::optional<Period>());
    }

    // Traced for all accounts: December has 1000 + 5000 + 100 in opening balances and 500 for the
    // undated holding, 6600 in all. January adds 3000 - 200 - 20 and gives 9380. February takes
    // off 200 for the split and adds the 2000 holding, 11180. April adds 3000 - 400 - 60, 13720.
    // The debt starts at -150000 + 30000 = -120000, and the card then moves it by -50, -300 and
    // +30.
    void netWorth_data() {
        QTest::addColumn<Period>("period");
        QTest::addColumn<AccountFilter>("filter");
        QTest::addColumn<QStringList>("expected"); // month: assets debts net worth

        // The opening balances before the first transaction; the loan as a debt all along;
        // the holding bought in February counts from February; the transfer changes nothing.
        QTest::newRow("all accounts")
            << DecemberToApril << AccountFilter::All()
            << QStringList{"2023-12: 6600 -120000 -113400", "2024-01: 9380 -120050 -110670",
                           "2024-02: 11180 -120350 -109170", "2024-03: 11180 -120350 -109170",
                           "2024-04: 13720 -120320 -106600"};
        // The purse takes its opening 100 with it, so December falls from 6600 to 6500. From
        // January the gap is only 80, because the snack of 20 is gone as well: 9380 becomes 9300.
        QTest::newRow("accounts in the budget leave out the purse")
            << DecemberToApril << AccountFilter::Budget()
            << QStringList{"2023-12: 6500 -120000 -113500", "2024-01: 9300 -120050 -110750",
                           "2024-02: 11100 -120350 -109250", "2024-03: 11100 -120350 -109250",
                           "2024-04: 13640 -120320 -106680"};
        // Both ends of the transfer are in the selection, so -1000 and +1000 cancel out and
        // February drops by the split's 200 only, from 8800 to 8600. Without the card and the loan
        // the debts are zero.
        QTest::newRow("bank accounts: the transfer moves between them")
            << DecemberToApril << AccountFilter::OfType("Bank")
            << QStringList{"2023-12: 6000 0 6000", "2024-01: 8800 0 8800", "2024-02: 8600 0 8600",
                           "2024-03: 8600 0 8600", "2024-04: 11140 0 11140"};
        // Only the receiving end of the transfer is selected here, so February's assets rise from
        // 5000 to 6000. April's flowers take them to 5940.
        QTest::newRow("chosen: the card, the loan and an apostrophe")
            << DecemberToApril << AccountFilter::Chosen({"CC", "L1", "S'2"})
            << QStringList{"2023-12: 5000 -120000 -115000", "2024-01: 5000 -120050 -115050",
                           "2024-02: 6000 -120350 -114350", "2024-03: 6000 -120350 -114350",
                           "2024-04: 5940 -120320 -114380"};
        // A net worth is a running balance: the first month has to carry in the opening balances
        // and the bookings of January and February. Summing from March on would lose them.
        QTest::newRow("what was booked before the period counts in its first month")
            << Period::FromTo(2024, 3, 2024, 4) << AccountFilter::All()
            << QStringList{"2024-03: 11180 -120350 -109170", "2024-04: 13720 -120320 -106600"};
        // The whole text is one account number, which no account has. Pasted unescaped into a
        // condition, it would match every account. The months are still listed, with zeros, since
        // the period and not the accounts decides which lines there are.
        QTest::newRow("a quote cannot widen the chosen accounts")
            << DecemberToApril << AccountFilter::Chosen({"x' OR '1'='1"})
            << QStringList{"2023-12: 0 0 0", "2024-01: 0 0 0", "2024-02: 0 0 0", "2024-03: 0 0 0",
                           "2024-04: 0 0 0"};
    }
    // Prints year and month along with the three amounts, so that a missing, extra or misplaced
    // month fails the comparison as well as a wrong sum.
    void netWorth() {
        QFETCH(Period, period);
        QFETCH(AccountFilter, filter);
        QFETCH(QStringList, expected);
        QStringList months;
        for (const NetWorthMonth& month : ReportQueries::NetWorth(*mDb, period, filter))
            months << QStringLiteral("%1: %2 %3 %4")
                          .arg(monthText(month.year, month.month), month.assets.toPlainText(),
                               month.debts.toPlainText(), month.netWorth.toPlainText());
        QCOMPARE(months, expected);
    }

    // Spending keeps its negative sign, and "largest first" goes by size: -740 comes before -320.
    // Food is -200 - 20 - 120 - 400 = -740; the -999 booked on the missing account is not in it.
    // Movies is -50 - 300 + 30 = -320. A category without a budget row gets the group "(none)".
    void spending_data() {
        QTest::addColumn<Period>("period");
        QTest::addColumn<AccountFilter>("filter");
        QTest::addColumn<QStringList>("expected"); // group/category amount, largest first
        QTest::addColumn<Currency>("total");

        // Salary is income and the transfer sums to nothing: neither is spending. The
        // refund lowers Movies; Household has a budget only in February; Gifts has none.
        QTest::newRow("all accounts, four months")
            << JanuaryToApril << AccountFilter::All()
            << QStringList{"Living/Food -740", "Fun/Movies -320", "Living/Household -80",
                           "(none)/Gifts -60"}
            << amount(-1200);
        // Only the snack of 20 differs from the case above: Food goes from -740 to -720 and the
        // total from -1200 to -1180.
        QTest::newRow("budget accounts leave out the purse's snack")
            << JanuaryToApril << AccountFilter::Budget()
            << QStringList{"Living/Food -720", "Fun/Movies -320", "Living/Household -80",
                           "(none)/Gifts -60"}
            << amount(-1180);
        // Market was paid once, 200 in all, but counts as 120 for Food and 80 for Household. In
        // this single month Movies is the largest, so the order differs from the four months
        // together.
        QTest::newRow("the split's parts in their own categories")
            << Period::Month(2024, 2) << AccountFilter::All()
            << QStringList{"Fun/Movies -300", "Living/Food -120", "Living/Household -80"}
            << amount(-500);
        // The category keeps its budget group although the filter leaves a single account; the
        // filter picks transactions, not budget rows.
        QTest::newRow("one type") << JanuaryToApril << AccountFilter::OfType("Credit Card")
                                  << QStringList{"Fun/Movies -320"} << amount(-320);
        // Seen from this account alone the transfer does not cancel out: Transfer sums to +1000. A
        // category with a positive sum is not spending, so only Gifts is left and the total stays
        // -60.
        QTest::newRow("chosen: the transfer in is not spending")
            << JanuaryToApril << AccountFilter::Chosen({"S'2"}) << QStringList{"(none)/Gifts -60"}
            << amount(-60);
        // March does have budget rows for Food and Movies, but without transactions they make no
        // spending line, and the total is zero.
        QTest::newRow("the empty month")
            << Period::Month(2024, 3) << AccountFilter::All() << QStringList() << Currency();
    }
    // The total is compared apart from the list, as it comes from the query's result and is not
    // summed here.
    void spending() {
        QFETCH(Period, period);
        QFETCH(AccountFilter, filter);
        QFETCH(QStringList, expected);
        QFETCH(Currency, total);
        const Spending spending = ReportQueries::SpendingByCategory(*mDb, period, filter);
        QStringList categories;
        for (const CategoryAmount& category : spending.categories)
            categories << QStringLiteral("%1/%2 %3")
                              .arg(category.group, category.category,
                                   category.amount.toPlainText());
        QCOMPARE(categories, expected);
        QCOMPARE(spending.total, total);
    }

    // The accounts appear by description, "Visa" and not "CC". The Food rows again leave out the
    // one on the missing account, dated 2024-04-13.
    void transactionsOf_data() {
        QTest::addColumn<AccountFilter>("filter");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("expected"); // date account description amount

        QTest::newRow("all accounts, by date")
            << AccountFilter::All() << "Food"
            << QStringList{"2024-01-05 Checking Grocer -200", "2024-01-07 Purse Snack -20",
                           "2024-02-03 Checking Market -120", "2024-04-10 Checking Grocer -400"};
        QTest::newRow("budget accounts")
            << AccountFilter::Budget() << "Food"
            << QStringList{"2024-01-05 Checking Grocer -200", "2024-02-03 Checking Market -120",
                           "2024-04-10 Checking Grocer -400"};
        // Finds row (5, 1) alone. The other part of the same transaction, (5, 0), belongs to Food
        // and must not come along.
        QTest::newRow("the other part of the split")
            << AccountFilter::All() << "Household" << QStringList{"2024-02-03 Checking Market -80"};
        // The refund of +30 is listed with the payments: the rows are chosen by category, whatever
        // their sign, so that they add up to the -320 of the spending report.
        QTest::newRow("one type") << AccountFilter::OfType("Credit Card") << "Movies"
                                  << QStringList{"2024-01-06 Visa Cinema -50",
                                                 "2024-02-20 Visa Concert -300",
                                                 "2024-04-02 Visa Refund 30"};
        // Both rows have the same date, so this case also fixes the order within a day: the one
        // from Checking, with the lower Sequence, comes first.
        QTest::newRow("chosen") << AccountFilter::Chosen({"B1", "S'2"}) << "Transfer"
                                << QStringList{"2024-02-04 Checking To savings -1000",
                                               "2024-02-04 Savings From checking 1000"};
        // Here the quote is in the category and not in an account number. No transaction has this
        // text as its category, so the list is empty.
        QTest::newRow("a quote cannot widen the category")
            << AccountFilter::All() << "x' OR '1'='1" << QStringList();
    }
    // The period is the same for each case; only the account filter and the category vary.
    void transactionsOf() {
        QFETCH(AccountFilter, filter);
        QFETCH(QString, category);
        QFETCH(QStringList, expected);
        QStringList rows;
        for (const CategoryTransaction& row :
             ReportQueries::TransactionsOf(*mDb, JanuaryToApril, filter, category))
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(row.date.toString(Qt::ISODate), row.account, row.description,
                             row.amount.toPlainText());
        QCOMPARE(rows, expected);
    }

    // A name that occurs anywhere in the period gets a line in each of its months, with zeros
    // where it has nothing. In April "(none)" holds the salary and the flowers, 3000 - 60 = 2940;
    // in February the two ends of the transfer cancel out. Living has a budget of 300 + 100 = 400
    // in February, as Household is planned in that month only.
    void budgetAgainstActual_data() {
        QTest::addColumn<AccountFilter>("filter");
        QTest::addColumn<bool>("byGroup");
        QTest::addColumn<QStringList>("expected"); // month name budgeted actual

        // Salary, the transfer and Gifts have no budget row: their group is "(none)". March
        // has budget rows and nothing booked; Fun is overrun in February, Living in April.
        QTest::newRow("by group, budget accounts")
            << AccountFilter::Budget() << true
            << QStringList{
                   "2024-01 (none) 0 3000", "2024-01 Fun 100 -50",  "2024-01 Living 300 -200",
                   "2024-02 (none) 0 0",    "2024-02 Fun 100 -300", "2024-02 Living 400 -200",
                   "2024-03 (none) 0 0",    "2024-03 Fun 100 0",    "2024-03 Living 300 0",
                   "2024-04 (none) 0 2940", "2024-04 Fun 100 30",   "2024-04 Living 300 -400"};
        // January's Living goes from -200 to -220 with the snack from the purse. The other lines
        // are the same as for the budget accounts.
        QTest::newRow("by group, all accounts count the purse")
            << AccountFilter::All() << true
            << QStringList{
                   "2024-01 (none) 0 3000", "2024-01 Fun 100 -50",  "2024-01 Living 300 -220",
                   "2024-02 (none) 0 0",    "2024-02 Fun 100 -300", "2024-02 Living 400 -200",
                   "2024-03 (none) 0 0",    "2024-03 Fun 100 0",    "2024-03 Living 300 0",
                   "2024-04 (none) 0 2940", "2024-04 Fun 100 30",   "2024-04 Living 300 -400"};
        // The filter applies to the actual amounts only: Food keeps its budget of 300 although the
        // card never paid for any. Salary and Transfer have neither a budget row nor a card
        // transaction and get no lines.
        QTest::newRow("by category, one type")
            << AccountFilter::OfType("Credit Card") << false
            << QStringList{
                   "2024-01 Food 300 0", "2024-01 Household 0 0",   "2024-01 Movies 100 -50",
                   "2024-02 Food 300 0", "2024-02 Household 100 0", "2024-02 Movies 100 -300",
                   "2024-03 Food 300 0", "2024-03 Household 0 0",   "2024-03 Movies 100 0",
                   "2024-04 Food 300 0", "2024-04 Household 0 0",   "2024-04 Movies 100 30"};
        // Five names in four months make twenty lines. Salary and Transfer come in through this
        // account's transactions; Gifts stays out, since the flowers were paid from Savings. With
        // one end of the transfer selected, February shows -1000.
        QTest::newRow("by category, chosen")
            << AccountFilter::Chosen({"B1"}) << false
            << QStringList{
                   "2024-01 Food 300 -200",     "2024-01 Household 0 0", "2024-01 Movies 100 0",
                   "2024-01 Salary 0 3000",     "2024-01 Transfer 0 0",  "2024-02 Food 300 -120",
                   "2024-02 Household 100 -80", "2024-02 Movies 100 0",  "2024-02 Salary 0 0",
                   "2024-02 Transfer 0 -1000",  "2024-03 Food 300 0",    "2024-03 Household 0 0",
                   "2024-03 Movies 100 0",      "2024-03 Salary 0 0",    "2024-03 Transfer 0 0",
                   "2024-04 Food 300 -400",     "2024-04 Household 0 0", "2024-04 Movies 100 0",
                   "2024-04 Salary 0 3000",     "2024-04 Transfer 0 0"};
    }
    // Lines are ordered by month and then by name; "(none)" sorts before the letters.
    void budgetAgainstActual() {
        QFETCH(AccountFilter, filter);
        QFETCH(bool, byGroup);
        QFETCH(QStringList, expected);
        QStringList months;
        for (const BudgetMonth& month :
             ReportQueries::BudgetAgainstActual(*mDb, JanuaryToApril, filter, byGroup))
            months << QStringLiteral("%1 %2 %3 %4")
                          .arg(monthText(month.year, month.month), month.name,
                               month.budgeted.toPlainText(), month.actual.toPlainText());
        QCOMPARE(months, expected);
    }

    // Matching transactions to budget rows one by one would meet the grocer's -200 once for each
    // Food row and give -400. The budget has to add up, 300 + 50 = 350, while the actual amount
    // stays -200.
    void budgetGroupCountsADoubledCategoryOnce() {
        // The budget grid lets a person enter a category twice in a month.
        mDb->Execute(QStringLiteral("INSERT INTO Budget (Year, Period, Category, CategoryGroup, "
                                    "Amount) VALUES (2024, 1, 'Food', 'Living', 50 * 10000)"));
        const QList<BudgetMonth> months = ReportQueries::BudgetAgainstActual(
            *mDb, Period::Month(2024, 1), AccountFilter::Budget(), true);
        // A failed QCOMPARE leaves the test, so this also guards the index 2 below. The three
        // groups are "(none)", Fun and Living, in that order.
        QCOMPARE(months.size(), 3);
        QCOMPARE(months[2].name, QString("Living"));
        QCOMPARE(months[2].budgeted, amount(350));
        QCOMPARE(months[2].actual, amount(-200));
    }

    // Sorted by the sign of each transaction, not by category: the refund of 30 is income in
    // April, 3000 + 30 = 3030. February's expense is -120 - 80 - 1000 - 300 = -1500.
    void incomeExpense_data() {
        QTest::addColumn<AccountFilter>("filter");
        QTest::addColumn<QStringList>("expected"); // month income expense

        // The transfer counts on both sides; March has nothing booked.
        QTest::newRow("all accounts") << AccountFilter::All()
                                      << QStringList{"2024-01 3000 -270", "2024-02 1000 -1500",
                                                     "2024-03 0 0", "2024-04 3030 -460"};
        QTest::newRow("budget accounts") << AccountFilter::Budget()
                                         << QStringList{"2024-01 3000 -250", "2024-02 1000 -1500",
                                                        "2024-03 0 0", "2024-04 3030 -460"};
        // Without the card, February's expense is -120 - 80 - 1000 = -1200, and April's income
        // loses the refund.
        QTest::newRow("one type") << AccountFilter::OfType("Bank")
                                  << QStringList{"2024-01 3000 -200", "2024-02 1000 -1200",
                                                 "2024-03 0 0", "2024-04 3000 -460"};
        // An empty choice means no accounts, not an absent filter. The months are listed all the
        // same, with zeros.
        QTest::newRow("chosen none")
            << AccountFilter::Chosen({})
            << QStringList{"2024-01 0 0", "2024-02 0 0", "2024-03 0 0", "2024-04 0 0"};
    }
    void incomeExpense() {
        QFETCH(AccountFilter, filter);
        QFETCH(QStringList, expected);
        QStringList months;
        for (const IncomeExpenseMonth& month :
             ReportQueries::IncomeExpense(*mDb, JanuaryToApril, filter))
            months << QStringLiteral("%1 %2 %3")
                          .arg(monthText(month.year, month.month), month.income.toPlainText(),
                               month.expense.toPlainText());
        QCOMPARE(months, expected);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the .moc file has to be included here, after the
// class is complete.
OTW_TEST(ReportQueriesTest)
#include "ReportQueriesTest.moc"
