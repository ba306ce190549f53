/*
 * Runs frmReconcile on a small store built anew for each test, and compares its widgets as well as
 * the states in the database. init loads two accounts and six transactions, gives three of them a
 * state and creates the dialog for account B1. A test passes its steps to reconcile, which runs
 * them inside the dialog's event loop and returns the result of ShowDialog. Typing and ticking go
 * through key events, so the dialog's own handlers do the updating. In the database 1 is cleared
 * and 2 is reconciled; a transaction without a state reads as 0.
 */
#include "Reconciliation.h"
#include "Statement.h"
#include "StoreFixture.h"
#include "TestMain.h"
#include "frmReconcile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

// The Reconcile dialog on a real database: what it lists, the difference as the person
// types and ticks, and what Finish and Cancel leave behind.
class ReconcileDialogTest : public QObject, private StoreFixture {
    Q_OBJECT

    std::unique_ptr<frmReconcile> mDialog;

    // Opens the dialog proposing the end date and runs whileOpen in its event loop; a
    // dialog still open afterwards is cancelled, so that a failed check cannot leave it up.
    bool reconcile(const QDate& proposed, const std::function<void()>& whileOpen) {
        // Queued before ShowDialog, which does not return until the dialog closes. For the same
        // reason the steps may capture a test's locals by reference. A failed check inside them
        // ends the steps but not the test function, which goes on after reconcile.
        QTimer::singleShot(0, mDialog.get(), [this, whileOpen] {
            // The guard also runs when QTRY_VERIFY returns early. The visibility check keeps it
            // from rejecting a dialog that the steps have already closed.
            const auto closer = qScopeGuard([this] {
                if (mDialog->isVisible())
                    mDialog->reject();
            });
            QTRY_VERIFY(mDialog->isVisible());
            whileOpen();
        });
        return mDialog->ShowDialog(proposed);
    }

    // Looks for the exact text in column 1, the description. Returns null when the row is not
    // listed, for instance because it lies after the end date.
    QTreeWidgetItem* item(const QString& description) const {
        const QList<QTreeWidgetItem*> found =
            mDialog->lstTransactions->findItems(description, Qt::MatchExactly, 1);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The rows listed, "description" with a "+" in front when ticked.
    QStringList listed() const {
        QStringList rows;
        for (int row = 0; row < mDialog->lstTransactions->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* line = mDialog->lstTransactions->topLevelItem(row);
            rows << (line->checkState(0) == Qt::Checked ? QStringLiteral("+") : QString()) +
                        line->text(1);
        }
        return rows;
    }
    // Ticks or unticks a row with the space bar, as a person does.
    void toggle(const QString& description) const {
        QTreeWidgetItem* line = item(description);
        QVERIFY2(line, qPrintable(description));
        // The space bar acts on the current item of the widget that has the focus, so both are set
        // before the key is sent.
        mDialog->lstTransactions->setFocus();
        mDialog->lstTransactions->setCurrentItem(line);
        QTest::keyClick(mDialog->lstTransactions, Qt::Key_Space);
    }
    // Deleting first makes the box pass through an empty text and then half-typed ones, and the
    // dialog has to cope with these before the final text stands.
    static void retype(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // The INSERT in init names no TransID, so the id is looked up by description. The result is 0
    // when no transaction has that description.
    qint64 transID(const QString& description) {
        Statement query(mDb->connection(),
                        QStringLiteral("SELECT TransID FROM Trans WHERE Description = ?"));
        query.bind({description});
        return query.step() ? query.value(0, FieldType::Long).toInt64() : 0;
    }
    void setState(const QString& description, Reconciliation::State state) {
        mDb->Execute(QStringLiteral("INSERT OR REPLACE INTO TransState VALUES (?, ?)"),
                     {transID(description), qint32(state)});
    }
    // Each row's description and state, by date.
    QStringList states() {
        // The LEFT JOIN keeps transactions without a TransState row, which read as "Fee:0". Both
        // accounts are included, so a change to the savings account would show too. The dates all
        // differ, which makes the order certain.
        Statement query(mDb->connection(),
                        QStringLiteral("SELECT Description || ':' || COALESCE(State, 0) FROM "
                                       "Trans LEFT JOIN TransState USING (TransID) ORDER BY "
                                       "PostDate"));
        QStringList rows;
        while (query.step())
            rows << query.value(0, FieldType::Text).toText();
        return rows;
    }

private slots:
    void init() {
        mView = FixedViewState();
        openStore();
        // Amounts in ten-thousandths; the opening balance is 100.00.
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Account (AccountID, Description, Type, OpeningBalance)
  VALUES ('B1', 'Checking', 'Bank', 1000000), ('B2', 'Savings', 'Bank', 0);
INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, Amount, Year, Period)
  VALUES (1, 0, 'B1', '2006-12-28', 'Fee', -100000, 2006, 12),
         (2, 0, 'B1', '2007-01-03', 'Grocer', -452000, 2007, 1),
         (3, 0, 'B1', '2007-01-05', 'Market', -300000, 2007, 1),
         (4, 0, 'B1', '2007-01-10', 'Power', -800000, 2007, 1),
         (5, 0, 'B1', '2007-02-01', 'Payroll', 950500, 2007, 2),
         (6, 0, 'B2', '2007-01-04', 'Savings deposit', 50000, 2007, 1);
)sql"));
        // Grocer is cleared within January and Payroll after it. Power is reconciled, so it is not
        // listed but counts in the starting balance. Fee and Market have no state, and the savings
        // deposit belongs to the other account.
        setState(QStringLiteral("Grocer"), Reconciliation::State::Cleared);
        setState(QStringLiteral("Payroll"), Reconciliation::State::Cleared);
        setState(QStringLiteral("Power"), Reconciliation::State::Reconciled);
        mDialog =
            std::make_unique<frmReconcile>(*mDb, QStringLiteral("B1"), QStringLiteral("Checking"));
    }
    void cleanup() {
        // The dialog was built on *mDb, so it goes before the store is closed.
        mDialog.reset();
        closeStore();
    }

