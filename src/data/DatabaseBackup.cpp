#include "DatabaseBackup.h"

#include "AppError.h"
#include "Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString DayFormat = QStringLiteral("yyyy-MM-dd");
const QString TimeFormat = QStringLiteral("HHmmss");

// The tables every version of the program's database has.
const char* const TablesCheck = "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND "
                                "name COLLATE NOCASE IN ('Account', 'Trans', 'Budget', "
                                "'Investment', 'Loan')";
constexpr int TableCount = 5;

// A connection of the engine's own to a copy, closed however the work on it ends.
struct CopyHandle {
    sqlite3* db = nullptr;
    CopyHandle() = default;
    CopyHandle(const CopyHandle&) = delete;
    CopyHandle& operator=(const CopyHandle&) = delete;
    ~CopyHandle() { sqlite3_close_v2(db); }
};

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The engine's words for a failure, and the system's where the system refused.
QString engineError(sqlite3* db, int code) {
    QString reason = QString::fromUtf8(sqlite3_errstr(code));
    const int primary = code & 0xff;
    if (db && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN))
        if (const int error = sqlite3_system_errno(db); error != 0)
            reason += QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(error)) + u')';
    return reason;
}

// Copies every page of one database into another. The engine writes them in one
// transaction of the target, so a failure leaves the target as it was.
int copyPages(sqlite3* to, sqlite3* from) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        return sqlite3_errcode(to);
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    return step == SQLITE_DONE ? finish : step;
}

// The text of the first column of a statement's first row; the engine's code on failure.
int firstValue(sqlite3* db, const char* sql, QString& value) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            value =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

// Why a copy cannot be restored; empty when it is a sound database of this program.
QString unsoundCopy(sqlite3* copy) {
    QString check;
    if (const int rc = firstValue(copy, "PRAGMA quick_check", check); rc != SQLITE_OK)
        return engineError(copy, rc);
    if (check != u"ok")
        return QCoreApplication::translate("DatabaseBackup", "the file is damaged (%1)").arg(check);
    QString tables;
    if (const int rc = firstValue(copy, TablesCheck, tables); rc != SQLITE_OK)
        return engineError(copy, rc);
    if (tables.toInt() != TableCount)
        return QCoreApplication::translate("DatabaseBackup",
                                           "it holds no database of Orvane Tillwright");
    return QString();
}

// A copy cut short leaves the file under its other name, and the engine's journal of it.
void removePartial(const QString& partial) {
    QFile::remove(partial);
    QFile::remove(partial + QStringLiteral("-journal"));
}

const QRegularExpression& dailyName() {
    static const QRegularExpression name(QStringLiteral("^otw-(\\d{4}-\\d{2}-\\d{2})\\.mdb$"));
    return name;
}

const QRegularExpression& beforeRestoreName() {
    static const QRegularExpression name(
        QStringLiteral("^otw-before-restore-(\\d{4}-\\d{2}-\\d{2})-(\\d{6})\\.mdb$"));
    return name;
}

} // namespace

QString DatabaseBackup::FolderOf(const QString& databasePath) {
    return QFileInfo(databasePath).dir().filePath(QStringLiteral("backups"));
}

DatabaseBackup::DatabaseBackup(const QString& folder, qint32 keep)
    : mFolder(folder), mKeep(keep < 1 ? DefaultKeep : keep) {}

QString DatabaseBackup::DailyPath(QDate day) const {
    return QDir(mFolder).filePath(QStringLiteral("otw-") + day.toString(DayFormat) +
                                  QStringLiteral(".mdb"));
}

bool DatabaseBackup::MakeDaily(Connection& database, QDate today) const {
    if (QFileInfo(DailyPath(today)).isFile())
        return false;
    MakeNow(database, today);
    return true;
}

QString DatabaseBackup::MakeNow(Connection& database, QDate today) const {
    QString target = DailyPath(today);
    write(database, target);
    rotate(today);
    return target;
}

QString DatabaseBackup::MakeBeforeRestore(Connection& database, const QDateTime& now) const {
    QString target = QDir(mFolder).filePath(
        QStringLiteral("otw-before-restore-") + now.date().toString(DayFormat) + u'-' +
        now.time().toString(TimeFormat) + QStringLiteral(".mdb"));
    write(database, target);
    return target;
}

