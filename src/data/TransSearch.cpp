/*
 * Keeps a full-text copy of some columns of Trans in step with that table. AddMissing must run
 * first: it makes the tables and triggers the rest relies on, and fills the index. The triggers
 * then carry over single changes, while two paths go round them: BulkInsert leaves a mark that
 * CatchUp later turns into indexed rows, and Reindex rereads the rows it is given.
 */
#include "TransSearch.h"

#include "Connection.h"
#include "Schema.h"
#include "Statement.h"

namespace TransSearch {

namespace {

// Values are paired by position, so this order must match FromTrans and the VALUES in the
// triggers: PayeeName lands in Notes.
const QString Columns = QStringLiteral("rowid, Description, Notes, Category, CheckID");
const QString FromTrans =
    QStringLiteral("SELECT TransID, Description, PayeeName, Category, CheckID FROM Trans");

// REPLACE: a row that took the number of one removed with its triggers off replaces it.
const QString AddTrigger =
    QStringLiteral("CREATE TRIGGER TransSearchAdd AFTER INSERT ON Trans BEGIN "
                   "INSERT OR REPLACE INTO TransSearch (%1) VALUES (NEW.TransID, "
                   "NEW.Description, NEW.PayeeName, NEW.Category, NEW.CheckID); END;")
        .arg(Columns);

// The change trigger deletes by OLD.TransID first, so a row renumbered from 7 to 9 leaves no entry
// under 7. An update that sets none of the listed columns, such as Amount alone, does not fire it.
const QString OtherTriggers =
    QStringLiteral("CREATE TRIGGER TransSearchRemove AFTER DELETE ON Trans BEGIN "
                   "DELETE FROM TransSearch WHERE rowid = OLD.TransID; END; "
                   "CREATE TRIGGER TransSearchChange AFTER UPDATE OF TransID, Description, "
                   "PayeeName, Category, CheckID ON Trans BEGIN "
                   "DELETE FROM TransSearch WHERE rowid = OLD.TransID; "
                   "INSERT OR REPLACE INTO TransSearch (%1) VALUES (NEW.TransID, "
                   "NEW.Description, NEW.PayeeName, NEW.Category, NEW.CheckID); END;")
        .arg(Columns);

bool kept(Connection& connection) {
    Statement objects(connection,
                      QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE (type = 'trigger' "
                                     "AND tbl_name = 'Trans' AND name IN ('TransSearchAdd', "
                                     "'TransSearchRemove', 'TransSearchChange')) OR (type = "
                                     "'table' AND name = 'TransSearch')"));
    // Three triggers and one table make 4; fewer means a rebuild.
    return objects.step() && objects.value(0, FieldType::Long).toInt64() == 4;
}

} // namespace

void AddMissing(Connection& connection) {
    // Find lists the newest first: led by the date, this index serves the order.
    Schema::createImportIndexes(connection);
    connection.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS TransSearchPending (AfterRow INTEGER NOT NULL)"));
    if (kept(connection))
        return;
    connection.executeScript(
        QStringLiteral("DROP TRIGGER IF EXISTS TransSearchAdd; DROP TRIGGER IF EXISTS "
                       "TransSearchRemove; DROP TRIGGER IF EXISTS TransSearchChange; DROP TABLE "
                       "IF EXISTS TransSearch; CREATE VIRTUAL TABLE TransSearch USING "
                       "fts5(Description, Notes, Category, CheckID, tokenize = 'trigram');") +
        AddTrigger + OtherTriggers);
    connection.execute(QStringLiteral("INSERT INTO TransSearch (%1) ").arg(Columns) + FromTrans);
    // The fill above read all of Trans, waiting rows included, so no mark may stay.
    connection.execute(QStringLiteral("DELETE FROM TransSearchPending"));
}

void CatchUp(Connection& connection) {
    Variant after;
    {
        // Several bulk runs can leave several marks, and the smallest covers them all: with 100
        // and 250, indexing starts after row 100. Without marks MIN still returns one row, holding
        // NULL.
        Statement pending(connection,
                          QStringLiteral("SELECT MIN(AfterRow) FROM TransSearchPending"));
        if (pending.step())
            after = pending.value(0, FieldType::Long);
    }
    if (after.isNull())
        return;
    // The rows after the mark that the triggers indexed meanwhile are replaced alike.
    Transaction transaction(connection);
    connection.execute(QStringLiteral("INSERT OR REPLACE INTO TransSearch (%1) ").arg(Columns) +
                           FromTrans + QStringLiteral(" WHERE TransID > ?"),
                       {after});
    connection.execute(QStringLiteral("DELETE FROM TransSearchPending"));
    transaction.commit();
}

void Reindex(Connection& connection, const QStringList& transIDs) {
    if (transIDs.isEmpty())
        return;
    // The ids are whole numbers: joined, they are a JSON array.
    const QString ids = u'[' + transIDs.join(u',') + u']';
    // Deleting first lets the plain INSERT below meet no old entry. With ids 5 and 9 and only 5
    // still in Trans, 9 just leaves the index.
    connection.execute(
        QStringLiteral("DELETE FROM TransSearch WHERE rowid IN (SELECT value FROM json_each(?))"),
        {ids});
    connection.execute(QStringLiteral("INSERT INTO TransSearch (%1) ").arg(Columns) + FromTrans +
                           QStringLiteral(" WHERE TransID IN (SELECT value FROM json_each(?))"),
                       {ids});
}

BulkTrigger BulkInsert(Connection& connection) {
    // The EXISTS writes no mark when Trans holds no row above ?1, so an empty bulk run leaves
    // nothing for CatchUp.
    return BulkTrigger(connection, QStringLiteral("TransSearchAdd"),
                       QStringLiteral("INSERT INTO TransSearchPending (AfterRow) SELECT ?1 WHERE "
                                      "EXISTS (SELECT 1 FROM Trans WHERE TransID > ?1)"),
                       AddTrigger);
}

} // namespace TransSearch
