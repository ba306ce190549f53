#include "E2e.h"
#include "TestMain.h"

// Splitting through Edit > Split Transaction, answered in the real split dialog.
class SplitTest : public QObject {
    Q_OBJECT

private slots:
    void cursorLandsOnTheNewPart_data();
    void cursorLandsOnTheNewPart();
};

void SplitTest::cursorLandsOnTheNewPart_data() {
    QTest::addColumn<QString>("second"); // the description of the line split the second time
    QTest::addColumn<QString>("part");   // the description of the part that split adds
    QTest::newRow("the transaction again") << "Green Grocer"
                                           << "Green Grocer (split #2)";
    QTest::newRow("its first part") << "Green Grocer (split #1)"
                                    << "Green Grocer (split #1) (split #2)";
}

// The cursor ends on the part the split added, also when earlier parts sort between it and
// the row that was split.
void SplitTest::cursorLandsOnTheNewPart() {
    QFETCH(QString, second);
    QFETCH(QString, part);
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 2, QStringLiteral("Green Grocer")) > 0;
    });

    const auto currentLine = [&program] {
        const QJsonObject state = program.State();
        const int line = state[QStringLiteral("grid")][QStringLiteral("position")].toInt() - 1;
        return QStringList{RunningProgram::Cell(state, line, 2),
                           RunningProgram::Cell(state, line, 3)};
    };
    QVERIFY2(
        E2e::Split(program,
                   RunningProgram::LineOf(program.LastState(), 2, QStringLiteral("Green Grocer")),
                   QStringLiteral("-50")),
        program.Describe().constData());
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 2, QStringLiteral("Green Grocer (split #1)")) > 0;
    });
    QCOMPARE(currentLine(), QStringList({"Green Grocer (split #1)", "-50.00"}));

    QVERIFY2(E2e::Split(program, RunningProgram::LineOf(program.LastState(), 2, second),
                        QStringLiteral("-20")),
             program.Describe().constData());
    E2E_WAIT(program, [&](const QJsonObject& s) { return RunningProgram::LineOf(s, 2, part) > 0; });
    QCOMPARE(currentLine(), QStringList({part, "-20.00"}));
    QCOMPARE(program
                 .Scalar(QStringLiteral("SELECT Amount FROM Trans WHERE Sequence = 3 AND "
                                        "SubSequence = 2"))
                 .toLongLong(),
             -200000);
    QVERIFY2(program.LastState()[QStringLiteral("focusInGrid")].toBool(),
             program.Describe().constData());
}

OTW_TEST(SplitTest)
#include "SplitTest.moc"
