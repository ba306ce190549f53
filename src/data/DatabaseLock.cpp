#include "DatabaseLock.h"

#include "AppError.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DatabaseLock::DatabaseLock(const QString& databasePath) {
    const QString lockPath = LockPath(databasePath);
    // Not inherited by started programs, which would keep the lock after this one ends.
    mHandle = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (mHandle < 0)
        throw AppError(QStringLiteral("The lock file '%1' of the database cannot be opened: %2")
                           .arg(lockPath, QString::fromLocal8Bit(std::strerror(errno))));
    // A lock of the open file, not the file's existence: a file left behind locks nothing.
    if (::flock(mHandle, LOCK_EX | LOCK_NB) == 0)
        return;
    const int error = errno;
    ::close(mHandle);
    mHandle = -1;
    if (error == EWOULDBLOCK)
        throw AppError(QStringLiteral("The database ") + QDir::toNativeSeparators(databasePath) +
                       QStringLiteral(" is in use by another copy of Orvane Tillwright."));
    throw AppError(QStringLiteral("The lock file '%1' of the database cannot be locked: %2")
                       .arg(lockPath, QString::fromLocal8Bit(std::strerror(error))));
}

DatabaseLock::~DatabaseLock() {
    if (mHandle >= 0)
        ::close(mHandle);
}

QString DatabaseLock::LockPath(const QString& databasePath) {
    return databasePath + QStringLiteral(".lock");
}
