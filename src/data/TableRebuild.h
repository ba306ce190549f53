#pragma once

#include <QList>
#include <QString>

class Connection;

// SQLite can neither change a column's type nor add a key in place: such a table is made
// anew with its rows, their row numbers and its indexes, inside the caller's transaction.
namespace TableRebuild {

// One column as the engine describes it, and how the new table is filled.
struct Column {
    QString name;           // as declared
    QString quoted;         // the name as an identifier
    QString type;           // the declared type
    QString definition;     // of the column in the new table
    QString value;          // what fills it, an expression over the old table's columns
    bool rowNumber = false; // an INTEGER PRIMARY KEY: the row number under a name
};

// The table's columns in order, each defined and filled as it is now; empty when there is
// no such table.
QList<Column> ColumnsOf(Connection& connection, const QString& table);

// Replaces the table by one of these columns, keeping every row under its row number.
void Rebuild(Connection& connection, const QString& table, const QList<Column>& columns);

} // namespace TableRebuild
