/*
 * Runs the account queries on a freshly opened store and checks what they return or leave in the
 * tables. Before every test the same six accounts, two transactions and a logging trigger are put
 * in, so tests may change rows without affecting one another. Queries that return values are
 * compared directly, while those that write are checked by reading the tables back through a small
 * helper. Account numbers and names with apostrophes run through most tests, to show that such
 * text reaches the database unchanged and matches as plain text.
 */
#include "AccountQueries.h"
#include "StoreFixture.h"
#include "TestMain.h"

class AccountQueriesTest : public QObject, private StoreFixture {
    Q_OBJECT

    QStringList column(const QString& sql) {
        // Keeps the first selected column only, one text per row in the order of the query, so a
        // query without ORDER BY should expect at most one row.
        Recordset rs;
        mDb->Fill(rs, sql, true);
        QStringList values;
        for (; !rs.IsEOF(); rs.MoveNext())
            values << rs.Value(0).toText();
        return values;
    }

private slots:
    void init() {
        openStore();
        // The trigger fires for every account row an UPDATE touches, even when the new value
        // equals the old one, so Changed records writes and not just differences. The accounts are
        // inserted out of type and description order, so a listing in insertion order would fail
        // the sorting test.
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Account (Sequence, AccountID, Description, Type, BudgetInclude) VALUES
  (1, 'B1', 'Savings', 'Bank', 1), (2, 'O''Brien', 'Joe''s purse', 'Cash', 0),
  (3, 'V1', 'Visa', 'Credit Card', 1), (4, 'B2', 'Checking', 'Bank', 0),
  (5, 'S1', 'Shares', 'Investment', 1), (6, 'L1', 'House', 'Loan', 1);
INSERT INTO Trans (Sequence, AccountID, Amount) VALUES (1, 'O''Brien', 5), (2, 'B1', 7);
CREATE TEMP TABLE Changed (AccountID TEXT);
CREATE TEMP TRIGGER LogChange AFTER UPDATE ON Account
  BEGIN INSERT INTO Changed VALUES (NEW.AccountID); END;
)sql"));
    }
    void cleanup() { closeStore(); }

    void byTypeThenDescription() {
        QStringList listed;
        for (const AccountQueries::TreeAccount& account : AccountQueries::ByType(*mDb))
            listed << account.type + u'/' + account.description + u'/' + account.accountID;
        // Checking comes before Savings although it was inserted later (4 against 1), which shows
        // that the description decides within a type.
        QCOMPARE(listed,
                 QStringList({"Bank/Checking/B2", "Bank/Savings/B1", "Cash/Joe's purse/O'Brien",
                              "Credit Card/Visa/V1", "Investment/Shares/S1", "Loan/House/L1"}));
    }

    void budgetChoicesAreTheSpendingAccounts() {
        QStringList listed;
        for (const AccountQueries::BudgetChoice& choice : AccountQueries::BudgetChoices(*mDb))
            listed << choice.accountID + (choice.included ? u'+' : u'-');
        // Sorting here leaves the order of the choices untested. S1 and L1 are absent although
        // their BudgetInclude is 1, so it is the account type that keeps them out.
        listed.sort();
        QCOMPARE(listed, QStringList({"B1+", "B2-", "O'Brien-", "V1+"}));
    }

    // Only an account whose value differs is written to.
    void setBudgetIncludeChangesOnlyADifferentValue() {
        // O'Brien goes from 0 to 1 and is logged once; B1 already has 1, so no UPDATE may reach
        // it. The third text names no account. Were it read as SQL, its condition would hold for
        // every row and set all of them to 0, whereas only B2 may still have 0 at the end.
        AccountQueries::SetBudgetInclude(*mDb, "O'Brien", true);
        AccountQueries::SetBudgetInclude(*mDb, "B1", true);
        AccountQueries::SetBudgetInclude(*mDb, "x' OR '1'='1", false);
        QCOMPARE(column("SELECT AccountID FROM Changed"), QStringList({"O'Brien"}));
        QCOMPARE(column("SELECT AccountID FROM Account WHERE BudgetInclude = 0"),
                 QStringList({"B2"}));
    }

    void accountNumberByRow() {
        QCOMPARE(AccountQueries::Descriptions(*mDb).size(), 6);
        // O'Brien was inserted with Sequence 2; a number that no account has gives an empty
        // optional, not an empty text.
        QCOMPARE(AccountQueries::AccountIdAt(*mDb, 2), std::optional<QString>("O'Brien"));
        QCOMPARE(AccountQueries::AccountIdAt(*mDb, 99), std::optional<QString>());
    }

    void newAccountNumberTakesTheHistoryAlong() {
        // Transaction 1 belonged to O'Brien and must follow to the new number, while transaction 2
        // of B1 stays where it was.
        AccountQueries::SetAccountId(*mDb, 2, "O'Hara's");
        QCOMPARE(AccountQueries::AccountIdAt(*mDb, 2), std::optional<QString>("O'Hara's"));
        QCOMPARE(column("SELECT AccountID FROM Trans ORDER BY Sequence"),
                 QStringList({"O'Hara's", "B1"}));
    }

    void addAndExists() {
        QVERIFY(AccountQueries::Exists(*mDb, "O'Brien"));
        QVERIFY(!AccountQueries::Exists(*mDb, "x' OR '1'='1"));
        AccountQueries::Add(*mDb, "It's new", "Dad's wallet", "Cash");
        QVERIFY(AccountQueries::Exists(*mDb, "It's new"));
        // The conditions check the values that Add was not given: the new account starts with an
        // opening balance of 0 and is included in the budget.
        QCOMPARE(column("SELECT Description FROM Account WHERE AccountID = 'It''s new' AND "
                        "Type = 'Cash' AND OpeningBalance = 0 AND BudgetInclude = 1"),
                 QStringList({"Dad's wallet"}));
    }

    // Each account type counts the rows of its own view, in every month, split parts
    // included, and never another table's rows that carry the same number.
    void contentsCountWhatTheAccountsViewLists_data() {
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<QString>("description");
        QTest::addColumn<ViewKind>("view");
        QTest::addColumn<qint64>("rows");
        // Three of the four rows are added by the test itself (3.0, 3.1 and 4.0); the fourth is
        // transaction 2 from init.
        QTest::newRow("bank, over months and split parts")
            << "B1"
            << "Savings" << ViewKind::Register << qint64(4);
        QTest::newRow("apostrophe in account number")
            << "O'Brien"
            << "Joe's purse" << ViewKind::Register << qint64(1);
        // An account with nothing in it still has contents, with a count of 0; only a missing
        // account or an unknown type gives none.
        QTest::newRow("credit card without transactions")
            << "V1"
            << "Visa" << ViewKind::Register << qint64(0);
        // S1 also has transaction 5, which must not raise the count to 3.
        QTest::newRow("investment counts holdings")
            << "S1"
            << "Shares" << ViewKind::Investment << qint64(2);
        // L1 also has a transaction and a holding; only its row in Loan counts.
        QTest::newRow("loan counts loans") << "L1"
                                           << "House" << ViewKind::Loan << qint64(1);
    }
    void contentsCountWhatTheAccountsViewLists() {
        QFETCH(QString, accountID);
        QFETCH(QString, description);
        QFETCH(ViewKind, view);
        QFETCH(qint64, rows);
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Trans (Sequence, SubSequence, AccountID, Amount, Year, Period) VALUES
  (3, 0, 'B1', 1, 2007, 1), (3, 1, 'B1', 1, 2007, 1), (4, 0, 'B1', 1, 2006, 12),
  (5, 0, 'S1', 1, 2007, 1), (6, 0, 'L1', 1, 2007, 1);
INSERT INTO Investment (AccountID, StockSymbol) VALUES ('S1', 'ACME'), ('S1', 'INIT'),
  ('L1', 'ODD');
INSERT INTO Loan (AccountID, Description) VALUES ('L1', 'Car'), ('B1', 'Odd');
)sql"));
        const std::optional<AccountQueries::Contents> contents =
            AccountQueries::ContentsOf(*mDb, accountID);
        // QVERIFY leaves the test when it fails, so the lines below never read an empty optional.
        QVERIFY(contents);
        QCOMPARE(contents->description, description);
        QCOMPARE(contents->view, view);
        QCOMPARE(contents->rows, rows);
    }

    // Type names compare exactly: an account of a type no view shows has no contents.
    void noContentsWithoutAnAccountOfAKnownType() {
        mDb->connection().executeScript(QStringLiteral(
            "INSERT INTO Account (AccountID, Description, Type) VALUES ('X1', 'Odd', 'bank');"));
        QCOMPARE(AccountQueries::ContentsOf(*mDb, "X1"), std::nullopt);
        QCOMPARE(AccountQueries::ContentsOf(*mDb, "none"), std::nullopt);
        QCOMPARE(AccountQueries::ContentsOf(*mDb, "x' OR '1'='1"), std::nullopt);
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the generated moc code has to be included
// after it.
OTW_TEST(AccountQueriesTest)
#include "AccountQueriesTest.moc"
