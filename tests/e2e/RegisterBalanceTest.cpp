#include "E2e.h"
#include "TestMain.h"

// The balance under a register, also in the months before the account's first transaction.
class RegisterBalanceTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheOpeningBalance_data();
    void showsTheOpeningBalance();
};

void RegisterBalanceTest::showsTheOpeningBalance_data() {
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("sql"); // run on the household before the start
    QTest::addColumn<QString>("total");
    // Savings opens with 5,000.00 and has no transactions; Checking opens with 1,000.00.
    QTest::newRow("no transactions at all") << "Savings"
                                            << ""
                                            << "5,000.00";
    QTest::newRow("before the first transaction")
        << "Checking"
        << "UPDATE Trans SET Year = Year + 1 WHERE AccountID = 'CHK-1';"
        << "1,000.00";
    QTest::newRow("the month of the transactions") << "Checking"
                                                   << ""
                                                   << "850.00";
}

void RegisterBalanceTest::showsTheOpeningBalance() {
    QFETCH(QString, node);
    QFETCH(QString, sql);
    QFETCH(QString, total);
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household() + sql);
    QVERIFY(program.ClickNode(node));
    E2E_WAIT(program, [&](const QJsonObject& s) {
        return s[u"view"].toInt() == 4 && s[u"tree"][u"current"].toString() == node;
    });
    E2E_WAIT(program, [&](const QJsonObject& s) { return s[u"total"].toString() == total; });
}

OTW_TEST(RegisterBalanceTest)
#include "RegisterBalanceTest.moc"
