#include "E2e.h"
#include "TestMain.h"

// The register's Balance column switched on and off through the View menu.
class RunningBalanceTest : public QObject {
    Q_OBJECT

    // The grid column captioned "Balance"; 0 when none is shown.
    static int balanceColumn(const QJsonObject& state) {
        const QJsonArray columns = state[u"grid"][u"columns"].toArray();
        for (int i = 0; i < columns.size(); ++i)
            if (columns.at(i)[u"caption"].toString() == u"Balance" &&
                !columns.at(i)[u"hidden"].toBool())
                return i + 1;
        return 0;
    }
    // The Balance cells of the rows, top to bottom, after the new-record row's.
    static QStringList balances(const QJsonObject& state) {
        const int column = balanceColumn(state);
        QStringList cells;
        const qsizetype lines = state[u"grid"][u"lines"].toArray().size();
        for (int line = 0; column && line < lines; ++line)
            cells << RunningProgram::Cell(state, line, column);
        return cells;
    }

private slots:
    void viewItemShowsTheBalances();
};

void RunningBalanceTest::viewItemShowsTheBalances() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"view"].toInt() == 4 && RunningProgram::LineOf(s, 2, "Payroll") > 0;
    });
    QCOMPARE(balanceColumn(program.LastState()), 0);

    // Checking opens with 1,000.00: Payroll 500.00, City Apartments -500.00 and Green
    // Grocer -150.00, the newest first.
    program.Keys(QStringLiteral("alt+v b"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"checked"][u"mnuV_Balance"].toBool() &&
               balances(s) == QStringList({"", "850.00", "1,000.00", "1,500.00"});
    });
    QCOMPARE(RunningProgram::Cell(program.LastState(), 1, 2), QStringLiteral("Green Grocer"));

    // A new row stored counts from the bottom, where it shows until the next refresh.
    program.Keys(QStringLiteral("ctrl+n"));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"grid"][u"editing"].toBool(); });
    program.Keys(QStringLiteral("Tab"));
    program.Type(QStringLiteral("Coffee Shop"));
    program.Keys(QStringLiteral("Tab"));
    program.Type(QStringLiteral("-4.50"));
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 2, "Coffee Shop") == 4 &&
               balances(s) == QStringList({"", "845.50", "995.50", "1,495.50", "995.50"}) &&
               s[u"total"].toString() == u"845.50";
    });
    QVERIFY2(!program.LastState().contains(u"modal"), program.Describe().constData());

    program.Keys(QStringLiteral("alt+v b"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return !s[u"checked"][u"mnuV_Balance"].toBool() && balanceColumn(s) == 0 &&
               RunningProgram::LineOf(s, 2, "Coffee Shop") > 0;
    });
    QFile ini(QDir(program.Folder()).filePath(QStringLiteral("ovtw.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY2(ini.readAll().contains("RunningBalance=0"), program.Describe().constData());
}

OTW_TEST(RunningBalanceTest)
#include "RunningBalanceTest.moc"
