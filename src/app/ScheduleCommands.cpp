// The main window's scheduled transactions: their list, the offer of those that are due,
// and a template made from a register row.
#include "OVGrid.h"
#include "ScheduleQueries.h"
#include "UiServices.h"
#include "ViewColumns.h"
#include "frmController.h"
#include "frmDueSchedules.h"
#include "frmSchedule.h"
#include "frmSchedules.h"

#include <QMenu>
#include <QTableView>

void frmController::mnuT_Schedules_Click() {
    // A false from StoreHeldRow ends the command before the dialog opens, so nothing is built on a
    // row that could not be stored.
    if (!StoreHeldRow())
        return;
    // The dialog changes schedules itself and reports back through two callbacks: one closes a
    // step under the name it passes, the other runs the offer as an asked one, so an empty result
    // is told.
    frmSchedules dialog(
        *mGlobals.Database, mUi, mToday(), [this](const QString& name) { closeStep(name); },
        [this] { guarded([this] { offerDue(true); }); }, this);
    dialog.ShowDialog();
}

void frmController::OfferDueSchedules() {
    guarded([this] {
        if (mGlobals.Database && StoreHeldRow())
            offerDue(false);
    });
}

// The flag matters only when nothing is due: a person who asked gets a message, the unasked offer
// stays silent. The database must be open, as it is used here without a check.
void frmController::offerDue(bool asked) {
    const QList<ScheduleQueries::Occurrence> due =
        ScheduleQueries::Due(*mGlobals.Database, mToday());
    if (due.isEmpty()) {
        if (asked)
            mUi.MessageBox(tr("No scheduled transactions are due."), UiServices::Icon::Information);
        return;
    }
    frmDueSchedules dialog(due, this);
    QList<ScheduleQueries::Occurrence> ticked;
    const frmDueSchedules::Choice choice = dialog.ShowDialog(ticked);
    // Putting it off and ticking nothing end alike: no query runs, no step is closed and the view
    // is not refreshed.
    if (choice == frmDueSchedules::Choice::Later || ticked.isEmpty())
        return;
    if (choice == frmDueSchedules::Choice::Enter) {
        ScheduleQueries::Enter(*mGlobals.Database, ticked);
        closeStep(tr("Enter Scheduled Transactions"));
    } else {
        ScheduleQueries::Skip(*mGlobals.Database, ticked);
        closeStep(tr("Skip Scheduled Transactions"));
    }
    RefreshView();
}

void frmController::gridMenu(const QPoint& at) {
    // The command reads its values by the Register view's column numbers, so the menu is kept from
    // other views.
    if (!mGlobals.View || mGlobals.View->View() != ViewKind::Register)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuGrid"));
    QAction* schedule = menu.addAction(tr("&Schedule This..."));
    schedule->setObjectName(QStringLiteral("mnuG_Schedule"));
    // A stored transaction, not the new-record row.
    schedule->setEnabled(Grid->Current().Position > 1 &&
                         !Grid->ColumnValue(Register::Sequence).isEmpty());
    // closeStep stands outside the guarded call, so it also runs when the handler returns early or
    // its dialog is given up.
    connect(schedule, &QAction::triggered, this, [this] {
        endImportSummary();
        guarded([this] { mnuG_Schedule_Click(); });
        closeStep(tr("Schedule This"));
    });
    menu.exec(Grid->InnerGrid()->viewport()->mapToGlobal(at));
}

void frmController::mnuG_Schedule_Click() {
    if (!StoreHeldRow())
        return;
    Schedule schedule;
    schedule.accountID = Grid->ColumnValue(Register::AccountID).toText();
    schedule.description = Grid->ColumnValue(Register::Description).toText();
    schedule.amount = Grid->ColumnValue(Register::Amount).toCurrency();
    schedule.category = Grid->ColumnValue(Register::Category).toText();
    schedule.checkID = Grid->ColumnValue(Register::CheckID).toText();
    // Counted from the row's own date, a month on: the row is the first occurrence, and a
    // row of the 31st keeps its day after a shorter month.
    const Variant date = Grid->ColumnValue(Register::PostDate);
    // A row dated 31 January gives that date as anchor with one occurrence done. A row without a
    // date starts today with none done, so today's own occurrence is still to come.
    schedule.anchor = date.isEmpty() ? mToday() : date.toDate();
    schedule.done = date.isEmpty() ? 0 : 1;
    frmSchedule dialog(*mGlobals.Database, mUi, this);
    // The template lives only in this local until Edit returns true; otherwise nothing is saved.
    if (dialog.Edit(schedule))
        ScheduleQueries::Save(*mGlobals.Database, schedule);
}
