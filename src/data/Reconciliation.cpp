/*
 * Keeps each transaction's state in a side table keyed by TransID and reads it back beside Trans.
 * Unreconciled and PartOf join that table loosely and take a missing state as 0, which is
 * State::None, while ReconciledBalance needs a stored state and joins strictly. Both writers
 * replace the row of a TransID, so marking one twice leaves a single row with the later state. The
 * other queries name TransState, so AddMissing must have run on the database before them.
 */
#include "Reconciliation.h"

#include "Connection.h"
#include "Statement.h"
#include "clsDatabase.h"

namespace Reconciliation {

void AddMissing(Connection& connection) {
    // Both statements do nothing when their object exists, so running them again keeps the states
    // already stored.
    connection.executeScript(QStringLiteral(R"sql(
CREATE TABLE IF NOT EXISTS TransState (TransID INTEGER PRIMARY KEY, State INTEGER NOT NULL);
CREATE TRIGGER IF NOT EXISTS TransStateRemove AFTER DELETE ON Trans BEGIN
    DELETE FROM TransState WHERE TransID = OLD.TransID;
END;
)sql"));
}

void MarkClearedAfter(Connection& connection, qint64 lastTransID) {
    // The caller must note the highest TransID before its insert: with 100 given, rows from 101 on
    // are marked. A state already stored for such a row is overwritten.
    connection.execute(QStringLiteral("INSERT OR REPLACE INTO TransState (TransID, State) SELECT "
                                      "TransID, ? FROM Trans WHERE TransID > ?"),
                       {qint32(State::Cleared), lastTransID});
}

QList<Candidate> Unreconciled(clsDatabase& db, const QString& accountID, const QDate& endDate) {
    // Compared as text, the day after the end is later than any time of the end day.
    Statement query(db.connection(),
                    QStringLiteral("SELECT Trans.TransID, PostDate, Description, Amount, "
                                   "COALESCE(State, 0) FROM Trans LEFT JOIN TransState ON "
                                   "TransState.TransID = Trans.TransID WHERE AccountID = ? AND "
                                   "typeof(PostDate) = 'text' AND PostDate < ? AND "
                                   "COALESCE(State, 0) <> ? ORDER BY PostDate, Sequence, "
                                   "SubSequence, Trans.TransID"));
    // The typeof test matters because SQLite sorts numbers before any text, so a date stored as a
    // number would pass the comparison with every end date. Rows with no state and cleared rows
    // both remain; only reconciled ones are left out.
    query.bind({accountID, Variant(endDate.addDays(1)).toText(), qint32(State::Reconciled)});
    QList<Candidate> candidates;
    while (query.step())
        candidates.append({query.value(0, FieldType::Long).toInt64(),
                           query.value(1, FieldType::Date).toDate(),
                           query.value(2, FieldType::Text).toText(),
                           amountOrZero(query.value(3, FieldType::Currency)),
                           State(query.value(4, FieldType::Long).toLong())});
    return candidates;
}

Currency ReconciledBalance(clsDatabase& db, const QString& accountID) {
    // A SELECT of two subqueries gives one row even for an unknown account. A missing opening
    // balance or an empty sum arrives as null and counts as 0: an opening 100.00 with reconciled
    // rows of -30.00 and 5.00 gives 75.00.
    Statement query(db.connection(),
                    QStringLiteral("SELECT (SELECT OpeningBalance FROM Account WHERE AccountID = "
                                   "?1), (SELECT SUM(Amount) FROM Trans JOIN TransState ON "
                                   "TransState.TransID = Trans.TransID WHERE AccountID = ?1 AND "
                                   "State = ?2)"));
    query.bind({accountID, qint32(State::Reconciled)});
    if (!query.step())
        return Currency();
    return amountOrZero(query.value(0, FieldType::Currency)) +
           amountOrZero(query.value(1, FieldType::Currency));
}

void MarkReconciled(clsDatabase& db, const QList<qint64>& transIDs) {
    Connection& connection = db.connection();
    // An exception from one of the writes leaves the method before the commit is reached.
    Transaction transaction(connection);
    for (const qint64 transID : transIDs)
        connection.execute(
            QStringLiteral("INSERT OR REPLACE INTO TransState (TransID, State) VALUES (?, ?)"),
            {transID, qint32(State::Reconciled)});
    transaction.commit();
}

std::optional<StoredPart> PartOf(clsDatabase& db, const QString& accountID, qint32 sequence,
                                 qint32 subSequence) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT COALESCE(State, 0), Amount FROM Trans LEFT JOIN "
                                   "TransState ON TransState.TransID = Trans.TransID WHERE "
                                   "Sequence = ? AND SubSequence = ? AND AccountID = ?"));
    query.bind({sequence, subSequence, accountID});
    // No row at all gives nullopt, whereas a row without a stored state gives a part with
    // State::None. The amount stays a Variant, so a null amount can still be told from 0.
    if (!query.step())
        return std::nullopt;
    return StoredPart{State(query.value(0, FieldType::Long).toLong()),
                      query.value(1, FieldType::Currency)};
}

} // namespace Reconciliation
