#pragma once

#include "DatabaseBackup.h"

#include <QDialog>
#include <QList>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;
class UiServices;

// "Restore Backup": the backups of the database, newest first, with their dates and sizes;
// Restore asks before it answers with the one chosen.
class frmRestoreBackup : public QDialog {
    Q_OBJECT

public:
    frmRestoreBackup(const QList<DatabaseBackup::Copy>& copies, UiServices& ui,
                     QWidget* parent = nullptr);

    // Shows the dialog modally; the backup to restore once the person has confirmed it,
    // none when they cancelled.
    std::optional<DatabaseBackup::Copy> ShowDialog();

    // How the list names a backup: its day, and the moment of a copy made before a restore.
    static QString Describe(const DatabaseBackup::Copy& copy);

    QLabel* lblBackups;
    QTreeWidget* lstBackups; // the backup and its size
    QPushButton* btnRestore;
    QPushButton* btnCancel;

private:
    void btnRestore_Click();

    QList<DatabaseBackup::Copy> mCopies;
    UiServices& mUi;
    std::optional<DatabaseBackup::Copy> mChosen;
};
