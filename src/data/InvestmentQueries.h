#pragma once

#include "Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Connection;
class clsDatabase;

// What the quote update reads and writes of the investments.
namespace InvestmentQueries {

struct Holding {
    qint64 row;                    // the investment's row, to write its price back to
    std::optional<QString> symbol; // none when the row has no symbol at all
};
// Every investment of every account, in the order the engine returns them.
QList<Holding> Holdings(clsDatabase& db);
void SetLastPrice(clsDatabase& db, qint64 row, Currency price);

// The price history: each fetched price of a symbol with the day it is of, one a day (the
// later fetch of a day replaces the earlier).
void AddMissing(Connection& connection);
void StorePrice(clsDatabase& db, const QString& symbol, const QDate& date, Currency price);

} // namespace InvestmentQueries
