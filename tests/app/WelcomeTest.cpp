/*
 * Drives a real main window on an empty database and checks when the welcome panel shows, what its
 * buttons start, and how the sample household is loaded, undone and removed. Each test passes an
 * empty SQL text to WindowFixture, since the default would fill in a household and hide the panel.
 * Buttons and menu actions are triggered as a person would, then the result is read from the
 * database, the grid, the tree and the messages collected in f.ui. The panel's visibility follows
 * the number of saved accounts, so most steps change that number and then look at the panel.
 */
#include "SampleHousehold.h"
#include "TestMain.h"
#include "ViewColumns.h"
#include "WelcomePanel.h"
#include "WindowFixture.h"
#include "modHelp.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

// The welcome panel over the empty net worth grid, its four ways to begin, and the sample
// household's way back out through the Tools menu.
class WelcomeTest : public QObject {
    Q_OBJECT

    static WelcomePanel* panel(const WindowFixture& f) { return f.window->welcomePanel; }

    // Counts in the database and not in the grid, so a row that is still being typed is not
    // included.
    static qint64 accounts(const WindowFixture& f) {
        return f.scalar(QStringLiteral("SELECT COUNT(*) FROM Account")).toInt64();
    }

private slots:
    void shownWhileTheHouseholdHasNoAccount() {
        WindowFixture f{QString()};
        QVERIFY(f.loaded);
        // Polled with a timeout, so the panel may appear some events after the window has loaded.
        QTRY_VERIFY(panel(f)->isVisible());
        // It lies over the grid's rows and leaves the header and the new-record row free.
        const QRect grid(f.grid()->mapTo(f.window.get(), QPoint(0, 0)), f.grid()->size());
        // Both rectangles are mapped to the window's coordinates; the two widgets' own coordinates
        // could not be compared.
        const QRect over(panel(f)->mapTo(f.window.get(), QPoint(0, 0)), panel(f)->size());
        QVERIFY2(grid.contains(over), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(over.x())
                                                     .arg(over.y())
                                                     .arg(over.width())
                                                     .arg(over.height())));
        QVERIFY(over.top() >
                f.table()
                    ->mapTo(f.window.get(), f.table()->visualRect(f.indexOf(1, 1)).bottomLeft())
                    .y());
        // The accessible name and description are what a screen reader gets to announce for a
        // button.
        for (QPushButton* button : panel(f)->findChildren<QPushButton*>()) {
            QVERIFY(!button->accessibleName().isEmpty());
            QVERIFY(!button->accessibleDescription().isEmpty());
        }

