/*
 * Runs the budget queries on a small set of fixed rows and compares the results with sums worked
 * out by hand. QtTest calls init before every test function and before every data row of one, so
 * each check starts from a newly opened store and the same script; cleanup closes the store
 * afterwards. The script writes amounts as raw units, while the expected values go through amount
 * as plain text. Rows from another month, from an account outside the budget and with quotes in
 * their names are there to change a result if a query's condition slips.
 */
#include "BudgetQueries.h"
#include "StoreFixture.h"
#include "TestMain.h"

// Lets QVariant carry the optional, which addColumn and QFETCH need. It has to stand at global
// scope, before the first use of the type in a test table.
Q_DECLARE_METATYPE(std::optional<Currency>)

class BudgetQueriesTest : public QObject, private StoreFixture {
    Q_OBJECT

    static Currency amount(const char* text) {
        // The optional is dereferenced unchecked, so pass only literals that fromPlainText can
        // read.
        return *Currency::fromPlainText(QString::fromLatin1(text));
    }

private slots:
    void init() {
        openStore();
        // Amounts in ten-thousandths: 100000 is 10.
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Account (AccountID, Description, Type, BudgetInclude) VALUES
  ('B1', 'Checking', 'Bank', 1), ('O''Brien', 'Purse', 'Cash', 1),
  ('out', 'Not in budget', 'Credit Card', 0);
INSERT INTO Trans (Sequence, AccountID, PostDate, Description, Amount, Category, Year, Period)
VALUES
  (1, 'B1', '2006-03-02', 'Grocer', -100000, 'Food', 2006, 3),
  (2, 'O''Brien', '2006-03-05', 'Joe''s diner', -50000, 'Food', 2006, 3),
  (3, 'out', '2006-03-06', 'Excluded', -990000, 'Food', 2006, 3),
  (4, 'O''Brien', NULL, 'Pocket money', NULL, 'Mom''s', 2006, 3),
  (5, 'O''Brien', '2006-03-09', 'Toys', -20000, 'Mom''s', 2006, 3),
  (6, 'B1', '2006-04-01', 'April', -10000, 'Food', 2006, 4);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES
  (2006, 3, 'Mom''s', 'Kids'' stuff', 300000), (2006, 3, 'Food', 'Living', 2000000),
  (2006, 3, 'Rent', 'Living', 5000000), (2006, 4, 'Food', 'Living', 1);
)sql"));
    }
    void cleanup() { closeStore(); }

    void actual_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("category");
        QTest::addColumn<std::optional<Currency>>("actual");
        // B1's -100000 and O'Brien's -50000 make -150000 units, or -15. Counting the excluded
        // account's -990000 as well would give -114.
        QTest::newRow("accounts left out of the budget do not count")
            << 3 << "Food" << std::optional(amount("-15"));
        QTest::newRow("apostrophe in the category") << 3 << "Mom's" << std::optional(amount("-2"));
        QTest::newRow("another month") << 4 << "Food" << std::optional(amount("-1"));
        // Rent has a budget row but no transaction, so its key must be absent from the hash; a
        // stored zero would fail here.
        QTest::newRow("no transaction is none") << 3 << "Rent" << std::optional<Currency>();
        QTest::newRow("a quote cannot widen the condition")
            << 3 << "x' OR '1'='1" << std::optional<Currency>();
    }
    void actual() {
        QFETCH(int, period);
        QFETCH(QString, category);
        QFETCH(std::optional<Currency>, actual);
        const QHash<QString, Currency> actuals = BudgetQueries::Actuals(*mDb, 2006, period);
        const auto found = actuals.constFind(category);
        // Actuals takes only year and period and returns the month's categories together, so a
        // missing key is turned into std::nullopt here.
        QCOMPARE(found == actuals.cend() ? std::nullopt : std::optional(*found), actual);
    }

    void actualTransactionsAreTheRowsOfTheActual() {
        const auto food = BudgetQueries::ActualTransactions(*mDb, 2006, 3, "Food");
        QCOMPARE(food.size(), 2);
        QStringList descriptions;
        for (const auto& transaction : food)
            descriptions << transaction.description;
        descriptions.sort();
        QCOMPARE(descriptions, QStringList({"Grocer", "Joe's diner"}));

        auto moms = BudgetQueries::ActualTransactions(*mDb, 2006, 3, "Mom's");
        QCOMPARE(moms.size(), 2);
        std::sort(moms.begin(), moms.end(),
                  [](const auto& a, const auto& b) { return a.description < b.description; });
        // A row without date or amount gives neither, not a zero.
        QCOMPARE(moms[0].description, QString("Pocket money"));
        QVERIFY(moms[0].date.isNull());
        QCOMPARE(moms[0].amount, std::optional<Currency>());
        QCOMPARE(moms[1].date, QDate(2006, 3, 9));
        QCOMPARE(moms[1].amount, std::optional(amount("-2")));

        // Here the category does reach the query. Pasted in unescaped, it would make the condition
        // true for other rows and the result would not be empty.
        QVERIFY(BudgetQueries::ActualTransactions(*mDb, 2006, 3, "x' OR '1'='1").isEmpty());
    }

    void groupTotals_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("budgeted");
        QTest::addColumn<QString>("actual");
        QTest::newRow("apostrophe in the group") << "Kids' stuff"
                                                 << "30"
                                                 << "-2";
        // Food's 2000000 and Rent's 5000000 make 700; April's single unit would show up as
        // 700.0001.
        QTest::newRow("only the month's budget rows") << "Living"
                                                      << "700"
                                                      << "-15";
        QTest::newRow("a group without rows is 0") << "Nobody's"
                                                   << "0"
                                                   << "0";
    }
    void groupTotals() {
        QFETCH(QString, group);
        QFETCH(QString, budgeted);
        QFETCH(QString, actual);
        QCOMPARE(BudgetQueries::GroupBudgeted(*mDb, 2006, 3, group), amount(budgeted.toLatin1()));
        QCOMPARE(BudgetQueries::GroupActual(*mDb, 2006, 3, group), amount(actual.toLatin1()));
    }

    void categoriesOfTheMonth() {
        // Rent appears although nothing was spent on it, so budget rows alone are enough to list a
        // category.
        QCOMPARE(BudgetQueries::Categories(*mDb, 2006, 3), QStringList({"Food", "Mom's", "Rent"}));
        QCOMPARE(BudgetQueries::Categories(*mDb, 2006, 4), QStringList({"Food"}));
        QVERIFY(BudgetQueries::Categories(*mDb, 2007, 3).isEmpty());
    }
};

OTW_TEST(BudgetQueriesTest)
#include "BudgetQueriesTest.moc"
