/*
 * Opens the database file and offers the small query helpers that the rest of the data store is
 * built on. Opening goes in a fixed order: connect, lock, back up if asked, then upgrade the
 * schema. The undo history is set up after that, on the upgraded tables. The helpers run their
 * statements through the one connection, and most use a short-lived Recordset that they close
 * before returning.
 */
#include "clsDatabase.h"

#include "AppError.h"
#include "SchemaAdditions.h"
#include "SchemaUpgrade.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Runs while the constructor is still initializing members. It may fill lock and backupError only
// because mLock and mDailyBackupError are declared before mConnection and so exist already.
Connection openDatabase(const QString& path, std::optional<DatabaseLock>& lock,
                        const DatabaseOpening& opening, QString& backupError) {
    Connection connection(path);
    // Before the backup and the upgrade, the first write: only one copy of the program
    // writes the file.
    if (!opening.heldLock)
        lock.emplace(path);
    // The backup holds the file as the last run left it, whatever the upgrade does to it.
    if (opening.backup) {
        // A failed backup does not stop the opening; its message is kept for DailyBackupError.
        try {
            opening.backup->MakeDaily(connection, opening.today);
        } catch (const AppError& error) {
            backupError = error.message();
        }
    }
    try {
        SchemaUpgrade::UpgradeSchema(connection);
        SchemaAdditions::AddMissing(connection);
    } catch (const AppError& error) {
        // Wrapped so that the message names the file, while the original error number is kept for
        // callers that test it.
        throw AppError(
            QCoreApplication::translate(
                "clsDatabase", "The database file '%1' could not be brought up to date: %2")
                .arg(path, error.message()),
            error.number());
    }
    return connection;
}

} // namespace

clsDatabase::clsDatabase(const QString& programFolder, const ViewState& view, CurrentRow* grid,
                         const DatabaseOpening& opening)
    : mConnection(openDatabase(DatabasePath(programFolder), mLock, opening, mDailyBackupError)),
      mHistory(mConnection,
               {QStringLiteral("Account"), QStringLiteral("Trans"), QStringLiteral("Budget"),
                QStringLiteral("Investment"), QStringLiteral("Loan"),
                QStringLiteral("AccountMonth"), QStringLiteral("Schedule"),
                QStringLiteral("TransferLink"), QStringLiteral("TransState"),
                QStringLiteral("SampleAccount"), QStringLiteral("SampleBudget")}),
      mView(view), mGrid(grid) {
    // Taken over last: if anything above throws, the lock has not been moved and stays with the
    // caller.
    if (opening.heldLock)
        mLock.emplace(std::move(*opening.heldLock));
}

clsDatabase::~clsDatabase() = default;

QString clsDatabase::DatabasePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("db/otw.mdb"));
}

void clsDatabase::Execute(const QString& CommandText, const QList<Variant>& params) {
    mConnection.execute(CommandText, params);
}

// Read-only queries get a forward-only cursor, which suits a single pass; others get a keyset
// cursor with optimistic locking, for rows that are changed or revisited.
void clsDatabase::Fill(Recordset& dataTable, const QString& selectQuery, bool ReadOnly,
                       const QList<Variant>& params) {
    if (ReadOnly)
        dataTable.Open(selectQuery, mConnection, Recordset::CursorType::ForwardOnly,
                       Recordset::LockType::ReadOnly, params);
    else
        dataTable.Open(selectQuery, mConnection, Recordset::CursorType::Keyset,
                       Recordset::LockType::Optimistic, params);
}

// Doubles single quotes but does not add the enclosing ones, which the caller writes.
QString clsDatabase::ToSqlString(const QString& plainString) {
    return QString(plainString).replace(u'\'', QStringLiteral("''"));
}

qint32 clsDatabase::GetNextSequence() {
    Recordset rs;
    Fill(rs, QStringLiteral("SELECT MAX( Sequence ) AS NextSequence FROM Trans"), true);
    const Variant last = rs.Value(QStringLiteral("NextSequence"));
    // MAX over an empty table gives one row holding null, so numbering starts at 1. The sum is
    // made in 64 bits and toLong throws once it passes 2147483647. Nothing is reserved: a second
    // call before a row is stored returns the same number.
    const qint32 next = last.isNull() ? 1 : Variant(last.toInt64() + 1).toLong();
    rs.Close();
    return next;
}

bool clsDatabase::CanFind(Recordset& rs, const QString& criteria) {
    // Both ends at once means no rows, where there is no first row to move to. Otherwise the
    // search starts from the top and moves the row set's current row.
    if (rs.IsBOF() && rs.IsEOF())
        return false;
    rs.MoveFirst();
    return rs.Find(criteria);
}

// Both arguments become part of the statement as they stand, so values in Filter must be quoted
// already. COUNT gives a row even when nothing matches, so no end test is needed.
bool clsDatabase::RowExists(const QString& table, const QString& Filter) {
    Recordset rs;
    Fill(rs,
         QStringLiteral("SELECT COUNT( 1 ) AS [Count] FROM ") + table + QStringLiteral(" WHERE ") +
             Filter,
         true);
    const bool exists = rs.Value(QStringLiteral("Count")).toInt64() > 0;
    rs.Close();
    return exists;
}
