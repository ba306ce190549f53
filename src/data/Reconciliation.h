#pragma once

#include "Currency.h"
#include "Variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Connection;
class clsDatabase;

// Whether the bank has reported a transaction (cleared) and whether it has been matched with
// a statement (reconciled), kept in TransState by each row's TransID; a row without a state
// there has none. The undo history follows the table with Trans.
namespace Reconciliation {

enum class State : qint32 { None = 0, Cleared = 1, Reconciled = 2 };

// Makes the table when missing, and the trigger that takes a removed row's state with it,
// so that a row numbered later with the same TransID starts with none.
void AddMissing(Connection& connection);

// The rows numbered after lastTransID are cleared: those a bulk insert just added.
void MarkClearedAfter(Connection& connection, qint64 lastTransID);

// A transaction that a statement may reconcile.
struct Candidate {
    qint64 transID = 0;
    QDate date;
    QString description;
    Currency amount; // 0 for a row without one
    State state = State::None;
};
// The account's rows not reconciled yet, dated on or before the end date, by date.
QList<Candidate> Unreconciled(clsDatabase& db, const QString& accountID, const QDate& endDate);

// The account's opening balance plus every reconciled row of it.
Currency ReconciledBalance(clsDatabase& db, const QString& accountID);

// Marks the rows reconciled, all or none.
void MarkReconciled(clsDatabase& db, const QList<qint64>& transIDs);

// One part of a transaction as stored: its state and amount.
struct StoredPart {
    State state = State::None;
    Variant amount;
};
// The account's row of that transaction number and part; none when there is no such row.
std::optional<StoredPart> PartOf(clsDatabase& db, const QString& accountID, qint32 sequence,
                                 qint32 subSequence);

} // namespace Reconciliation
