/*
 * Checks that undo and redo bring the database back row for row, and that a step is refused,
 * dropped or never made where it should be. Each test starts from a sample household with settled
 * balances and an empty history, changes it with SQL or with the database's own commands, and
 * closes the changes into a named step. Dumps of the tables taken around the step are compared
 * with what UndoStep and RedoStep leave. Changes belong to the step that is closed after them, so
 * balances are settled before CloseStep wherever a later dump depends on them.
 */
#include "CsvMappingQueries.h"
#include "FakeCurrentRow.h"
#include "MonthSums.h"
#include "Statement.h"
#include "StoreFixture.h"
#include "TableDump.h"
#include "TestMain.h"

#include <functional>

using Change = std::function<void(clsDatabase&)>;
// Needed for the column of changes that undoAndRedoRestoreEveryRow_data sets up.
Q_DECLARE_METATYPE(Change)

class UndoHistoryTest : public QObject, private StoreFixture {
    Q_OBJECT

    FakeCurrentRow mRow; // the grid's row: the moved transaction's category

    // Kept CSV mappings are not in the dump; keptMappingStaysThroughUndo compares equal dumps
    // while the mapping differs.
    QStringList dump() { return DumpTables(mDb->connection()); }

    // Every stored balance from its account's rows, as the program's commands leave them.
    void settleBalances() {
        // The account's type picks the table that is summed: Investment, Loan, or Trans for all
        // other types. A sum over no rows is NULL in SQL, which coalesce turns into 0.
        mDb->Execute(QStringLiteral(
            "UPDATE Account SET CurrentBalance = coalesce(CASE Type "
            "WHEN 'Investment' THEN (SELECT sum(Total) FROM Investment i WHERE i.AccountID = "
            "Account.AccountID) "
            "WHEN 'Loan' THEN (SELECT sum(OriginalAmount - PaidAmount) FROM Loan l WHERE "
            "l.AccountID = Account.AccountID) "
            "ELSE (SELECT sum(Amount) FROM Trans t WHERE t.AccountID = Account.AccountID) END, "
            "0)"));
    }

    void loadHousehold() {
        QFile script(QStringLiteral(OTW_TEST_DATA "/db/sample_household.sql"));
        QVERIFY(script.open(QIODevice::ReadOnly));
        mDb->connection().executeScript(QString::fromUtf8(script.readAll()));
        settleBalances();
        // Must come last, or loading the household and settling its balances would count as
        // changes that can be undone.
        mDb->History().Clear();
    }

private slots:
    void init() {
        mView = FixedViewState();
        mView.year = 2026;
        mView.period = 12;
        mRow.cells = {{Register::Category, QStringLiteral("Groceries")}};
        openStore(&mRow);
        loadHousehold();
    }
    void cleanup() { closeStore(); }

