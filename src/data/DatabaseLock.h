#pragma once

#include <QString>

// Keeps a second copy of the program away from a database file: an exclusive lock on the
// database file itself, held from construction to destruction. Being the file's, not its
// name's, the lock also covers the file reached through a symbolic or a hard link. The
// system lets go of it when the process ends, however it ends, so a copy that crashed or
// was killed never locks the user out.
class DatabaseLock {
public:
    // Throws AppError, with the message for the user, when another copy holds the lock.
    explicit DatabaseLock(const QString& databasePath);
    ~DatabaseLock();
    // Handing the lock on keeps it held: a restore carries it from one data store to the next.
    DatabaseLock(DatabaseLock&& other) noexcept;
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    DatabaseLock& operator=(DatabaseLock&&) = delete;

private:
    int mHandle = -1;
};
