#pragma once

#include "ViewColumns.h"

#include <QList>
#include <QString>
#include <optional>

class clsDatabase;

// What the tree, the Options dialog and the account-mapping dialog read and change of the
// accounts.
namespace AccountQueries {

struct TreeAccount {
    QString type;
    QString description;
    QString accountID;
};
// Every account, by type and then description, as the tree lists them.
QList<TreeAccount> ByType(clsDatabase& db);

struct BudgetChoice {
    bool included;
    QString description;
    QString accountID;
};
// The bank, cash and credit-card accounts, each with whether it counts in the budget, in
// the order the engine returns them.
QList<BudgetChoice> BudgetChoices(clsDatabase& db);
// Sets whether an account counts in the budget; an account that already has the value is
// left untouched.
void SetBudgetInclude(clsDatabase& db, const QString& accountID, bool included);

struct Described {
    QString description;
    qint64 sequence;
};
// Every account's description with its row number, in the order the engine returns them.
QList<Described> Descriptions(clsDatabase& db);
// The account number of the account in that row; none when the row is gone.
std::optional<QString> AccountIdAt(clsDatabase& db, qint64 sequence);
// Gives the account in that row a new number; its history follows.
void SetAccountId(clsDatabase& db, qint64 sequence, const QString& accountID);

// What an account's own view lists: the transactions of a bank, cash or credit-card
// account, the holdings of an investment account, the loans of a loan account.
struct Contents {
    QString description;
    ViewKind view; // Register, Investment or Loan
    qint64 rows;
};
// None when no account has that number, or its type has no view of its own.
std::optional<Contents> ContentsOf(clsDatabase& db, const QString& accountID);

// Whether the file holds any account at all.
bool Any(clsDatabase& db);
bool Exists(clsDatabase& db, const QString& accountID);
// Adds an account with the other fields at their defaults.
void Add(clsDatabase& db, const QString& accountID, const QString& description,
         const QString& type);

} // namespace AccountQueries
