/*
 * Takes one reconciliation from the menu to the database: it opens the dialog, enters the end date
 * and the balance, ticks two of three transactions and finishes. The result is then checked in the
 * stored states, in the register's Clr column and in the undo entry. Every step waits for the
 * state that the next keys rely on, because keys go to whatever has the focus at that moment.
 */
#include "E2e.h"
#include "TestMain.h"

// Tools > Reconcile on the Checking account, answered in the real dialog, and the states
// shown through View > Reconciliation State.
class ReconcileTest : public QObject {
    Q_OBJECT

private slots:
    void finishReconcilesTheTickedRows();
};

void ReconcileTest::finishReconcilesTheTickedRows() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    // The menu item has to be enabled before its keys are sent, and the row shows that the
    // register is filled.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 2, QStringLiteral("Green Grocer")) > 0 &&
               s[u"enabled"][u"mnuT_Reconcile"].toBool();
    });
    program.Keys(QStringLiteral("alt+t c"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"active"].toString() == u"Reconcile Checking" &&
               s[u"focus"].toString().endsWith(u"/txtEndDate");
    });
    // The end of the month; the proposed date is selected, so typing replaces it.
    const QDate end =
        QDate(RunningProgram::Year(), RunningProgram::Period(), 1).addMonths(1).addDays(-1);
    // The first of the next month less one day is the last day of a month of any length, December
    // included.
    program.Type(end.toString(Qt::ISODate));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"modal"][u"texts"][u"lstTransactions"].toArray().size() == 3;
    });
    // 1,000.00 opening, Payroll 500.00 and the rent -500.00 ticked.
    program.Keys(QStringLiteral("Tab"));
    // The statement balance: 1,000.00 + 500.00 - 500.00 = 1,000.00, so the difference reaches 0.00
    // with the grocer's -150.00 left unticked.
    program.Type(QStringLiteral("1000"));
    program.Keys(QStringLiteral("Tab space Down space"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"modal"][u"texts"][u"lblDifference"].toString() == u"0.00";
    });
    program.Keys(QStringLiteral("alt+f"));
    E2E_WAIT(program, [](const QJsonObject& s) { return !s.contains(u"modal"); });
    // The left join keeps transactions without a state row and counts them as 0, so the unticked
    // third one appears as 3:0 beside the two reconciled ones with 2.
    QCOMPARE(program
                 .Scalar(QStringLiteral("SELECT group_concat(Sequence || ':' || State) FROM "
                                        "(SELECT Sequence, COALESCE(State, 0) AS State FROM Trans "
                                        "LEFT JOIN TransState USING (TransID) WHERE AccountID = "
                                        "'CHK-1' ORDER BY Sequence)"))
                 .toString(),
             QStringLiteral("1:2,2:2,3:0"));

    program.Keys(QStringLiteral("alt+v s"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        // The column is found by its caption, not by a fixed place. The array counts from 0 and
        // Cell from 1, hence column + 1.
        const QJsonArray columns = s[u"grid"][u"columns"].toArray();
        for (int column = 0; column < columns.size(); ++column)
            if (columns[column][u"caption"].toString() == u"Clr")
                return RunningProgram::Cell(s,
                                            RunningProgram::LineOf(s, 2, QStringLiteral("Payroll")),
                                            column + 1) == u"R" &&
                       RunningProgram::Cell(
                           s, RunningProgram::LineOf(s, 2, QStringLiteral("Green Grocer")),
                           column + 1)
                           .isEmpty();
        // No Clr column yet, so the wait goes on.
        return false;
    });
    // The reconciliation is still what Undo offers after the view command.
    QCOMPARE(program.LastState()[u"undo"].toString(), QStringLiteral("&Undo Reconcile"));
}

OTW_TEST(ReconcileTest)
#include "ReconcileTest.moc"
