/*
 * Drives the scheduled-transaction dialogs through their real widgets and then checks what reached
 * the database, the register rows and the undo menu. A dialog holds its caller until it closes, so
 * the code that works on it is queued with OnDialog before the call that opens it, and nested
 * dialogs are queued the same way from inside. Flags set in the queued code prove afterwards that
 * it ran to the point that matters. Each test builds its own WindowFixture, whose ui object
 * records messages and supplies prepared answers, so no state passes between tests.
 */
#include "ScheduleQueries.h"
#include "TestMain.h"
#include "ViewColumns.h"
#include "WindowFixture.h"
#include "frmDueSchedules.h"
#include "frmSchedule.h"
#include "frmSchedules.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Joins the cells of a row with bars, so that one comparison covers the whole list. An empty cell
// leaves nothing between its bars: a row ending in "Utilities|" has an empty last column.
QStringList listed(const QTreeWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << list->topLevelItem(row)->text(column);
        texts << cells.join(u'|');
    }
    return texts;
}

// Gives one character per row, so "x--" means that only the first of three rows is ticked. A
// partly checked box counts as '-'.
QString ticks(const QTreeWidget* list) {
    QString marks;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        marks += list->topLevelItem(row)->checkState(0) == Qt::Checked ? u'x' : u'-';
    return marks;
}

// Formats with the default locale, as the dialogs are expected to do, so the expected texts hold
// whatever locale the tests run in.
QString shortDate(const char* iso) {
    return QLocale().toString(QDate::fromString(QLatin1String(iso), Qt::ISODate),
                              QLocale::ShortFormat);
}

} // namespace

// The scheduled transactions' dialogs and commands in the real window.
class SchedulesTest : public QObject {
    Q_OBJECT

    static clsDatabase& db(WindowFixture& f) { return *f.window->Globals().Database; }

