/*
 * Loads and removes the sample household in a fresh store and judges the result by single-value
 * queries and by comparing dumps of the tables. Load is given the day to build around, so the
 * outcome doesn't depend on the clock. The sample's accounts and budget rows are noted in
 * SampleAccount and SampleBudget, and these notes must be filled by Load, emptied by Remove and
 * follow undo and redo. After nearly every change verifyDerivedInStep checks that the stored sums
 * and balances still agree with the rows.
 */
#include "SampleHousehold.h"
#include "Statement.h"
#include "StoreFixture.h"
#include "TableDump.h"
#include "TestMain.h"

// The sample household goes in as one step and comes out again without touching what the
// person made, with the sums kept beside the rows in step.
class SampleHouseholdTest : public QObject, private StoreFixture {
    Q_OBJECT

    // A household of the person's own, its categories budgeted as the program keeps them.
    static constexpr const char* OwnHousehold = R"sql(
INSERT INTO Account (AccountID, Description, Type, OpeningBalance, CurrentBalance)
  VALUES ('U1', 'My Bank', 'Bank', 10000, -120000);
INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, Amount, CheckID,
                   Category, PayeeName, Year, Period)
  VALUES (1, 0, 'U1', '2027-01-03', 'Baker', -20000, '', 'Groceries', '', 2027, 1),
         (2, 0, 'U1', '2026-12-20', 'Gift shop', -100000, '', 'Presents', '', 2026, 12);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount)
  VALUES (2027, 1, 'Groceries', 'Mine', -990000), (2026, 12, 'Presents', 'Fun', -50000);
)sql";

    // Gives the first column of the first row, so it serves for amounts and keys as well as
    // counts. Without a row it gives -1, a value no test here expects.
    qint64 count(const QString& sql) {
        Statement query(mDb->connection(), sql);
        return query.step() ? query.value(0, FieldType::Long).toInt64() : -1;
    }

    // Reads the month sums and the search rows in both modes of their helpers, which must agree,
    // and then recomputes the balances. A failing QCOMPARE returns from this helper alone; the
    // calling test goes on but is still reported as failed.
    void verifyDerivedInStep() {
        Connection& connection = mDb->connection();
        QCOMPARE(MonthSumRows(connection, true), MonthSumRows(connection, false));
        QCOMPARE(SearchRows(connection, true), SearchRows(connection, false));
        // Every stored balance is what its account's rows add up to.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM Account WHERE CurrentBalance IS NOT coalesce(CASE Type "
                     "WHEN 'Investment' THEN (SELECT sum(Total) FROM Investment i WHERE "
                     "i.AccountID = Account.AccountID) WHEN 'Loan' THEN (SELECT "
                     "sum(OriginalAmount - PaidAmount) FROM Loan l WHERE l.AccountID = "
                     "Account.AccountID) ELSE (SELECT sum(Amount) FROM Trans t WHERE t.AccountID "
                     "= Account.AccountID) END, 0)")),
                 0);
    }

