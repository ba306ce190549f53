#pragma once

#include "Currency.h"

#include <QHash>
#include <QString>
#include <optional>

class OVGrid;
class ViewState;
class clsDatabase;

// The budget view's Actual column and its groups' actual totals: the month's spending of
// every category, read in one pass, and again once the grid has forgotten what it fetched
// or shows another month.
class BudgetActualColumn {
public:
    // None for a category without such a transaction in the month.
    std::optional<Currency> Of(const OVGrid& grid, clsDatabase& db, const ViewState& view,
                               const QString& category);
    // The spending of the categories of the group's budget rows in the month, 0 for none.
    Currency GroupOf(const OVGrid& grid, clsDatabase& db, const ViewState& view,
                     const QString& group);

private:
    void read(const OVGrid& grid, clsDatabase& db, const ViewState& view);

    std::optional<quint64> mRound; // the grid's fetch round the sums were read in
    qint32 mYear = 0;
    qint32 mPeriod = 0;
    QHash<QString, Currency> mActuals;
    // Each group's total; none when a budget row of the month holds a value that is no text,
    // which only the engine compares as it does.
    std::optional<QHash<QString, Currency>> mGroups;
};