void DatabaseBackup::write(Connection& database, const QString& target) const {
    const QString partial = target + QStringLiteral(".new");
    auto refuse = [&](const QString& reason) {
        removePartial(partial);
        return AppError(QCoreApplication::translate(
                            "DatabaseBackup", "The database could not be backed up to '%1': %2.")
                            .arg(target, reason));
    };
    // A folder that cannot be made is named by the creation of the file in it.
    QDir().mkpath(mFolder);
    removePartial(partial);
    const QByteArray partialName = QFile::encodeName(partial);
    // Private from its first byte, then as private as the household's file itself.
    const int handle =
        ::open(partialName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0)
        throw refuse(systemError());
    struct stat original {};
    const bool permitted = ::stat(QFile::encodeName(database.path()).constData(), &original) == 0 &&
                           ::fchmod(handle, original.st_mode & 07777) == 0;
    const QString permissionError = permitted ? QString() : systemError();
    ::close(handle);
    if (!permitted)
        throw refuse(permissionError);

    QString copyError;
    {
        // The engine takes the empty file for an empty database, and syncs the copy to the
        // disk when it commits it.
        CopyHandle copy;
        int rc = sqlite3_open_v2(partialName.constData(), &copy.db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK)
            rc = copyPages(copy.db, database.handle());
        if (rc != SQLITE_OK)
            copyError = engineError(copy.db, rc);
    }
    if (!copyError.isEmpty())
        throw refuse(copyError);
    if (std::rename(partialName.constData(), QFile::encodeName(target).constData()) != 0)
        throw refuse(systemError());
}

void DatabaseBackup::rotate(QDate today) const {
    QList<Copy> older;
    for (const Copy& copy : List())
        if (!copy.beforeRestore() && copy.date != today)
            older << copy;
    // List gives the newest first; a copy that cannot be removed just stays.
    for (qsizetype i = mKeep - 1; i < older.size(); ++i)
        QFile::remove(older.at(i).path);
}

QList<DatabaseBackup::Copy> DatabaseBackup::List() const {
    QList<Copy> copies;
    const QFileInfoList files =
        QDir(mFolder).entryInfoList({QStringLiteral("otw-*.mdb")}, QDir::Files);
    for (const QFileInfo& file : files) {
        Copy copy{file.filePath(), {}, {}, file.size()};
        if (const QRegularExpressionMatch daily = dailyName().match(file.fileName());
            daily.hasMatch()) {
            copy.date = QDate::fromString(daily.captured(1), DayFormat);
        } else if (const QRegularExpressionMatch before =
                       beforeRestoreName().match(file.fileName());
                   before.hasMatch()) {
            copy.date = QDate::fromString(before.captured(1), DayFormat);
            copy.time = QTime::fromString(before.captured(2), TimeFormat);
            // A name with no real moment in it is no copy of ours.
            if (!copy.time.isValid())
                continue;
        }
        if (copy.date.isValid())
            copies << copy;
    }
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        if (a.date != b.date)
            return a.date > b.date;
        if (a.beforeRestore() != b.beforeRestore())
            return a.beforeRestore();
        return a.time > b.time;
    });
    return copies;
}

void DatabaseBackup::Restore(const QString& copyPath, Connection& database) {
    auto refuse = [&](const QString& reason) {
        return AppError(
            QCoreApplication::translate("DatabaseBackup",
                                        "The backup '%1' could not be restored: %2. The database "
                                        "was left as it was.")
                .arg(copyPath, reason));
    };
    CopyHandle copy;
    const int rc = sqlite3_open_v2(QFile::encodeName(copyPath).constData(), &copy.db,
                                   SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK)
        throw refuse(engineError(copy.db, rc));
    if (const QString reason = unsoundCopy(copy.db); !reason.isEmpty())
        throw refuse(reason);
    if (const int copied = copyPages(database.handle(), copy.db); copied != SQLITE_OK)
        throw refuse(engineError(database.handle(), copied));
}