    // The reconciled balance is 100.00 - 80.00 = 20.00; the cleared rows come ticked.
    void differenceFollowsTypingAndTicking_data() {
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QStringList>("toggles");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("cleared");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<bool>("finishes");
        // The starting 20.00 less the ticked Grocer, 45.20, gives -25.20. That equals the typed
        // balance, so the difference is 0.00 and Finish is enabled.
        QTest::newRow("the cleared rows balance")
            << "2007-01-31"
            << "-25.20" << QStringList() << QStringList({"Fee", "+Grocer", "Market"}) << "-25.20"
            << "0.00" << true;
        // Market takes another 30.00 off, giving -55.20. The difference is typed minus cleared:
        // -25.20 - (-55.20) = 30.00.
        QTest::newRow("one more ticked is out by its amount")
            << "2007-01-31"
            << "-25.20" << QStringList{"Market"} << QStringList({"Fee", "+Grocer", "+Market"})
            << "-55.20"
            << "30.00" << false;
        QTest::newRow("a cleared row unticked")
            << "2007-01-31"
            << "20" << QStringList{"Grocer"} << QStringList({"Fee", "Grocer", "Market"}) << "20.00"
            << "0.00" << true;
        // Payroll falls on the end date itself and is included: -25.20 + 95.05 = 69.85.
        QTest::newRow("the end date takes the next month in")
            << "2007-02-01"
            << "69.85" << QStringList() << QStringList({"Fee", "+Grocer", "Market", "+Payroll"})
            << "69.85"
            << "0.00" << true;
        QTest::newRow("an end date before every row lists none")
            << "2006-12-01"
            << "20" << QStringList() << QStringList() << "20.00"
            << "0.00" << true;
        // Without a usable balance the difference is blank rather than 0.00, and Finish stays
        // disabled. The cleared sum does not depend on the typed balance.
        QTest::newRow("no balance typed")
            << "2007-01-31" << QString() << QStringList()
            << QStringList({"Fee", "+Grocer", "Market"}) << "-25.20" << QString() << false;
        QTest::newRow("a balance that is no amount")
            << "2007-01-31"
            << "-25.2x" << QStringList() << QStringList({"Fee", "+Grocer", "Market"}) << "-25.20"
            << QString() << false;
        // The typed 20 equals the cleared 20.00, yet the difference stays blank: a balance that
        // agrees is not enough without a valid end date.
        QTest::newRow("an end date that is no date")
            << "2007-13-45"
            << "20" << QStringList() << QStringList() << "20.00" << QString() << false;
    }
    void differenceFollowsTypingAndTicking() {
        QFETCH(QString, endDate);
        QFETCH(QString, balance);
        QFETCH(QStringList, toggles);
        QFETCH(QStringList, rows);
        QFETCH(QString, cleared);
        QFETCH(QString, difference);
        QFETCH(bool, finishes);
        const QStringList before = states();
        reconcile(QDate(2007, 1, 15), [&] {
            QCOMPARE(mDialog->windowTitle(), QStringLiteral("Reconcile Checking"));
            retype(mDialog->txtEndDate, endDate);
            QTest::keyClick(mDialog->txtEndDate, Qt::Key_Tab);
            // Tab has to lead from the end date to the balance, where the next keys are typed.
            QCOMPARE(mDialog->focusWidget(), mDialog->txtBalance);
            QTest::keyClicks(mDialog->txtBalance, balance);
            // Ticking comes after the end date is typed, since that decides which rows are there
            // to tick.
            for (const QString& description : std::as_const(toggles))
                toggle(description);
            QCOMPARE(listed(), rows);
            QCOMPARE(mDialog->lblCleared->text(), cleared);
            QCOMPARE(mDialog->lblDifference->text(), difference);
            QCOMPARE(mDialog->btnFinish->isEnabled(), finishes);
            mDialog->btnCancel->click();
        });
        // The dialog was cancelled, so this shows that ticking alone writes nothing to the
        // database.
        QCOMPARE(states(), before);
    }

