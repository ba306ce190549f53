/*
 * Checks the balance stored with an account and the totals worked out for a view. Each test starts
 * from the same accounts, transactions, budget rows, holdings and loans, written directly in SQL.
 * The view state is shared with the database: a test sets the view, account and month there, and
 * the calls read them when they are not passed in. Amounts are kept as whole ten-thousandths, so
 * expected texts such as 74.5 are converted before they are compared.
 */
#include "StoreFixture.h"
#include "TestMain.h"

class BalancesTest : public QObject, private StoreFixture {
    Q_OBJECT

    static Currency amount(const char* text) {
        // The result is dereferenced without a check, so the text must be a number that
        // fromPlainText accepts.
        return *Currency::fromPlainText(QString::fromLatin1(text));
    }

    Currency storedBalance(const QString& account) {
        Recordset rs;
        // The surrounding quotes are added here and ToSqlString prepares the text between them, so
        // that O'Hare can be looked up as well.
        mDb->Fill(rs,
                  "SELECT CurrentBalance FROM Account WHERE AccountID = '" +
                      clsDatabase::ToSqlString(account) + "'",
                  true);
        return rs.Value(0).toCurrency();
    }

private slots:
    void init() {
        // One test object serves all tests, so the view, account and month set by the previous one
        // would otherwise carry over.
        mView = FixedViewState();
        openStore();
        // Amounts in ten-thousandths: 1000000 is 100.
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Account (AccountID, Description, Type, OpeningBalance, BudgetInclude) VALUES
  ('idle', 'No transactions', 'Bank', 1000000, 1),
  ('march', 'Only March', 'Bank', 1000000, 1),
  ('O''Hare', 'December before', 'Cash', 0, 1),
  ('out', 'Not in budget', 'Credit Card', 0, 0),
  ('inv', 'Shares', 'Investment', 0, 1),
  ('loan1', 'House', 'Loan', 0, 1), ('loan2', 'Car', 'Loan', 0, 1);
INSERT INTO Trans (Sequence, AccountID, Amount, Category, Year, Period) VALUES
  (1, 'march', -255000, 'Food', 2006, 3), (2, 'march', 1000000, '(none)', 2006, 3),
  (3, 'O''Hare', 125000, 'Food', 2005, 12),
  (4, 'out', -990000, 'Food', 2006, 3);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES
  (2006, 3, 'Food', 'Living', 3000000), (2006, 3, '(none)', '(none)', 0), (2006, 4, 'Food', 'Living', 1);
INSERT INTO Investment (AccountID, Total) VALUES ('inv', 120000), ('inv', 5);
INSERT INTO Loan (AccountID, OriginalAmount, PaidAmount) VALUES
  ('loan1', 1000000000, 250000000), ('loan2', 100000000, 0);
)sql"));
    }
    void cleanup() { closeStore(); }

    void updateBalance_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("balance");
        // The opening balance of 100 is not part of the stored balance: an account without
        // transactions gets 0.
        QTest::newRow("no transactions") << 4 << "idle"
                                         << "0";
        // -25.5 + 100 = 74.5, with the opening balance of 100 again left out.
        QTest::newRow("all months summed") << 4 << "march"
                                           << "74.5";
        QTest::newRow("apostrophe in the account") << 4 << "O'Hare"
                                                   << "12.5";
        // 120000 + 5 = 120005 units, which is 12.0005; the last digit would show any rounding.
        QTest::newRow("holdings") << 5 << "inv"
                                  << "12.0005";
        // 100000 borrowed less 25000 paid is 75000. The second loan belongs to another account and
        // does not count here.
        QTest::newRow("loan outstanding") << 6 << "loan1"
                                          << "75000";
    }
    void updateBalance() {
        QFETCH(int, view);
        QFETCH(QString, account);
        QFETCH(QString, balance);
        // Gives every account a wrong balance first, so a call that writes nothing cannot pass,
        // not even where 0 is expected.
        mDb->Execute("UPDATE Account SET CurrentBalance = 777");
        ViewKind myView = ViewKind(view);
        mDb->UpdateBalance(myView, account);
        QCOMPARE(storedBalance(account), amount(balance.toLatin1()));
    }

    void updateBalanceOfTheCurrentView() {
        // With Current as the view and an empty account, UpdateBalance takes both from the view
        // state and writes them back into the caller's variables, which is why they are variables
        // here.
        mView.view = ViewKind::Register;
        mView.accountID = "march";
        ViewKind myView = ViewKind::Current;
        QString myAccount;
        mDb->UpdateBalance(myView, myAccount);
        QCOMPARE(myView, ViewKind::Register);
        QCOMPARE(myAccount, QString("march"));
        QCOMPARE(storedBalance("march"), amount("74.5"));
    }

    void updateBalanceElsewhereChangesNothing_data() {
        QTest::addColumn<int>("view");
        QTest::newRow("budget") << 2;
        QTest::newRow("accounts of a type") << 3;
    }
    void updateBalanceElsewhereChangesNothing() {
        QFETCH(int, view);
        mView.view = ViewKind(view);
        mView.accountID = "march";
        // 777 is written as raw units, hence the comparison with fromUnits below. In these views
        // the arguments are still filled in from the view state, but no balance is touched.
        mDb->Execute("UPDATE Account SET CurrentBalance = 777");
        ViewKind myView = ViewKind::Current;
        QString myAccount;
        mDb->UpdateBalance(myView, myAccount);
        QCOMPARE(myView, ViewKind(view));
        QCOMPARE(myAccount, QString("march"));
        QCOMPARE(storedBalance("march"), Currency::fromUnits(777));
    }

    void totals_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("accountType");
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("total1");
        QTest::addColumn<QString>("total2");
        // In the register rows the first total is the opening balance plus the transactions up to
        // and including the shown month. -1 as the second total means that CalcTotals left it
        // alone.
        QTest::newRow("register with no transactions is the opening balance")
            << 4 << ""
            << "idle" << 2006 << 3 << "100"
            << "-1";
        QTest::newRow("before the first transaction is the opening balance")
            << 4 << ""
            << "march" << 2006 << 2 << "100"
            << "-1";
        // 100 + (-25.5 + 100) = 174.5.
        QTest::newRow("the month of the transactions") << 4 << ""
                                                       << "march" << 2006 << 3 << "174.5"
                                                       << "-1";
        // Period 1 is below 3, but the year is later, so March 2006 still counts: the year has to
        // be compared before the period.
        QTest::newRow("a later year") << 4 << ""
                                      << "march" << 2007 << 1 << "174.5"
                                      << "-1";
        // The reverse case: period 12 is above 1, yet December 2005 lies before January 2006.
        QTest::newRow("December before counts in January") << 4 << ""
                                                           << "O'Hare" << 2006 << 1 << "12.5"
                                                           << "-1";
        QTest::newRow("December before counts in November") << 4 << ""
                                                            << "O'Hare" << 2006 << 11 << "12.5"
                                                            << "-1";
        // The first total is the month's budget, 300 + 0. The second is its transactions, -25.5 +
        // 100 = 74.5; the -99 of the account with BudgetInclude 0 is left out, while the 100 in
        // category (none) is counted.
        QTest::newRow("budget without excluded account, with (none)") << 2 << ""
                                                                      << "" << 2006 << 3 << "300"
                                                                      << "74.5";
        // Here the second total is expected as 0 and not -1, so it must be written even when the
        // month has no rows.
        QTest::newRow("budget month without rows") << 2 << ""
                                                   << "" << 2006 << 7 << "0"
                                                   << "0";
        QTest::newRow("investment") << 5 << ""
                                    << "inv" << 2006 << 3 << "12.0005"
                                    << "-1";
        // The chosen account is loan2, but the total covers both loans: 75000 + 10000 = 85000.
        QTest::newRow("loans of all loan accounts") << 6 << ""
                                                    << "loan2" << 2006 << 3 << "85000"
                                                    << "-1";
    }
    void totals() {
        QFETCH(int, view);
        QFETCH(QString, accountType);
        QFETCH(QString, account);
        QFETCH(int, year);
        QFETCH(int, period);
        QFETCH(QString, total1);
        QFETCH(QString, total2);
        // CalcTotals takes no view or month as arguments, so all of them must be in the view state
        // before the call.
        mView.view = ViewKind(view);
        mView.accountType = accountType;
        mView.accountID = account;
        mView.year = year;
        mView.period = period;
        Currency first;
        Currency second = amount("-1"); // views with one total leave the second as it was
        mDb->CalcTotals(first, second);
        QCOMPARE(first, amount(total1.toLatin1()));
        QCOMPARE(second, amount(total2.toLatin1()));
    }

    void netWorthAndTypeTotals() {
        // The two bank accounts get a current balance of 1 each. The first total is then the
        // opening balances, 100 + 100 = 200, and the second adds the current ones, 202.
        mDb->Execute("UPDATE Account SET CurrentBalance = 10000 WHERE Type = 'Bank'");
        Currency first;
        Currency second;
        mView.view = ViewKind::NetWorth;
        mDb->CalcTotals(first, second);
        QCOMPARE(first, amount("200"));
        QCOMPARE(second, amount("202"));
        mView.view = ViewKind::AccountsOfType;
        mView.accountType = "Investment";
        // The variables still hold 200 and 202 from the net worth, so the zeros show that both
        // totals are overwritten.
        mDb->CalcTotals(first, second);
        QCOMPARE(first, Currency());
        QCOMPARE(second, Currency());
        mView.accountType = "Nothing";
        mDb->CalcTotals(first, second);
        QCOMPARE(first, Currency());
        QCOMPARE(second, Currency()); // sums over no rows are 0
    }
};

OTW_TEST(BalancesTest)
#include "BalancesTest.moc"
