#include "BudgetActualColumn.h"

#include "BudgetQueries.h"
#include "OVGrid.h"
#include "ViewState.h"

std::optional<Currency> BudgetActualColumn::Of(const OVGrid& grid, clsDatabase& db,
                                               const ViewState& view, const QString& category) {
    if (mRound != grid.FetchRound() || mYear != view.Year() || mPeriod != view.Period()) {
        mActuals = BudgetQueries::Actuals(db, view.Year(), view.Period());
        mRound = grid.FetchRound();
        mYear = view.Year();
        mPeriod = view.Period();
    }
    const auto found = mActuals.constFind(category);
    return found == mActuals.cend() ? std::nullopt : std::optional(*found);
}
