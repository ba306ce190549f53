#include "E2e.h"
#include "TestMain.h"

// The description Edit > Split Transaction gives the new part, as the register shows it.
class SplitTextTest : public QObject {
    Q_OBJECT

private slots:
    void emojiStayWhole();
};

// The description and its suffix fit the part's 50 characters when each emoji counts as
// one; counted in UTF-16 units the cut would halve the 25th.
void SplitTextTest::emojiStayWhole() {
    const QString description = u'a' + QString::fromUtf8("\U0001F600").repeated(30);
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household() +
                           QStringLiteral("UPDATE Trans SET Description = '%1' WHERE Sequence = 3;")
                               .arg(description));
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program,
             [&](const QJsonObject& s) { return RunningProgram::LineOf(s, 2, description) > 0; });
    QVERIFY2(E2e::Split(program, RunningProgram::LineOf(program.LastState(), 2, description),
                        QStringLiteral("-50")),
             program.Describe().constData());
    const QString part = description + QStringLiteral(" (split #1)");
    QVERIFY2(program.WaitUntil(
                 [&](const QJsonObject& s) { return RunningProgram::LineOf(s, 2, part) > 0; }),
             program.Describe().constData());
    QCOMPARE(program
                 .Scalar(QStringLiteral(
                     "SELECT Description FROM Trans WHERE Sequence = 3 AND SubSequence = 1"))
                 .toString(),
             part);
}

OTW_TEST(SplitTextTest)
#include "SplitTextTest.moc"
