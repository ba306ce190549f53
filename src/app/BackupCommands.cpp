// The main window's backup commands of the File menu.
#include "AppError.h"
#include "UiServices.h"
#include "clsIni.h"
#include "frmController.h"
#include "frmRestoreBackup.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

namespace {

// Copies a backup into the database file; why it could not, or nothing.
QString restoreFile(const QString& copyPath, const QString& databasePath) {
    try {
        Connection database(databasePath);
        DatabaseBackup::Restore(copyPath, database);
    } catch (const AppError& error) {
        return error.message();
    }
    return QString();
}

} // namespace

DatabaseBackup frmController::programBackups() const {
    clsIni ini;
    ini.SetINIFile(clsIni::ProgramFile(mProgramFolder));
    return DatabaseBackup(
        DatabaseBackup::FolderOf(clsDatabase::DatabasePath(mProgramFolder)),
        ini.GetLong(QStringLiteral("Backup"), QStringLiteral("Keep"), DatabaseBackup::DefaultKeep));
}

void frmController::mnuF_BackUpNow_Click() {
    // A row being typed goes into the copy, or no copy is made.
    if (!StoreHeldRow())
        return;
    const QString path = programBackups().MakeNow(mGlobals.Database->connection(), mToday());
    showSummary(tr("Backed up the database to %1").arg(path));
}

void frmController::mnuF_RestoreBackup_Click() {
    if (!StoreHeldRow())
        return;
    const DatabaseBackup backups = programBackups();
    frmRestoreBackup dialog(backups.List(), mUi, this);
    const std::optional<DatabaseBackup::Copy> chosen = dialog.ShowDialog();
    if (!chosen)
        return;
    // The file as it is now can be got back; without that copy nothing is restored.
    const QString before = backups.MakeBeforeRestore(mGlobals.Database->connection(),
                                                     QDateTime(mToday(), QTime::currentTime()));

    // No other copy of the program may take the file while this one has it closed.
    std::optional<DatabaseLock> lock = mGlobals.Database->ReleaseLock();
    Unload();
    // The month and the year as before the first load, so that loading sets them again.
    cmbPeriod->setCurrentIndex(-1);
    txtYear->setText(QStringLiteral("1900"));
    // Everything is shown afresh, as at start; false when the file does not open.
    auto reload = [this](DatabaseLock* held) {
        if (!Load(held))
            return false;
        setWindowTitle(Caption(tr("Net Worth")));
        return true;
    };
    const QString path = clsDatabase::DatabasePath(mProgramFolder);
    if (const QString failure = restoreFile(chosen->path, path); !failure.isEmpty()) {
        QFile::remove(before); // the file is as it was
        if (!reload(&*lock)) {
            close();
            return;
        }
        mUi.MessageBox(failure, UiServices::Icon::Critical);
        return;
    }
    if (reload(&*lock)) {
        showSummary(tr("Restored the backup of %1. The database as it was before is "
                       "kept in %2")
                        .arg(frmRestoreBackup::Describe(*chosen), before));
        return;
    }
    // The restored file does not open (the person has been told why): the one before goes
    // back. No data store has the file now, so the lock may go; the next one takes its own.
    const QString putBack = restoreFile(before, path);
    lock.reset();
    if (!putBack.isEmpty()) {
        mUi.MessageBox(putBack, UiServices::Icon::Critical);
        close();
        return;
    }
    QFile::remove(before); // the file is as it was
    if (!reload(nullptr)) {
        close();
        return;
    }
    mUi.MessageBox(tr("The backup %1 could not be opened, so the database was put "
                      "back as it was.")
                       .arg(chosen->path),
                   UiServices::Icon::Exclamation);
}
