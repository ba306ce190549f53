#include "InvestmentQueries.h"

#include "Statement.h"
#include "clsDatabase.h"

namespace InvestmentQueries {

QList<Holding> Holdings(clsDatabase& db) {
    Statement query(db.connection(), QStringLiteral("SELECT rowid, StockSymbol FROM Investment"));
    QList<Holding> holdings;
    while (query.step()) {
        const Variant symbol = query.value(1, FieldType::Text);
        holdings.append({query.value(0, FieldType::Long).toInt64(),
                         symbol.isNull() ? std::nullopt : std::optional(symbol.toText())});
    }
    return holdings;
}

void SetLastPrice(clsDatabase& db, qint64 row, Currency price) {
    db.Execute(QStringLiteral("UPDATE Investment SET LastPrice = ? WHERE rowid = ?"), {price, row});
}

} // namespace InvestmentQueries
