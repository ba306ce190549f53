#include "TransactionQueries.h"

#include "Statement.h"
#include "clsDatabase.h"

namespace TransactionQueries {

QSet<QString> SharedFitids(clsDatabase& db, const QString& accountID) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT FITID FROM Trans WHERE AccountID = ?1 AND "
                                   "trim(FITID, ' ') IN (SELECT trim(FITID, ' ') FROM Trans WHERE "
                                   "AccountID = ?1 AND trim(FITID, ' ') <> '' GROUP BY 1 HAVING "
                                   "COUNT(*) > 1)"));
    query.bind({accountID});
    QSet<QString> shared;
    while (query.step())
        shared.insert(query.value(0, FieldType::Text).toText());
    return shared;
}

void OpenOfAccount(clsDatabase& db, Recordset& rs, const QString& accountID) {
    db.Fill(rs, QStringLiteral("select * from Trans where AccountID = ?"), true, {accountID});
}

} // namespace TransactionQueries
