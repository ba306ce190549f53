/*
 * Computes the balance an account enters a month with and carries it through the month's amounts.
 * StartBalance gives the value that After can start from. Both count a missing amount as 0, but an
 * overflow makes StartBalance throw, while After only leaves balances empty.
 */
#include "RunningBalance.h"

#include "AppError.h"
#include "Statement.h"
#include "clsDatabase.h"

#include <QCoreApplication>

namespace RunningBalance {

Currency StartBalance(clsDatabase& db, const QString& accountID, qint32 year, qint32 period) {
    // The sums by booking month spare summing every earlier row of the account.
    Statement query(db.connection(),
                    QStringLiteral("SELECT (SELECT OpeningBalance FROM Account WHERE AccountID = "
                                   "?1), (SELECT SUM( Amount ) FROM AccountMonth WHERE AccountID "
                                   "= ?1 AND ( Year < ?2 OR ( Year = ?2 AND Period < ?3 ) ))"));
    query.bind({accountID, year, period});
    try {
        // The outer SELECT has no FROM, so it yields one row even for an unknown account, and the
        // result of step needs no test.
        query.step();
    } catch (const AppError& error) {
        if (!error.message().startsWith(QStringLiteral("integer overflow")))
            throw;
        throw AppError(QCoreApplication::translate(
                           "RunningBalance", "The amounts before the month add up to more than an "
                                             "amount can hold."),
                       AppError::Overflow);
    }
    // A missing account or opening balance counts as 0, as in the register's total.
    const Variant opening = query.value(0, FieldType::Currency);
    const Variant earlier = query.value(1, FieldType::Currency);
    return (opening.isNull() ? Currency() : opening.toCurrency()) +
           (earlier.isNull() ? Currency() : earlier.toCurrency());
}

QList<std::optional<Currency>> After(Currency start,
                                     const QList<std::optional<Currency>>& amounts) {
    QList<std::optional<Currency>> balances(amounts.size());
    std::optional<Currency> balance = start;
    // Goes from the oldest amount, at the end, to the newest. From 100 with {-30, missing, 50} the
    // balances become {120, 150, 150}.
    for (qsizetype i = amounts.size() - 1; i >= 0 && balance; --i) {
        try {
            balance = *balance + amounts[i].value_or(Currency());
        } catch (const AppError& error) {
            if (error.number() != AppError::Overflow)
                throw;
            // Ends the loop, so this entry and those of all newer amounts stay empty.
            balance.reset();
        }
        balances[i] = balance;
    }
    return balances;
}

} // namespace RunningBalance
