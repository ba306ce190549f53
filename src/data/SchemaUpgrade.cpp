#include "SchemaUpgrade.h"

#include "AppError.h"
#include "Connection.h"
#include "Recordset.h"
#include "Schema.h"
#include "Statement.h"
#include "TableRebuild.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>

namespace SchemaUpgrade {

namespace {

// Rounds a number to the nearest 4-byte float, as a Single column holds it.
void toSingle(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_double(context, double(float(sqlite3_value_double(argv[0]))));
}

// Step 0: Loan.InterestRate becomes a Single, converted from a Currency column's units.
void alterInterestRateToSingle(Connection& connection) {
    QList<TableRebuild::Column> columns =
        TableRebuild::ColumnsOf(connection, QStringLiteral("Loan"));
    if (columns.isEmpty())
        throw AppError(QStringLiteral("no such table: Loan"));
    for (TableRebuild::Column& column : columns) {
        if (column.name.compare(u"InterestRate", Qt::CaseInsensitive) != 0)
            continue;
        const bool currencyRate = fieldTypeFromDeclaration(column.type) == FieldType::Currency;
        column.definition.replace(column.quoted + u' ' + column.type,
                                  column.quoted + QStringLiteral(" SINGLE"));
        column.value = currencyRate ? QStringLiteral("otw_single(%1 / 10000.0)").arg(column.quoted)
                                    : QStringLiteral("otw_single(%1)").arg(column.quoted);
    }
    sqlite3_create_function(connection.handle(), "otw_single", 1,
                            SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, toSingle, nullptr,
                            nullptr);
    TableRebuild::Rebuild(connection, QStringLiteral("Loan"), columns);
}

// Step 1: every account, old and new, counts in the budget.
void addBudgetInclude(Connection& connection) {
    connection.execute(
        QStringLiteral("ALTER TABLE Account ADD COLUMN BudgetInclude YESNO NOT NULL DEFAULT 1"));
    connection.execute(QStringLiteral("UPDATE Account SET BudgetInclude = 1"));
}

QString backupPath(const Connection& connection, int version) {
    return connection.path() + QStringLiteral(".bak-v") + QString::number(version);
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The file as it was, beside itself as NAME.bak-v<version>, so that the user can go back;
// a backup of the same version from an earlier attempt is replaced. It is written under a
// fixed other name and renamed into place, so a backup is never half a file, and a copy cut
// short by a crash is replaced by the next attempt rather than left lying about.
void backUp(Connection& connection, int version) {
    const QString target = backupPath(connection, version);
    const QString partial = target + QStringLiteral(".new");
    const QByteArray bytes = connection.serialize();
    auto refuse = [&](const QString& reason) {
        QFile::remove(partial);
        return AppError(
            QCoreApplication::translate(
                "SchemaUpgrade",
                "a copy of it could not be written to '%1' (%2), so it was left as it was.")
                .arg(target, reason));
    };
    QFile file(partial);
    // The copy is as private as the household's file itself.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !file.setPermissions(QFileInfo(connection.path()).permissions()))
        throw refuse(file.errorString());
    // Written by the system's own calls: a disk that fills up half-way then says so, where a
    // short write through QFile reports no reason at all.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::write(file.handle(), bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw refuse(systemError());
        done += written;
    }
    if (::fsync(file.handle()) != 0)
        throw refuse(systemError());
    file.close();
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(target).constData()) != 0)
        throw refuse(systemError());
}

// SQLite cannot drop a table's only column: the table is made anew under the new version.
void recordVersion(Connection& connection, int version) {
    connection.execute(QStringLiteral("DROP TABLE _SchemaVersion"));
    connection.execute(QStringLiteral("CREATE TABLE _SchemaVersion (\"%1\" LONG)").arg(version));
}

} // namespace

int GetSchemaVersion(Connection& connection) {
    if (!connection.tableExists(QStringLiteral("_SchemaVersion"))) {
        connection.execute(QStringLiteral("CREATE TABLE _SchemaVersion (\"0\" LONG)"));
        return 0;
    }
    Recordset versions;
    versions.Open(QStringLiteral("SELECT * FROM _SchemaVersion"), connection,
                  Recordset::CursorType::ForwardOnly, Recordset::LockType::ReadOnly);
    if (versions.FieldCount() == 0)
        throw AppError(QCoreApplication::translate("SchemaUpgrade",
                                                   "The table _SchemaVersion has no column."));
    const QString name = versions.FieldName(0);
    bool ok = false;
    const int version = name.trimmed().toInt(&ok);
    if (!ok || version < std::numeric_limits<qint16>::min() ||
        version > std::numeric_limits<qint16>::max())
        throw AppError(
            QCoreApplication::translate("SchemaUpgrade",
                                        "The schema version '%1' of the database is not a number.")
                .arg(name),
            13);
    return version;
}

void UpgradeSchema(Connection& connection) {
    Transaction transaction(connection);
    // Read without a change first, so that the backup holds the file as it was.
    const int version =
        connection.tableExists(QStringLiteral("_SchemaVersion")) ? GetSchemaVersion(connection) : 0;
    if (version > Schema::CurrentVersion)
        throw AppError(
            QCoreApplication::translate("SchemaUpgrade",
                                        "it is of schema version %1, which a newer version of the "
                                        "program wrote; this one reads versions up to %2, so it "
                                        "left the file as it was.")
                .arg(version)
                .arg(Schema::CurrentVersion));
    if (version == 0 || version == 1) {
        backUp(connection, version);
        try {
            if (version == 0) {
                GetSchemaVersion(connection); // creates the table at version 0
                alterInterestRateToSingle(connection);
            }
            addBudgetInclude(connection);
            Schema::createIndexesAndTriggers(connection);
            recordVersion(connection, Schema::CurrentVersion);
            transaction.commit();
        } catch (const AppError&) {
            // The rollback leaves the file as it was, so a copy of it would only lie about.
            QFile::remove(backupPath(connection, version));
            throw;
        }
        return;
    }
    transaction.commit();
}

} // namespace SchemaUpgrade
