#include "TransactionQueries.h"

#include "Statement.h"
#include "clsDatabase.h"

#include <QHash>
#include <utility>

namespace TransactionQueries {

QSet<QString> SharedFitids(clsDatabase& db, const QString& accountID) {
    // Each id of the account once, with how many rows hold it: one pass through the
    // account's index. The ids are then joined by their bytes without the spaces at either
    // end, as the engine's trim compares them.
    Statement query(db.connection(), QStringLiteral("SELECT FITID, COUNT(*) FROM Trans WHERE "
                                                    "AccountID = ? GROUP BY FITID"));
    query.bind({accountID});
    QHash<QByteArray, qint64> rowsOfTrimmed;
    QList<std::pair<QString, QByteArray>> ids;
    while (query.step()) {
        QByteArrayView trimmed = query.bytes(0);
        while (trimmed.startsWith(' '))
            trimmed = trimmed.sliced(1);
        while (trimmed.endsWith(' '))
            trimmed.chop(1);
        if (trimmed.isEmpty())
            continue;
        const QByteArray key = trimmed.toByteArray();
        rowsOfTrimmed[key] += query.value(1, FieldType::Long).toInt64();
        ids.append({query.value(0, FieldType::Text).toText(), key});
    }
    QSet<QString> shared;
    for (const auto& [id, key] : std::as_const(ids)) {
        if (rowsOfTrimmed.value(key) > 1)
            shared.insert(id);
    }
    return shared;
}

void OpenOfAccount(clsDatabase& db, Recordset& rs, const QString& accountID) {
    db.Fill(rs, QStringLiteral("select * from Trans where AccountID = ?"), true, {accountID});
}

} // namespace TransactionQueries
