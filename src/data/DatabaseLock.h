#pragma once

#include <QString>

// Keeps a second copy of the program away from a database file: an exclusive lock on the
// file NAME.lock beside it, held from construction to destruction. The system lets go of
// the lock when the process ends, however it ends, so a copy that crashed or was killed
// never locks the user out.
class DatabaseLock {
public:
    // Throws AppError, with the message for the user, when another copy holds the lock.
    explicit DatabaseLock(const QString& databasePath);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    static QString LockPath(const QString& databasePath);

private:
    int mHandle = -1;
};