    // The proposed end date is shown selected, and lists the rows up to it.
    void proposedEndDateIsSelected() {
        reconcile(QDate(2007, 1, 4), [&] {
            QCOMPARE(mDialog->focusWidget(), mDialog->txtEndDate);
            // With the whole date selected, the first key typed replaces it.
            QCOMPARE(mDialog->txtEndDate->selectedText(), mDialog->txtEndDate->text());
            // Market, dated 5 January, is one day too late. The savings deposit is dated 4 January
            // but belongs to the other account.
            QCOMPARE(listed(), QStringList({"Fee", "+Grocer"}));
            QCOMPARE(item(QStringLiteral("Grocer"))->text(2), QStringLiteral("-45.20"));
            QVERIFY(!mDialog->btnFinish->isEnabled());
        });
    }

    // Ticks outlive a change of the end date that drops their rows and brings them back.
    void ticksSurviveAnotherEndDate() {
        reconcile(QDate(2007, 1, 31), [&] {
            // One row is ticked and one unticked, so both differ from their stored states. A list
            // rebuilt from the database would come back as "+Grocer" and "Market".
            toggle(QStringLiteral("Market"));
            toggle(QStringLiteral("Grocer"));
            retype(mDialog->txtEndDate, QStringLiteral("2007-01-01"));
            QCOMPARE(listed(), QStringList{"Fee"});
            retype(mDialog->txtEndDate, QStringLiteral("2007-02-28"));
            QCOMPARE(listed(), QStringList({"Fee", "Grocer", "+Market", "+Payroll"}));
            mDialog->btnCancel->click();
        });
    }

    // Finish reconciles the ticked rows only: an unticked cleared row stays cleared, an
    // unticked row without a state keeps none, a later row is not touched.
    void finishMarksOnlyTheTickedRows() {
        const bool finished = reconcile(QDate(2007, 1, 31), [&] {
            toggle(QStringLiteral("Market"));
            toggle(QStringLiteral("Fee"));
            toggle(QStringLiteral("Grocer"));
            // 20.00 less Market 30.00 and Fee 10.00 is -20.00; Grocer is unticked and does not
            // count.
            QTest::keyClicks(mDialog->txtBalance, QStringLiteral("-20"));
            QTRY_VERIFY(mDialog->btnFinish->isEnabled());
            // Return in the balance box has to work as Finish does.
            QTest::keyClick(mDialog->txtBalance, Qt::Key_Return);
        });
        QVERIFY(finished);
        QCOMPARE(states(), QStringList({"Fee:2", "Grocer:1", "Savings deposit:0", "Market:2",
                                        "Power:2", "Payroll:1"}));
        // The same figure from the stored states: 100.00 - 10.00 - 30.00 - 80.00 = -20.00.
        QCOMPARE(Reconciliation::ReconciledBalance(*mDb, QStringLiteral("B1")),
                 *Currency::fromPlainText(QStringLiteral("-20")));
    }

    void cancelChangesNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Escape key") << true;
    }
    void cancelChangesNothing() {
        QFETCH(bool, escape);
        const QStringList before = states();
        const bool finished = reconcile(QDate(2007, 1, 31), [&] {
            QTest::keyClicks(mDialog->txtBalance, QStringLiteral("-25.20"));
            // The balance agrees at this point, so the dialog is cancelled in a state where Finish
            // would have stored something.
            QVERIFY(mDialog->btnFinish->isEnabled());
            if (escape)
                QTest::keyClick(mDialog->txtBalance, Qt::Key_Escape);
            else
                mDialog->btnCancel->click();
            // Waits for the button or key to close the dialog by itself. Otherwise the guard in
            // reconcile would close it and hide a key that does nothing.
            QTRY_VERIFY(!mDialog->isVisible());
        });
        QVERIFY(!finished);
        QCOMPARE(states(), before);
    }
};

OTW_TEST(ReconcileDialogTest)
#include "ReconcileDialogTest.moc"
