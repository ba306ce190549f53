#include "TransactionQueries.h"

#include "Statement.h"
#include "clsDatabase.h"

#include <QHash>
#include <utility>

namespace {

// Only spaces, as the engine's trim(X, ' ') drops them.
QByteArrayView withoutSpacesAtEnds(QByteArrayView id) {
    while (id.startsWith(' '))
        id = id.sliced(1);
    while (id.endsWith(' '))
        id.chop(1);
    return id;
}

} // namespace

namespace TransactionQueries {

QSet<QString> SharedFitids(clsDatabase& db, const QString& accountID) {
    // One pass through the account's rows, counted here: the engine's GROUP BY would sort
    // them first. The ids are joined by their bytes without the spaces at either end.
    Statement query(db.connection(), QStringLiteral("SELECT FITID FROM Trans WHERE AccountID = ?"));
    query.bind({accountID});
    struct Holders {
        qint64 rows = 0;
        bool unpadded = false; // a row holds the trimmed id itself
    };
    QHash<QByteArray, Holders> holdersOfTrimmed;
    QSet<QByteArray> padded;
    while (query.step()) {
        const QByteArrayView id = query.bytes(0);
        const QByteArrayView trimmed = withoutSpacesAtEnds(id);
        if (trimmed.isEmpty())
            continue;
        Holders& holders = holdersOfTrimmed[trimmed.toByteArray()];
        ++holders.rows;
        if (trimmed.size() == id.size())
            holders.unpadded = true;
        else
            padded.insert(id.toByteArray());
    }
    QSet<QString> shared;
    for (auto it = holdersOfTrimmed.cbegin(); it != holdersOfTrimmed.cend(); ++it) {
        if (it->rows > 1 && it->unpadded)
            shared.insert(QString::fromUtf8(it.key()));
    }
    for (const QByteArray& id : std::as_const(padded)) {
        if (holdersOfTrimmed.value(withoutSpacesAtEnds(id).toByteArray()).rows > 1)
            shared.insert(QString::fromUtf8(id));
    }
    return shared;
}

void OpenOfAccount(clsDatabase& db, Recordset& rs, const QString& accountID) {
    db.Fill(rs, QStringLiteral("select * from Trans where AccountID = ?"), true, {accountID});
}

} // namespace TransactionQueries