    // Checking's monthly power bill, from the fifteenth of November 2006.
    static qint64 addPowerBill(WindowFixture& f) {
        // The period and the end are left at their defaults, which the list test shows as "1
        // month" and "never".
        Schedule schedule;
        schedule.accountID = QStringLiteral("B1");
        schedule.description = QStringLiteral("Power Co");
        schedule.amount = Currency::fromWhole(-80);
        schedule.category = QStringLiteral("Utilities");
        schedule.anchor = QDate(2006, 11, 15);
        const qint64 id = ScheduleQueries::Save(db(f), schedule);
        // Closing the step here keeps the bill apart from what the test does next; the "later"
        // case relies on finding "Setup" still as the last step.
        db(f).History().CloseStep(QStringLiteral("Setup"));
        return id;
    }

private slots:
    void editDialogRefuses_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("endBeforeNext");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // A single space must count as no description. The amount is valid, so the description is
        // the only thing to refuse.
        QTest::newRow("no description") << " "
                                        << "-12.50" << false << "Please enter a description."
                                        << "txtDescription";
        QTest::newRow("no amount") << "Gym"
                                   << "" << false << "Please enter an amount."
                                   << "txtAmount";
        QTest::newRow("an amount that is no number")
            << "Gym"
            << "12x" << false
            << "The amount is not a number this program can store, such as -45.20."
            << "txtAmount";
        // The end is set to 31 January 2007, one day before the template's next date of 1
        // February.
        QTest::newRow("an end before the next date")
            << "Gym"
            << "-12.50" << true
            << "The end date is before the next date, so the transaction would never be "
               "entered."
            << "dtpEnd";
    }
    // A refused template is told once, with the focus on what to correct, and the dialog
    // stays open.
    void editDialogRefuses() {
        QFETCH(QString, description);
        QFETCH(QString, amount);
        QFETCH(bool, endBeforeNext);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        WindowFixture f;
        frmSchedule dialog(db(f), f.ui, f.window.get());
        Schedule schedule;
        schedule.anchor = QDate(2007, 2, 1);
        // A failed check inside the queued code returns only from that lambda, so this flag, set
        // as its last statement, tells whether all of its checks were reached.
        bool stayedOpen = false;
        OnDialog<frmSchedule>([&](frmSchedule& d) {
            d.txtDescription->setText(description);
            d.txtAmount->setText(amount);
            if (endBeforeNext) {
                d.optEndDate->setChecked(true);
                d.dtpEnd->setDate(QDate(2007, 1, 31));
            }
            // The click is expected to leave exactly one message in f.ui.messages and the dialog
            // still visible.
            d.btnOK->click();
            QCOMPARE(f.ui.messages.size(), 1);
            QCOMPARE(f.ui.messages.at(0).text, message);
            QCOMPARE(f.ui.messages.at(0).icon, UiServices::Icon::Critical);
            QVERIFY(d.isVisible());
            // The dialog's own focusWidget() is asked because it remembers the focus within this
            // window even when the window is not the active one. The climb through the parents
            // also accepts focus on a child inside the named field; it ends at null when the focus
            // is somewhere else.
            QWidget* focused = d.focusWidget();
            while (focused && focused->objectName() != focus)
                focused = focused->parentWidget();
            QVERIFY2(focused, qPrintable(focus));
            stayedOpen = true;
        });
        QVERIFY(!dialog.Edit(schedule));
        QVERIFY(stayedOpen);
        // A text was typed into the dialog, so an empty description here shows that a refused edit
        // does not reach the caller's schedule.
        QCOMPARE(schedule.description, QString());
    }

    // The register's row menu makes a monthly template of the row, a month on, and keeps
    // the row's day: the row is its first occurrence.
    void scheduleThisFromARegisterRow() {
        WindowFixture f;
        f.click(QStringLiteral("Checking"));
        const qint32 position = f.positionOf(Register::Description, QStringLiteral("Power"));
        f.focusCell(position, 2);
        bool edited = false;
        bool offered = false;
        // The menu runs its own event loop inside sendEvent below, so this must be queued first;
        // it fires once the menu is up.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            auto* item = menu->findChild<QAction*>(QStringLiteral("mnuG_Schedule"));
            QVERIFY(item && item->isEnabled());
            QCOMPARE(item->text(), QStringLiteral("&Schedule This..."));
            offered = true;
            // Queued before the key press that opens the dialog, since that press does not return
            // until the dialog is closed.
            OnDialog<frmSchedule>([&](frmSchedule& d) {
                QCOMPARE(d.cmbAccount->currentText(), QStringLiteral("Checking"));
                QCOMPARE(d.txtDescription->text(), QStringLiteral("Power"));
                // Parsed before comparing, so the check does not depend on how many decimals the
                // field shows.
                QCOMPARE(Currency::parse(d.txtAmount->text()), Currency::fromWhole(-80));
                QCOMPARE(d.cmbCategory->currentText(), QStringLiteral("Utilities"));
                QCOMPARE(d.spnEvery->value(), 1);
                QCOMPARE(d.cmbUnit->currentText(), QStringLiteral("months"));
                QCOMPARE(d.dtpNext->date(), QDate(2007, 2, 10));
                QVERIFY(d.optNoEnd->isChecked());
                d.optCount->setChecked(true);
                // Three occurrences are still to come; the register row itself is not one of them,
                // as the check on remaining below confirms.
                d.spnCount->setValue(3);
                edited = true;
                d.btnOK->click();
            });
            // Return on the active item both triggers it and closes the menu. Triggering the
            // action directly would leave the menu open and its loop running.
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QWidget* viewport = f.table()->viewport();
        const QPoint at = f.table()->visualRect(f.indexOf(position, 2)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        QVERIFY(offered);
        QVERIFY(edited);
        const QList<ScheduleQueries::Listed> all = ScheduleQueries::All(db(f));
        QCOMPARE(all.size(), 1);
        const Schedule& made = all.at(0).schedule;
        // The anchor stays on the row's own date, 10 January, while the next date is already 10
        // February, so the row is not entered a second time.
        QCOMPARE(made.anchor, QDate(2007, 1, 10));
        QCOMPARE(made.NextDate(), QDate(2007, 2, 10));
        QCOMPARE(made.remaining, std::optional<qint64>(3));
        QCOMPARE(f.window->mnuE_Undo->text(), QStringLiteral("&Undo Schedule This"));
    }

    // Each button acts on the earliest occurrence only, 15 November. Enter books it and moves the
    // template to 15 December, skip moves it without booking a row, and later changes neither the
    // template nor the history.
    void dueOffer_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("rows");     // booked in Checking
        QTest::addColumn<QString>("next"); // the template's next date after
        QTest::addColumn<QString>("step"); // the last step after
        QTest::newRow("enter") << "btnEnter" << 1 << "2006-12-15"
                               << "Enter Scheduled Transactions";
        QTest::newRow("skip") << "btnSkip" << 0 << "2006-12-15"
                              << "Skip Scheduled Transactions";
        QTest::newRow("later") << "btnLater" << 0 << "2006-11-15"
                               << "Setup";
    }
    // Each missed month is offered; ticks are kept in turn, so only the earliest ones of a
    // template are entered or skipped.
    void dueOffer() {
        QFETCH(QString, button);
        QFETCH(int, rows);
        QFETCH(QString, next);
        QFETCH(QString, step);
        WindowFixture f;
        const qint64 id = addPowerBill(f);
        // The register already holds rows, so the test compares against this count instead of an
        // absolute number.
        const qint64 before = f.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans")).toInt64();
        bool shown = false;
        OnDialog<frmDueSchedules>([&](frmDueSchedules& d) {
            // The bill starts in November and nothing has been entered yet, so November, December
            // and January are all offered, oldest first.
            QCOMPARE(
                listed(d.lstDue),
                QStringList({shortDate("2006-11-15") + "|Checking|Power Co|-80.00|Utilities|",
                             shortDate("2006-12-15") + "|Checking|Power Co|-80.00|Utilities|",
                             shortDate("2007-01-15") + "|Checking|Power Co|-80.00|Utilities|"}));
            QCOMPARE(ticks(d.lstDue), QStringLiteral("xxx"));
            // Unticking December must also clear January, because a later occurrence cannot be
            // settled while an earlier one of the same template is left open.
            d.lstDue->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
            QCOMPARE(ticks(d.lstDue), QStringLiteral("x--"));
            // The rule works the other way too: ticking January brings December back with it.
            d.lstDue->topLevelItem(2)->setCheckState(0, Qt::Checked);
            QCOMPARE(ticks(d.lstDue), QStringLiteral("xxx"));
            // Clearing December takes January along, and clearing November then leaves nothing
            // ticked, which must disable the Enter button.
            d.lstDue->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
            d.lstDue->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
            QVERIFY(!d.btnEnter->isEnabled());
            // Only November is ticked when the button is clicked, which is why the data expects at
            // most one booked row and 15 December as the next date.
            d.lstDue->topLevelItem(0)->setCheckState(0, Qt::Checked);
            QVERIFY(d.btnEnter->isEnabled());
            shown = true;
            d.findChild<QPushButton*>(button)->click();
        });
        f.window->OfferDueSchedules();
        QVERIFY(shown);
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans")).toInt64(), before + rows);
        QCOMPARE(ScheduleQueries::Find(db(f), id)->NextDate().toString(Qt::ISODate), next);
        QCOMPARE(db(f).History().UndoName(), step);
        // The booked row carries the date on which it was due, and its year and period are 2006
        // and 11 to match, although it is entered later.
        if (rows > 0)
            QCOMPARE(f.scalar(QStringLiteral("SELECT PostDate || '|' || Year || '|' || Period "
                                             "FROM Trans WHERE Description = 'Power Co'"))
                         .toText(),
                     QStringLiteral("2006-11-15|2006|11"));
    }

    // Nothing due: the start shows nothing, and Enter Due Now says so.
    void nothingDue() {
        WindowFixture f;
        // No OnDialog is queued here because no dialog may appear.
        f.window->OfferDueSchedules();
        QVERIFY(f.ui.messages.isEmpty());
        OnDialog<frmSchedules>([&](frmSchedules& d) {
            // With an empty list there is no template to edit.
            QVERIFY(!d.btnEdit->isEnabled());
            d.btnEnterDue->click();
            QTRY_COMPARE(f.ui.messages.size(), 1);
            QCOMPARE(f.ui.messages.at(0).text,
                     QStringLiteral("No scheduled transactions are due."));
            d.btnClose->click();
        });
        f.window->mnuT_Schedules->trigger();
        // Neither the offer nor Enter Due Now may leave an undo step when nothing was entered.
        QVERIFY(!f.window->mnuE_Undo->isEnabled());
    }

    // New, Edit and Delete in the list are a step each, named after what they did.
    void listCommandsAreStepsEach() {
        WindowFixture f;
        addPowerBill(f);
        QStringList undoNames;
        // Reads the menu while the list is still open, right after each command, since the next
        // command replaces the text. The names are compared together at the end.
        auto undoName = [&f, &undoNames] { undoNames << f.window->mnuE_Undo->text(); };
        OnDialog<frmSchedules>([&](frmSchedules& d) {
            QCOMPARE(listed(d.lstSchedules),
                     QStringList({"Checking|Power Co|-80.00|Utilities||1 month|" +
                                  shortDate("2006-11-15") + "|never"}));
            // The edit dialog opens on top of the list, so its handler is queued from inside the
            // list's handler, just before the click on New.
            OnDialog<frmSchedule>([](frmSchedule& e) {
                e.cmbAccount->setCurrentIndex(e.cmbAccount->findText(QStringLiteral("Wallet")));
                e.txtDescription->setText(QStringLiteral("Pocket money"));
                e.txtAmount->setText(QStringLiteral("-20"));
                e.spnEvery->setValue(2);
                e.cmbUnit->setCurrentIndex(e.cmbUnit->findText(QStringLiteral("weeks")));
                e.dtpNext->setDate(QDate(2007, 2, 2));
                e.optEndDate->setChecked(true);
                e.dtpEnd->setDate(QDate(2007, 6, 30));
                e.btnOK->click();
            });
            d.btnNew->click();
            undoName();
            // The two empty cells after the amount show that a category left blank stays blank.
            QCOMPARE(listed(d.lstSchedules).at(1), "Wallet|Pocket money|-20.00|||2 weeks|" +
                                                       shortDate("2007-02-02") + "|after " +
                                                       shortDate("2007-06-30"));
            // The new template becomes the current row, and the Edit click below depends on that
            // to open the right one.
            QCOMPARE(d.lstSchedules->currentItem()->text(1), QStringLiteral("Pocket money"));

            OnDialog<frmSchedule>([](frmSchedule& e) {
                QCOMPARE(e.txtDescription->text(), QStringLiteral("Pocket money"));
                e.optCount->setChecked(true);
                // A count of zero leaves no occurrence to come, so the template stays listed but
                // shows "(ended)" in place of a next date.
                e.spnCount->setValue(0);
                e.btnOK->click();
            });
            d.btnEdit->click();
            undoName();
            QCOMPARE(d.lstSchedules->currentItem()->text(6), QStringLiteral("(ended)"));

            // Deleting asks for confirmation, so the answer has to be waiting before the click.
            f.ui.answers << UiServices::Answer::Yes;
            d.btnDelete->click();
            undoName();
            QCOMPARE(d.lstSchedules->topLevelItemCount(), 1);
            d.btnClose->click();
        });
        f.window->mnuT_Schedules->trigger();
        QCOMPARE(undoNames,
                 QStringList({"&Undo New Scheduled Transaction", "&Undo Edit Scheduled Transaction",
                              "&Undo Delete Scheduled Transaction"}));
        // One undo brings back only the deleted template, giving two with the power bill. Had the
        // three commands shared one step, undoing it would have left just the bill.
        f.window->mnuE_Undo->trigger();
        QCOMPARE(ScheduleQueries::All(db(f)).size(), 2);
    }
};

OTW_TEST(SchedulesTest)
#include "SchedulesTest.moc"