private slots:
    void init() { openStore(); }
    void cleanup() { closeStore(); }

    void loadAddsTheHouseholdAroundToday_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("previousYear");
        QTest::addColumn<int>("previousPeriod");
        // Going back from period 1 must also take one off the year.
        QTest::newRow("January: the previous month is last year's December")
            << QDate(2027, 1, 15) << 2026 << 12;
        // February 2026 has no 31st, so going back a month from this day must still land in
        // February and not slip into March.
        QTest::newRow("the last day of March after a short February")
            << QDate(2026, 3, 31) << 2026 << 2;
        // Only one day of the month has begun, yet the current month must have transactions as
        // well.
        QTest::newRow("the first of December") << QDate(2026, 12, 1) << 2026 << 11;
    }
    void loadAddsTheHouseholdAroundToday() {
        QFETCH(QDate, today);
        QFETCH(int, previousYear);
        QFETCH(int, previousPeriod);
        // Asked before loading too, so that an answer that is true in any case would be noticed.
        QVERIFY(!SampleHousehold::Present(*mDb));
        SampleHousehold::Load(*mDb, today);

        QVERIFY(SampleHousehold::Present(*mDb));
        // Six accounts share five types, so one type occurs twice; each account has its note in
        // SampleAccount.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Account")), 6);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT Type) FROM Account")), 5);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SampleAccount")), 6);
        // Two months of transactions, each dated in the month it is booked in.
        auto inMonth = [this](int year, int period) {
            // Counts a row only if its date lies in its booking month. The padding matters: period
            // 2 has to become 2026-02 to equal what strftime gives, as 2026-2 would match nothing.
            Statement query(mDb->connection(),
                            QStringLiteral("SELECT COUNT(*) FROM Trans WHERE Year = ? AND Period = "
                                           "? AND strftime('%Y-%m', PostDate) = printf('%04d-"
                                           "%02d', Year, Period)"));
            query.bind({year, period});
            return query.step() ? query.value(0, FieldType::Long).toInt64() : -1;
        };
        const qint64 previous = inMonth(previousYear, previousPeriod);
        const qint64 current = inMonth(today.year(), today.month());
        QVERIFY(previous > 0 && current > 0);
        // A row in a third month, or one dated outside its booking month, is in neither count and
        // would make the sum fall short of the total.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Trans")), previous + current);
        // Numbered one after another, each transaction whole (no split parts).
        QCOMPARE(count(QStringLiteral("SELECT MAX(Sequence) - MIN(Sequence) + 1 = COUNT(*) AND "
                                      "MIN(Sequence) = 1 AND MAX(SubSequence) = 0 FROM Trans")),
                 1);
        // Every category used has its month's budget row, which the sample noted.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Trans WHERE NOT EXISTS (SELECT 1 "
                                      "FROM Budget b WHERE b.Year = Trans.Year AND b.Period = "
                                      "Trans.Period AND b.Category = Trans.Category)")),
                 0);
        // Year and period are joined into one number, such as 202612 and 202701, so that equal
        // periods of different years stay apart.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT Year * 100 + Period) FROM Budget")),
                 2);
        // The store began empty, so each budget row is the sample's and needs a note.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SampleBudget")),
                 count(QStringLiteral("SELECT COUNT(*) FROM Budget")));
        // The join drops rows whose account is missing or of another type, so the count of 2 also
        // proves that they hang on the right account. The loans below are checked in the same way.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Investment i JOIN Account a ON "
                                      "a.AccountID = i.AccountID AND a.Type = 'Investment'")),
                 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Loan l JOIN Account a ON "
                                      "a.AccountID = l.AccountID AND a.Type = 'Loan'")),
                 2);
        // With balances other than 0 the check that follows has something to compare; rows that
        // were never added up would show here.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Account WHERE CurrentBalance = 0")), 0);
        verifyDerivedInStep();
    }

    void removeLeavesTheDatabaseAsBefore() {
        mDb->connection().executeScript(QString::fromUtf8(OwnHousehold));
        // Taken after the person's rows went in, because these must survive. Their months,
        // December 2026 and January 2027, are the very ones the sample fills for this day, so both
        // sets of rows lie side by side.
        const QStringList before = DumpTables(mDb->connection());
        SampleHousehold::Load(*mDb, QDate(2027, 1, 15));
        // The person's own budget row for a month and category stays as it was.
        QCOMPARE(count(QStringLiteral("SELECT Amount FROM Budget WHERE Year = 2027 AND Period = "
                                      "1 AND Category = 'Groceries'")),
                 -990000);
        // Groceries for January was there before loading, so removal must leave it in place,
        // though sample rows may have used it. The dump compared next would show a lost or altered
        // row.
        SampleHousehold::Remove(*mDb);
        QCOMPARE(DumpTables(mDb->connection()), before);
        QVERIFY(!SampleHousehold::Present(*mDb));
        // Both note tables are added up, so one left-over note in either makes the result differ
        // from 0.
        QCOMPARE(count(QStringLiteral("SELECT (SELECT COUNT(*) FROM SampleAccount) + (SELECT "
                                      "COUNT(*) FROM SampleBudget)")),
                 0);
        verifyDerivedInStep();
    }

    void removeKeepsWhatThePersonMade() {
        SampleHousehold::Load(*mDb, QDate(2027, 1, 15));
        Connection& connection = mDb->connection();
        // A sample transaction deleted leaves its number free: the person's next row takes it.
        const qint64 freed = count(QStringLiteral("SELECT MAX(TransID) FROM Trans"));
        // The highest key is the one to delete: SQLite hands out the highest key in the table plus
        // one, which is then this number again.
        connection.execute(QStringLiteral("DELETE FROM Trans WHERE TransID = ?"), {freed});
        // The script writes the rows directly, so U1's balance is set by hand: -90000 - 50000 =
        // -140000. The wallet's balance is left behind its new row, which does no harm because the
        // wallet is gone before the balances are checked.
        connection.executeScript(QStringLiteral(R"sql(
INSERT INTO Account (AccountID, Description, Type) VALUES ('U1', 'My Bank', 'Bank');
INSERT INTO Trans (Sequence, AccountID, PostDate, Description, Amount, Category, Year, Period)
  VALUES (100, 'U1', '2027-01-04', 'Cinema', -90000, 'Leisure', 2027, 1),
         (101, 'U1', '2027-01-05', 'To the wallet', -50000, '[Wallet]', 2027, 1),
         (102, 'CASH', '2027-01-05', 'From my bank', 50000, '[My Bank]', 2027, 1);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount)
  VALUES (2027, 2, 'Holiday', 'Fun', -300000);
UPDATE Account SET CurrentBalance = -140000 WHERE AccountID = 'U1';
-- The person renumbered a sample account: its rows follow it.
UPDATE Account SET AccountID = 'VISA-NEW' WHERE AccountID = '4111-01';
)sql"));
        // Makes sure the number really was taken over. Otherwise the test would pass without
        // showing that removal spares a person's row that bears a former sample key.
        QCOMPARE(count(QStringLiteral("SELECT TransID FROM Trans WHERE Sequence = 100")), freed);
        const qint64 own = count(QStringLiteral("SELECT TransID FROM Trans WHERE Sequence = 101"));
        const qint64 other =
            count(QStringLiteral("SELECT TransID FROM Trans WHERE Sequence = 102"));
        // A transfer is linked once from each side. The numbered parameters let two bound values
        // fill both rows: (own, other) and (other, own).
        connection.execute(
            QStringLiteral("INSERT INTO TransferLink (TransID, OtherID) VALUES (?1, ?2), (?2, ?1)"),
            {own, other});
        // One deleted transaction and one renumbered account don't end the sample's presence.
        QVERIFY(SampleHousehold::Present(*mDb));

        SampleHousehold::Remove(*mDb);
        // Only U1 is left, so the account renumbered to VISA-NEW was still recognized as the
        // sample's.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Account")), 1);
        // Of the three added rows, 100 and 101 belong to U1 and stay; 102 was booked in the
        // sample's wallet and goes with it. The two equal counts show that no row outlives its
        // account.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Trans WHERE AccountID = 'U1'")), 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Investment")) +
                     count(QStringLiteral("SELECT COUNT(*) FROM Loan")),
                 0);
        // The transfer's other half went; the person's half stands alone.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM TransferLink")), 0);
        // Leisure is still used in January; the person's own Holiday row is no sample's.
        Statement budget(connection, QStringLiteral("SELECT group_concat(Year || '-' || Period "
                                                    "|| ' ' || Category, ', ') FROM (SELECT * "
                                                    "FROM Budget ORDER BY Year, Period)"));
        QVERIFY(budget.step());
        // December's budget rows and January's other categories are gone. Leisure stays because
        // the Cinema row books to it.
        QCOMPARE(budget.value(0, FieldType::Text).toText(),
                 QStringLiteral("2027-1 Leisure, 2027-2 Holiday"));
        // No WHERE is needed with one account left. Losing the other half of the transfer must not
        // change what U1 has paid out.
        QCOMPARE(count(QStringLiteral("SELECT CurrentBalance FROM Account")), -140000);
        QVERIFY(!SampleHousehold::Present(*mDb));
        verifyDerivedInStep();
    }

    void loadIsOneStepThatUndoTakesBack() {
        mDb->connection().executeScript(QString::fromUtf8(OwnHousehold));
        // Drops the steps recorded so far, so that the undo below can reach the loading and not
        // the person's own rows.
        mDb->History().Clear();
        const QStringList before = DumpTables(mDb->connection());
        SampleHousehold::Load(*mDb, QDate(2027, 1, 15));
        // Closing the step gathers everything Load wrote, so a single undo has to take back
        // accounts, rows, budget and notes together.
        mDb->History().CloseStep(QStringLiteral("Load Sample Household"));
        const QStringList loaded = DumpTables(mDb->connection());

        mDb->UndoStep();
        QCOMPARE(DumpTables(mDb->connection()), before);
        QVERIFY(!SampleHousehold::Present(*mDb));
        verifyDerivedInStep();

        // The redone state is compared with the dump taken right after loading, so the rows must
        // return with the same contents.
        mDb->RedoStep();
        QCOMPARE(DumpTables(mDb->connection()), loaded);
        QVERIFY(SampleHousehold::Present(*mDb));
        verifyDerivedInStep();

        // Its removal is a step of its own, and undone brings the sample back, still noted.
        SampleHousehold::Remove(*mDb);
        mDb->History().CloseStep(QStringLiteral("Remove Sample Household"));
        mDb->UndoStep();
        QCOMPARE(DumpTables(mDb->connection()), loaded);
        QVERIFY(SampleHousehold::Present(*mDb));
        // Removing once more only works out if the undo brought back the notes along with the
        // rows; the result must again equal the state before loading.
        SampleHousehold::Remove(*mDb);
        QCOMPARE(DumpTables(mDb->connection()), before);
    }

    void loadRefusesAnAccountNumberInUse_data() {
        QTest::addColumn<QString>("sql");
        // CASH is the number the sample gives its wallet.
        QTest::newRow("an account of the person's")
            << "INSERT INTO Account (AccountID, Description, Type) VALUES ('CASH', 'Purse', "
               "'Cash')";
        // No account BRK-7 exists here, only a row that names it. Loading an account of that
        // number would make this stray row part of it, so looking for the number in Account is not
        // enough.
        QTest::newRow("rows left from an account deleted before")
            << "INSERT INTO Trans (Sequence, AccountID, Amount, Year, Period) VALUES (1, "
               "'BRK-7', 5, 2027, 1)";
    }
    void loadRefusesAnAccountNumberInUse() {
        QFETCH(QString, sql);
        mDb->Execute(sql);
        const QStringList before = DumpTables(mDb->connection());
        // The refusal must come before anything is written or take it all back: the dump is
        // unchanged and no sample is reported.
        QVERIFY_THROWS_EXCEPTION(AppError, SampleHousehold::Load(*mDb, QDate(2027, 1, 15)));
        QCOMPARE(DumpTables(mDb->connection()), before);
        QVERIFY(!SampleHousehold::Present(*mDb));
    }
};

OTW_TEST(SampleHouseholdTest)
#include "SampleHouseholdTest.moc"
