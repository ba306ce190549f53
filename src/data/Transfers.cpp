/*
 * Mirrors a bracketed category in one account as a linked, opposite row in another. KeepInStep is
 * the centre: it compares the category before and now, looks up the linked row and the account
 * named, then creates, updates, moves or deletes the other side. The links live in TransferLink,
 * which AddMissing must have made first, and its delete trigger clears them. Each change of an
 * other side ends by recomputing the balances of the accounts it touched. The code here opens no
 * transaction, so a caller that needs row, link and balance to change together has to hold one.
 */
#include "Transfers.h"

#include "Connection.h"
#include "Statement.h"
#include "clsDatabase.h"

namespace Transfers {

namespace {

// The types of account whose rows a register shows, and so can be a transfer's side.
const QString RegisterTypes = QStringLiteral("Type IN ('Bank', 'Cash', 'Credit Card')");

// An empty ID is skipped: accountOf gives one for a row that does not exist, and there is then no
// balance to recompute.
void updateBalance(clsDatabase& db, const QString& accountID) {
    ViewKind view = ViewKind::Register;
    QString account = accountID;
    if (!account.isEmpty())
        db.UpdateBalance(view, account);
}

// The account that holds a row and that account's description.
std::pair<QString, QString> accountOf(clsDatabase& db, qint64 transID) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT Trans.AccountID, Account.Description FROM Trans LEFT "
                                   "JOIN Account ON Account.AccountID = Trans.AccountID WHERE "
                                   "Trans.TransID = ? LIMIT 1"));
    query.bind({transID});
    if (!query.step())
        return {};
    return {query.value(0, FieldType::Text).toText(), query.value(1, FieldType::Text).toText()};
}

// A row of -50 in Checking with the category [Savings] gets a row of 50 in Savings with the
// category [Checking]. A PostDate starting 2024-03 gives Year 2024 and Period 3; a null date makes
// both CASTs null, so COALESCE takes the first row's values.
void create(clsDatabase& db, qint64 transID, const QString& otherAccount,
            const QString& ownDescription) {
    // Booked in the month of its date; a row without a date keeps the month of the first.
    db.Execute(QStringLiteral(
                   "INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, "
                   "Amount, CheckID, Category, PayeeName, Year, Period, FITID) SELECT ?, 0, ?, "
                   "PostDate, Description, -Amount, '', ?, '', COALESCE(CAST(substr(PostDate, "
                   "1, 4) AS INTEGER), Year), COALESCE(CAST(substr(PostDate, 6, 2) AS INTEGER), "
                   "Period), '' FROM Trans WHERE TransID = ?"),
               {db.GetNextSequence(), otherAccount, CategoryFor(ownDescription), transID});
    // Read before the next INSERT, which would replace the engine's last row number with that of a
    // link.
    const qint64 otherID = db.connection().lastInsertRowid();
    // One link per direction lets OtherSide start from either row. TransID is the primary key, so
    // a row can have only one other side.
    db.Execute(QStringLiteral("INSERT INTO TransferLink (TransID, OtherID) VALUES (?, ?), (?, ?)"),
               {transID, otherID, otherID, transID});
    updateBalance(db, otherAccount);
}

// The other side takes the row's amount and date, and the account given.
void follow(clsDatabase& db, qint64 transID, const Side& other, const QString& account) {
    // The last condition skips a row that already agrees, so an unchanged transfer is not written
    // again. IS NOT also compares nulls, where <> would give null and miss the difference between
    // a missing date and a set one.
    db.Execute(
        QStringLiteral(
            "UPDATE Trans SET Amount = -row.Amount, PostDate = row.PostDate, AccountID = ? FROM "
            "(SELECT Amount, PostDate FROM Trans WHERE TransID = ?) AS row WHERE Trans.TransID = "
            "? AND (Trans.Amount IS NOT -row.Amount OR Trans.PostDate IS NOT row.PostDate OR "
            "Trans.AccountID IS NOT ?)"),
        {account, transID, other.transID, account});
    // After a move both accounts are recomputed: the one the row left and the one it joined.
    updateBalance(db, other.accountID);
    if (account != other.accountID)
        updateBalance(db, account);
}

} // namespace

// The condition refers to Trans by name, so a query that uses it must not give that table an
// alias.
const QString NotATransfer = QStringLiteral(
    "NOT EXISTS (SELECT 1 FROM TransferLink WHERE TransferLink.TransID = Trans.TransID)");

