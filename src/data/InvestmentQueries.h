#pragma once

#include "Currency.h"

#include <QList>
#include <QString>
#include <optional>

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

} // namespace InvestmentQueries
