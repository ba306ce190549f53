/*
 * Types a transfer of -75 into the Checking register of a running program, checks the mirrored row
 * in Savings, deletes it from there and checks that both sides are gone. Keys and clicks drive the
 * window, E2E_WAIT holds each step until the window's reported state shows the one before has
 * landed, and SQL queries then confirm what was stored. The steps build on one another, so their
 * order matters: the row must be stored before Savings is opened, and the question answered before
 * the counts are read.
 */
#include "E2e.h"
#include "TestMain.h"

// A transfer typed in one register shows in the other account's, and goes whole when one
// side is deleted, answered in the real message box.
class TransferTest : public QObject {
    Q_OBJECT

private slots:
    void typedTransferShowsInBothRegistersAndIsDeletedWhole();
};

void TransferTest::typedTransferShowsInBothRegistersAndIsDeletedWhole() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"view"].toInt() == 4; });
    QVERIFY(program.ClickCell(0, 1));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"focusInGrid"].toBool() && s[u"grid"][u"column"].toInt() == 1;
    });
    // Builds an ISO date on the 15th of the household's current period, zero-padded: year 2026 and
    // period 3 give 2026-03-15.
    const QString date = QStringLiteral("%1-%2-15")
                             .arg(RunningProgram::Year(), 4, 10, QLatin1Char('0'))
                             .arg(RunningProgram::Period(), 2, 10, QLatin1Char('0'));
    program.Type(date);
    program.Keys(QStringLiteral("Tab"));
    program.Type(QStringLiteral("To savings"));
    program.Keys(QStringLiteral("Tab"));
    program.Type(QStringLiteral("-75"));
    // Two tabs go from the amount in column 3 past column 4 to column 5, where an account name in
    // brackets makes the row a transfer.
    program.Keys(QStringLiteral("Tab Tab"));
    program.Type(QStringLiteral("[Savings]"));
    // Return is held back until no popup is open, so that it goes to the row and not to the popup.
    E2E_WAIT(program, [](const QJsonObject& s) { return !s.contains(u"popup"); });
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return !s[u"grid"][u"editing"].toBool() && !s[u"grid"][u"pending"].toBool() &&
               RunningProgram::LineOf(s, 2, QStringLiteral("To savings")) > 0;
    });
    // One transfer accounts for two rows here, and the count must be back at 0 after the delete.
    QCOMPARE(program.Scalar(QStringLiteral("SELECT COUNT(*) FROM TransferLink")).toLongLong(), 2);

    QVERIFY(program.ClickNode(QStringLiteral("Savings")));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 2, QStringLiteral("To savings")) > 0;
    });
    const int line = RunningProgram::LineOf(program.LastState(), 2, QStringLiteral("To savings"));
    QCOMPARE(RunningProgram::Cell(program.LastState(), line, 3), QStringLiteral("75.00"));
    QCOMPARE(RunningProgram::Cell(program.LastState(), line, 5), QStringLiteral("[Checking]"));
    // Amounts are stored in ten-thousandths, so 750000 is 75.00. The opening balance of 5,000.00
    // is not part of this column.
    QCOMPARE(program
                 .Scalar(QStringLiteral("SELECT CurrentBalance FROM Account WHERE AccountID = "
                                        "'SAV-1'"))
                 .toLongLong(),
             750000);

    QVERIFY(program.ClickCell(line, 2));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"focusInGrid"].toBool(); });
    program.Keys(QStringLiteral("alt+e d"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"modal"][u"class"].toString() == u"QMessageBox";
    });
    QCOMPARE(program.LastState()[u"modal"][u"text"].toString(),
             QStringLiteral("Are you sure you want to delete this record?\nThis is a transfer: "
                            "its other side in \"Checking\" is deleted as well."));
    QVERIFY2(program.Answer(QStringLiteral("Are you sure"), QStringLiteral("Return")),
             program.Describe().constData());
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 2, QStringLiteral("To savings")) < 0;
    });
    // A condition can be waited for, but the absence of a second message box cannot, so a late one
    // gets 300 ms to appear.
    QTest::qWait(300);
    QVERIFY2(!program.State().contains(u"modal"), program.Describe().constData());
    QCOMPARE(program
                 .Scalar(QStringLiteral("SELECT COUNT(*) FROM Trans WHERE Description = 'To "
                                        "savings'"))
                 .toLongLong(),
             0);
    QCOMPARE(program.Scalar(QStringLiteral("SELECT COUNT(*) FROM TransferLink")).toLongLong(), 0);
    // Without the transfer Checking is back at -150.00, which with its opening 1,000.00 makes the
    // 850.00 it holds.
    QCOMPARE(program
                 .Scalar(QStringLiteral("SELECT CurrentBalance FROM Account WHERE AccountID = "
                                        "'CHK-1'"))
                 .toLongLong(),
             -1500000);

    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    // Payroll must be on screen too, or a register that has not filled yet would pass for one
    // without the transfer.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"view"].toInt() == 4 &&
               RunningProgram::LineOf(s, 2, QStringLiteral("Payroll")) > 0 &&
               RunningProgram::LineOf(s, 2, QStringLiteral("To savings")) < 0;
    });
}

OTW_TEST(TransferTest)
#include "TransferTest.moc"
