/*
 * Drives the main window against a database file in a temporary folder, acting on its widgets and
 * then comparing widgets, view state and stored rows with expected values. init() gives each test,
 * and each data row of a test, a new folder with an empty current database, so nothing carries
 * over. Tests that need rows or a damaged database write them through a Connection of their own
 * before the window loads, or through the window's own Database once it runs. What the window
 * tells the user, asks for or opens is recorded in mUi, and the tests read it there.
 */
#include "DataFixture.h"
#include "OVGrid.h"
#include "ScriptedUi.h"
#include "Statement.h"
#include "TestMain.h"
#include "UpDown.h"
#include "frmController.h"
#include "modHelp.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> mFolder;
    // The window keeps using this same object after construction, so tests can read here what it
    // said later. Windows are locals of the test functions and are gone before this member is.
    ScriptedUi mUi;

    // The default day falls in March 2006, which is why rows inserted by the tests below carry
    // Year 2006 and Period 3: with another default they would lie outside the month the window
    // opens on. A null result means Load() refused.
    std::unique_ptr<frmController> start(QDate today = QDate(2006, 3, 15)) {
        // The day is captured by value because the window may ask for it long after this function
        // has returned.
        auto window =
            std::make_unique<frmController>(mFolder->path(), mUi, [today] { return today; });
        // Loading comes before showing, so a refused start destroys the window without it having
        // appeared.
        if (!window->Load())
            return nullptr;
        window->show();
        return window;
    }

