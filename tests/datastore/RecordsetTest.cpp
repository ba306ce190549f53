/*
 * Exercises Recordset, a cursor over a query, on a small real database: moving, reading typed
 * values, editing, adding, deleting, searching and taking a write back. A set is opened on a
 * Connection with a cursor type and a lock type. Values set on the current row stay pending until
 * Update or a move stores them, and CancelUpdate drops them. Many tests read the file a second
 * way, through scalar(), to tell what was stored from what the set merely shows. Positions count
 * from 0, and misuse is expected to throw AppError.
 */
#include "Recordset.h"
#include "DataFixture.h"
#include "Statement.h"
#include "TestMain.h"

using Cursor = Recordset::CursorType;
using Lock = Recordset::LockType;

class RecordsetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> mFolder;
    // Declared after the folder, so it is destroyed before it; cleanup() keeps the same order.
    std::unique_ptr<Connection> mDb;

    // Asks the file directly, past any open Recordset, and returns the first column of the first
    // row. No row gives a default Variant.
    Variant scalar(const QString& sql) {
        Statement statement(*mDb, sql);
        return statement.step() ? statement.value(0, FieldType::Unknown) : Variant();
    }

private slots:
    void init() {
        mFolder = std::make_unique<ProgramFolder>();
        mFolder->createCurrent();
        mDb = std::make_unique<Connection>(mFolder->databasePath());
        // Amounts are in units of 1/10000, so Food has 100 and Rent 500. The searches rely on the
        // two Food rows at positions 0 and 3, and on the name with quote marks in between.
        mDb->executeScript(QStringLiteral(R"sql(
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES
  (2006, 3, 'Food', 'Living', 1000000), (2006, 3, 'Rent', 'Home', 5000000),
  (2006, 3, 'O''Brien''s', 'Living', 0), (2006, 3, 'Food', 'Other', 10000);
INSERT INTO Trans (Sequence, AccountID, PostDate, Description, Amount, Category, PayeeName, Year, Period)
  VALUES (1, 'A', '2006-03-01', 'Shop', -452000, 'Food', 'note one', 2006, 3),
         (2, 'A', '2006-03-02', 'Pay', 1000000, '(none)', 'note two', 2006, 3);
)sql"));
    }
    void cleanup() {
        // The connection goes first, so the database file is no longer open when its folder object
        // is destroyed.
        mDb.reset();
        mFolder.reset();
    }

    // An empty set is at both ends straight after Open. Its fields are still known, but there is
    // no row to read a value from.
    void forwardOnlyWithNoRowsIsAtEndAtOnce() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Loan"), *mDb, Cursor::ForwardOnly, Lock::ReadOnly);
        QVERIFY(rs.IsEOF());
        QVERIFY(rs.IsBOF());
        QCOMPARE(rs.FieldCount(), 6);
        QVERIFY_THROWS_EXCEPTION(AppError, rs.Value(0));
    }

    void forwardOnlyStreamsInOrder() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Category FROM Budget ORDER BY Sequence"), *mDb,
                Cursor::ForwardOnly, Lock::ReadOnly);
        QStringList seen;
        for (; !rs.IsEOF(); rs.MoveNext())
            seen << rs.Value(0).toText();
        QCOMPARE(seen, QStringList({"Food", "Rent", "O'Brien's", "Food"}));
        // The loop above ended past the last row, and a further move from there is an error, not a
        // silent stay.
        QVERIFY_THROWS_EXCEPTION(AppError, rs.MoveNext());
        QVERIFY_THROWS_EXCEPTION(AppError, rs.SetValue(0, u"x"));
    }

    // The sums fold the table into a single row, so plain columns, aggregates and an expression
    // can be checked side by side.
    void valuesComeBackTyped() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT PostDate, Amount, Sequence, SUM(Amount) AS Total, "
                               "COUNT(1) AS [Count], (Amount + Amount) AS Twice FROM Trans"),
                *mDb, Cursor::Keyset, Lock::ReadOnly);
        QCOMPARE(rs.Value("PostDate"), Variant::date(2006, 3, 1));
        QCOMPARE(rs.Value("Amount"), Variant(*Currency::fromPlainText("-45.2")));
        QCOMPARE(rs.Value("Sequence"), Variant(1));
        // -45.2 + 100 = 54.8: a sum over a money column is still money, not a bare count of units.
        QCOMPARE(rs.Value("Total"), Variant(*Currency::fromPlainText("54.8")));
        QCOMPARE(rs.Value("count"), Variant(2)); // names ignore case
        // An expression has no column of its own to take a type from, yet it must come back as
        // Currency.
        QCOMPARE(rs.Value("Twice").kind(), Variant::Kind::Currency);
    }

    void amountsAndDatesAreStoredExactly() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Trans WHERE Sequence = 1"), *mDb, Cursor::Keyset,
                Lock::Pessimistic);
        // 0.1 is stored as 0.1 x 10000 = 1000. The typeof check below shows that it is a whole
        // number in the file and not a floating-point one.
        rs.SetValue("Amount", u"0.1");
        rs.SetValue("PostDate", QDateTime(QDate(2006, 3, 9), QTime(14, 5), Qt::UTC));
        rs.Update();
        QCOMPARE(scalar("SELECT typeof(Amount) || ' ' || Amount FROM Trans WHERE Sequence = 1"),
                 Variant(u"integer 1000"));
        QCOMPARE(scalar("SELECT PostDate FROM Trans WHERE Sequence = 1"),
                 Variant(u"2006-03-09 14:05:00"));
    }

    // The name used in the set is the alias, while the write has to go to the table's real column;
    // FieldInfo gives that column.
    void aliasWritesItsOriginColumn() {
        Recordset rs;
        rs.Open(
            QStringLiteral("SELECT Description, PayeeName AS Notes FROM Trans WHERE Sequence = 2"),
            *mDb, Cursor::Keyset, Lock::Pessimistic);
        QCOMPARE(rs.FieldName(1), QString("Notes"));
        QCOMPARE(rs.FieldInfo(1).column, QString("PayeeName"));
        rs.SetValue("Notes", u"changed");
        QCOMPARE(rs.Value("Notes"), Variant(u"changed")); // pending value shows before the store
        rs.Update();
        QCOMPARE(scalar("SELECT PayeeName FROM Trans WHERE Sequence = 2"), Variant(u"changed"));
    }

    void computedColumnCannotBeWritten() {
        Recordset rs;
        rs.Open(
            QStringLiteral("SELECT Description, (OpeningBalance + CurrentBalance) AS TotBalance "
                           "FROM Account"),
            *mDb, Cursor::Keyset, Lock::Pessimistic);
        rs.AddNew();
        // The error comes when the value is set, so the caller need not wait for Update to learn
        // of it.
        QVERIFY_THROWS_EXCEPTION(AppError, rs.SetValue("TotBalance", 5));
    }

    // After Update the new row stays current and shows what the database filled in, namely
    // defaults and the automatic number, for fields that were never set.
    void addedRowReadsBackDefaultsAndAutoNumber() {
        Recordset rs;
        rs.Open(
            QStringLiteral("SELECT AccountID, Description, Type, OpeningBalance, BudgetInclude, "
                           "Sequence FROM Account"),
            *mDb, Cursor::Keyset, Lock::Pessimistic);
        QVERIFY(rs.IsEOF() && rs.IsBOF());
        rs.AddNew();
        // The row being added is current at once, even though the set was empty and at its end.
        QVERIFY(!rs.IsEOF());
        rs.SetValue("AccountID", u"123");
        rs.SetValue("Description", u"Checking");
        rs.Update();
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.Value("OpeningBalance"), Variant(Currency()));
        QCOMPARE(rs.Value("BudgetInclude"), Variant(true));
        QVERIFY(rs.Value("Sequence").toLong() > 0);
        rs.AddNew();
        rs.SetValue("AccountID", u"124");
        rs.Update();
        // The second row lands behind the first, at position 1 counted from 0.
        QCOMPARE(rs.AbsolutePosition(), 1);
        QVERIFY(rs.Value("Sequence").toLong() > 1);
    }

    // A stored row shows what the query computes from it, as a fresh open would.
    void storedRowShowsItsComputedFields() {
        mDb->executeScript(QStringLiteral(
            "INSERT INTO Account (AccountID, Description, Type, OpeningBalance, CurrentBalance) "
            "VALUES ('A', 'Checking', 'Bank', 1000000, 500000), ('C', 'Wallet', 'Cash', 0, 0);"));
        Recordset rs;
        // The condition uses a bound value. To read a stored row back through the same query, the
        // set needs that value again after Open.
        rs.Open(QStringLiteral("SELECT Description, OpeningBalance, (OpeningBalance + "
                               "CurrentBalance) AS TotBalance, Type FROM Account WHERE Type = ?"),
                *mDb, Cursor::Keyset, Lock::Pessimistic, {Variant(u"Bank")});
        rs.SetValue("OpeningBalance", Currency::fromWhole(200));
        rs.Update();
        // 200 + 50 = 250; the stored current balance of 500000 units is 50.
        QCOMPARE(rs.Value("TotBalance"), Variant(Currency::fromWhole(250)));

        rs.AddNew();
        rs.SetValue("Description", u"Savings");
        rs.SetValue("OpeningBalance", Currency::fromWhole(75));
        rs.SetValue("Type", u"Bank");
        rs.Update();
        QCOMPARE(rs.AbsolutePosition(), 1);
        // The current balance was never set and counts as 0, so the total is the 75 just written.
        QCOMPARE(rs.Value("TotBalance"), Variant(Currency::fromWhole(75)));

        // Out of the query's reach the row keeps what was written and what was computed.
        rs.MoveFirst();
        // With type Cash the row no longer meets the condition, so the query cannot return it. The
        // set keeps both the row and its last total of 250.
        rs.SetValue("Type", u"Cash");
        rs.SetValue("Description", u"Moved");
        rs.Update();
        QCOMPARE(rs.Value("Description"), Variant(u"Moved"));
        QCOMPARE(rs.Value("TotBalance"), Variant(Currency::fromWhole(250)));
        QCOMPARE(rs.RecordCount(), 2);
    }

    void emptyTextInANumberColumnStoresNull() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Amount FROM Budget WHERE Category = 'Rent'"), *mDb,
                Cursor::Keyset, Lock::Pessimistic);
        // Empty text means no value in a number column and is stored as NULL, not as 0. Text that
        // is not a number is refused as soon as it is set.
        rs.SetValue(0, u"");
        rs.Update();
        QCOMPARE(scalar("SELECT Amount IS NULL FROM Budget WHERE Category = 'Rent'"), Variant(1));
        QVERIFY_THROWS_EXCEPTION(AppError, rs.SetValue(0, u"twelve"));
    }

    void moveStoresPendingEdit() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Category FROM Budget ORDER BY Sequence"), *mDb,
                Cursor::Keyset, Lock::Pessimistic);
        rs.SetValue(0, u"Groceries");
        // Update is not called: leaving the row is enough to store the edit.
        rs.MoveNext();
        QCOMPARE(scalar("SELECT Category FROM Budget WHERE Sequence = 1"), Variant(u"Groceries"));
        rs.SetValue(0, u"Lodging");
        // Drops the pending text, so the field shows the stored value again.
        rs.CancelUpdate();
        QCOMPARE(rs.Value(0), Variant(u"Rent"));
    }

    // After Delete the set stands on the gap: it is not at the end, but there is no value to read.
    // A loop that deletes must still call MoveNext, which goes to the row after the gap and skips
    // nothing.
    void deleteLeavesTheSetOnItsPlace() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Category FROM Budget ORDER BY Sequence"), *mDb,
                Cursor::Keyset, Lock::Pessimistic);
        rs.MoveNext();
        rs.Delete();
        QVERIFY(!rs.IsEOF());
        QVERIFY_THROWS_EXCEPTION(AppError, rs.Value(0));
        rs.MoveNext();
        QCOMPARE(rs.Value(0), Variant(u"O'Brien's")); // the row after the deleted one
        QCOMPARE(rs.RecordCount(), 3);
        QCOMPARE(scalar("SELECT COUNT(*) FROM Budget"), Variant(3));
    }

    // Deleting a row that is being added gives it up and keeps the stored ones.
    void deleteWhileAddingDropsOnlyTheNewRow() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Category FROM Budget ORDER BY Sequence"), *mDb,
                Cursor::Keyset, Lock::Pessimistic);
        rs.AddNew();
        rs.SetValue(0, u"Unsaved");
        rs.Delete();
        QCOMPARE(rs.RecordCount(), 4);
        QCOMPARE(scalar("SELECT COUNT(*) FROM Budget"), Variant(4));
        // The set is back on the row that was current before AddNew.
        QCOMPARE(rs.Value(0), Variant(u"Food"));
    }

    // The position is the row Find should stop on, and -1 stands for no match.
    void find_data() {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<int>("position");
        QTest::newRow("first of two") << "Category = 'Food'" << 0;
        QTest::newRow("doubled quotes") << "Category = 'O''Brien''s'" << 2;
        // Criteria compare money values, not stored units: Rent is 5000000 units, which is 500, so
        // 50000 finds nothing and 500 in the next row does.
        QTest::newRow("number") << "Amount = 50000" << -1;
        QTest::newRow("number with fraction") << "Amount = 500" << 1;
        QTest::newRow("bracketed column") << "[CategoryGroup] = 'Other'" << 3;
        QTest::newRow("case counts") << "Category = 'food'" << -1;
        QTest::newRow("no match") << "Category = 'Travel'" << -1;
    }
    void find() {
        QFETCH(QString, criteria);
        QFETCH(int, position);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Budget ORDER BY Sequence"), *mDb, Cursor::Keyset,
                Lock::Pessimistic);
        QCOMPARE(rs.Find(criteria), position >= 0);
        if (position >= 0)
            QCOMPARE(rs.AbsolutePosition(), position);
        else
            QVERIFY(rs.IsEOF());
    }

    void findSearchesFromTheCurrentRowAndFollowsChanges() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Budget ORDER BY Sequence"), *mDb, Cursor::Keyset,
                Lock::Pessimistic);
        QVERIFY(rs.Find("Category = 'Food'"));
        // Find also looks at the current row, so without this step it would stop at position 0
        // again instead of going on to 3.
        rs.MoveNext();
        QVERIFY(rs.Find("Category = 'Food'"));
        QCOMPARE(rs.AbsolutePosition(), 3);
        // Turns the match at 3 into Travel, then adds a new Food row at 4. A search from position
        // 1 must now pass the first and stop at the second.
        rs.SetValue("Category", u"Travel");
        rs.Update();
        rs.AddNew();
        rs.SetValue("Category", u"Food");
        rs.Update();
        rs.MoveFirst();
        rs.MoveNext();
        QVERIFY(rs.Find("Category = 'Food'"));
        QCOMPARE(rs.AbsolutePosition(), 4); // the added row, not the renamed one
        rs.MoveFirst();
        // Removing row 0 moves the later rows up by one, so Travel is found at 2 instead of 3.
        rs.Delete();
        rs.MoveNext();
        QVERIFY(rs.Find("Category = 'Travel'"));
        QCOMPARE(rs.AbsolutePosition(), 2);
        // LIKE is not among the forms Find accepts; it throws instead of reporting no match.
        QVERIFY_THROWS_EXCEPTION(AppError, rs.Find("Category LIKE 'F%'"));
    }

    void revertLastWrite_data() {
        QTest::addColumn<QString>("write");
        QTest::newRow("changed row") << "edit";
        QTest::newRow("added row") << "add";
        QTest::newRow("deleted row") << "delete";
    }
    // A write rolled back in the file is taken back in the set too, also in what Find
    // looks through.
    void revertLastWrite() {
        QFETCH(QString, write);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Sequence, Description FROM Trans ORDER BY Sequence"), *mDb,
                Cursor::Keyset, Lock::Pessimistic);
        // Searching before the write means that anything Find remembers about the rows would be
        // out of date later if the revert missed it.
        QVERIFY(rs.Find(QStringLiteral("Description = 'Pay'")));
        {
            // Nothing commits this transaction, so the write is rolled back in the file when the
            // block ends. The set cannot see that by itself and is told afterwards by
            // RevertLastWrite.
            Transaction transaction(*mDb);
            if (write == u"edit") {
                rs.MoveFirst();
                // Gives the first row the text that is searched for later. If the revert missed
                // it, Find would stop at 0 instead of 1.
                rs.SetValue(1, u"Pay");
                rs.Update();
            } else if (write == u"add") {
                rs.AddNew();
                rs.SetValue(0, 3);
                rs.SetValue(1, u"Pay");
                rs.Update();
            } else {
                rs.MoveLast();
                rs.Delete();
            }
        }
        rs.RevertLastWrite();
        QCOMPARE(rs.RecordCount(), 2);
        QCOMPARE(scalar("SELECT COUNT(*) FROM Trans"), Variant(2));
        // Reads by row and column without moving the set, so both rows can be checked whichever
        // write came before.
        QCOMPARE(rs.ValueAt(0, 1), Variant(u"Shop"));
        QCOMPARE(rs.ValueAt(1, 1), Variant(u"Pay"));
        rs.MoveFirst();
        QVERIFY(rs.Find(QStringLiteral("Description = 'Pay'")));
        QCOMPARE(rs.AbsolutePosition(), 1);
    }

    void requeryShowsRowsAddedBehindTheSet() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Category FROM Budget WHERE Year = 2006"), *mDb,
                Cursor::Keyset, Lock::Pessimistic);
        // Goes through the connection and not the set. The new row meets the condition, but it
        // shows only once Requery runs the query again.
        mDb->execute(QStringLiteral("INSERT INTO Budget (Year, Category) VALUES (2006, 'New')"));
        QCOMPARE(rs.RecordCount(), 4); // membership fixed when opened
        rs.Requery();
        QCOMPARE(rs.RecordCount(), 5);
    }

    void openTwiceIsAnError() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Budget"), *mDb, Cursor::Keyset, Lock::ReadOnly);
        // The failed second Open leaves the first one in place, so the set is still open for the
        // checks that follow.
        QVERIFY_THROWS_EXCEPTION(AppError, rs.Open(QStringLiteral("SELECT * FROM Budget"), *mDb,
                                                   Cursor::Keyset, Lock::ReadOnly));
        QVERIFY_THROWS_EXCEPTION(AppError, rs.SetValue(0, 1)); // read-only lock
        rs.Close();
        QVERIFY(!rs.IsOpen());
        // A closed set has no position, so even asking for its end is an error.
        QVERIFY_THROWS_EXCEPTION(AppError, rs.IsEOF());
    }

    // The amount is bound as Currency and has to reach SQL as the stored -452000 for the row to
    // match. A forward-only set stands on its first row right after Open, so the value is read
    // without a move.
    void boundParametersCarryAnyText() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Sequence FROM Trans WHERE PayeeName = ? AND Amount = ?"),
                *mDb, Cursor::ForwardOnly, Lock::ReadOnly,
                {Variant(u"note one"), Variant(*Currency::fromPlainText("-45.2"))});
        QCOMPARE(rs.Value(0), Variant(1));
    }
};

OTW_TEST(RecordsetTest)
#include "RecordsetTest.moc"
