/*
 * Replaces the work of an insert trigger, row by row, with one statement for a whole bulk insert.
 * The constructor notes the highest rowid and drops the trigger; Finish starts from that number.
 */
#include "BulkTrigger.h"

#include "AppError.h"
#include "Connection.h"
#include "Statement.h"

#include <sqlite3.h>
#include <utility>

#include <QCoreApplication>

namespace {

qint64 lastRow(Connection& connection) {
    // An empty table has no maximum; 0 then makes the first added row count as new.
    Statement last(connection, QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM Trans"));
    return last.step() ? last.value(0, FieldType::Long).toInt64() : 0;
}

} // namespace

BulkTrigger::BulkTrigger(Connection& connection, const QString& trigger, QString catchUp,
                         QString create)
    : mConnection(connection), mCatchUp(std::move(catchUp)), mCreate(std::move(create)),
      mLastRow(lastRow(connection)) {
    // Outside a transaction the trigger would stay dropped should the program stop.
    if (sqlite3_get_autocommit(connection.handle()))
        throw AppError(QCoreApplication::translate(
            "BulkTrigger", "Rows are added in bulk only inside a transaction."));
    connection.execute(QStringLiteral("DROP TRIGGER ") + trigger);
}

// The catch-up comes first: if it throws, the trigger is not made again and the caller has to roll
// back.
void BulkTrigger::Finish() {
    mConnection.execute(mCatchUp, {mLastRow});
    mConnection.executeScript(mCreate);
}
