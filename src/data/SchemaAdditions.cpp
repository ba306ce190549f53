/*
 * Adds what the tables of Schema lack: a key for Trans, the table CsvMapping and the parts that
 * other modules bring, all in one transaction. Trans is rebuilt with its key before the modules
 * add theirs, and a later run finds the key and leaves the table alone.
 */
#include "SchemaAdditions.h"

#include "Connection.h"
#include "InvestmentQueries.h"
#include "MonthSums.h"
#include "Reconciliation.h"
#include "SampleHousehold.h"
#include "ScheduleQueries.h"
#include "TableRebuild.h"
#include "TransSearch.h"
#include "Transfers.h"

#include <algorithm>

namespace SchemaAdditions {

void AddMissing(Connection& connection) {
    Transaction transaction(connection);
    QList<TableRebuild::Column> columns =
        TableRebuild::ColumnsOf(connection, QStringLiteral("Trans"));
    const bool keyed =
        std::any_of(columns.begin(), columns.end(), [](const TableRebuild::Column& column) {
            return column.definition.contains(QStringLiteral(" PRIMARY KEY"));
        });
    // An empty list, as for a file without Trans, skips the rebuild and the four additions further
    // down that need the table.
    if (!columns.isEmpty() && !keyed) {
        TableRebuild::Column key;
        key.name = QStringLiteral("TransID");
        key.quoted = QStringLiteral("TransID");
        key.type = QStringLiteral("INTEGER");
        // No AUTOINCREMENT: new rows are numbered as they were before the key.
        key.definition = QStringLiteral("TransID INTEGER PRIMARY KEY");
        // Each row's present rowid becomes its TransID, so rows keep their numbers; in SQLite an
        // INTEGER PRIMARY KEY is the rowid itself.
        key.value = QStringLiteral("rowid");
        key.rowNumber = true;
        columns << key;
        TableRebuild::Rebuild(connection, QStringLiteral("Trans"), columns);
    }
    // Used counts up with each mapping kept: the highest is the latest.
    connection.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS CsvMapping (AccountID TEXT NOT NULL, Layout TEXT NOT NULL, "
        "Mapping TEXT NOT NULL, Used INTEGER NOT NULL, PRIMARY KEY (AccountID, Layout))"));
    if (!columns.isEmpty()) {
        MonthSums::AddMissing(connection);
        Transfers::AddMissing(connection);
        Reconciliation::AddMissing(connection);
        TransSearch::AddMissing(connection);
    }
    ScheduleQueries::AddMissing(connection);
    InvestmentQueries::AddMissing(connection);
    SampleHousehold::AddMissing(connection);
    transaction.commit();
}

} // namespace SchemaAdditions
