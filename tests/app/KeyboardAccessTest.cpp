#include "ScheduleQueries.h"
#include "TestMain.h"
#include "ViewColumns.h"
#include "WindowFixture.h"
#include "frmSchedules.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

namespace {

// Opens a window or dialog from the main window; the check runs once it shows.
using Opener = std::function<void(WindowFixture&)>;

// Acts on the top-level window of that name once it shows and is active, then closes it
// if it is a dialog still open; polls, so that a dialog may open another one meanwhile.
class WhenShown {
public:
    WhenShown(const QString& name, std::function<void(QWidget&)> act)
        : mName(name), mAct(std::move(act)) {
        QObject::connect(&mTimer, &QTimer::timeout, [this] { poll(); });
        mTimer.start(20);
    }
    bool done() const { return mDone; }

private:
    void poll() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() != mName || !widget->isVisible() || !widget->isActiveWindow())
                continue;
            mTimer.stop();
            mDone = true;
            mAct(*widget);
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
            return;
        }
    }

    QString mName;
    std::function<void(QWidget&)> mAct;
    QTimer mTimer;
    bool mDone = false;
};

// The controls a person can reach by keyboard: what takes the focus by Tab, shown and
// enabled, leaving out the parts of a control (a spin box's text, a list's viewport).
QList<QWidget*> controls(QWidget& window) {
    QList<QWidget*> found;
    auto focusable = [&window](const QWidget* widget) {
        return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) &&
               widget->isEnabled();
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!focusable(widget) || widget->window() != &window)
            continue;
        bool part = false;
        for (QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
            part = part || focusable(up);
        if (!part)
            found << widget;
    }
    return found;
}

// The control that holds the keyboard focus.
QWidget* focusedControl(const QList<QWidget*>& all) {
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (all.contains(widget))
            return widget;
    return QApplication::focusWidget();
}

// The controls in the order Tab reaches them from the one with the focus, until the focus
// is back there; empty when it never comes back. A view whose Tab moves between its cells
// is left with Ctrl+Tab; a control whose Tab first moves between its own parts (the day,
// month and year of a date) counts once. The keys go to the window, as a person's do.
QList<QWidget*> tabOrder(QWidget& window, const QList<QWidget*>& all) {
    QWidget* start = focusedControl(all);
    QList<QWidget*> order{start};
    for (int step = 0; step <= all.size() * 4; ++step) {
        const auto* items = qobject_cast<QAbstractItemView*>(focusedControl(all));
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab,
                        items && items->tabKeyNavigation() ? Qt::ControlModifier : Qt::NoModifier);
        QWidget* now = focusedControl(all);
        if (now == nullptr)
            return {};
        if (now == start)
            return order;
        if (now != order.last())
            order << now;
    }
    return {};
}

QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Checking's monthly power bill from November 2006: due three times on 15 January 2007.
void addDueSchedule(WindowFixture& f) {
    Schedule schedule;
    schedule.accountID = QStringLiteral("B1");
    schedule.description = QStringLiteral("Power Co");
    schedule.amount = Currency::fromWhole(-80);
    schedule.category = QStringLiteral("Utilities");
    schedule.anchor = QDate(2006, 11, 15);
    ScheduleQueries::Save(*f.window->Globals().Database, schedule);
}

// The dialogs of the main window, each with how it is opened.
void addDialogRows() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Opener>("open");
    QTest::newRow("find") << "frmFind"
                          << Opener([](WindowFixture& f) { f.window->mnuE_Find->trigger(); });
    QTest::newRow("reconcile") << "frmReconcile" << Opener([](WindowFixture& f) {
        f.click(QStringLiteral("Checking"));
        f.window->mnuT_Reconcile->trigger();
    });
    QTest::newRow("split") << "frmSplit" << Opener([](WindowFixture& f) {
        f.click(QStringLiteral("Checking"));
        f.focusCell(f.positionOf(Register::Description, QStringLiteral("Grocer")), 2);
        f.window->mnuE_Split->trigger();
    });
    QTest::newRow("scheduled transactions") << "frmSchedules" << Opener([](WindowFixture& f) {
        addDueSchedule(f);
        f.window->mnuT_Schedules->trigger();
    });
    QTest::newRow("scheduled transaction") << "frmSchedule" << Opener([](WindowFixture& f) {
        const WhenShown list(QStringLiteral("frmSchedules"), [](QWidget& dialog) {
            static_cast<frmSchedules&>(dialog).btnNew->click();
        });
        f.window->mnuT_Schedules->trigger();
        QVERIFY(list.done());
    });
    QTest::newRow("scheduled transactions due")
        << "frmDueSchedules" << Opener([](WindowFixture& f) {
               addDueSchedule(f);
               f.window->OfferDueSchedules();
           });
    QTest::newRow("restore backup")
        << "frmRestoreBackup"
        << Opener([](WindowFixture& f) { f.window->mnuF_RestoreBackup->trigger(); });
}

