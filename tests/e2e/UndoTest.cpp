/*
 * Drives undo and redo through the keyboard and compares the window with the database after the
 * steps. One test deletes an account and takes that back, again and again; the other shows that an
 * open cell editor has the first claim on Ctrl+Z. The menu captions in the reported state tell
 * which change is next to be undone or redone, and an empty caption means there is none. Each test
 * starts its own program on the sample data, so neither sees the other's undo history.
 */
#include "E2e.h"
#include "TestMain.h"

// Edit > Undo and Redo on the real window, by their keys.
class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void deletedAccountComesBackWithItsRows();
    void openCellIsGivenUpBeforeAStoredChange();
};

// The account deleted from the net worth comes back, and its register shows its rows again.
void UndoTest::deletedAccountComesBackWithItsRows() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 1, QStringLiteral("Checking")) > 0;
    });
    QVERIFY(program.ClickCell(RunningProgram::LineOf(program.LastState(), 1, "Checking"), 1));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"focusInGrid"].toBool(); });
    program.Keys(QStringLiteral("Delete"));
    QVERIFY2(program.Answer(QStringLiteral("Are you sure"), QStringLiteral("Return")),
             program.Describe().constData());
    // LineOf gives a negative number when no line matches. The caption is awaited as well, because
    // the undo below needs the delete to be on record.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 1, QStringLiteral("Checking")) < 0 &&
               s[u"undo"].toString() == u"&Undo Delete Record";
    });
    QCOMPARE(program.Scalar(QStringLiteral("SELECT COUNT(*) FROM Account")).toLongLong(), 4);

    program.Keys(QStringLiteral("ctrl+z"));
    // The delete was the only recorded change, so undoing it empties the undo caption and moves
    // its label to redo.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 1, QStringLiteral("Checking")) > 0 &&
               s[u"redo"].toString() == u"&Redo Delete Record" && s[u"undo"].toString().isEmpty();
    });
    QCOMPARE(program.Scalar(QStringLiteral("SELECT COUNT(*) FROM Account")).toLongLong(), 5);
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"view"].toInt() == 4 &&
               RunningProgram::LineOf(s, 2, QStringLiteral("City Apartments")) > 0;
    });

    // Redo deletes it again, and a second undo brings it back once more.
    program.Keys(QStringLiteral("ctrl+y"));
    // The register on screen belongs to the account that redo removes, so the selection has to
    // fall back to Net Worth.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"tree"][u"current"].toString() == u"Net Worth" &&
               RunningProgram::LineOf(s, 1, QStringLiteral("Checking")) < 0;
    });
    program.Keys(QStringLiteral("ctrl+z"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 1, QStringLiteral("Checking")) > 0;
    });
    QVERIFY2(!program.State().contains(QStringLiteral("modal")), program.Describe().constData());
}

// Ctrl+Z in an open cell gives up what was typed there; only the next one takes back the
// change stored before.
void UndoTest::openCellIsGivenUpBeforeAStoredChange() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    const QString amount = QStringLiteral("SELECT Amount FROM Trans WHERE Sequence = 3");
    // Read before the edit, so that the last step can compare with the true starting value.
    const qlonglong original = program.Scalar(amount).toLongLong();
    QVERIFY(E2e::HoldAmountEdit(program));
    // Return stores the held amount, which gives the undo history one entry to protect from the
    // first Ctrl+Z below.
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return !s[u"grid"][u"pending"].toBool() && s[u"undo"].toString() == u"&Undo Edit Record";
    });
    QCOMPARE(program.Scalar(amount).toLongLong(), E2e::HeldAmount);

    // F2 opens the cell and Ctrl+A selects its text, so that -99 replaces the old amount and is
    // not added to it.
    program.Keys(QStringLiteral("F2 ctrl+a"));
    program.Type(QStringLiteral("-99"));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"editorText"].toString() == u"-99"; });
    program.Keys(QStringLiteral("ctrl+z"));
    E2E_WAIT(program, [](const QJsonObject& s) { return !s[u"grid"][u"editing"].toBool(); });
    // Leaves time for a wrongly triggered undo or store to reach the database before the amount is
    // read.
    QTest::qWait(300);
    QCOMPARE(program.Scalar(amount).toLongLong(), E2e::HeldAmount);

    // No editor is open now, so the same keys reach the stored change.
    program.Keys(QStringLiteral("ctrl+z"));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"undo"].toString().isEmpty(); });
    QCOMPARE(program.Scalar(amount).toLongLong(), original);
}

OTW_TEST(UndoTest)
#include "UndoTest.moc"