private slots:
    // Qt Test calls this before each test function and again before each of its data rows.
    // Replacing the folder object also removes the previous temporary directory.
    void init() {
        mFolder = std::make_unique<ProgramFolder>();
        mFolder->createCurrent();
        // Assigning a fresh value drops the messages of the previous row. Without it, the checks
        // on the number of messages would count old ones too.
        mUi = ScriptedUi();
    }

    // Positions in the month box count from 0 while months count from 1, so January is expected at
    // 0 and December at 11. The two rows cover both ends of the list.
    void startsOnNetWorthOfToday_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("position");
        QTest::newRow("January") << QDate(2007, 1, 31) << 0;
        QTest::newRow("December") << QDate(2006, 12, 1) << 11;
    }
    void startsOnNetWorthOfToday() {
        QFETCH(QDate, today);
        QFETCH(int, position);
        auto window = start(today);
        QVERIFY(window);
        QCOMPARE(window->cmbPeriod->currentIndex(), position);
        QCOMPARE(window->txtYear->text(), QString::number(today.year()));
        clsView& view = *window->Globals().View;
        QCOMPARE(view.View(), ViewKind::NetWorth);
        // The view keeps the month itself, not the box position: for 31 January 2007 the box
        // stands at 0 and the period is 1.
        QCOMPARE(view.Period(), today.month());
        QCOMPARE(view.Year(), today.year());
        QCOMPARE(window->windowTitle(), QString("Net Worth - Orvane Tillwright"));
        QCOMPARE(window->Grid->ColumnCount(), 6);
        QCOMPARE(window->statusText->text(), QString("Select an item to work with."));
        QVERIFY(mUi.messages.isEmpty());
    }

    // The name column is the action's object name, by which the test looks it up. An empty
    // shortcut is a check as well: the action must have none.
    void menusCarryTheirCaptionsAndShortcuts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("import") << "mnuF_Import"
                                << "&Import..."
                                << "Ctrl+I";
        QTest::newRow("last import") << "mnuF_LastImport"
                                     << "&Last Import..."
                                     << "";
        QTest::newRow("export") << "mnuF_Export"
                                << "&Export..."
                                << "Ctrl+E";
        QTest::newRow("print") << "mnuF_Print"
                               << "&Print..."
                               << "Ctrl+P";
        QTest::newRow("exit") << "mnuF_Exit"
                              << "E&xit"
                              << "";
        QTest::newRow("new") << "mnuE_New"
                             << "&New Record"
                             << "Ctrl+N";
        QTest::newRow("delete") << "mnuE_Delete"
                                << "&Delete Record"
                                << "Del";
        QTest::newRow("copy") << "mnuE_Copy"
                              << "&Copy Budget From Previous Month"
                              << "Ctrl+B";
        QTest::newRow("previous") << "mnuE_MovePrev"
                                  << "Move To &Previous Month"
                                  << "";
        QTest::newRow("next") << "mnuE_MoveNext"
                              << "Move To N&ext Month"
                              << "";
        QTest::newRow("split") << "mnuE_Split"
                               << "&Split Transaction"
                               << "Ctrl+S";
        QTest::newRow("quotes") << "mnuT_UpdateQuotes"
                                << "&Update Quotes"
                                << "";
        QTest::newRow("options") << "mnuT_Options"
                                 << "&Options..."
                                 << "";
        QTest::newRow("help") << "mnuH_HelpTopics"
                              << "&Help Topics"
                              << "F1";
        QTest::newRow("web") << "mnuH_OnTheWeb"
                             << "Orvane on the &Web"
                             << "";
        QTest::newRow("tutorial") << "mnuH_OnlineTutorial"
                                  << "&Online Tutorial"
                                  << "";
        QTest::newRow("about") << "mnuH_About"
                               << "&About Orvane Tillwright"
                               << "";
    }
    void menusCarryTheirCaptionsAndShortcuts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        // Load() is not called here, so the captions and shortcuts must already be in place once
        // the constructor is done.
        frmController window(mFolder->path(), mUi);
        auto* action = window.findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // toString() gives the portable form by default, so "Ctrl+I" is expected whatever the
        // platform shows in its menus.
        QCOMPARE(action->shortcut().toString(), shortcut);
    }

    void toolbarAndStatusBar() {
        frmController window(mFolder->path(), mUi);
        QStringList keys;
        QStringList tips;
        for (QAction* action : window.Toolbar->actions()) {
            // Separators and actions without an object name are passed over, which leaves the
            // named buttons in toolbar order. A button added without a name would escape this
            // test.
            if (action->isSeparator() || action->objectName().isEmpty())
                continue;
            keys << action->objectName();
            tips << action->toolTip();
        }
        QCOMPARE(keys, QStringList({"New", "Delete", "Link", "Back", "Forward"}));
        QCOMPARE(tips, QStringList({"New", "Delete", "Go to your bank's website",
                                    "Back (Ctrl+PgUp)", "Forward (Ctrl+PgDown)"}));
        QCOMPARE(window.cmbPeriod->count(), 12);
        QCOMPARE(window.cmbPeriod->itemText(8), QString("September"));
        // Each entry carries its month number as data; the ninth entry, at position 8, must give
        // 9.
        QCOMPARE(window.cmbPeriod->itemData(8).toInt(), 9);
        QVERIFY(window.txtYear->isReadOnly());
        // Three panels; an import's summary takes the first one's place while it stands.
        QStringList panels;
        // This window has not been shown, so isVisible() would be false for each label. isHidden()
        // tells apart the labels that were hidden on purpose.
        for (const QLabel* panel : window.StatusBar->findChildren<QLabel*>())
            if (!panel->isHidden())
                panels << panel->objectName();
        QCOMPARE(panels, (QStringList{"statusText", "statusDate", "statusTime"}));
        QVERIFY(window.summaryText->isHidden());
        QVERIFY(window.progressBar->isHidden());
    }

    // Starting at 2999, the first click gives 3000 and the second must leave it there. The view's
    // year is compared too, so the field and the view cannot drift apart unnoticed.
    void spinButtonStaysInRange() {
        auto window = start();
        // The field is read-only for typing, but setText() still works. It puts the year one step
        // below the upper limit without hundreds of clicks.
        window->txtYear->setText("2999");
        QToolButton* up = window->upDown->findChild<QToolButton*>("up");
        up->click();
        up->click();
        QCOMPARE(window->txtYear->text(), QString("3000"));
        QCOMPARE(window->Globals().View->Year(), 3000);
    }

    // Checks the geometry at two sizes: one with room for everything, where tree and grid stand 4
    // pixels apart with the totals line right below the grid, and one too small for the parts,
    // where sizes must stop at 0.
    void layoutFollowsTheWindowAndNeverGoesNegative() {
        auto window = start();
        window->resize(900, 600);
        // The new size may reach the window only after events have been processed, so the first
        // comparison is retried. Those after it rely on the layout being done by then.
        QTRY_COMPARE(window->Grid->width(),
                     window->centralWidget()->width() - window->TreeView->width() - 4);
        QCOMPARE(window->Grid->x(), window->TreeView->x() + window->TreeView->width() + 4);
        QCOMPARE(window->lblTotal->y(), window->Grid->y() + window->Grid->height());
        QCOMPARE(window->txtTotal->y(), window->lblTotal->y());
        window->resize(60, 30);
        // Waits until the shrinking has really taken effect; otherwise the zero sizes below could
        // be compared with the old layout.
        QTRY_VERIFY(window->centralWidget()->height() < 60);
        QCOMPARE(window->TreeView->height(), 0);
        QCOMPARE(window->Grid->height(), 0);
        QCOMPARE(window->Grid->width(), 0);
        // With a grid height of 0, the totals line moves up to the grid's own top edge.
        QCOMPARE(window->lblTotal->y(), window->Grid->y());
    }

    void backAndForwardStepTheMonthOnce_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("year");
        // Going back from January 2007 crosses the year: position 11 is December and the year
        // drops to 2006. The next row crosses the other way, and the third goes from May, position
        // 4, to April, position 3.
        QTest::newRow("back from January") << QDate(2007, 1, 2) << "Back" << 11 << "2006";
        QTest::newRow("forward from December") << QDate(2006, 12, 2) << "Forward" << 0 << "2007";
        QTest::newRow("back within the year") << QDate(2006, 5, 2) << "Back" << 3 << "2006";
        // The Back button is not held by the limits of the year's spin button, so January 1900
        // must lead to December 1899.
        QTest::newRow("back below the spin range") << QDate(1900, 1, 2) << "Back" << 11 << "1899";
    }
    // Box, year field and view are all compared after a single trigger. A step taken twice, as
    // could happen if changing the box moved the month once more, would show as a position that is
    // one too far.
    void backAndForwardStepTheMonthOnce() {
        QFETCH(QDate, today);
        QFETCH(QString, key);
        QFETCH(int, position);
        QFETCH(QString, year);
        auto window = start(today);
        window->Toolbar->findChild<QAction*>(key)->trigger();
        QCOMPARE(window->cmbPeriod->currentIndex(), position);
        QCOMPARE(window->txtYear->text(), year);
        QCOMPARE(window->Globals().View->Period(), position + 1);
        QCOMPARE(window->Globals().View->Year(), year.toInt());
    }

    // The start must fail with exactly one critical message that names the path, and must leave no
    // database object behind.
    void missingDatabaseStopsTheStart() {
        QFile::remove(mFolder->databasePath());
        frmController window(mFolder->path(), mUi);
        QVERIFY(!window.Load());
        QCOMPARE(mUi.messages.size(), 1);
        QCOMPARE(mUi.messages[0].icon, UiServices::Icon::Critical);
        QVERIFY(mUi.messages[0].text.contains(mFolder->databasePath()));
        QVERIFY(!window.Globals().Database);
        // Opening must not create an empty file in place of the missing one, as the user would
        // then seem to have lost the data.
        QVERIFY(!QFile::exists(mFolder->databasePath()));
    }

    // A database written by a newer version is refused at the start, untouched.
    void newerDatabaseStopsTheStart() {
        {
            // The version is read from the name of the table's column, not from a row: a column
            // called "3" makes this schema version 3. The block ends the connection before the
            // file's bytes are taken.
            Connection db(mFolder->databasePath());
            db.execute("DROP TABLE _SchemaVersion");
            db.execute("CREATE TABLE _SchemaVersion (\"3\" LONG)");
        }
        // Taken after the table was changed, so the later comparison covers only what the refused
        // start did to the file.
        const QByteArray before = mFolder->databaseBytes();
        frmController window(mFolder->path(), mUi);
        QVERIFY(!window.Load());
        QCOMPARE(mUi.messages.size(), 1);
        QVERIFY2(mUi.messages[0].text.contains(mFolder->databasePath()) &&
                     mUi.messages[0].text.contains("schema version 3"),
                 qPrintable(mUi.messages[0].text));
        QVERIFY(!window.Globals().Database);
        QCOMPARE(mFolder->databaseBytes(), before);
    }

    // A second copy on the same database says so and does not start; the first goes on,
    // and once it has closed the database is free again.
    void secondCopyStopsTheStart() {
        auto first = start();
        QVERIFY(first);
        // The second window gets its own recorder, so its refusal can be told from anything the
        // first one might say.
        ScriptedUi secondUi;
        {
            frmController second(mFolder->path(), secondUi);
            QVERIFY(!second.Load());
            QVERIFY(!second.Globals().Database);
        }
        QCOMPARE(secondUi.messages.size(), 1);
        QCOMPARE(secondUi.messages[0].text, "The database " +
                                                QDir::toNativeSeparators(mFolder->databasePath()) +
                                                " is in use by another copy of Orvane Tillwright.");
        QCOMPARE(secondUi.messages[0].icon, UiServices::Icon::Critical);

        // The running window must still be able to write after the other one was turned away, so
        // the refused start may not have taken or left a lock.
        first->Globals().Database->Execute(
            "INSERT INTO Account (AccountID, Description, Type) VALUES ('1', 'Wallet', 'Cash')");
        first->Globals().View->Refresh();
        QCOMPARE(first->Grid->RowCount(), 2);
        QVERIFY(mUi.messages.isEmpty());
        // The first window has to be gone before the next start; while it lives, that start would
        // be refused like the second copy.
        first.reset();
        QVERIFY(start());
        QVERIFY(mUi.messages.isEmpty());
    }

    // Sums beyond what an amount holds leave the totals line empty and are told once; the
    // start and the other views go on.
    void overflowingTotalsDoNotStopTheStart() {
        // B1 opens with the largest signed 64-bit number, so its own transaction of 10000 already
        // overflows, and so does the sum with B2. C1 stays in range: 75000 - 125000 = -50000,
        // shown as -5.00 because an amount is stored in ten-thousandths. The temporary connection
        // ends with this statement, before the window starts.
        Connection(mFolder->databasePath())
            .executeScript("INSERT INTO Account (AccountID, Description, Type, OpeningBalance) "
                           "VALUES ('B1', 'Checking', 'Bank', 9223372036854775807), "
                           "('B2', 'Savings', 'Bank', 10000), ('C1', 'Wallet', 'Cash', 75000);"
                           "INSERT INTO Trans (Sequence, SubSequence, AccountID, Amount, Year, "
                           "Period) VALUES (1, 0, 'B1', 10000, 2006, 3), "
                           "(2, 0, 'C1', -125000, 2006, 3);");
        auto window = start();
        QVERIFY(window);
        // The message may come only once events run, after start() has returned, hence the retry.
        QTRY_COMPARE(mUi.messages.size(), 1);
        QCOMPARE(mUi.messages[0].icon, UiServices::Icon::Exclamation);
        QVERIFY2(mUi.messages[0].text.startsWith("The amounts add up to more than an amount can "
                                                 "hold"),
                 qPrintable(mUi.messages[0].text));
        QCOMPARE(window->txtTotal->text(), QString());
        QCOMPARE(window->txtTotal2->text(), QString());

        // Finds a node by its exact text at any depth and selects it. setCurrentItem() does not
        // emit itemClicked, so the click is emitted by hand. The text must exist in the tree,
        // since first() needs a match.
        auto show = [&window](const QString& node) {
            QTreeWidgetItem* item =
                window->TreeView->findItems(node, Qt::MatchExactly | Qt::MatchRecursive).first();
            window->TreeView->setCurrentItem(item);
            emit window->TreeView->itemClicked(item, 0);
        };
        show("Bank");
        QCOMPARE(window->txtTotal->text(), QString());
        // An overflow in one view must not spoil the next: the wallet's total appears although the
        // bank total before it was left empty.
        show("Wallet");
        QCOMPARE(window->txtTotal->text(), QString("-5.00"));
        show("Checking");
        QCOMPARE(window->txtTotal->text(), QString());
        // Lets the event loop run for a while, so a repeated message that is still queued would
        // arrive before the count.
        QTest::qWait(50);
        QCOMPARE(mUi.messages.size(), 1);
    }

    // An error inside a handler is reported and the window goes on showing the database.
    void failingHandlerIsReportedAndTheWindowGoesOn() {
        auto window = start();
        // The table is dropped only after a successful start, so the error arises in the click
        // handler and not in Load().
        window->Globals().Database->Execute("DROP TABLE Budget");
        window->Globals().View->SetView(ViewKind::NetWorth);
        auto* budget = window->TreeView->topLevelItem(0)->child(0);
        window->TreeView->setCurrentItem(budget);
        emit window->TreeView->itemClicked(budget, 0);
        QTRY_COMPARE(mUi.messages.size(), 1);
        QTest::qWait(50);
        QCOMPARE(mUi.messages.size(), 1); // told once, though the refresh meets the fault again
        QVERIFY2(mUi.messages[0].text.contains("Budget"), qPrintable(mUi.messages[0].text));
        QVERIFY(window->isVisible());
    }

    // Each menu command reaches what it opens; a dialog is closed again as a person would.
    void menuCommandsReachTheirDialogs_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("fileRequests");
        QTest::addColumn<QString>("opened");
        QTest::newRow("import asks for a file") << "mnuF_Import"
                                                << "" << 1 << "";
        QTest::newRow("export asks where to save") << "mnuF_Export"
                                                   << "" << 1 << "";
        QTest::newRow("options") << "mnuT_Options"
                                 << "Options" << 0 << "";
        QTest::newRow("about") << "mnuH_About"
                               << "About Orvane Tillwright" << 0 << "";
        // The row exists only where the help file was built, since the command would have nothing
        // to open otherwise.
        if (modHelp::HelpFileBuilt())
            QTest::newRow("help topics") << "mnuH_HelpTopics"
                                         << "" << 0 << "/Help/otw.chm";
        QTest::newRow("tutorial") << "mnuH_OnlineTutorial"
                                  << "" << 0 << "/tillwright/tutorial";
    }
    void menuCommandsReachTheirDialogs() {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        QFETCH(int, fileRequests);
        QFETCH(QString, opened);
        Connection(mFolder->databasePath())
            .execute("INSERT INTO Account (AccountID, Description, Type) VALUES ('1', 'Checking', "
                     "'Bank')");
        auto window = start();
        QString seen;
        // Must be queued before the trigger: a modal dialog runs its own event loop and trigger()
        // returns only once it is closed. The timer fires inside that loop, notes the title and
        // rejects the dialog. With no dialog open it does nothing and the title stays empty.
        QTimer::singleShot(0, [&seen] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen = modal->windowTitle();
                modal->reject();
            }
        });
        QAction* action = window->findChild<QAction*>(item);
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(seen, dialog);
        QCOMPARE(mUi.fileRequests.size(), fileRequests);
        if (!opened.isEmpty()) {
            QCOMPARE(mUi.opened.size(), 1);
            QVERIFY2(mUi.opened[0].endsWith(opened), qPrintable(mUi.opened[0]));
        }
        // Runs the events still waiting, including the timer above if no dialog used it, so late
        // messages are counted too.
        QTest::qWait(0);
        QVERIFY(mUi.messages.isEmpty());
    }

    // A change held in the grid is stored before the window goes or a command acts on it.
    void heldEditIsStoredFirst_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("closing") << "" << QStringList();
        QTest::newRow("move to next month") << "mnuE_MoveNext" << QStringList();
        QTest::newRow("update quotes")
            << "mnuT_UpdateQuotes"
            << QStringList{"No price was updated: there are no stock holdings."};
    }
    void heldEditIsStoredFirst() {
        QFETCH(QString, command);
        QFETCH(QStringList, said);
        Connection(mFolder->databasePath())
            .executeScript(
                "INSERT INTO Account (AccountID, Description, Type) VALUES ('1', 'Checking', "
                "'Bank');"
                "INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, "
                "Amount, Category, Year, Period) VALUES (1, 0, '1', '2006-03-02', 'Shop', "
                "-10000, '(none)', 2006, 3);");
        auto window = start();
        // The path leads through the first top-level node and its second child to the first
        // account below it. Inserting further accounts or reordering the tree would change what is
        // picked here.
        QTreeWidgetItem* account = window->TreeView->topLevelItem(0)->child(1)->child(0);
        window->TreeView->setCurrentItem(account);
        emit window->TreeView->itemClicked(account, 0);
        QCOMPARE(window->Globals().View->View(), ViewKind::Register);
        // Changes the description in the grid's current row without leaving the row, so the edit
        // is held there and not yet in the database.
        window->Grid->SetColumnValue(2, QStringLiteral("Grocer"));
        if (command.isEmpty()) {
            window->close();
        } else {
            // Keyboard focus goes only to a widget in the active window, so activation is awaited
            // first. The command is then given with the focus in the grid, as it would be while
            // someone is editing.
            QApplication::setActiveWindow(window.get());
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            window->Grid->InnerGrid()->setFocus();
            QAction* action = window->findChild<QAction*>(command);
            QTRY_VERIFY(action->isEnabled());
            action->trigger();
        }
        QTest::qWait(0);
        // A separate connection reads what was really stored, not what the window still holds in
        // memory.
        Connection db(mFolder->databasePath());
        Statement description(db, "SELECT Description FROM Trans WHERE Sequence = 1");
        QVERIFY(description.step());
        QCOMPARE(description.value(0, FieldType::Text), Variant(u"Grocer"));
        QStringList shown;
        for (const ScriptedUi::Message& message : std::as_const(mUi.messages))
            shown << message.text;
        QCOMPARE(shown, said);
    }

    // The window object is still alive after the exit, so the two empty globals show that closing
    // itself releases the view and the database, without waiting for the destructor.
    void exitClosesTheWindow() {
        auto window = start();
        window->mnuF_Exit->trigger();
        QVERIFY(!window->isVisible());
        QVERIFY(!window->Globals().View);
        QVERIFY(!window->Globals().Database);
    }
};

OTW_TEST(WindowTest)
#include "WindowTest.moc"
