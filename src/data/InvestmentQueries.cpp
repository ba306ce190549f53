/*
 * Reads the investments with their symbols and writes prices back, both to the investment itself
 * and to a history by symbol and day. The rowid from Holdings is what SetLastPrice needs to find
 * the row again. AddMissing creates the table that StorePrice writes to, so it has to come first.
 */
#include "InvestmentQueries.h"

#include "Connection.h"
#include "Statement.h"
#include "clsDatabase.h"

namespace InvestmentQueries {

QList<Holding> Holdings(clsDatabase& db) {
    Statement query(db.connection(), QStringLiteral("SELECT rowid, StockSymbol FROM Investment"));
    QList<Holding> holdings;
    while (query.step()) {
        // A null symbol is kept apart from an empty one.
        const Variant symbol = query.value(1, FieldType::Text);
        holdings.append({query.value(0, FieldType::Long).toInt64(),
                         symbol.isNull() ? std::nullopt : std::optional(symbol.toText())});
    }
    return holdings;
}

void SetLastPrice(clsDatabase& db, qint64 row, Currency price) {
    db.Execute(QStringLiteral("UPDATE Investment SET LastPrice = ? WHERE rowid = ?"), {price, row});
}

void AddMissing(Connection& connection) {
    // Prices in ten-thousandths and days as ISO text, as in Investment.
    connection.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS PriceHistory (StockSymbol TEXT NOT NULL, "
        "PriceDate DATE NOT NULL, Price CURRENCY NOT NULL, PRIMARY KEY (StockSymbol, PriceDate))"));
}

// The primary key of symbol and day is what makes OR REPLACE overwrite instead of adding a second
// row.
void StorePrice(clsDatabase& db, const QString& symbol, const QDate& date, Currency price) {
    db.Execute(QStringLiteral("INSERT OR REPLACE INTO PriceHistory (StockSymbol, PriceDate, "
                              "Price) VALUES (?, ?, ?)"),
               {symbol, date, price});
}

} // namespace InvestmentQueries
