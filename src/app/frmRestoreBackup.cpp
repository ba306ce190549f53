/*
 * Lets the person choose one backup and confirm it, and hands that choice back without restoring
 * anything itself. The constructor fills the list from the copies it is given; the button and a
 * double click both lead to btnRestore_Click, which asks first and then stores the choice for
 * ShowDialog to return. Row numbers tie the list to mCopies, so the two must keep the same order.
 */
#include "frmRestoreBackup.h"

#include "UiServices.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Nothing here sorts: the copies are listed as they come, so the caller must pass them newest
// first for the label to be true.
frmRestoreBackup::frmRestoreBackup(const QList<DatabaseBackup::Copy>& copies, UiServices& ui,
                                   QWidget* parent)
    : QDialog(parent), mCopies(copies), mUi(ui) {
    setObjectName(QStringLiteral("frmRestoreBackup"));
    setWindowTitle(tr("Restore Backup"));
    setModal(true);

    lblBackups = new QLabel(
        copies.isEmpty() ? tr("There are no backups yet.") : tr("&Backups, newest first:"), this);
    lblBackups->setObjectName(QStringLiteral("lblBackups"));
    lstBackups = new QTreeWidget(this);
    lstBackups->setObjectName(QStringLiteral("lstBackups"));
    lstBackups->setHeaderLabels({tr("Backup"), tr("Size")});
    lstBackups->setRootIsDecorated(false);
    lstBackups->setUniformRowHeights(true);
    lstBackups->header()->setStretchLastSection(false);
    lstBackups->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstBackups->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lblBackups->setBuddy(lstBackups);
    const QLocale locale;
    // The traditional format counts in steps of 1024 with one decimal, so 1572864 bytes read as
    // 1.5 MB in an English locale.
    for (const DatabaseBackup::Copy& copy : copies) {
        auto* item = new QTreeWidgetItem(
            {Describe(copy),
             locale.formattedDataSize(copy.size, 1, QLocale::DataSizeTraditionalFormat)});
        item->setToolTip(0, copy.path);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        lstBackups->addTopLevelItem(item);
    }

    btnRestore = new QPushButton(tr("&Restore"), this);
    btnRestore->setObjectName(QStringLiteral("btnRestore"));
    btnRestore->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    lstBackups->setAccessibleName(tr("Backups"));
    lstBackups->setAccessibleDescription(tr("The backups of the database, the newest first"));
    btnRestore->setAccessibleDescription(
        tr("Replaces the database by the backup chosen, after asking"));
    btnCancel->setAccessibleDescription(tr("Closes the dialog and changes nothing"));
    connect(btnRestore, &QPushButton::clicked, this, [this] { btnRestore_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstBackups, &QTreeWidget::itemDoubleClicked, this, [this] { btnRestore_Click(); });
    // The signal passes the new current item first and the previous one second; only the new one
    // matters, and it is null when no row is current.
    connect(lstBackups, &QTreeWidget::currentItemChanged, this,
            [this](const QTreeWidgetItem* item) { btnRestore->setEnabled(item != nullptr); });
    if (!copies.isEmpty())
        lstBackups->setCurrentItem(lstBackups->topLevelItem(0));
    // With no copies the current item never changes and the handler above does not run, so the
    // button is disabled here.
    btnRestore->setEnabled(!copies.isEmpty());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnRestore);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblBackups);
    layout->addWidget(lstBackups, 1);
    layout->addLayout(buttons);
    setMinimumSize(420, 300);
}

// The time is added only for a copy made before a restore, since two of them from one day would
// otherwise look the same. Both the list and the question use this text.
QString frmRestoreBackup::Describe(const DatabaseBackup::Copy& copy) {
    const QLocale locale;
    QString day = locale.toString(copy.date, QLocale::LongFormat);
    if (!copy.beforeRestore())
        return day;
    return tr("%1 %2, before a restore").arg(day, locale.toString(copy.time, QLocale::ShortFormat));
}

// mChosen is filled only after a Yes, right before the dialog is accepted, so a dialog shown once
// and cancelled returns nullopt.
std::optional<DatabaseBackup::Copy> frmRestoreBackup::ShowDialog() {
    exec();
    return mChosen;
}

void frmRestoreBackup::btnRestore_Click() {
    // With no current item the index is -1, and the click does nothing.
    const int row = lstBackups->indexOfTopLevelItem(lstBackups->currentItem());
    if (row < 0)
        return;
    const DatabaseBackup::Copy& copy = mCopies.at(row);
    const QString question =
        tr("Restore the backup of %1?\n\nEverything in the database is replaced by the backup. "
           "The database as it is now is kept as a backup first, so that you can go back to it.")
            .arg(Describe(copy));
    // Any answer but Yes leaves the dialog open with the same row current, so another backup can
    // be chosen.
    if (mUi.MessageBox(question, UiServices::Icon::Question, UiServices::Buttons::YesNo) !=
        UiServices::Answer::Yes)
        return;
    mChosen = copy;
    accept();
}
