#pragma once

#include "Currency.h"

#include <QList>
#include <QString>
#include <optional>

class clsDatabase;

// The register's running balance: the account's balance after each row of a month, which
// the register lists newest first.
namespace RunningBalance {

// The account's balance at the end of the month before the given one: its opening balance
// and every amount booked in an earlier month, whatever the rows' dates say. Throws
// AppError::Overflow when those amounts add up to more than an amount can hold.
Currency StartBalance(clsDatabase& db, const QString& accountID, qint32 year, qint32 period);

// The balance after each amount of a list whose last amount is the oldest, from the
// balance before the oldest; a missing amount counts as 0. A balance that an amount
// cannot hold is missing, and so is every balance after it.
QList<std::optional<Currency>> After(Currency start, const QList<std::optional<Currency>>& amounts);

} // namespace RunningBalance
