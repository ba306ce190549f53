#include "E2e.h"
#include "TestMain.h"

// File > Import of a statement whose lines carry no FITID, into the register on screen.
class UntaggedImportTest : public QObject {
    Q_OBJECT

private slots:
    void typedRowIsNotAddedAgain();

private:
    // Imports the file through the real file chooser; false when the window did not get
    // back to the register.
    static bool importFile(RunningProgram& program, const QString& path);
    static int linesShowing(const QJsonObject& state, const QString& description);
};

bool UntaggedImportTest::importFile(RunningProgram& program, const QString& path) {
    return E2e::ImportFile(program, path) && program.WaitUntil([](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 2, QStringLiteral("Corner Bakery")) > 0;
    });
}

int UntaggedImportTest::linesShowing(const QJsonObject& state, const QString& description) {
    int count = 0;
    for (int line = 0; line < state[u"grid"][u"lines"].toArray().size(); ++line)
        count += RunningProgram::Cell(state, line, 2) == description ? 1 : 0;
    return count;
}

// Green Grocer was typed in before the statement came: its line is that row, while the two
// alike bakery lines are two purchases. Importing the file again adds nothing.
void UntaggedImportTest::typedRowIsNotAddedAgain() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    const QByteArray month =
        QByteArray::number(RunningProgram::Year() * 100 + RunningProgram::Period());
    const QByteArray bakery = "<STMTTRN><TRNTYPE>DEBIT\r\n<DTPOSTED>" + month +
                              "10\r\n<TRNAMT>-12.40\r\n<NAME>Corner Bakery\r\n</STMTTRN>\r\n";
    const QString path = E2e::WriteStatement(
        program.Folder(), "CHK-1",
        "<STMTTRN><TRNTYPE>DEBIT\r\n<DTPOSTED>" + month +
            "03\r\n<TRNAMT>-150.00\r\n<NAME>Green Grocer\r\n</STMTTRN>\r\n" + bakery + bakery);
    QVERIFY(!path.isEmpty());
    const QString count = QStringLiteral("SELECT COUNT(*) FROM Trans WHERE AccountID = 'CHK-1'");

    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"view"].toInt() == 4; });
    QVERIFY2(importFile(program, path), program.Describe().constData());
    QCOMPARE(linesShowing(program.LastState(), QStringLiteral("Green Grocer")), 1);
    QCOMPARE(linesShowing(program.LastState(), QStringLiteral("Corner Bakery")), 2);
    QCOMPARE(program.Scalar(count).toLongLong(), 5);

    QVERIFY2(importFile(program, path), program.Describe().constData());
    QCOMPARE(linesShowing(program.LastState(), QStringLiteral("Corner Bakery")), 2);
    QCOMPARE(program.Scalar(count).toLongLong(), 5);
}

OTW_TEST(UntaggedImportTest)
#include "UntaggedImportTest.moc"
