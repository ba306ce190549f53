#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Connection;
class clsDatabase;

// Transfers between the bank, cash and credit-card accounts. A register row whose category
// is "[" + another such account's description + "]" has an other side in that account: a
// row with the opposite amount on the same date, the same description, and the first
// account's name in brackets as its category. The two rows are linked in the table
// TransferLink (one row per side, each naming the other), and stay in step when either is
// changed. Transfers are no spending: the budget's figures and the reports leave them out.
namespace Transfers {

// Makes the table TransferLink and the trigger that forgets a deleted row's link, both ways.
// The undo history follows the table with Trans.
void AddMissing(Connection& connection);

// The condition, on Trans, that a row is not a transfer.
extern const QString NotATransfer;

// The category that makes a row a transfer to or from an account of that description.
QString CategoryFor(const QString& accountDescription);

// The bank, cash or credit-card account other than ownAccount that a category names; none
// when it names none. Two accounts of one description: the older one.
std::optional<QString> AccountNamed(clsDatabase& db, const QString& category,
                                    const QString& ownAccount);

// The categories of a transfer from ownAccount to each other bank, cash or credit-card
// account, by description.
QStringList CategoriesBesides(clsDatabase& db, const QString& ownAccount);

// The row that an account's register shows as one part of a transaction; none when none.
std::optional<qint64> RowOf(clsDatabase& db, const QString& accountID, qint32 sequence,
                            qint32 subSequence);
// A row's category as stored.
QString CategoryOf(clsDatabase& db, qint64 transID);

// The other side of a transfer.
struct Side {
    qint64 transID;
    QString accountID;
    QString accountDescription; // empty when its account is gone
};
// The other side of a row; none when the row is no transfer.
std::optional<Side> OtherSide(clsDatabase& db, qint64 transID);

// After a row was added or changed, makes its other side follow it, and recomputes the
// stored balance of each other account this changes (the row's own account is the
// caller's). categoryBefore is the row's category before the change, none for a new row.
// - A row that is no transfer becomes one when its category names another account and is
//   new or was changed to that name: a stored row that keeps the bracketed text it came
//   with (an imported one) stays as it is.
// - The other side of a transfer takes the row's amount, negated, and its date; it moves
//   to another account when the category was changed to that account's name, and is
//   deleted when the category was changed to one that names no account.
void KeepInStep(clsDatabase& db, qint64 transID,
                const std::optional<QString>& categoryBefore = std::nullopt);

// Deletes one side of a transfer whose other side is being deleted, and recomputes its
// account's stored balance.
void RemoveSide(clsDatabase& db, qint64 transID);

} // namespace Transfers
