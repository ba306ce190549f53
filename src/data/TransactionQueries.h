#pragma once

#include <QSet>
#include <QString>

class Recordset;
class clsDatabase;

// What the export reads of an account's transactions.
namespace TransactionQueries {

// The FITIDs that more than one row of the account holds, as a reader sees them (blanks at
// either end dropped).
QSet<QString> SharedFitids(clsDatabase& db, const QString& accountID);

// Opens a read-only row set on every field of the account's transactions, in the order the
// engine returns them; a row set and not a list, so that a large account streams.
void OpenOfAccount(clsDatabase& db, Recordset& rs, const QString& accountID);

} // namespace TransactionQueries
