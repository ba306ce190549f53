/*
 * Answers the budget view's actual amounts from sums kept for one fetch round of the grid, one
 * year and one period. Both public methods call read first, which does nothing while those three
 * are unchanged, so painting many cells costs one pass over the database.
 */
#include "BudgetActualColumn.h"

#include "AppError.h"
#include "BudgetQueries.h"
#include "OVGrid.h"
#include "ViewState.h"

std::optional<Currency> BudgetActualColumn::Of(const OVGrid& grid, clsDatabase& db,
                                               const ViewState& view, const QString& category) {
    read(grid, db, view);
    const auto found = mActuals.constFind(category);
    // None and zero differ here: a category whose transactions cancel out is found and gives 0.
    return found == mActuals.cend() ? std::nullopt : std::optional(*found);
}

Currency BudgetActualColumn::GroupOf(const OVGrid& grid, clsDatabase& db, const ViewState& view,
                                     const QString& group) {
    read(grid, db, view);
    // With no table of totals, each call asks the database for its one group. With one, an
    // unlisted group gives the default amount.
    if (!mGroups)
        return BudgetQueries::GroupActual(db, view.Year(), view.Period(), group);
    return mGroups->value(group);
}

void BudgetActualColumn::read(const OVGrid& grid, clsDatabase& db, const ViewState& view) {
    if (mRound == grid.FetchRound() && mYear == view.Year() && mPeriod == view.Period())
        return;
    mActuals = BudgetQueries::Actuals(db, view.Year(), view.Period());
    mGroups.emplace();
    try {
        for (const BudgetQueries::BudgetRow& row :
             BudgetQueries::BudgetRows(db, view.Year(), view.Period())) {
            if (!row.text) {
                mGroups.reset();
                break;
            }
            // A new group starts at the default amount, and a category without transactions adds
            // the same. Categories with 30, 12 and no entry give 42.
            Currency& total = (*mGroups)[row.group];
            total = total + mActuals.value(row.category);
        }
    } catch (const AppError& error) {
        // A total out of range is left to the engine, which reports it for its group alone.
        if (error.number() != AppError::Overflow)
            throw;
        mGroups.reset();
    }
    // Noted last, so that after a read that throws, the next call for this round and month tries
    // again.
    mRound = grid.FetchRound();
    mYear = view.Year();
    mPeriod = view.Period();
}