        // Another view has a grid of its own: the panel is the net worth's.
        f.click(QStringLiteral("Budget"));
        QTRY_VERIFY(!panel(f)->isVisible());
        f.click(QStringLiteral("Net Worth"));
        QTRY_VERIFY(panel(f)->isVisible());
    }

    // Follows the account count from 0 to 1 and back, twice: saving a row, deleting it, and
    // undoing the delete.
    void goesWithTheFirstAccountAndComesBackWithoutOne() {
        WindowFixture f{QString()};
        QTRY_VERIFY(panel(f)->isVisible());
        QTest::mouseClick(panel(f)->cmdCreateAccount, Qt::LeftButton);
        // The cursor waits in the new-record row, ready to type.
        QVERIFY(f.grid()->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(f.grid()->Current().Position, 1);
        QVERIFY(f.grid()->Editing());
        // The new row is open but not saved, so the household still has no account and the panel
        // has to stay.
        QVERIFY(panel(f)->isVisible());
        WindowFixture::type(QStringLiteral("Checking"));
        f.grid()->SetColumnValue(NetWorth::Type, QStringLiteral("Bank"));
        f.grid()->SetColumnValue(NetWorth::AccountID, QStringLiteral("B1"));
        // Update writes the row; only from here on does the count of accounts change.
        QVERIFY(f.grid()->Update());
        QCOMPARE(accounts(f), 1);
        QTRY_VERIFY(!panel(f)->isVisible());

        f.focusCell(f.positionOf(NetWorth::Description, QStringLiteral("Checking")), 1);
        // The answer is queued before the command runs, because the delete asks its question
        // within trigger().
        f.ui.answers << UiServices::Answer::Yes;
        f.window->mnuE_Delete->trigger();
        QCOMPARE(accounts(f), 0);
        QTRY_VERIFY(panel(f)->isVisible());
        // Undo brings the account back, and the panel goes again.
        f.window->mnuE_Undo->trigger();
        QCOMPARE(accounts(f), 1);
        QTRY_VERIFY(!panel(f)->isVisible());
    }

    void importAndHelpAreTheMenusOwn() {
        WindowFixture f{QString()};
        QTRY_VERIFY(panel(f)->isVisible());
        QTest::mouseClick(panel(f)->cmdImport, Qt::LeftButton);
        QCOMPARE(f.ui.fileRequests.size(), 1); // File > Import's chooser, cancelled
        QTest::mouseClick(panel(f)->cmdHelp, Qt::LeftButton);
        // Whether the help file exists depends on the build: with it one address is opened,
        // without it one message is shown instead.
        if (modHelp::HelpFileBuilt()) {
            QCOMPARE(f.ui.opened.size(), 1);
            QVERIFY(f.ui.opened.first().endsWith(QStringLiteral("/Help/otw.chm")));
        } else {
            QCOMPARE(f.ui.messages.size(), 1);
        }
        // Neither the cancelled import nor the help adds an account, so the panel is still there.
        QVERIFY(panel(f)->isVisible());
    }

    // Walks one window through load, undo, redo, a refused removal and an agreed one. The order
    // matters, as the account counts and the message count build on the steps before.
    void sampleLoadedIsOneStepAndRemovedOnlyWhenAgreed() {
        WindowFixture f{QString()};
        QTRY_VERIFY(panel(f)->isVisible());
        QVERIFY(!f.window->mnuT_RemoveSample->isEnabled());
        // The contents of the five tables the user edits, kept to compare with the state after
        // Undo.
        const QString empty = f.dump();
        QTest::mouseClick(panel(f)->cmdLoadSample, Qt::LeftButton);
        QCOMPARE(accounts(f), 6);
        QVERIFY(f.node(QStringLiteral("Household Checking")));
        QCOMPARE(f.view().View(), ViewKind::NetWorth);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Net Worth - Orvane Tillwright"));
        QTRY_VERIFY(!panel(f)->isVisible());
        QTRY_VERIFY(f.window->mnuT_RemoveSample->isEnabled());
        QCOMPARE(f.window->mnuE_Undo->text(), QStringLiteral("&Undo Load Sample Household"));
        // The sample's months are the window's month and the one before it.
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans WHERE NOT (Year = 2007 AND "
                                         "Period = 1) AND NOT (Year = 2006 AND Period = 12)"))
                     .toInt64(),
                 0);

        f.window->mnuE_Undo->trigger();
        // A single Undo must take back everything the load wrote to those tables, not just the
        // last of its rows.
        QCOMPARE(f.dump(), empty);
        QTRY_VERIFY(panel(f)->isVisible());
        QTRY_VERIFY(!f.window->mnuT_RemoveSample->isEnabled());
        f.window->mnuE_Redo->trigger();
        QTRY_VERIFY(f.window->mnuT_RemoveSample->isEnabled());

        // An account of the person's own stays when the sample goes.
        f.window->mnuE_New->trigger();
        // Typed into whatever has the focus, so New must already have put the cursor in the new
        // row's description.
        WindowFixture::type(QStringLiteral("Mine"));
        f.grid()->SetColumnValue(NetWorth::Type, QStringLiteral("Cash"));
        f.grid()->SetColumnValue(NetWorth::AccountID, QStringLiteral("M1"));
        QVERIFY(f.grid()->Update());

        f.ui.answers << UiServices::Answer::No;
        f.window->mnuT_RemoveSample->trigger();
        // Messages add up over the whole test, so a count of one also shows that loading, undoing,
        // redoing and saving said nothing.
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.messages.last().icon, UiServices::Icon::Question);
        // Six accounts of the sample and the one just added: the refusal removed none.
        QCOMPARE(accounts(f), 7);

        f.ui.answers << UiServices::Answer::Yes;
        f.window->mnuT_RemoveSample->trigger();
        // 7 - 6 = 1, the person's own account.
        QCOMPARE(accounts(f), 1);
        QCOMPARE(f.treeOutline(), QStringList({"Net Worth", "  Budget", "  Cash", "    Mine"}));
        QCOMPARE(f.window->PanelText(), QStringLiteral("Removed the sample household."));
        QCOMPARE(f.window->mnuE_Undo->text(), QStringLiteral("&Undo Remove Sample Household"));
        QTRY_VERIFY(!f.window->mnuT_RemoveSample->isEnabled());
        // The remaining account keeps the panel hidden, although the sample is gone.
        QVERIFY(!panel(f)->isVisible());
    }
};

OTW_TEST(WelcomeTest)
#include "WelcomeTest.moc"
