#include "E2e.h"
#include "TestMain.h"

// A register row whose balance cannot be written is not stored either.
class BalanceFaultTest : public QObject {
    Q_OBJECT

private slots:
    void rowWaitsWithItsBalance();
};

// The row and the account's stored balance commit together: when the balance fails, the
// person is told, the file holds neither change, and the typed amount waits in its row.
void BalanceFaultTest::rowWaitsWithItsBalance() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household() +
                           "CREATE TRIGGER balance_fault BEFORE UPDATE OF CurrentBalance ON "
                           "Account BEGIN SELECT RAISE(ABORT, 'balance not written'); END;");
    QVERIFY2(E2e::HoldAmountEdit(program), program.Describe().constData());
    program.Keys(QStringLiteral("Return"));
    QVERIFY2(program.Answer(QStringLiteral("balance not written"), QStringLiteral("Return")),
             program.Describe().constData());
    E2E_WAIT(program, [](const QJsonObject& s) {
        return !s.contains(u"modal") && s[u"grid"][u"pending"].toBool();
    });
    QCOMPARE(
        program.Scalar(QStringLiteral("SELECT Amount FROM Trans WHERE Sequence = 3")).toLongLong(),
        -1500000);
    QCOMPARE(
        program
            .Scalar(QStringLiteral("SELECT CurrentBalance FROM Account WHERE AccountID = 'CHK-1'"))
            .toLongLong(),
        8500000);
    const QJsonObject& state = program.LastState();
    const int line = RunningProgram::LineOf(state, 2, QStringLiteral("Green Grocer"));
    QVERIFY(line > 0);
    QCOMPARE(RunningProgram::Cell(state, line, 3), QStringLiteral("-16.25"));
}

OTW_TEST(BalanceFaultTest)
#include "BalanceFaultTest.moc"
