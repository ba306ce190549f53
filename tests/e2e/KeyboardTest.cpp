/*
 * Starts the real program for each test on the household data, sends it key presses and judges
 * them by the state it reports, such as the focus, the year or the month. The program handles keys
 * in its own time, so the tests wait for the expected state after a key instead of reading it
 * once. What that state does not tell comes from elsewhere: the stored amount from the database,
 * the help file from the list of what was opened.
 */
#include "E2e.h"
#include "TestMain.h"

// The window worked without a mouse.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void controlTabLeavesTheGrid_data();
    void controlTabLeavesTheGrid();
    void arrowKeysStepTheYearBox();
    void controlPageKeysStepTheMonth();
    void f1OpensTheHelp();
};

void KeyboardTest::controlTabLeavesTheGrid_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("reaches");
    QTest::newRow("forward") << "ctrl+Tab"
                             << "cmbPeriod";
    QTest::newRow("backward") << "ctrl+shift+Tab"
                              << "TreeView";
}

// The row being typed is stored on the way out, as when the mouse leaves the grid.
void KeyboardTest::controlTabLeavesTheGrid() {
    QFETCH(QString, keys);
    QFETCH(QString, reaches);
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    // Leaves an amount editor open with an unstored entry, so the key below has something to
    // store.
    QVERIFY2(E2e::HoldAmountEdit(program), program.Describe().constData());
    program.Keys(keys);
    // The focus is matched by its ending, and having left the grid is asked for separately.
    E2E_WAIT(program, [&reaches](const QJsonObject& s) {
        return !s[u"focusInGrid"].toBool() && s[u"focus"].toString().endsWith(reaches);
    });
    QCOMPARE(
        program.Scalar(QStringLiteral("SELECT Amount FROM Trans WHERE Sequence = 3")).toLongLong(),
        E2e::HeldAmount);
}

void KeyboardTest::arrowKeysStepTheYearBox() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    program.ClickAt(program.State()[u"at"][u"txtYear"].toArray());
    E2E_WAIT(program,
             [](const QJsonObject& s) { return s[u"focus"].toString().endsWith(u"txtYear"); });
    const int year = RunningProgram::Year();
    program.Keys(QStringLiteral("Up"));
    E2E_WAIT(program,
             [year](const QJsonObject& s) { return s[u"year"].toString().toInt() == year + 1; });
    // Two steps from year + 1 end at year - 1; a single Down would only come back to the starting
    // year.
    program.Keys(QStringLiteral("Down Down"));
    E2E_WAIT(program,
             [year](const QJsonObject& s) { return s[u"year"].toString().toInt() == year - 1; });
}

void KeyboardTest::controlPageKeysStepTheMonth() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(QStringLiteral("Budget")));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"view"].toInt() == 2; });
    const QString month = program.LastState()[u"month"].toString();
    program.Keys(QStringLiteral("ctrl+Next"));
    // Compared with the month shown before, not with a fixed name, so the test holds in whatever
    // month it runs.
    E2E_WAIT(program, [&month](const QJsonObject& s) { return s[u"month"].toString() != month; });
    program.Keys(QStringLiteral("ctrl+Prior"));
    E2E_WAIT(program, [&month](const QJsonObject& s) { return s[u"month"].toString() == month; });
}

void KeyboardTest::f1OpensTheHelp() {
    if (!OTW_HELP_FILE_BUILT)
        QSKIP("built without the help file");
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    program.Keys(QStringLiteral("F1"));
    // The list must have an entry before constFirst() below may be called on it.
    QTRY_VERIFY_WITH_TIMEOUT(!program.Opened().isEmpty(), 5000);
    QVERIFY2(program.Opened().constFirst().endsWith(u"/Help/otw.chm"),
             qPrintable(program.Opened().constFirst()));
}

OTW_TEST(KeyboardTest)
#include "KeyboardTest.moc"
