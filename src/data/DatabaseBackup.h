#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

class Connection;

// Copies of the database file in a folder of their own, made through the engine's online
// backup, so that a copy is whole and consistent while the program has the file open. A
// daily copy is named by its day, "otw-YYYY-MM-DD.mdb", and only the newest of those are
// kept; the copy made before a restore is named by its moment,
// "otw-before-restore-YYYY-MM-DD-HHMMSS.mdb", and is never removed. Every copy is written
// under another name and renamed into place, so none is ever half a file, and it gets the
// database file's permissions. Other files in the folder are never touched.
class DatabaseBackup {
public:
    static constexpr qint32 DefaultKeep = 14;

    // One copy in the folder.
    struct Copy {
        QString path;
        QDate date;
        QTime time; // of a copy made before a restore; not valid for a daily one
        qint64 size = 0;

        bool beforeRestore() const { return time.isValid(); }
    };

    // The folder of the copies of a database file: "backups" beside it.
    static QString FolderOf(const QString& databasePath);

    // Keeps the newest `keep` daily copies in the folder; below 1 means DefaultKeep.
    DatabaseBackup(const QString& folder, qint32 keep);

    const QString& Folder() const { return mFolder; }
    qint32 Keep() const { return mKeep; }
    QString DailyPath(QDate day) const;

    // The day's copy, unless the folder has one already (false then), and the oldest
    // daily copies beyond the number kept removed. Throws AppError naming the file and the
    // reason when the copy cannot be written; nothing of it is left then.
    bool MakeDaily(Connection& database, QDate today) const;
    // The day's copy made afresh, in place of one made earlier that day; its path.
    QString MakeNow(Connection& database, QDate today) const;
    // The copy of the file as it is before a restore; its path.
    QString MakeBeforeRestore(Connection& database, const QDateTime& now) const;

    // The copies in the folder, newest first; a copy made before a restore comes before the
    // daily copy of the same day.
    QList<Copy> List() const;

    // Replaces everything in the open database with a copy, in one transaction of the
    // engine. A copy that is no sound database of this program is refused first; a copy
    // that cannot be written in (a full disk) is rolled back. Either way the database
    // stays as it was and AppError says why.
    static void Restore(const QString& copyPath, Connection& database);

private:
    void write(Connection& database, const QString& target) const;
    // Removes the oldest daily copies beyond the number kept; the day's own copy counts
    // as one of those kept, whatever the dates of the others.
    void rotate(QDate today) const;

    QString mFolder;
    qint32 mKeep;
};
