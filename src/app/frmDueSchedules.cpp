/*
 * Shows due scheduled transactions as ticked rows and hands back the person's choice with the
 * occurrences still ticked. The constructor copies the due list and builds one row for each entry,
 * storing the entry's index in the row so that every later step can get from a row back to its
 * occurrence. Changing a check box runs the rule that keeps one template's ticks in order, which
 * then refreshes the buttons. A button records the choice and closes the dialog, after which
 * ShowDialog collects the ticked occurrences.
 */
#include "frmDueSchedules.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

frmDueSchedules::frmDueSchedules(const QList<ScheduleQueries::Occurrence>& due, QWidget* parent)
    : QDialog(parent), mDue(due) {
    setObjectName(QStringLiteral("frmDueSchedules"));
    setWindowTitle(tr("Scheduled Transactions Due"));

    lblPrompt = new QLabel(tr("These scheduled transactions are due. Enter the ticked ones in "
                              "their accounts, or skip them?"),
                           this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setWordWrap(true);
    lstDue = new QTreeWidget(this);
    lstDue->setObjectName(QStringLiteral("lstDue"));
    lstDue->setRootIsDecorated(false);
    lstDue->setHeaderLabels({tr("Date"), tr("Account"), tr("Description"), tr("Amount"),
                             tr("Category"), tr("Check #")});
    for (int i = 0; i < mDue.size(); ++i) {
        const ScheduleQueries::Occurrence& occurrence = mDue.at(i);
        const Schedule& schedule = occurrence.schedule;
        auto* item = new QTreeWidgetItem(
            lstDue, {QLocale().toString(occurrence.date, QLocale::ShortFormat),
                     occurrence.accountDescription, schedule.description,
                     schedule.amount.formatTotal(), schedule.category, schedule.checkID});
        // The index into mDue travels with the row; keepInTurn and ShowDialog read it back rather
        // than parse the displayed text.
        item->setData(0, Qt::UserRole, i);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // Starting with all rows ticked already satisfies the order rule, so no adjustment is
        // needed before the first change.
        item->setCheckState(0, Qt::Checked);
    }
    lstDue->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstDue->setMinimumWidth(560);

    btnEnter = new QPushButton(tr("&Enter"), this);
    btnEnter->setObjectName(QStringLiteral("btnEnter"));
    btnEnter->setDefault(true);
    btnSkip = new QPushButton(tr("&Skip"), this);
    btnSkip->setObjectName(QStringLiteral("btnSkip"));
    btnLater = new QPushButton(tr("&Later"), this);
    btnLater->setObjectName(QStringLiteral("btnLater"));
    lstDue->setAccessibleName(tr("Transactions due"));
    lstDue->setAccessibleDescription(
        tr("The scheduled transactions that are due; Space ticks or unticks one"));
    btnEnter->setAccessibleDescription(tr("Enters the ticked transactions in their accounts"));
    btnSkip->setAccessibleDescription(tr("Skips the ticked transactions: they are not entered"));
    btnLater->setAccessibleDescription(tr("Asks again the next time the program starts"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnEnter);
    buttons->addWidget(btnSkip);
    buttons->addWidget(btnLater);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    layout->addWidget(lstDue);
    layout->addLayout(buttons);

    // Connected only after the rows are filled, so that building them does not run keepInTurn. The
    // check boxes are in column 0, and changes to other columns have no bearing on the ticks.
    connect(lstDue, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0)
            keepInTurn(item);
    });
    // The choice must be set before accept(), because ShowDialog reads it as soon as exec()
    // returns.
    connect(btnEnter, &QPushButton::clicked, this, [this] {
        mChoice = Choice::Enter;
        accept();
    });
    connect(btnSkip, &QPushButton::clicked, this, [this] {
        mChoice = Choice::Skip;
        accept();
    });
    connect(btnLater, &QPushButton::clicked, this, &QDialog::reject);
}

// Closing the dialog in any way but Enter or Skip returns Later and leaves the caller's list
// untouched. Otherwise the list is emptied and refilled in row order.
frmDueSchedules::Choice frmDueSchedules::ShowDialog(QList<ScheduleQueries::Occurrence>& ticked) {
    mChoice = Choice::Later;
    updateButtons();
    if (exec() != QDialog::Accepted)
        return Choice::Later;
    ticked.clear();
    for (int row = 0; row < lstDue->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = lstDue->topLevelItem(row);
        if (item->checkState(0) == Qt::Checked)
            ticked << mDue.at(item->data(0, Qt::UserRole).toInt());
    }
    return mChoice;
}

// Applies a change to the other rows of the same template. With rows 0, 2 and 3 from one template,
// clearing row 2 also clears row 3 and leaves row 0; ticking row 3 then ticks row 2 again. Row 1,
// of another template, is unaffected.
void frmDueSchedules::keepInTurn(QTreeWidgetItem* changed) {
    const int at = changed->data(0, Qt::UserRole).toInt();
    const bool ticked = changed->checkState(0) == Qt::Checked;
    const qint64 id = mDue.at(at).schedule.scheduleID;
    // Without this, each setCheckState below would emit itemChanged and enter this method again.
    const QSignalBlocker quiet(lstDue);
    for (int row = 0; row < lstDue->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lstDue->topLevelItem(row);
        const int other = item->data(0, Qt::UserRole).toInt();
        if (mDue.at(other).schedule.scheduleID != id)
            continue;
        // The list is in date order: earlier rows of the template are its earlier turns.
        if (ticked ? other < at : other > at)
            item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
    updateButtons();
}

// With nothing ticked, or an empty list, Enter and Skip are disabled and Later remains available.
void frmDueSchedules::updateButtons() {
    bool any = false;
    for (int row = 0; row < lstDue->topLevelItemCount(); ++row)
        any = any || lstDue->topLevelItem(row)->checkState(0) == Qt::Checked;
    btnEnter->setEnabled(any);
    btnSkip->setEnabled(any);
}
