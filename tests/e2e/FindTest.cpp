#include "E2e.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

// Edit > Find in the real program: a text typed, Enter to search, Enter on the result.
class FindTest : public QObject {
    Q_OBJECT

private slots:
    void enterOnAResultShowsItsRegisterMonth();
    void importedLineIsFoundAtOnce();
};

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
    program.Keys(QStringLiteral("ctrl+f"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"active"].toString() == u"Find" && s[u"focus"].toString().endsWith(u"/txtText");
    });
    program.Type(QStringLiteral("SHELVES"));
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program,
             [](const QJsonObject& s) { return s[u"focus"].toString().endsWith(u"/lstResults"); });
    program.Keys(QStringLiteral("Return"));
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
    const QByteArray text =
        "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\n"
        "ENCODING:USASCII\r\nCHARSET:1252\r\n\r\n<OFX>\r\n<BANKMSGSRSV1>"
        "<STMTTRNRS><STMTRS><CURDEF>USD\r\n<BANKACCTFROM><BANKID>021000021\r\n"
        "<ACCTID>CHK-1\r\n<ACCTTYPE>CHECKING\r\n</BANKACCTFROM>\r\n"
        "<BANKTRANLIST>\r\n<STMTTRN><TRNTYPE>DEBIT\r\n<DTPOSTED>" +
        month +
        "07\r\n<TRNAMT>-23.10\r\n<FITID>LB-1\r\n<NAME>Lantern Books\r\n"
        "</STMTTRN>\r\n</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n";
    const QString path = QDir(program.Folder()).filePath(QStringLiteral("statement.ofx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();

    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"view"].toInt() == 4; });
    QVERIFY2(E2e::ImportFile(program, path), program.Describe().constData());
    program.Keys(QStringLiteral("ctrl+f"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"active"].toString() == u"Find" && s[u"focus"].toString().endsWith(u"/txtText");
    });
    program.Type(QStringLiteral("lantern"));
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program,
             [](const QJsonObject& s) { return s[u"focus"].toString().endsWith(u"/lstResults"); });
    program.Keys(QStringLiteral("Return"));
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