// The main window itself.
void addMainRow() {
    QTest::newRow("main window") << "frmController" << Opener();
}

// The windows of the Tools and Help menus.
void addToolRows() {
    QTest::newRow("options") << "frmOptions"
                             << Opener([](WindowFixture& f) { f.window->mnuT_Options->trigger(); });
    QTest::newRow("reports") << "frmReports"
                             << Opener([](WindowFixture& f) { f.window->mnuT_Reports->trigger(); });
    QTest::newRow("about") << "frmAbout"
                           << Opener([](WindowFixture& f) { f.window->mnuH_About->trigger(); });
}

} // namespace

Q_DECLARE_METATYPE(Opener)

// Every command and control can be reached without a mouse, and assistive technology
// can name and describe every control.
class KeyboardAccessTest : public QObject {
    Q_OBJECT

    // Runs check on the window of the row as it shows; false when it never showed.
    static bool inWindow(const std::function<void(QWidget&)>& check) {
        QFETCH(QString, window);
        QFETCH(Opener, open);
        WindowFixture f;
        if (!open) {
            check(*f.window);
            return true;
        }
        const WhenShown shown(window, check);
        open(f);
        // A dialog has been dealt with once open returns; a window shows a little later.
        return QTest::qWaitFor([&shown] { return shown.done(); }, 5000);
    }

private slots:
    void menusHaveAccessKeys() {
        WindowFixture f;
        QList<QKeySequence> menuKeys;
        for (QAction* menuItem : f.window->menuBar()->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(menuItem->text());
            QVERIFY2(!key.isEmpty(), qPrintable(menuItem->text()));
            QVERIFY2(!menuKeys.contains(key), qPrintable(menuItem->text()));
            menuKeys << key;
            QList<QKeySequence> itemKeys;
            for (QAction* item : menuItem->menu()->actions()) {
                if (item->isSeparator() || !item->isVisible())
                    continue;
                const QKeySequence itemKey = QKeySequence::mnemonic(item->text());
                QVERIFY2(!itemKey.isEmpty() || !item->shortcut().isEmpty(),
                         qPrintable(item->text()));
                if (itemKey.isEmpty())
                    continue;
                QVERIFY2(!itemKeys.contains(itemKey), qPrintable(item->text()));
                itemKeys << itemKey;
            }
        }
        QVERIFY(menuKeys.size() >= 5);
    }

    void tabReachesEveryControlInTurn_data() {
        addDialogRows();
        addMainRow();
        addToolRows();
    }
    void tabReachesEveryControlInTurn() {
        QVERIFY(inWindow([](QWidget& window) {
            const QList<QWidget*> all = controls(window);
            QVERIFY(!all.isEmpty());
            if (!all.contains(focusedControl(all)))
                all.first()->setFocus(Qt::TabFocusReason);
            const QList<QWidget*> order = tabOrder(window, all);
            QVERIFY2(!order.isEmpty(), "Tab never comes back to where it started");
            for (QWidget* control : all) {
                // Tab reaches one button of a group of options; the arrows choose among them.
                const auto* option = qobject_cast<QRadioButton*>(control);
                const bool groupReached =
                    option && option->autoExclusive() &&
                    std::any_of(order.cbegin(), order.cend(), [option](const QWidget* reached) {
                        return qobject_cast<const QRadioButton*>(reached) &&
                               reached->parentWidget() == option->parentWidget();
                    });
                QVERIFY2(order.contains(control) || groupReached, qPrintable(nameOf(control)));
            }
            QCOMPARE(QSet<QWidget*>(order.cbegin(), order.cend()).size(), order.size());
        }));
    }

    void everyControlHasANameAndADescription_data() {
        addDialogRows();
        addMainRow();
        addToolRows();
    }
    void everyControlHasANameAndADescription() {
        QVERIFY(inWindow([](QWidget& window) {
            const QList<QWidget*> all = controls(window);
            QVERIFY(!all.isEmpty());
            for (QWidget* control : all) {
                const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control);
                QVERIFY2(heard != nullptr, qPrintable(nameOf(control)));
                QVERIFY2(!heard->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(nameOf(control)));
                QVERIFY2(!heard->text(QAccessible::Description).trimmed().isEmpty(),
                         qPrintable(nameOf(control)));
            }
        }));
    }
};

OTW_TEST(KeyboardAccessTest)
#include "KeyboardAccessTest.moc"