    void undoAndRedoRestoreEveryRow_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("a row added") << Change([](clsDatabase& db) {
            db.Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, PostDate, Amount, "
                                      "Year, Period) VALUES (11, 'CASH', '2026-12-20', -5, "
                                      "2026, 12)"));
        });
        // NULL and a blob with a zero byte are values that a history kept as plain text would
        // lose.
        QTest::newRow("a row changed") << Change([](clsDatabase& db) {
            db.Execute(QStringLiteral("UPDATE Trans SET Amount = 15000, Description = NULL, "
                                      "PayeeName = x'00ff' WHERE Sequence = 3"));
        });
        // The two rows fall in different months, December 2026 and January 2027. Finish comes
        // before the commit so that its work belongs to the same transaction as the rows.
        QTest::newRow("rows added in bulk") << Change([](clsDatabase& db) {
            Transaction transaction(db.connection());
            BulkTrigger bulk = MonthSums::BulkInsert(db.connection());
            db.Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, Amount, Year, "
                                      "Period) VALUES (12, 'CASH', -70000, 2026, 12), "
                                      "(13, 'CASH', -30000, 2027, 1)"));
            bulk.Finish();
            transaction.commit();
        });
        QTest::newRow("rows removed") << Change([](clsDatabase& db) {
            db.Execute(QStringLiteral("DELETE FROM Trans WHERE Sequence IN (1, 3)"));
        });
        QTest::newRow("an account deleted") << Change([](clsDatabase& db) {
            db.Execute(QStringLiteral("DELETE FROM Account WHERE AccountID = '4111-01'"));
        });
        QTest::newRow("an account number changed, its rows carried along") << Change(
            [](clsDatabase& db) {
                db.Execute(QStringLiteral("UPDATE Account SET AccountID = 'NEW' WHERE AccountID = "
                                          "'1001-22'"));
            });
        // The month that one copy reads is the month the other writes, so undo has to respect the
        // order of changes inside a step.
        QTest::newRow("budget copied") << Change([](clsDatabase& db) {
            db.CopyBudget(2026, 12, 2027, 1);
            db.CopyBudget(2026, 11, 2026, 12);
        });
        QTest::newRow("moved to the next month")
            << Change([](clsDatabase& db) { db.MoveMonth(3, 0, 1); });
        QTest::newRow("split") << Change([](clsDatabase& db) {
            db.SplitTransaction(2, 0, Currency::fromUnits(-10000000),
                                Currency::fromUnits(-4500000));
        });
        // In binary floating point 0.1 + 0.2 gives 0.30000000000000004. A history that wrote the
        // number with 15 digits would bring back 0.3, a different value.
        QTest::newRow("a quantity no decimal text holds exactly") << Change([](clsDatabase& db) {
            db.Execute(QStringLiteral("UPDATE Investment SET Quantity = 0.1 + 0.2"));
        });
    }
    // Undo puts back every row exactly, under its own row number; redo brings the step back.
    void undoAndRedoRestoreEveryRow() {
        QFETCH(Change, change);
        const QStringList before = dump();
        change(*mDb);
        // Balances are part of the dump, so they are settled before the step closes and before
        // "after" is taken.
        settleBalances();
        mDb->History().CloseStep(QStringLiteral("Change"));
        const QStringList after = dump();
        // Guards against a change that matches no row, for which the rest would pass without
        // testing anything.
        QVERIFY(after != before);
        QCOMPARE(mDb->History().UndoName(), QStringLiteral("Change"));

        QCOMPARE(MonthSumRows(mDb->connection(), true), MonthSumRows(mDb->connection(), false));

        mDb->UndoStep();
        QCOMPARE(dump(), before);
        // init left the history empty, so this step was the only one to undo.
        QVERIFY(!mDb->History().CanUndo());
        QCOMPARE(mDb->History().RedoName(), QStringLiteral("Change"));
        QCOMPARE(MonthSumRows(mDb->connection(), true), MonthSumRows(mDb->connection(), false));

        mDb->RedoStep();
        QCOMPARE(dump(), after);
        QCOMPARE(MonthSumRows(mDb->connection(), true), MonthSumRows(mDb->connection(), false));
        // A second undo shows that redo put the step back complete and ready to be undone again.
        mDb->UndoStep();
        QCOMPARE(dump(), before);
        QCOMPARE(MonthSumRows(mDb->connection(), true), MonthSumRows(mDb->connection(), false));
    }

    // Undoing Second leads to the state after First and leaves Second open to redo. Closing Third
    // ends that redo, so the history then holds First and Third, and two undos lead back to the
    // start.
    void stepsGoBackNewestFirstAndANewStepEndsRedo() {
        const QStringList start = dump();
        mDb->Execute(QStringLiteral("UPDATE Trans SET Amount = 1 WHERE Sequence = 1"));
        settleBalances();
        mDb->History().CloseStep(QStringLiteral("First"));
        const QStringList first = dump();
        mDb->History().CloseStep(QStringLiteral("Nothing")); // no change, no step
        mDb->Execute(QStringLiteral("UPDATE Trans SET Amount = 2 WHERE Sequence = 1"));
        settleBalances();
        mDb->History().CloseStep(QStringLiteral("Second"));
        QCOMPARE(mDb->History().UndoName(), QStringLiteral("Second"));
        mDb->UndoStep();
        QCOMPARE(dump(), first);
        QCOMPARE(mDb->History().UndoName(), QStringLiteral("First"));

        mDb->Execute(QStringLiteral("DELETE FROM Budget"));
        mDb->History().CloseStep(QStringLiteral("Third"));
        QVERIFY(!mDb->History().CanRedo());
        mDb->UndoStep();
        mDb->UndoStep();
        QCOMPARE(dump(), start);
    }

    void aChangeRolledBackIsNoStep() {
        {
            // The transaction is not committed, so the end of the block rolls the delete back.
            // What was recorded of it must go too, or CloseStep would make a step of rows that
            // never left.
            Transaction transaction(mDb->connection());
            mDb->Execute(QStringLiteral("DELETE FROM Trans"));
        }
        mDb->History().CloseStep(QStringLiteral("Nothing"));
        QVERIFY(!mDb->History().CanUndo());
    }

    // A CSV mapping kept is no change of its own, and stays kept when the import that kept
    // it is undone and redone.
    void keptMappingStaysThroughUndo() {
        CsvMappingQueries::Keep(*mDb, QStringLiteral("CASH"), QStringLiteral("layout"),
                                QStringLiteral("first"));
        mDb->History().CloseStep(QStringLiteral("Nothing"));
        QVERIFY(!mDb->History().CanUndo());
        const QStringList before = dump();
        mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, Amount) VALUES (30, "
                                    "'CASH', -5)"));
        // Kept between the insert and CloseStep, yet not part of the step: undo removes the
        // inserted row while the mapping stays "second" and does not return to "first".
        CsvMappingQueries::Keep(*mDb, QStringLiteral("CASH"), QStringLiteral("layout"),
                                QStringLiteral("second"));
        settleBalances();
        mDb->History().CloseStep(QStringLiteral("Import"));
        const QStringList after = dump();
        mDb->UndoStep();
        QCOMPARE(dump(), before);
        const std::optional<CsvMappingQueries::Kept> kept =
            CsvMappingQueries::ForLayout(*mDb, QStringLiteral("layout"));
        // Stops the test here if no mapping is found, before the optional is read.
        QVERIFY(kept);
        QCOMPARE(kept->mapping, QStringLiteral("second"));
        mDb->RedoStep();
        QCOMPARE(dump(), after);
    }

    // A change the step did not make, here by another connection, refuses the whole undo.
    void aRowChangedSinceRefusesTheUndo_data() {
        // Each statement clashes with a different part of the step made below: the updated row,
        // the inserted row, the copied budget lines and the deleted rows.
        QTest::addColumn<QString>("since");
        QTest::newRow("a changed row changed again")
            << "UPDATE Trans SET Amount = 8 WHERE Sequence = 1";
        QTest::newRow("an added row gone") << "DELETE FROM Trans WHERE Sequence = 20";
        QTest::newRow("every budget row gone") << "DELETE FROM Budget";
        // The TransID is given outright to occupy a number that the step freed and that undo needs
        // for the deleted row.
        QTest::newRow("a deleted row's number taken")
            << "INSERT INTO Trans (TransID, Sequence) SELECT 4, 40";
    }
    void aRowChangedSinceRefusesTheUndo() {
        QFETCH(QString, since);
        mDb->Execute(QStringLiteral("DELETE FROM Trans WHERE Sequence IN (4, 5)"));
        mDb->Execute(QStringLiteral("UPDATE Trans SET Amount = 7 WHERE Sequence = 1"));
        mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID) VALUES (20, 'CASH')"));
        mDb->CopyBudget(2026, 12, 2027, 1);
        mDb->History().CloseStep(QStringLiteral("Change"));
        // The history of mDb does not record what another connection writes, so undo can notice it
        // only by comparing the rows with what the step left.
        Connection(mFolder->databasePath()).execute(since);
        const QStringList changed = dump();
        QVERIFY_THROWS_EXCEPTION(AppError, mDb->UndoStep());
        // Nothing may be half undone: the tables stay as they were, the step can still be undone,
        // and no redo appears.
        QCOMPARE(dump(), changed);
        QCOMPARE(mDb->History().UndoName(), QStringLiteral("Change"));
        QVERIFY(!mDb->History().CanRedo());
    }

    // The stored balance follows the rows it sums after the step, also where it was wrong.
    void undoRecomputesBalances() {
        // The balance is made wrong on purpose, and the history is cleared so that this is no
        // step. After the delete is undone the balance is -450000, the sum of the rows, and not
        // the 0 that stood there before the step.
        mDb->Execute(QStringLiteral("UPDATE Account SET CurrentBalance = 0 WHERE AccountID = "
                                    "'CASH'"));
        mDb->History().Clear();
        mDb->Execute(QStringLiteral("DELETE FROM Trans WHERE Sequence = 8"));
        mDb->History().CloseStep(QStringLiteral("Delete"));
        mDb->UndoStep();
        Statement balance(mDb->connection(), QStringLiteral("SELECT CurrentBalance FROM Account "
                                                            "WHERE AccountID = 'CASH'"));
        QVERIFY(balance.step());
        QCOMPARE(balance.value(0, FieldType::Currency).toCurrency(), Currency::fromUnits(-450000));
    }

    void theOldestStepsGo() {
        // The steps write the amounts 0 to MaxSteps + 4, five more than are kept, so those that
        // wrote 0 to 4 are dropped. Undoing all the rest ends just before the step that wrote 5,
        // which leaves the amount at 4.
        for (int step = 0; step < UndoHistory::MaxSteps + 5; ++step) {
            mDb->Execute(QStringLiteral("UPDATE Trans SET Amount = ? WHERE Sequence = 1"), {step});
            mDb->History().CloseStep(QString::number(step));
        }
        int undone = 0;
        // Goes by CanUndo and counts, so that a history keeping too many or too few steps shows up
        // in the comparison below.
        while (mDb->History().CanUndo()) {
            mDb->UndoStep();
            ++undone;
        }
        QCOMPARE(undone, UndoHistory::MaxSteps);
        Statement amount(mDb->connection(),
                         QStringLiteral("SELECT Amount FROM Trans WHERE Sequence = 1"));
        QVERIFY(amount.step());
        QCOMPARE(amount.value(0, FieldType::Long).toLong(), 4);
    }
};

OTW_TEST(UndoHistoryTest)
#include "UndoHistoryTest.moc"
