#pragma once

#include "AppError.h"
#include "Connection.h"
#include "Schema.h"
#include "Variant.h"
#include "ViewState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace QTest {
inline char* toString(const Variant& value) {
    QString text;
    QDebug(&text) << value;
    return qstrdup(text.toUtf8().constData());
}
inline char* toString(const Currency& value) {
    return qstrdup(value.toPlainText().toUtf8().constData());
}
} // namespace QTest

Q_DECLARE_METATYPE(Variant)

// The view state a test sets by hand.
struct FixedViewState : ViewState {
    ViewKind view = ViewKind::None;
    qint32 year = 2006;
    qint32 period = 3;
    QString accountType;
    QString accountID;

    ViewKind View() const override { return view; }
    qint32 Year() const override { return year; }
    qint32 Period() const override { return period; }
    QString AccountType() const override { return accountType; }
    QString AccountID() const override { return accountID; }
};

// A program folder in a temporary directory, or in a subfolder of it with that name,
// with its database file "db/otw.mdb".
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& subfolder = QString())
        : mPath(subfolder.isEmpty() ? mDir.path() : mDir.filePath(subfolder)) {
        QDir(mPath).mkpath(QStringLiteral("db"));
    }

    QString path() const { return mPath; }
    QString databasePath() const { return mPath + QStringLiteral("/db/otw.mdb"); }

    // An empty database at the current schema version.
    void createCurrent() {
        Connection connection = Connection::create(databasePath());
        Schema::createCurrent(connection);
    }

    // A database made by an SQL script from the fixtures, such as an older schema.
    void createFromScript(const QString& fixture) {
        QFile script(QStringLiteral(OTW_TEST_DATA "/") + fixture);
        if (!script.open(QIODevice::ReadOnly))
            throw AppError(QStringLiteral("missing fixture ") + fixture);
        Connection connection = Connection::create(databasePath());
        connection.executeScript(QString::fromUtf8(script.readAll()));
    }

    QByteArray databaseBytes() const { return fileBytes(databasePath()); }

    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir mDir;
    QString mPath;
};
