/*
 * Runs menu commands and a grid edit against a fixture window and compares dumps of the tables
 * before the command, after it, after Undo and after Redo. The data table supplies the command as
 * a function, together with the step name that the Undo and Redo menu texts must show. Answers,
 * file choices and clicks in dialogs are prepared before the command is triggered, since it asks
 * for them while it runs. Two further tests cover what the window shows after an undo, and an undo
 * that is refused.
 */
#include "LocalHttpServer.h"
#include "TableDump.h"
#include "TestMain.h"
#include "ViewColumns.h"
#include "WindowFixture.h"
#include "clsIni.h"
#include "modImport.h"

#include <QAction>
#include <QTableWidget>
#include <QTemporaryDir>

using Command = std::function<void(WindowFixture&, const QString& work)>;
// Lets the function type travel through QTest's data table as a column.
Q_DECLARE_METATYPE(Command)

// Each command of the menus, run as a person runs it, is one step that Undo takes back
// and Redo brings again, row for row.
class UndoCommandsTest : public QObject {
    Q_OBJECT

    static QStringList dump(const WindowFixture& f) {
        // Reads the tables through the window's own connection, so the dumps show what the program
        // itself sees.
        return DumpTables(f.window->Globals().Database->connection());
    }

private slots:
    void undoAndRedoOfACommand_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("step");
        QTest::newRow("import") << Command([](WindowFixture& f, const QString& work) {
            // The file goes into a folder of its own, apart from the program's data.
            const QString path = work + QStringLiteral("/visa.ofx");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A single debit of 12.50 for account 12345, so the import has something to add.
            file.write("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX><ACCTID>12345\r\n"
                       "<STMTTRN><TRNTYPE>DEBIT\r\n<DTPOSTED>20070104\r\n<TRNAMT>-12.50\r\n"
                       "<FITID>V1\r\n<NAME>Books\r\n</STMTTRN></OFX>\r\n");
            file.close();
            // Queued first, because the import asks for its file as soon as it is triggered.
            f.ui.fileChoices << UiServices::FileChoice{path, 1};
            f.window->mnuF_Import->trigger();
        }) << "Import of visa.ofx";
        QTest::newRow("copy budget") << Command([](WindowFixture& f, const QString&) {
            // The budget has to be on screen before its copy command is triggered.
            f.click(QStringLiteral("Budget"));
            f.window->mnuE_Copy->trigger();
        }) << "Copy Budget From Previous Month";
        QTest::newRow("move to the next month") << Command([](WindowFixture& f, const QString&) {
            f.click(QStringLiteral("Checking"));
            // The command works on the current row, so the row is focused first.
            f.focusCell(f.positionOf(Register::Description, QStringLiteral("Market")), 2);
            f.window->mnuE_MoveNext->trigger();
        }) << "Move To Next Month";
        QTest::newRow("split") << Command([](WindowFixture& f, const QString&) {
            f.click(QStringLiteral("Checking"));
            f.focusCell(f.positionOf(Register::Description, QStringLiteral("Grocer")), 2);
            // The proposed half is taken as it is.
            QTimer::singleShot(0, [] {
                // The trigger below does not return while the modal dialog is open. The timer was
                // started before it, so it fires inside the dialog's own event loop and finds it
                // as the active modal widget.
                QWidget* dialog = QApplication::activeModalWidget();
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")),
                                  Qt::LeftButton);
            });
            f.window->mnuE_Split->trigger();
        }) << "Split Transaction";
        QTest::newRow("delete an account") << Command([](WindowFixture& f, const QString&) {
            // No node is clicked first: the window starts on the net worth view, where an account
            // is itself a row of the grid.
            f.focusCell(f.positionOf(NetWorth::Description, QStringLiteral("Checking")), 1);
            f.ui.answers << UiServices::Answer::Yes;
            f.window->mnuE_Delete->trigger();
        }) << "Delete Record";
        QTest::newRow("edit a row") << Command([](WindowFixture& f, const QString&) {
            f.click(QStringLiteral("Checking"));
            f.focusCell(f.positionOf(Register::Description, QStringLiteral("Power")), 2);
            f.grid()->SetColumnValue(Register::Description, QStringLiteral("Electricity"));
            // Setting the value changes just the cell, and Update stores the row and so creates
            // the step.
            QVERIFY(f.grid()->Update());
        }) << "Edit Record";
        QTest::newRow("options: an account left out of the budget")
            << Command([](WindowFixture& f, const QString&) {
                   QTimer::singleShot(0, [] {
                       QWidget* dialog = QApplication::activeModalWidget();
                       auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("Grid"));
                       // The row is looked up by the account number in column 2, and its check box
                       // is in column 0, so the order of the accounts does not matter.
                       for (int row = 0; row < grid->rowCount(); ++row)
                           if (grid->item(row, 2)->text() == u"B1")
                               grid->item(row, 0)->setCheckState(Qt::Unchecked);
                       QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")),
                                         Qt::LeftButton);
                   });
                   f.window->mnuT_Options->trigger();
               })
            << "Options";
        QTest::newRow("update quotes") << Command([](WindowFixture& f, const QString&) {
            LocalHttpServer server;
            // The reply is fixed, so the command does not depend on a quote service or on today's
            // prices.
            server.answerAll({200, "\"ACME\",7.25,\"1/19/2007\",\"4:00pm\",+0.10,\"+1.40%\",7.10,"
                                   "7.30,7.05,7.20,7.26,1234567\r\n"});
            clsIni ini;
            ini.SetINIFile(QDir(f.folder.path()).filePath("ovtw.ini"));
            // The host has to be in the ini file before the command runs, so that the quotes are
            // asked of the local server.
            ini.WriteString("Settings", "QuoteHost", server.host());
            f.window->mnuT_UpdateQuotes->trigger();
        }) << "Update Quotes";
    }
    void undoAndRedoOfACommand() {
        QFETCH(Command, command);
        QFETCH(QString, step);
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        // The balances as the program keeps them, so that only the command changes them.
        modImport::UpdateAllBalances(*f.window->Globals().Database);
        // Starts from an empty history. The later check that Undo is disabled after one step would
        // fail if anything were left from before.
        f.window->Globals().Database->History().Clear();
        QTemporaryDir work;
        // Taken after the balances are recalculated, so a corrected balance is not mistaken for
        // the command's work.
        const QStringList before = dump(f);
        command(f, work.path());
        // Waits for the menu text, which may change a moment after the command returns.
        QTRY_COMPARE(f.window->mnuE_Undo->text(), QStringLiteral("&Undo ") + step);
        const QStringList after = dump(f);
        // A command that changed nothing would make the comparisons after Undo and Redo pass
        // without proving anything.
        QVERIFY(after != before);

        f.window->mnuE_Undo->trigger();
        QCOMPARE(dump(f), before);
        QCOMPARE(f.window->mnuE_Redo->text(), QStringLiteral("&Redo ") + step);
        // The command must have left exactly one step, so a single undo empties the history.
        QVERIFY(!f.window->mnuE_Undo->isEnabled());
        f.window->mnuE_Redo->trigger();
        QCOMPARE(dump(f), after);
        // A command may stay silent, ask for confirmation or report its prices. Another text at
        // the start of the first message, such as an error, fails the test.
        QVERIFY(f.ui.messages.isEmpty() ||
                f.ui.messages.first().text.startsWith(QStringLiteral("Are you sure")) ||
                f.ui.messages.first().text.startsWith(QStringLiteral("Updated the price")));
    }

    // The tree and the grid show what the undo put back.
    void undoneAccountDeletionIsShownAgain() {
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        // Uses the net worth view that the window starts with.
        f.focusCell(f.positionOf(NetWorth::Description, QStringLiteral("Savings")), 1);
        f.ui.answers << UiServices::Answer::Yes;
        f.window->mnuE_Delete->trigger();
        // The deletion has to reach the tree first, or finding the node after the undo would show
        // nothing.
        QVERIFY(!f.node(QStringLiteral("Savings")));
        f.window->mnuE_Undo->trigger();
        QVERIFY(f.node(QStringLiteral("Savings")));
        QVERIFY(f.positionOf(NetWorth::Description, QStringLiteral("Savings")) > 0);
        f.click(QStringLiteral("Savings"));
        // The account's transactions must come back as well, not just its own row.
        QVERIFY(f.positionOf(Register::Description, QStringLiteral("Caterer")) > 0);
    }

    // A change from outside the program refuses the undo: the person is told, and the
    // step stays to be tried again. The second copy changes nothing, and must not take the
    // outside change of its rows for its own.
    void conflictingUndoIsRefused() {
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        f.click(QStringLiteral("Budget"));
        f.window->mnuE_Copy->trigger();
        f.window->mnuE_Copy->trigger();
        QVERIFY(f.window->mnuE_Undo->isEnabled());
        // A second connection to the same database file stands in for another program. It is a
        // temporary, so it is closed again at the end of this statement.
        Connection(f.folder.databasePath()).execute(QStringLiteral("DELETE FROM Budget"));
        // The state after the outside change is the one to keep, since the refused undo must not
        // alter it.
        const QStringList changed = dump(f);
        f.window->mnuE_Undo->trigger();
        QTRY_COMPARE(f.ui.messages.size(), qsizetype(1));
        QVERIFY2(f.ui.messages.first().text.contains(QStringLiteral("cannot be undone")),
                 qPrintable(f.ui.messages.first().text));
        // Nothing may be written halfway: the budget rows deleted from outside stay deleted.
        QCOMPARE(dump(f), changed);
        // The refused step is still in the history.
        QVERIFY(f.window->mnuE_Undo->isEnabled());
    }
};

OTW_TEST(UndoCommandsTest)
#include "UndoCommandsTest.moc"
