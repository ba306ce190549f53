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

QString endOf(const Schedule& schedule) {
    if (schedule.endDate.isValid())
        return QStringLiteral("after ") +
               QLocale().toString(schedule.endDate, QLocale::ShortFormat);
    if (schedule.remaining)
        return QString::number(*schedule.remaining) + QStringLiteral(" more");
    return QStringLiteral("never");
}

} // namespace

frmSchedules::frmSchedules(clsDatabase& db, UiServices& ui, QDate today,
                           std::function<void(const QString&)> stepDone,
                           std::function<void()> enterDue, QWidget* parent)
    : QDialog(parent), mDb(db), mUi(ui), mToday(today), mStepDone(std::move(stepDone)),
      mEnterDue(std::move(enterDue)) {
    setObjectName(QStringLiteral("frmSchedules"));
    setWindowTitle(QStringLiteral("Scheduled Transactions"));

    lstSchedules = new QTreeWidget(this);
    lstSchedules->setObjectName(QStringLiteral("lstSchedules"));
    lstSchedules->setRootIsDecorated(false);
    lstSchedules->setHeaderLabels({QStringLiteral("Account"), QStringLiteral("Description"),
                                   QStringLiteral("Amount"), QStringLiteral("Category"),
                                   QStringLiteral("Check #"), QStringLiteral("Every"),
                                   QStringLiteral("Next Date"), QStringLiteral("Ends")});
    lstSchedules->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstSchedules->setMinimumSize(640, 220);

    btnNew = new QPushButton(QStringLiteral("&New..."), this);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    btnEdit = new QPushButton(QStringLiteral("&Edit..."), this);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnDelete = new QPushButton(QStringLiteral("&Delete"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnEnterDue = new QPushButton(QStringLiteral("Enter D&ue Now..."), this);
    btnEnterDue->setObjectName(QStringLiteral("btnEnterDue"));
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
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

void frmSchedules::ShowDialog() {
    fill(0);
    exec();
}

void frmSchedules::fill(qint64 selectID) {
    lstSchedules->clear();
    for (const ScheduleQueries::Listed& listed : ScheduleQueries::All(mDb)) {
        const Schedule& schedule = listed.schedule;
        const QString account =
            listed.accountDescription.isEmpty() ? schedule.accountID : listed.accountDescription;
        auto* item = new QTreeWidgetItem(
            lstSchedules,
            {account, schedule.description, schedule.amount.formatTotal(), schedule.category,
             schedule.checkID, ScheduleDates::Describe(schedule.every, schedule.unit),
             schedule.Ended() ? QStringLiteral("(ended)")
                              : QLocale().toString(schedule.NextDate(), QLocale::ShortFormat),
             endOf(schedule)});
        item->setData(0, Qt::UserRole, schedule.scheduleID);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (schedule.scheduleID == selectID || !lstSchedules->currentItem())
            lstSchedules->setCurrentItem(item);
    }
    btnEdit->setEnabled(selectedID() != 0);
    btnDelete->setEnabled(selectedID() != 0);
}

qint64 frmSchedules::selectedID() const {
    const QTreeWidgetItem* item = lstSchedules->currentItem();
    return item ? item->data(0, Qt::UserRole).toLongLong() : 0;
}

void frmSchedules::editSchedule(bool isNew) {
    Schedule schedule;
    if (!isNew) {
        const std::optional<Schedule> stored = ScheduleQueries::Find(mDb, selectedID());
        if (!stored)
            return;
        schedule = *stored;
    } else {
        schedule.anchor = mToday;
    }
    frmSchedule dialog(mDb, mUi, this);
    if (!dialog.Edit(schedule))
        return;
    const qint64 id = ScheduleQueries::Save(mDb, schedule);
    mStepDone(isNew ? QStringLiteral("New Scheduled Transaction")
                    : QStringLiteral("Edit Scheduled Transaction"));
    fill(id);
}

void frmSchedules::deleteSchedule() {
    const std::optional<Schedule> schedule = ScheduleQueries::Find(mDb, selectedID());
    if (!schedule)
        return;
    if (mUi.MessageBox(QStringLiteral("Delete the scheduled transaction \"%1\"? Rows it has "
                                      "entered stay in the register.")
                           .arg(schedule->description),
                       UiServices::Icon::Question,
                       UiServices::Buttons::YesNo) != UiServices::Answer::Yes)
        return;
    ScheduleQueries::Remove(mDb, schedule->scheduleID);
    mStepDone(QStringLiteral("Delete Scheduled Transaction"));
    fill(0);
}

void frmSchedules::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const AppError& error) {
        mUi.MessageBox(error.message(), UiServices::Icon::Critical);
    }
}
