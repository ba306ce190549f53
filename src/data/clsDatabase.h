#pragma once

#include "Connection.h"
#include "Recordset.h"
#include "Variant.h"

#include <QList>
#include <QString>

class CurrentRow;
class ViewState;

// The one data store: the connection to the database file and the row set behind the grid.
class clsDatabase {
public:
    // Opens "db/otw.mdb" below the program's folder and brings its schema up to date.
    // Throws AppError with a message naming the file when it is missing or unusable.
    // The grid's current row is what row validation, deletion and moves work on.
    clsDatabase(const QString& programFolder, const ViewState& view, CurrentRow* grid = nullptr);
    ~clsDatabase();
    clsDatabase(const clsDatabase&) = delete;
    clsDatabase& operator=(const clsDatabase&) = delete;

    static QString DatabasePath(const QString& programFolder);

    void Execute(const QString& CommandText, const QList<Variant>& params = {});
    void Fill(Recordset& dataTable, const QString& selectQuery, bool ReadOnly,
              const QList<Variant>& params = {});

    // The row set of the current view, reopened on the view's query.
    Recordset& GetRows();
    // The query of a view; empty for a view outside 1 to 6, whose row set stays closed.
    static QString ViewQuery(const ViewState& view);

    static QString ToSqlString(const QString& plainString);
    static QString TruncateString(const QString& Text, int length);
    qint32 GetNextSequence();
    bool CanFind(Recordset& rs, const QString& criteria);
    bool RowExists(const QString& table, const QString& Filter);

    Connection& connection() { return mConnection; }
    Recordset& recordset() { return mRecordset; }
    const ViewState& view() const { return mView; }

private:
    Connection mConnection;
    Recordset mRecordset; // declared after the connection, so released before it
    const ViewState& mView;
    CurrentRow* mGrid;
};
