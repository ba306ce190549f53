#pragma once

#include "Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class clsDatabase;

// What the budget view asks about a month: the actual spending, in accounts included in
// the budget, against its categories and category groups.
namespace BudgetQueries {

// The month's spending by category, in one pass; a category without such a transaction
// (or with only empty amounts) is not listed.
QHash<QString, Currency> Actuals(clsDatabase& db, qint32 year, qint32 period);

// One transaction counted in a category's actual spending.
struct ActualTransaction {
    QDate date; // null when the row has none
    QString description;
    std::optional<Currency> amount;
};
// The transactions behind a category's actual spending, in the order the engine returns
// them.
QList<ActualTransaction> ActualTransactions(clsDatabase& db, qint32 year, qint32 period,
                                            const QString& category);

// The budgeted amount of one category group in a month, 0 for none.
Currency GroupBudgeted(clsDatabase& db, qint32 year, qint32 period, const QString& group);
// The month's spending in the categories of one group, 0 for none.
Currency GroupActual(clsDatabase& db, qint32 year, qint32 period, const QString& group);

// A budget row's group and category; text is false when either holds another type.
struct BudgetRow {
    QString group;
    QString category;
    bool text = true;
};
// The month's budget rows, in the order the engine returns them.
QList<BudgetRow> BudgetRows(clsDatabase& db, qint32 year, qint32 period);

// The categories that have a budget row in the month, in the order the engine returns them.
QStringList Categories(clsDatabase& db, qint32 year, qint32 period);

} // namespace BudgetQueries
