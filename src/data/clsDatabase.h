#pragma once

#include "Connection.h"
#include "Currency.h"
#include "DatabaseBackup.h"
#include "DatabaseLock.h"
#include "Recordset.h"
#include "UndoHistory.h"
#include "Variant.h"
#include "ViewColumns.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

class CurrentRow;
class ViewState;

// What opening the database does besides locking it and bringing its schema up to date.
struct DatabaseOpening {
    // The day's backup into this, made once the file is locked and before its schema is
    // brought up to date; none when empty. A backup that fails leaves its message in
    // clsDatabase::DailyBackupError, and the file opens all the same.
    std::optional<DatabaseBackup> backup;
    QDate today;
    // The single-copy lock held already (through a restore): the data store takes it over
    // once the file is open, and leaves it with the caller when it cannot open it.
    DatabaseLock* heldLock = nullptr;
};

// The one data store: the connection to the database file and the row set behind the grid.
class clsDatabase {
public:
    // Opens "db/otw.mdb" below the program's folder, locks it against a second copy of the
    // program, and brings its schema up to date. Throws AppError with a message naming the
    // file when it is missing, unusable or in use by another copy.
    // The grid's current row is what row validation, deletion and moves work on.
    clsDatabase(const QString& programFolder, const ViewState& view, CurrentRow* grid = nullptr,
                const DatabaseOpening& opening = {});
    ~clsDatabase();
    clsDatabase(const clsDatabase&) = delete;
    clsDatabase& operator=(const clsDatabase&) = delete;

    static QString DatabasePath(const QString& programFolder);

    // Why the day's backup asked for at opening could not be made; empty when it was made
    // or was not needed.
    const QString& DailyBackupError() const { return mDailyBackupError; }
    // Hands the single-copy lock to the caller, who closes it only after this data store:
    // a restore keeps the file locked from this data store to the next.
    std::optional<DatabaseLock> ReleaseLock() { return std::exchange(mLock, std::nullopt); }

    void Execute(const QString& CommandText, const QList<Variant>& params = {});
    void Fill(Recordset& dataTable, const QString& selectQuery, bool ReadOnly,
              const QList<Variant>& params = {});

    // The row set of the current view, reopened on the view's query.
    Recordset& GetRows();
    // The query of a view; empty for a view outside 1 to 6, whose row set stays closed.
    // The values are quoted into the text, since the statement itself is what is returned.
    static QString ViewQuery(const ViewState& view);

    static QString ToSqlString(const QString& plainString);
    qint32 GetNextSequence();
    bool CanFind(Recordset& rs, const QString& criteria);
    bool RowExists(const QString& table, const QString& Filter);

    // Adds the month's budget row for a category unless it has one; an existing row stays.
    void CreateBudgetEntry(const QString& sCategory, qint32 Year, qint32 Period,
                           const QString& CategoryGroup, Currency Amount);
    // Makes the target month's budget a copy of the source month's, in one transaction.
    void CopyBudget(qint32 iFromYear, qint32 iFromPeriod, qint32 iToYear, qint32 iToPeriod);
    // Moves one transaction row a month forward (Increment 1) or back (anything else).
    void MoveMonth(qint32 Sequence, qint32 SubSequence, qint32 Increment);
    // Keeps amount1 on a transaction row and adds a copy of it with amount2 as the
    // transaction's next split part; returns the new part's SubSequence.
    qint32 SplitTransaction(qint32 Sequence, qint32 SubSequence, Currency amount1,
                            Currency amount2);

    // Checks and completes the grid's current row before it is stored; on refusal names
    // the column and the message to show.
    bool ValidRow(int& columnID, QString& errorMessage);
    // What deleting the grid's current row implies elsewhere; always true.
    bool DeleteRow(bool NoActualDelete);

    // Recomputes an account's stored balance from its rows. ViewKind::Current and an empty
    // account mean the current view and account, and are replaced by them.
    void UpdateBalance(ViewKind& MyView, QString& MyAccount);
    // The one or two totals of the current view; a total the view has not is left as it was.
    void CalcTotals(Currency& Total1, Currency& Total2);

    // The session's steps; a command closes its own when it ends.
    UndoHistory& History() { return mHistory; }
    // Undoes or redoes the last step, the stored balances recomputed inside it.
    void UndoStep();
    void RedoStep();

    Connection& connection() { return mConnection; }
    Recordset& recordset() { return mRecordset; }
    const ViewState& view() const { return mView; }

private:
    // The grid's current row; throws when the data store was made without a grid.
    CurrentRow& currentRow() const;
    // The stored balances of the accounts a step being reverted touched, from their rows.
    void updateRevertedBalances();
    // After an undo or redo: the search table follows the transactions the step touched.
    void updateRevertedSearch();

    std::optional<DatabaseLock> mLock; // declared first, so held until the connection is closed
    QString mDailyBackupError;         // filled in while the connection opens
    Connection mConnection;
    UndoHistory mHistory;
    Recordset mRecordset; // declared after the connection, so released before it
    const ViewState& mView;
    CurrentRow* mGrid;
};