void AddMissing(Connection& connection) {
    // Deleting either row removes both links, since the subquery finds the partner through the
    // deleted row's own link. The surviving row then counts as an ordinary one.
    connection.executeScript(QStringLiteral(R"sql(
CREATE TABLE IF NOT EXISTS TransferLink (TransID INTEGER PRIMARY KEY, OtherID INTEGER NOT NULL);
CREATE TRIGGER IF NOT EXISTS TransferLinkRemove AFTER DELETE ON Trans BEGIN
    DELETE FROM TransferLink WHERE TransID IN (OLD.TransID,
        (SELECT OtherID FROM TransferLink WHERE TransID = OLD.TransID));
END;
)sql"));
}

QString CategoryFor(const QString& accountDescription) {
    return u'[' + accountDescription + u']';
}

std::optional<QString> AccountNamed(clsDatabase& db, const QString& category,
                                    const QString& ownAccount) {
    if (!category.startsWith(u'[') || !category.endsWith(u']'))
        return std::nullopt;
    // The own account is excluded, so a row categorised with its own account's name is no
    // transfer. An account without a description gives null here and matches nothing.
    Statement query(db.connection(),
                    QStringLiteral("SELECT AccountID FROM Account WHERE '[' || Description || "
                                   "']' = ? AND AccountID IS NOT ? AND ") +
                        RegisterTypes + QStringLiteral(" ORDER BY Sequence LIMIT 1"));
    query.bind({category, ownAccount});
    if (!query.step())
        return std::nullopt;
    return query.value(0, FieldType::Text).toText();
}

QStringList CategoriesBesides(clsDatabase& db, const QString& ownAccount) {
    // Accounts with a null or empty description are left out, as they would be offered as a bare
    // [].
    Statement query(db.connection(),
                    QStringLiteral("SELECT '[' || Description || ']' FROM Account WHERE "
                                   "COALESCE(Description, '') <> '' AND AccountID IS NOT ? AND ") +
                        RegisterTypes + QStringLiteral(" ORDER BY Description, Sequence"));
    query.bind({ownAccount});
    QStringList categories;
    while (query.step())
        categories << query.value(0, FieldType::Text).toText();
    return categories;
}

std::optional<qint64> RowOf(clsDatabase& db, const QString& accountID, qint32 sequence,
                            qint32 subSequence) {
    // Should several rows match, the lowest TransID is taken, so repeated calls agree.
    Statement query(db.connection(),
                    QStringLiteral("SELECT TransID FROM Trans WHERE Sequence = ? AND SubSequence "
                                   "= ? AND AccountID = ? ORDER BY TransID LIMIT 1"));
    query.bind({sequence, subSequence, accountID});
    if (!query.step())
        return std::nullopt;
    return query.value(0, FieldType::Long).toInt64();
}

QString CategoryOf(clsDatabase& db, qint64 transID) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT Category FROM Trans WHERE TransID = ?"));
    query.bind({transID});
    return query.step() ? query.value(0, FieldType::Text).toText() : QString();
}

std::optional<Side> OtherSide(clsDatabase& db, qint64 transID) {
    // The INNER JOIN makes a link whose other row is gone count as no transfer, while the LEFT
    // JOIN still returns a side whose account is gone.
    Statement query(db.connection(),
                    QStringLiteral("SELECT TransferLink.OtherID, Trans.AccountID, "
                                   "Account.Description FROM TransferLink INNER JOIN Trans ON "
                                   "Trans.TransID = TransferLink.OtherID LEFT JOIN Account ON "
                                   "Account.AccountID = Trans.AccountID WHERE "
                                   "TransferLink.TransID = ? LIMIT 1"));
    query.bind({transID});
    if (!query.step())
        return std::nullopt;
    return Side{query.value(0, FieldType::Long).toInt64(), query.value(1, FieldType::Text).toText(),
                query.value(2, FieldType::Text).toText()};
}

void KeepInStep(clsDatabase& db, qint64 transID, const std::optional<QString>& categoryBefore) {
    const QString category = CategoryOf(db, transID);
    const std::optional<Side> other = OtherSide(db, transID);
    // A new row comes without an earlier category and counts as changed, so its brackets are
    // looked up.
    const bool changed = !categoryBefore || *categoryBefore != category;
    if (!changed) {
        // The category says what it said: a transfer's other account is the one it has,
        // also when that account was renamed since.
        if (other)
            follow(db, transID, *other, other->accountID);
        return;
    }
    const auto [ownAccount, ownDescription] = accountOf(db, transID);
    const std::optional<QString> target = AccountNamed(db, category, ownAccount);
    if (!other) {
        if (target)
            create(db, transID, *target, ownDescription);
    } else if (!target) {
        // The row itself stays with its new category; deleting its partner also clears both links
        // through the trigger.
        RemoveSide(db, other->transID);
    } else {
        follow(db, transID, *other, *target);
    }
}

void RemoveSide(clsDatabase& db, qint64 transID) {
    // The account must be read before the DELETE, because afterwards the row no longer tells whose
    // balance to recompute.
    const QString account = accountOf(db, transID).first;
    db.Execute(QStringLiteral("DELETE FROM Trans WHERE TransID = ?"), {transID});
    updateBalance(db, account);
}

} // namespace Transfers
