#include "E2e.h"
#include "TestMain.h"

// Edit > Find in the real program: a text typed, Enter to search, Enter on the result.
class FindTest : public QObject {
    Q_OBJECT

private slots:
    void enterOnAResultShowsItsRegisterMonth();
    void importedLineIsFoundAtOnce();

private:
    // Edit > Find of the text, then Enter on the first result; false when the results
    // did not come.
    static bool findAndOpen(RunningProgram& program, const QString& text);
};

bool FindTest::findAndOpen(RunningProgram& program, const QString& text) {
    program.Keys(QStringLiteral("ctrl+f"));
    if (!program.WaitUntil([](const QJsonObject& s) {
            return s[u"active"].toString() == u"Find" &&
                   s[u"focus"].toString().endsWith(u"/txtText");
        }))
        return false;
    program.Type(text);
    program.Keys(QStringLiteral("Return"));
    if (!program.WaitUntil(
            [](const QJsonObject& s) { return s[u"focus"].toString().endsWith(u"/lstResults"); }))
        return false;
    program.Keys(QStringLiteral("Return"));
    return true;
}

// The transaction found is years before the month the program opens on, in another
// account than the one shown: its register shows that month with the row current.
void FindTest::enterOnAResultShowsItsRegisterMonth() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program,
              E2e::Household() +
                  QStringLiteral("INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, "
                                 "Description, Amount, CheckID, Category, PayeeName, Year, Period) "
                                 "VALUES (4, 0, 'SAV-1', '2019-03-15', 'Hardware Barn', -890000, "
                                 "'', 'Home', 'shelves', 2019, 3), (5, 0, 'SAV-1', '2019-03-20', "
                                 "'Bakery', -50000, '', 'Food', '', 2019, 3);"));
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"view"].toInt() == 4; });
    QVERIFY2(findAndOpen(program, QStringLiteral("SHELVES")), program.Describe().constData());
    E2E_WAIT(program, [](const QJsonObject& s) {
        return !s.contains(QStringLiteral("modal")) && s[u"year"].toString() == u"2019" &&
               s[u"title"].toString() == u"Savings - Orvane Tillwright";
    });
    const QJsonObject state = program.State();
    const int line = state[u"grid"][u"position"].toInt() - 1;
    QCOMPARE(RunningProgram::Cell(state, line, 2), QStringLiteral("Hardware Barn"));
    QVERIFY(RunningProgram::LineOf(state, 2, QStringLiteral("Bakery")) >= 0);
    QVERIFY2(state[u"focusInGrid"].toBool(), program.Describe().constData());
}

// The lines a statement brings are found by the first search after the import.
void FindTest::importedLineIsFoundAtOnce() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    const QByteArray month =
        QByteArray::number(RunningProgram::Year() * 100 + RunningProgram::Period());
    const QString path = E2e::WriteStatement(
        program.Folder(), "CHK-1",
        "<STMTTRN><TRNTYPE>DEBIT\r\n<DTPOSTED>" + month +
            "07\r\n<TRNAMT>-23.10\r\n<FITID>LB-1\r\n<NAME>Lantern Books\r\n</STMTTRN>\r\n");
    QVERIFY(!path.isEmpty());

    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"view"].toInt() == 4; });
    QVERIFY2(E2e::ImportFile(program, path), program.Describe().constData());
    QVERIFY2(findAndOpen(program, QStringLiteral("lantern")), program.Describe().constData());
    E2E_WAIT(program, [](const QJsonObject& s) {
        return !s.contains(QStringLiteral("modal")) &&
               s[u"title"].toString() == u"Checking - Orvane Tillwright";
    });
    const QJsonObject state = program.State();
    const int line = state[u"grid"][u"position"].toInt() - 1;
    QCOMPARE(RunningProgram::Cell(state, line, 2), QStringLiteral("Lantern Books"));
}

OTW_TEST(FindTest)
#include "FindTest.moc"
