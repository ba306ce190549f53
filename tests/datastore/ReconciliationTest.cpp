/*
 * Checks how transactions are listed, summed and marked for reconciling an account, with the
 * expected states and balances worked out by hand. A test adds rows with addTrans, gives some of
 * them a state by the TransID it returned, calls a Reconciliation function and reads the
 * TransState table back as "id:state" texts. A transaction without a row in TransState counts as
 * having no state. The last tests follow the states through deletion, undo, redo and a second
 * opening of the same folder.
 */
#include "Reconciliation.h"
#include "Statement.h"
#include "StoreFixture.h"
#include "TestMain.h"

using Reconciliation::State;

class ReconciliationTest : public QObject, private StoreFixture {
    Q_OBJECT

    static Currency amount(const char* text) {
        // Dereferences the parse result unchecked, so the text must be a valid amount.
        return *Currency::fromPlainText(QString::fromLatin1(text));
    }

    // Adds a transaction row of the account and returns its TransID.
    qint64 addTrans(const QString& account, qint32 sequence, const Variant& postDate,
                    const QString& description, const Variant& amount, qint32 subSequence = 0) {
        // Year and Period are fixed at 2006 and 3 whatever the date, so a row dated January is
        // still booked in March. A list that follows the dates therefore has to go by PostDate.
        mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, SubSequence, AccountID, "
                                    "PostDate, Description, Amount, Category, Year, Period) "
                                    "VALUES (?, ?, ?, ?, ?, ?, 'Food', 2006, 3)"),
                     {sequence, subSequence, account, postDate, description, amount});
        // Must be read before anything else is inserted on this connection, or it would name
        // another row.
        return mDb->connection().lastInsertRowid();
    }

    // Writes straight to the table, without the functions under test. OR REPLACE lets a test set a
    // second state for the same row, as the balance test does when it turns a cleared row into a
    // reconciled one.
    void setState(qint64 transID, State state) {
        mDb->Execute(QStringLiteral("INSERT OR REPLACE INTO TransState VALUES (?, ?)"),
                     {transID, qint32(state)});
    }

    // Each row's TransID and state, "id:state", for the rows that have one.
    QStringList states() {
        // Sorted by TransID, so the list follows the order in which a test added its rows. The
        // numbers are 1 for Cleared and 2 for Reconciled; a row without a state does not appear at
        // all.
        Statement query(mDb->connection(),
                        QStringLiteral("SELECT TransID || ':' || State FROM TransState ORDER BY "
                                       "TransID"));
        QStringList rows;
        while (query.step())
            rows << query.value(0, FieldType::Text).toText();
        return rows;
    }

    // The descriptions of the candidates with their states, "description:state".
    QStringList candidates(const QDate& end, const QString& account = QStringLiteral("Chk")) {
        // Unlike states(), this shows a row without a state too, as 0, because the list starts
        // from the transactions.
        QStringList rows;
        for (const Reconciliation::Candidate& row :
             Reconciliation::Unreconciled(*mDb, account, end))
            rows << row.description + u':' + QString::number(qint32(row.state));
        return rows;
    }

