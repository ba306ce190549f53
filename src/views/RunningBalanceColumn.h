#pragma once

#include "Currency.h"

#include <QtGlobal>
#include <optional>
#include <vector>

class OVGrid;
class ViewState;
class clsDatabase;

// The register's Balance column: the account's balance after each row, in the grid's
// order, from the balance at the end of the month before. Worked out for every row at
// once, and again once the grid has forgotten what it fetched.
class RunningBalanceColumn {
public:
    // The balance after a row of the bound row set, from the rows' stored amounts; none
    // for a row the grid does not show and where the balance outgrows an amount.
    std::optional<Currency> At(const OVGrid& grid, clsDatabase& db, const ViewState& view,
                               int dataRow);

private:
    void workOut(const OVGrid& grid, clsDatabase& db, const ViewState& view);

    std::optional<quint64> mRound; // the grid's fetch round the balances were worked out in
    std::vector<std::optional<Currency>> mByDataRow;
};
