#include "E2e.h"
#include "TestMain.h"

// Every control and command that moves or refreshes the view first stores the row being
// typed; a row the checks refuse keeps the view where it is and the editor open.
class StoreFirstTest : public QObject {
    Q_OBJECT

private slots:
    void storesTheHeldRowFirst_data();
    void storesTheHeldRowFirst();
    void refusedRowKeepsTheView_data();
    void refusedRowKeepsTheView();

private:
    static void addActions(bool refused);
    // Does what a person does for one action; dialogs it opens are closed again.
    static void act(RunningProgram& program, const QString& action);
};

void StoreFirstTest::addActions(bool refused) {
    QTest::addColumn<QString>("action");
    for (const char* action : {"year arrow", "month list", "back button", "forward key",
                               "tree node", "copy budget", "options", "import", "close"})
        QTest::newRow(action) << QString::fromLatin1(action);
    if (!refused)
        QTest::newRow("move to next month") << QStringLiteral("move to next month");
}

void StoreFirstTest::act(RunningProgram& program, const QString& action) {
    const QJsonObject at = program.State()[QStringLiteral("at")].toObject();
    if (action == u"year arrow") {
        program.ClickAt(at[QStringLiteral("upDown.up")].toArray());
    } else if (action == u"month list") {
        program.ClickAt(at[QStringLiteral("cmbPeriod")].toArray());
        // A list that opens is answered with another month.
        if (program.WaitUntil([](const QJsonObject& s) { return s.contains(u"popup"); }, 1500))
            program.Keys(RunningProgram::Period() == 12 ? QStringLiteral("Up Return")
                                                        : QStringLiteral("Down Return"));
    } else if (action == u"back button") {
        program.ClickAt(at[QStringLiteral("Back")].toArray());
    } else if (action == u"forward key") {
        program.Keys(QStringLiteral("ctrl+Next"));
    } else if (action == u"tree node") {
        program.ClickNode(QStringLiteral("Savings"));
    } else if (action == u"copy budget") {
        program.Keys(QStringLiteral("ctrl+b"));
    } else if (action == u"options") {
        program.Keys(QStringLiteral("alt+t o"));
    } else if (action == u"import") {
        program.Keys(QStringLiteral("ctrl+i"));
    } else if (action == u"move to next month") {
        program.Keys(QStringLiteral("alt+e x"));
    } else if (action == u"close") {
        program.Keys(QStringLiteral("alt+F4"));
    }
}

void StoreFirstTest::storesTheHeldRowFirst_data() {
    addActions(false);
}

void StoreFirstTest::storesTheHeldRowFirst() {
    QFETCH(QString, action);
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    // A stored transaction is changed and left open in its Amount cell.
    QVERIFY2(E2e::HoldAmountEdit(program), program.Describe().constData());
    act(program, action);
    // Whatever the action opened is closed unanswered.
    for (int i = 0; i < 3 && program.WaitUntil(
                                 [](const QJsonObject& s) { return s.contains(u"modal"); }, 1000);
         ++i)
        program.Keys(QStringLiteral("Escape"));
    QTRY_COMPARE_WITH_TIMEOUT(
        program.Scalar(QStringLiteral("SELECT Amount FROM Trans WHERE Sequence = 3")).toLongLong(),
        E2e::HeldAmount, 5000);
}

void StoreFirstTest::refusedRowKeepsTheView_data() {
    addActions(true);
}

void StoreFirstTest::refusedRowKeepsTheView() {
    QFETCH(QString, action);
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    const QJsonObject before = program.State();
    // A new account without its number, left in the Account # cell.
    program.Keys(QStringLiteral("ctrl+n"));
    program.Type(QStringLiteral("Holiday Fund"));
    program.Keys(QStringLiteral("Tab"));
    program.Type(QStringLiteral("B"));
    program.Keys(QStringLiteral("Tab"));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"grid"][u"column"].toInt() == 3; });
    act(program, action);
    QVERIFY2(program.Answer(QStringLiteral("Please enter an account #."), QStringLiteral("Return")),
             program.Describe().constData());
    // Told once; nothing moved; the editor is open on the offending cell with the focus.
    QTest::qWait(700);
    const QJsonObject after = program.State();
    QVERIFY2(!after.contains(u"modal") && !after.contains(u"popup"),
             program.Describe().constData());
    for (const char* key : {"title", "month", "year", "view"})
        QCOMPARE(after[QLatin1String(key)], before[QLatin1String(key)]);
    QCOMPARE(after[u"tree"][u"current"].toString(), QStringLiteral("Net Worth"));
    QVERIFY2(after[u"focusInGrid"].toBool(), program.Describe().constData());
    QVERIFY2(after[u"grid"][u"editing"].toBool(), program.Describe().constData());
    QCOMPARE(after[u"grid"][u"column"].toInt(), 3);
    // What is typed next goes into that cell, and the row is stored.
    program.Type(QStringLiteral("HOL-1"));
    program.Keys(QStringLiteral("Return"));
    QTRY_COMPARE_WITH_TIMEOUT(
        program.Scalar(QStringLiteral("SELECT Description FROM Account WHERE AccountID = 'HOL-1'"))
            .toString(),
        QStringLiteral("Holiday Fund"), 5000);
}

OTW_TEST(StoreFirstTest)
#include "StoreFirstTest.moc"
