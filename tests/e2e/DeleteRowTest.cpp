/*
 * Runs one delete for each kind of row, each in a newly started program. The data function gives
 * the tree node, the row's text, the query that counts such rows and the question expected. The
 * test selects the row, deletes it through the menu, answers the box and then compares grid,
 * database and tree. Counting in the database catches a row that vanished only from the screen.
 */
#include "E2e.h"
#include "TestMain.h"

namespace {
const QString Question = QStringLiteral("Are you sure you want to delete this record?");
}

// Deleting through Edit > Delete Record, answered in the real message box.
class DeleteRowTest : public QObject {
    Q_OBJECT

private slots:
    void deletesOnlyTheRow_data();
    void deletesOnlyTheRow();
};

void DeleteRowTest::deletesOnlyTheRow_data() {
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("row"); // the text of the row's first column
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("question"); // as the message box shows it
    QTest::newRow("register transaction") << "Checking"
                                          << "City Apartments"
                                          << "SELECT COUNT(*) FROM Trans" << Question;
    QTest::newRow("holding") << "Brokerage"
                             << "ACME"
                             << "SELECT COUNT(*) FROM Investment" << Question;
    QTest::newRow("loan") << "Home Loans"
                          << "Car loan"
                          << "SELECT COUNT(*) FROM Loan" << Question;
    QTest::newRow("budget line") << "Budget"
                                 << "Groceries"
                                 << "SELECT COUNT(*) FROM Budget" << Question;
    // The only question with a second line: it counts the account's transactions, the same 3 that
    // must still be stored after the delete.
    QTest::newRow("account") << "Net Worth"
                             << "Checking"
                             << "SELECT COUNT(*) FROM Account"
                             << Question + "\nThe account \"Checking\" has 3 transactions. They "
                                           "will no longer be shown.";
}

// The delete started from the grid deletes the grid's row, whatever has the focus once
// the question is answered: never the account of the view. An account's row takes only
// the account: its transactions stay stored.
void DeleteRowTest::deletesOnlyTheRow() {
    QFETCH(QString, node);
    QFETCH(QString, row);
    QFETCH(QString, count);
    QFETCH(QString, question);
    // Tests the row and not the node, because the register case has Checking as its node while
    // deleting a transaction.
    const bool account = row == u"Checking";
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    const qlonglong before = program.Scalar(count).toLongLong();
    QVERIFY(program.ClickNode(node));
    // The register is searched by its column 2, the other views by column 1.
    const int column = row == u"City Apartments" ? 2 : 1;
    E2E_WAIT(program,
             [&](const QJsonObject& s) { return RunningProgram::LineOf(s, column, row) > 0; });
    QVERIFY(program.ClickCell(RunningProgram::LineOf(program.LastState(), column, row), column));
    // The menu keys must wait until the grid has the focus, as the delete is meant to start from
    // the grid's row.
    E2E_WAIT(program,
             [](const QJsonObject& s) { return s[QStringLiteral("focusInGrid")].toBool(); });
    program.Keys(QStringLiteral("alt+e d"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[QStringLiteral("modal")][QStringLiteral("class")].toString() == u"QMessageBox";
    });
    QCOMPARE(program.LastState()[QStringLiteral("modal")][QStringLiteral("text")].toString(),
             question);
    QVERIFY2(program.Answer(QStringLiteral("Are you sure"), QStringLiteral("Return")),
             program.Describe().constData());
    E2E_WAIT(program,
             [&](const QJsonObject& s) { return RunningProgram::LineOf(s, column, row) < 0; });
    // No error follows, and the window keeps the account.
    QTest::qWait(500);
    QVERIFY2(!program.State().contains(QStringLiteral("modal")), program.Describe().constData());
    // The household has five accounts. For a transaction, holding, loan or budget line, 5 proves
    // that the account of the view was not deleted in its place.
    QCOMPARE(program.Scalar(QStringLiteral("SELECT COUNT(*) FROM Account")).toLongLong(),
             account ? 4 : 5);
    if (account)
        QCOMPARE(program.Scalar(QStringLiteral("SELECT COUNT(*) FROM Trans")).toLongLong(), 3);
    // Exactly one row may go: the register case starts with 3 transactions and must end with 2.
    QCOMPARE(program.Scalar(count).toLongLong(), before - 1);
    QCOMPARE(program.LastState()[QStringLiteral("tree")][QStringLiteral("current")].toString(),
             node);
    // Deleting the Groceries budget line keeps the transaction with Sequence 3, but its category
    // must have become (none).
    if (node == u"Budget")
        QCOMPARE(program.Scalar(QStringLiteral("SELECT Category FROM Trans WHERE Sequence = 3"))
                     .toString(),
                 QStringLiteral("(none)"));
}

OTW_TEST(DeleteRowTest)
#include "DeleteRowTest.moc"