private slots:
    void init() {
        // The view state is kept in a member because reopeningKeepsTheStates passes it to a second
        // clsDatabase.
        mView = FixedViewState();
        openStore();
        // Amounts are stored in units of 1/10000, so Checking opens with 100 and Savings with 0.
        mDb->Execute(QStringLiteral(
            "INSERT INTO Account (AccountID, Description, Type, OpeningBalance) VALUES "
            "('Chk', 'Checking', 'Bank', 1000000), ('Sav', 'Savings', 'Bank', 0)"));
    }
    void cleanup() { closeStore(); }

    // The rows listed are the account's unreconciled ones up to the end day, of every
    // month, by date; a time on the end day counts, a row without a date never does.
    void unreconciledRowsUpToTheEndDate() {
        // The rows are added out of date order, so the sorted result cannot come from the order of
        // insertion.
        addTrans("Chk", 1, QStringLiteral("2006-03-02"), "March rent", amount("-500"));
        addTrans("Chk", 2, QStringLiteral("2006-01-20"), "January fee", amount("-2.5"));
        addTrans("Chk", 3, QStringLiteral("2006-03-31 18:30:00"), "Late deposit", amount("10"));
        addTrans("Chk", 4, QStringLiteral("2006-04-01"), "April rent", amount("-500"));
        addTrans("Chk", 5, Variant(), "Undated", amount("1"));
        addTrans("Sav", 6, QStringLiteral("2006-03-05"), "Other account", amount("7"));
        // Dated well before the end day, so its state alone keeps it off the list.
        const qint64 reconciled =
            addTrans("Chk", 7, QStringLiteral("2006-02-01"), "Reconciled", amount("3"));
        const qint64 cleared =
            addTrans("Chk", 8, QStringLiteral("2006-02-15"), "Cleared", Variant());
        setState(reconciled, State::Reconciled);
        setState(cleared, State::Cleared);

        // Left out are the April row, the undated one, the one of the other account and the
        // reconciled one. The cleared row stays, as it is not reconciled yet.
        QCOMPARE(candidates(QDate(2006, 3, 31)),
                 QStringList({"January fee:0", "Cleared:1", "March rent:0", "Late deposit:0"}));
        // One day earlier, only the deposit of 31 March at 18:30 drops out.
        QCOMPARE(candidates(QDate(2006, 3, 30)),
                 QStringList({"January fee:0", "Cleared:1", "March rent:0"}));
        QCOMPARE(candidates(QDate(2005, 12, 31)), QStringList());
        // The end day is now the very date of the cleared row, which must still be included.
        const QList<Reconciliation::Candidate> rows =
            Reconciliation::Unreconciled(*mDb, QStringLiteral("Chk"), QDate(2006, 2, 15));
        QCOMPARE(rows.size(), qsizetype(2));
        QCOMPARE(rows[0].date, QDate(2006, 1, 20));
        QCOMPARE(rows[0].amount, amount("-2.5"));
        QCOMPARE(rows[1].transID, cleared);
        QCOMPARE(rows[1].amount, Currency()); // a row without an amount counts 0
    }

    // Only reconciled rows count besides the opening balance.
    void reconciledBalanceIsOpeningAndReconciledRows() {
        // With no transactions the balance is the opening balance alone.
        QCOMPARE(Reconciliation::ReconciledBalance(*mDb, QStringLiteral("Chk")), amount("100"));
        const qint64 a = addTrans("Chk", 1, QStringLiteral("2006-03-01"), "a", amount("-40.25"));
        const qint64 b = addTrans("Chk", 2, QStringLiteral("2006-03-02"), "b", amount("-9.75"));
        const qint64 other = addTrans("Sav", 3, QStringLiteral("2006-03-02"), "c", amount("5"));
        // Never given a state, so its 1000 must not show up in any of the sums below.
        addTrans("Chk", 4, QStringLiteral("2006-03-03"), "d", amount("1000"));
        setState(a, State::Reconciled);
        setState(b, State::Cleared);
        setState(other, State::Reconciled);
        // 100 - 40.25 = 59.75; the cleared row of -9.75 and the reconciled row of Savings do not
        // count.
        QCOMPARE(Reconciliation::ReconciledBalance(*mDb, QStringLiteral("Chk")), amount("59.75"));
        setState(b, State::Reconciled);
        // Once reconciled, the second row counts as well: 59.75 - 9.75 = 50.
        QCOMPARE(Reconciliation::ReconciledBalance(*mDb, QStringLiteral("Chk")), amount("50"));
        QCOMPARE(Reconciliation::ReconciledBalance(*mDb, QStringLiteral("Sav")), amount("5"));
        // An unknown account gives zero and no error.
        QCOMPARE(Reconciliation::ReconciledBalance(*mDb, QStringLiteral("None")), Currency());
    }

    // Finishing marks the rows given and no other; a cleared row left out stays cleared.
    void markReconciledMarksOnlyTheRowsGiven() {
        const qint64 a = addTrans("Chk", 1, QStringLiteral("2006-03-01"), "a", amount("1"));
        const qint64 b = addTrans("Chk", 2, QStringLiteral("2006-03-02"), "b", amount("2"));
        const qint64 c = addTrans("Chk", 3, QStringLiteral("2006-03-03"), "c", amount("3"));
        addTrans("Chk", 4, QStringLiteral("2006-03-04"), "d", amount("4"));
        setState(a, State::Cleared);
        setState(b, State::Cleared);
        // The first row already has a state and the third has none, so marking must both change an
        // existing entry and add a new one.
        Reconciliation::MarkReconciled(*mDb, {a, c});
        QCOMPARE(states(),
                 QStringList({QStringLiteral("%1:2").arg(a), QStringLiteral("%1:1").arg(b),
                              QStringLiteral("%1:2").arg(c)}));
        // The marked rows are gone from the list, while the cleared one and the one never marked
        // are still open.
        QCOMPARE(candidates(QDate(2006, 12, 31)), QStringList({"b:1", "d:0"}));
    }

    // The row passed in is the border and keeps its own state. The row added before it gets none,
    // and the two added after it become cleared although they belong to different accounts.
    void markClearedAfterMarksTheNewerRows() {
        addTrans("Chk", 1, QStringLiteral("2006-03-01"), "old", amount("1"));
        const qint64 reconciled =
            addTrans("Chk", 2, QStringLiteral("2006-03-01"), "r", amount("1"));
        setState(reconciled, State::Reconciled);
        const qint64 first = addTrans("Chk", 3, QStringLiteral("2006-03-02"), "new", amount("2"));
        const qint64 second = addTrans("Sav", 4, QStringLiteral("2006-03-03"), "new", amount("3"));
        Reconciliation::MarkClearedAfter(mDb->connection(), reconciled);
        QCOMPARE(states(), QStringList({QStringLiteral("%1:2").arg(reconciled),
                                        QStringLiteral("%1:1").arg(first),
                                        QStringLiteral("%1:1").arg(second)}));
    }

    // A deleted row takes its state along: the row that gets its number next starts with none.
    void deletedRowLeavesNoStateBehind() {
        addTrans("Chk", 1, QStringLiteral("2006-03-01"), "kept", amount("1"));
        const qint64 last = addTrans("Chk", 2, QStringLiteral("2006-03-02"), "gone", amount("2"));
        // The rows were added one after the other, so the number before the last one belongs to
        // "kept".
        setState(last - 1, State::Cleared);
        setState(last, State::Reconciled);
        mDb->Execute(QStringLiteral("DELETE FROM Trans WHERE TransID = ?"), {last});
        QCOMPARE(states(), QStringList{QStringLiteral("%1:1").arg(last - 1)});
        // The highest TransID was freed, so SQLite hands it out again. Had the old entry survived,
        // the new row would start out as reconciled.
        QCOMPARE(addTrans("Chk", 3, QStringLiteral("2006-03-03"), "reused", amount("3")), last);
        QCOMPARE(Reconciliation::PartOf(*mDb, QStringLiteral("Chk"), 3, 0)->state, State::None);
    }

    // A transaction can have several parts with the same Sequence and different SubSequence
    // numbers; account, Sequence and SubSequence together pick one part.
    void partOfGivesStateAndStoredAmount() {
        addTrans("Chk", 1, QStringLiteral("2006-03-01"), "whole", amount("-12.5"));
        const qint64 part = addTrans("Chk", 1, QStringLiteral("2006-03-01"), "part", Variant(), 1);
        setState(part, State::Reconciled);
        const auto whole = Reconciliation::PartOf(*mDb, QStringLiteral("Chk"), 1, 0);
        // An empty result means there is no such part, so it is tested before it is dereferenced.
        QVERIFY(whole);
        QCOMPARE(whole->state, State::None);
        QCOMPARE(whole->amount.toCurrency(), amount("-12.5"));
        const auto split = Reconciliation::PartOf(*mDb, QStringLiteral("Chk"), 1, 1);
        QVERIFY(split);
        QCOMPARE(split->state, State::Reconciled);
        // A missing amount comes back as null here, whereas Unreconciled turns it into 0.
        QVERIFY(split->amount.isNull());
        // The Sequence exists, but under another account; the next line asks for one that does not
        // exist at all.
        QVERIFY(!Reconciliation::PartOf(*mDb, QStringLiteral("Sav"), 1, 0));
        QVERIFY(!Reconciliation::PartOf(*mDb, QStringLiteral("Chk"), 2, 0));
    }

    // Finishing is one step of the history: undone, the states are as before; redone, again.
    void finishIsUndoneAsOneStep() {
        const qint64 a = addTrans("Chk", 1, QStringLiteral("2006-03-01"), "a", amount("1"));
        const qint64 b = addTrans("Chk", 2, QStringLiteral("2006-03-02"), "b", amount("2"));
        setState(a, State::Cleared);
        // Leaves the inserts and the first state out of the history, so that the marking is the
        // only step.
        mDb->History().Clear();
        const QStringList before = states();
        Reconciliation::MarkReconciled(*mDb, {a, b});
        mDb->History().CloseStep(QStringLiteral("Reconcile"));
        const QStringList after = states();
        QCOMPARE(after,
                 QStringList({QStringLiteral("%1:2").arg(a), QStringLiteral("%1:2").arg(b)}));
        mDb->UndoStep();
        QCOMPARE(states(), before);
        // One undo took back both rows and nothing is left to undo, so the marking was not split
        // into a step for each row.
        QVERIFY(!mDb->History().CanUndo());
        mDb->RedoStep();
        QCOMPARE(states(), after);
    }

    // Undoing a deletion brings the row back with its state.
    void undoneDeletionKeepsTheState() {
        const qint64 a = addTrans("Chk", 1, QStringLiteral("2006-03-01"), "a", amount("1"));
        setState(a, State::Reconciled);
        mDb->History().Clear();
        // The state goes together with the row, and both belong to the step closed next; that is
        // why one undo can bring back both.
        mDb->Execute(QStringLiteral("DELETE FROM Trans WHERE TransID = ?"), {a});
        mDb->History().CloseStep(QStringLiteral("Delete Record"));
        QCOMPARE(states(), QStringList());
        mDb->UndoStep();
        QCOMPARE(states(), QStringList{QStringLiteral("%1:2").arg(a)});
    }

    // A second opening finds the table and the trigger and keeps the states.
    void reopeningKeepsTheStates() {
        const qint64 a = addTrans("Chk", 1, QStringLiteral("2006-03-01"), "a", amount("1"));
        setState(a, State::Cleared);
        // The first database is closed before the second one opens the same folder. A plain
        // assignment would build the new object while the old one was still open.
        mDb.reset();
        mDb = std::make_unique<clsDatabase>(mFolder->path(), mView);
        QCOMPARE(states(), QStringList{QStringLiteral("%1:1").arg(a)});
        // With no condition, every row goes, and the states must follow; this shows that deletion
        // still clears them after the second opening.
        mDb->Execute(QStringLiteral("DELETE FROM Trans"));
        QCOMPARE(states(), QStringList());
    }
};

OTW_TEST(ReconciliationTest)
#include "ReconciliationTest.moc"
