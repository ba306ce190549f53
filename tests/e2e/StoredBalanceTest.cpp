#include "E2e.h"
#include "TestMain.h"

// The Current Balance of the account lists after an account row is stored.
class StoredBalanceTest : public QObject {
    Q_OBJECT

private slots:
    void currentBalanceShowsTheStoredRow_data();
    void currentBalanceShowsTheStoredRow();
};

void StoredBalanceTest::currentBalanceShowsTheStoredRow_data() {
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("row"); // the Description of the row typed into; empty: the new row
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QStringList>("typed"); // one text per column
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("balanceColumn");
    QTest::addColumn<QString>("balance");
    // Checking opens with 1,000.00 and holds 850.00; Savings opens with 5,000.00 and
    // holds 5,000.00.
    QTest::newRow("net worth, opening balance changed")
        << "Net Worth"
        << "Checking" << QList<int>{4} << QStringList{"200"} << "Checking" << 5 << "1,050.00";
    QTest::newRow("account type, opening balance changed")
        << "Bank"
        << "Savings" << QList<int>{3} << QStringList{"100"} << "Savings" << 4 << "5,100.00";
    QTest::newRow("account type, new account")
        << "Bank"
        << "" << QList<int>{1, 2, 3} << QStringList{"Travel", "TRV-1", "75"} << "Travel" << 4
        << "75.00";
}

// The cell shows what the database holds for the row once it is stored, as the totals do,
// without a refresh of the view.
void StoredBalanceTest::currentBalanceShowsTheStoredRow() {
    QFETCH(QString, node);
    QFETCH(QString, row);
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, typed);
    QFETCH(QString, description);
    QFETCH(int, balanceColumn);
    QFETCH(QString, balance);
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(node));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 1, QStringLiteral("Savings")) > 0;
    });
    const QString totalBefore = program.LastState()[QStringLiteral("total2")].toString();
    const int line = row.isEmpty() ? 0 : RunningProgram::LineOf(program.LastState(), 1, row);
    for (int i = 0; i < columns.size(); ++i) {
        QVERIFY(program.ClickCell(line, columns.at(i)));
        program.Type(typed.at(i));
    }
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program, [&](const QJsonObject& s) {
        return s[QStringLiteral("total2")].toString() != totalBefore &&
               RunningProgram::LineOf(s, 1, description) > 0;
    });
    QVERIFY2(!program.LastState().contains(QStringLiteral("modal")),
             program.Describe().constData());
    const QJsonObject& state = program.LastState();
    QCOMPARE(
        RunningProgram::Cell(state, RunningProgram::LineOf(state, 1, description), balanceColumn),
        balance);
    QCOMPARE(state[QStringLiteral("tree")][QStringLiteral("current")].toString(), node);
}

OTW_TEST(StoredBalanceTest)
#include "StoredBalanceTest.moc"
