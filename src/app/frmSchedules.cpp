/*
 * Lists the scheduled transactions and lets the person add, change, delete or enter them. Each
 * change goes the same way: the template is read or made, confirmed in a dialog, written through
 * ScheduleQueries, reported through mStepDone, and the list is then rebuilt by fill. The id kept
 * on each row links the list to the database, so the texts shown are never read back. The handlers
 * run their database work inside guarded, which turns an AppError into a message.
 */
#include "frmSchedules.h"

#include "AppError.h"
#include "ScheduleQueries.h"
#include "UiServices.h"
#include "frmSchedule.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The end date is looked at before the count, the same precedence frmSchedule uses when it opens a
// template. A count of 3 reads as "3 more". A free function has no tr of its own, so the one of
// the class supplies the translation context.
QString endOf(const Schedule& schedule) {
    if (schedule.endDate.isValid())
        return frmSchedules::tr("after %1")
            .arg(QLocale().toString(schedule.endDate, QLocale::ShortFormat));
    if (schedule.remaining)
        return frmSchedules::tr("%1 more").arg(*schedule.remaining);
    return frmSchedules::tr("never");
}

} // namespace

frmSchedules::frmSchedules(clsDatabase& db, UiServices& ui, QDate today,
                           std::function<void(const QString&)> stepDone,
                           std::function<void()> enterDue, QWidget* parent)
    : QDialog(parent), mDb(db), mUi(ui), mToday(today), mStepDone(std::move(stepDone)),
      mEnterDue(std::move(enterDue)) {
    setObjectName(QStringLiteral("frmSchedules"));
    setWindowTitle(tr("Scheduled Transactions"));

    lstSchedules = new QTreeWidget(this);
    lstSchedules->setObjectName(QStringLiteral("lstSchedules"));
    lstSchedules->setRootIsDecorated(false);
    lstSchedules->setHeaderLabels({tr("Account"), tr("Description"), tr("Amount"), tr("Category"),
                                   tr("Check #"), tr("Every"), tr("Next Date"), tr("Ends")});
    lstSchedules->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstSchedules->setMinimumSize(640, 220);

    btnNew = new QPushButton(tr("&New..."), this);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    btnEdit = new QPushButton(tr("&Edit..."), this);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnDelete = new QPushButton(tr("&Delete"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnEnterDue = new QPushButton(tr("Enter D&ue Now..."), this);
    btnEnterDue->setObjectName(QStringLiteral("btnEnterDue"));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    lstSchedules->setAccessibleName(tr("Scheduled transactions"));
    lstSchedules->setAccessibleDescription(
        tr("Every scheduled transaction with its account, amount, frequency and next date"));
    btnNew->setAccessibleDescription(tr("Makes a new scheduled transaction"));
    btnEdit->setAccessibleDescription(tr("Changes the scheduled transaction chosen"));
    btnDelete->setAccessibleDescription(tr("Deletes the scheduled transaction chosen"));
    btnEnterDue->setAccessibleDescription(
        tr("Offers the transactions that are due now, to enter or skip"));
    btnClose->setAccessibleDescription(tr("Closes the list"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {btnNew, btnEdit, btnDelete, btnEnterDue})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lstSchedules);
    layout->addLayout(buttons);

    connect(btnNew, &QPushButton::clicked, this,
            [this] { guarded([this] { editSchedule(true); }); });
    connect(btnEdit, &QPushButton::clicked, this,
            [this] { guarded([this] { editSchedule(false); }); });
    connect(lstSchedules, &QTreeWidget::itemDoubleClicked, this,
            [this] { guarded([this] { editSchedule(false); }); });
    connect(btnDelete, &QPushButton::clicked, this,
            [this] { guarded([this] { deleteSchedule(); }); });
    connect(btnEnterDue, &QPushButton::clicked, this, [this] {
        // The id is taken before the callback and the refill, because fill destroys the items and
        // the selection with them. If that template is gone afterwards, the first row is selected.
        const qint64 id = selectedID();
        mEnterDue();
        guarded([this, id] { fill(id); });
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lstSchedules, &QTreeWidget::currentItemChanged, this, [this] {
        btnEdit->setEnabled(selectedID() != 0);
        btnDelete->setEnabled(selectedID() != 0);
    });
}

// This first fill is not inside guarded, so an AppError from it reaches the caller and the dialog
// is not shown.
void frmSchedules::ShowDialog() {
    fill(0);
    exec();
}

// Rebuilds the list and selects one row. With ids 4, 7 and 9 and selectID 7, row 4 becomes current
// as the first, row 7 then replaces it, and row 9 changes nothing. A selectID of 0, or one no
// longer there, leaves the first row current.
void frmSchedules::fill(qint64 selectID) {
    lstSchedules->clear();
    for (const ScheduleQueries::Listed& listed : ScheduleQueries::All(mDb)) {
        const Schedule& schedule = listed.schedule;
        // An account without a description is shown by its id, so the cell still tells which one
        // it is.
        const QString account =
            listed.accountDescription.isEmpty() ? schedule.accountID : listed.accountDescription;
        auto* item = new QTreeWidgetItem(
            lstSchedules,
            {account, schedule.description, schedule.amount.formatTotal(), schedule.category,
             schedule.checkID, ScheduleDates::Describe(schedule.every, schedule.unit),
             schedule.Ended() ? tr("(ended)")
                              : QLocale().toString(schedule.NextDate(), QLocale::ShortFormat),
             endOf(schedule)});
        // The id must be on the item before it becomes current, as the handler for that change
        // reads it through selectedID.
        item->setData(0, Qt::UserRole, schedule.scheduleID);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (schedule.scheduleID == selectID || !lstSchedules->currentItem())
            lstSchedules->setCurrentItem(item);
    }
    // An empty list makes no row current, so the buttons are set here as well as in the handler.
    btnEdit->setEnabled(selectedID() != 0);
    btnDelete->setEnabled(selectedID() != 0);
}

// 0 stands for no row, which is what keeps Edit and Delete disabled.
qint64 frmSchedules::selectedID() const {
    const QTreeWidgetItem* item = lstSchedules->currentItem();
    return item ? item->data(0, Qt::UserRole).toLongLong() : 0;
}

void frmSchedules::editSchedule(bool isNew) {
    Schedule schedule;
    if (!isNew) {
        // The template is read afresh from the database; if it is no longer found, or no row is
        // current, nothing happens.
        const std::optional<Schedule> stored = ScheduleQueries::Find(mDb, selectedID());
        if (!stored)
            return;
        schedule = *stored;
    } else {
        // A new template counts from the day given to the constructor, and its other fields keep
        // the defaults of Schedule.
        schedule.anchor = mToday;
    }
    frmSchedule dialog(mDb, mUi, this);
    if (!dialog.Edit(schedule))
        return;
    // The id that Save returns lets fill select the row just saved, also for a new template. If
    // Save throws, neither the step is reported nor the list rebuilt.
    const qint64 id = ScheduleQueries::Save(mDb, schedule);
    mStepDone(isNew ? tr("New Scheduled Transaction") : tr("Edit Scheduled Transaction"));
    fill(id);
}

void frmSchedules::deleteSchedule() {
    const std::optional<Schedule> schedule = ScheduleQueries::Find(mDb, selectedID());
    if (!schedule)
        return;
    if (mUi.MessageBox(tr("Delete the scheduled transaction \"%1\"? Rows it has entered stay in "
                          "the register.")
                           .arg(schedule->description),
                       UiServices::Icon::Question,
                       UiServices::Buttons::YesNo) != UiServices::Answer::Yes)
        return;
    // Uses the id of the template named in the question, not the current row, so what was
    // confirmed is what is removed.
    ScheduleQueries::Remove(mDb, schedule->scheduleID);
    mStepDone(tr("Delete Scheduled Transaction"));
    fill(0);
}

// Qt does not support exceptions thrown out of a slot, so an AppError is caught here and shown.
// Other exceptions pass through.
void frmSchedules::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const AppError& error) {
        mUi.MessageBox(error.message(), UiServices::Icon::Critical);
    }
}
