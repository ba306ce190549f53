#include "DatabaseLock.h"

#include "AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// A whole-file lock (flock) is apart from the engine's byte-range locks on the same file, so
// the two never meet. Closing a descriptor of the file drops the engine's locks of this
// process, though: the handle is closed only after the connection, or when another copy
// holds the file, before this one has begun a transaction.
DatabaseLock::DatabaseLock(const QString& databasePath) {
    // Read-only is enough to lock; not inherited by started programs, which would keep the
    // lock after this one ends.
    mHandle = ::open(QFile::encodeName(databasePath).constData(), O_RDONLY | O_CLOEXEC);
    if (mHandle < 0)
        throw AppError(QCoreApplication::translate("DatabaseLock",
                                                   "The database file '%1' cannot be locked: %2")
                           .arg(databasePath, QString::fromLocal8Bit(std::strerror(errno))));
    if (::flock(mHandle, LOCK_EX | LOCK_NB) == 0)
        return;
    const int error = errno;
    ::close(mHandle);
    mHandle = -1;
    if (error == EWOULDBLOCK)
        throw AppError(QCoreApplication::translate(
                           "DatabaseLock", "The database %1 is in use by another copy of Orvane "
                                           "Tillwright.")
                           .arg(QDir::toNativeSeparators(databasePath)));
    throw AppError(
        QCoreApplication::translate("DatabaseLock", "The database file '%1' cannot be locked: %2")
            .arg(databasePath, QString::fromLocal8Bit(std::strerror(error))));
}

DatabaseLock::DatabaseLock(DatabaseLock&& other) noexcept : mHandle(other.mHandle) {
    other.mHandle = -1;
}

DatabaseLock::~DatabaseLock() {
    if (mHandle >= 0)
        ::close(mHandle);
}
