#pragma once

#include "Currency.h"
#include "Variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Connection;

// What Find looks for; what is left empty does not narrow the search.
struct FindCriteria {
    // Found anywhere in the description, the notes, the category or the check number,
    // whatever the case of its letters.
    QString text;
    // Both ends belong to the range: an exact amount is a range of one.
    std::optional<Currency> amountFrom;
    std::optional<Currency> amountTo;
    // The posting date, both days included.
    QDate dateFrom;
    QDate dateTo;
};

// One transaction found, with where the register shows it.
struct FoundRow {
    qint64 transID = 0;
    Variant postDate;
    QString accountID;
    QString account; // the account's description
    QString description;
    Variant amount;
    QString category;
    qint32 year = 0; // the month it is booked in
    qint32 period = 0;
    qint32 sequence = 0;
    qint32 subSequence = 0;
};

struct FindResult {
    QList<FoundRow> rows; // the newest first
    bool more = false;    // more were found than the rows hold
};

namespace FindQuery {

// The transactions of every account and month that meet the criteria, the newest first,
// at most limit of them.
FindResult Find(Connection& connection, const FindCriteria& criteria, qsizetype limit);

} // namespace FindQuery
