/*
 * Checks the two steps that make a running balance: StartBalance adds what an account has booked
 * in earlier months to its opening balance, and After carries such a start through a list of row
 * amounts. The first reads the database, which init fills anew for each data row; the second works
 * on values alone. Months are ordered by booking year and then period, not by date. A total too
 * large for an amount raises an error in the first and leaves an empty balance in the second.
 */
#include "RunningBalance.h"
#include "AppError.h"
#include "StoreFixture.h"
#include "TestMain.h"

#include <limits>

using Balances = QList<std::optional<Currency>>;

// Qt Test runs the private slots: a slot ending in _data supplies the rows for its namesake, and
// init and cleanup run around each of those rows.
class RunningBalanceTest : public QObject, private StoreFixture {
    Q_OBJECT

    static Currency amount(const char* text) {
        // The text must be a readable amount, because the optional is dereferenced unchecked.
        return *Currency::fromPlainText(QString::fromLatin1(text));
    }

private slots:
    void init() {
        mView = FixedViewState();
        openStore();
        // Amounts in ten-thousandths: 1000000 is 100. The rows' booking months (Year,
        // Period) differ from their dates where the description says so.
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Account (AccountID, Description, Type, OpeningBalance) VALUES
  ('chk', 'Checking', 'Bank', 1000000), ('O''Neil', 'Wallet', 'Cash', 0),
  ('new', 'Only this month', 'Bank', 2500000), ('blank', 'No opening', 'Bank', NULL);
INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Amount, Year, Period) VALUES
  (1, 0, 'chk', '2005-12-31', 100000, 2005, 12),
  (2, 0, 'chk', '2006-02-10', -20000, 2006, 2),
  (2, 1, 'chk', '2006-02-10', -5000, 2006, 2),
  (3, 0, 'chk', '2006-03-02', 70000, 2006, 2),
  (4, 0, 'chk', '2006-02-27', -1000000, 2006, 3),
  (5, 0, 'chk', '2006-03-15', 300000, 2006, 3),
  (6, 0, 'chk', '2006-04-01', 9990000, 2006, 4),
  (7, 0, 'O''Neil', '2006-01-05', 40000, 2006, 1),
  (8, 0, 'new', '2006-03-05', 10000, 2006, 3),
  (9, 0, 'blank', '2006-01-05', 60000, 2006, 1);
)sql"));
    }
    void cleanup() { closeStore(); }

    void startBalance_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("start");
        // Checking: 100 opening, 10 booked in December 2005, -2.5 in two parts and 7 in
        // February 2006 (the 7 dated in March), -100 (dated in February) and 30 in March.
        QTest::newRow("earlier months, the parts and the other booking months")
            << "chk" << 2006 << 3 << "114.5";
        // The March rows now count too: 114.5 - 100 + 30 = 44.5. The 999 booked in April itself
        // stays out.
        QTest::newRow("a booking month counts, not the date") << "chk" << 2006 << 4 << "44.5";
        // Year goes before period: December 2005 is earlier than January 2006 although 12 is more
        // than 1, so 100 + 10 = 110.
        QTest::newRow("the previous year's December") << "chk" << 2006 << 1 << "110";
        QTest::newRow("before the first row: the opening balance") << "chk" << 2005 << 12 << "100";
        QTest::newRow("no earlier rows at all") << "new" << 2006 << 3 << "250";
        QTest::newRow("a month after every row") << "chk" << 2007 << 1 << "1043.5";
        QTest::newRow("apostrophe in the account") << "O'Neil" << 2006 << 2 << "4";
        // A NULL opening balance has to count as 0; added as it is, it would make the whole sum
        // NULL and lose the 6.
        QTest::newRow("no opening balance") << "blank" << 2006 << 2 << "6";
        // An unknown account gives 0 and no error.
        QTest::newRow("no such account") << "none" << 2006 << 3 << "0";
    }
    void startBalance() {
        QFETCH(QString, account);
        QFETCH(int, year);
        QFETCH(int, period);
        QFETCH(QString, start);
        QCOMPARE(RunningBalance::StartBalance(*mDb, account, year, period),
                 *Currency::fromPlainText(start));
    }

    // The sums by month follow a row that is changed or removed.
    void startBalanceFollowsChangedRows() {
        // From 114.5 the three changes take the 10 of December, move the 7 out to March and drop
        // the -0.5, which leaves 100 - 2 = 98.
        mDb->Execute(QStringLiteral("UPDATE Trans SET Amount = 0 WHERE Sequence = 1"));
        mDb->Execute(QStringLiteral("UPDATE Trans SET Period = 3 WHERE Sequence = 3"));
        mDb->Execute(QStringLiteral("DELETE FROM Trans WHERE Sequence = 2 AND SubSequence = 1"));
        QCOMPARE(RunningBalance::StartBalance(*mDb, "chk", 2006, 3), amount("98"));
    }

    void startBalanceBeyondAnAmountIsAnOverflow() {
        // Each amount fits by itself and they lie in different months, so it is adding them up
        // that goes past 64 bits.
        mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, Amount, Year, Period) "
                                    "VALUES (20, 'new', ?, 2006, 1), (21, 'new', ?, 2006, 2)"),
                     {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()});
        try {
            RunningBalance::StartBalance(*mDb, "new", 2006, 3);
            QFAIL("the sum went unreported");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), AppError::Overflow);
        }
    }

    void after_data() {
        QTest::addColumn<Currency>("start");
        // An empty entry means a missing amount on the way in and a balance that can't be held on
        // the way out.
        QTest::addColumn<Balances>("amounts");
        QTest::addColumn<Balances>("balances");
        const Currency largest = Currency::fromUnits(std::numeric_limits<qint64>::max());
        QTest::newRow("no rows") << amount("100") << Balances{} << Balances{};
        // The last amount is applied first: 100 + 5 = 105, then 105 - 10 = 95, then 95 + 30 = 125
        // for the top row.
        QTest::newRow("from the bottom row up")
            << amount("100") << Balances{amount("30"), amount("-10"), amount("5")}
            << Balances{amount("125"), amount("95"), amount("105")};
        QTest::newRow("a missing amount counts as 0")
            << amount("-1.5") << Balances{std::nullopt, amount("2")}
            << Balances{amount("0.5"), amount("0.5")};
        // The bottom row still fits, the 2 above it doesn't. The top row stays empty as well,
        // although its -3 would bring the true sum back to largest - 1.5: once lost, the balance
        // is not picked up again.
        QTest::newRow("past what an amount holds")
            << largest - amount("1") << Balances{amount("-3"), amount("2"), amount("0.5")}
            << Balances{std::nullopt, std::nullopt, largest - amount("0.5")};
    }
    void after() {
        QFETCH(Currency, start);
        QFETCH(Balances, amounts);
        QFETCH(Balances, balances);
        QCOMPARE(RunningBalance::After(start, amounts), balances);
    }
};

OTW_TEST(RunningBalanceTest)
#include "RunningBalanceTest.moc"
