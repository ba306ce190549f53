/*
 * Works out the register's running balances for the whole grid at once and keeps them by data row,
 * because the grid asks cell by cell and each balance depends on the rows before it.
 */
#include "RunningBalanceColumn.h"

#include "AppError.h"
#include "OVGrid.h"
#include "RunningBalance.h"
#include "ViewColumns.h"
#include "ViewState.h"
#include "clsDatabase.h"

std::optional<Currency> RunningBalanceColumn::At(const OVGrid& grid, clsDatabase& db,
                                                 const ViewState& view, int dataRow) {
    const auto known = [&] { return dataRow >= 0 && dataRow < int(mByDataRow.size()); };
    // A row beyond the kept ones also starts a new calculation, since it may have come after the
    // last one in the same round.
    if (mRound != grid.FetchRound() || !known())
        workOut(grid, db, view);
    return known() ? mByDataRow[dataRow] : std::nullopt;
}

void RunningBalanceColumn::workOut(const OVGrid& grid, clsDatabase& db, const ViewState& view) {
    mRound = grid.FetchRound();
    mByDataRow.clear();
    // The grid shows the data store's row set; a typed amount counts once it is stored.
    const Recordset& rows = db.recordset();
    QList<int> dataRows;
    QList<std::optional<Currency>> amounts;
    // Grid positions give the order of adding up. Position 1 is the row for a new record, so
    // stored rows begin at 2.
    for (qint32 position = 2; position <= grid.RowCount(); ++position) {
        const int dataRow = grid.RowAt(position).DataRow;
        // Grid columns count from 1 and the row set's from 0, hence the minus one.
        const Variant amount = rows.ValueAt(dataRow, Register::Amount - 1);
        dataRows << dataRow;
        amounts << (amount.isNull() ? std::nullopt : std::optional(amount.toCurrency()));
    }
    // One empty entry for each row. If the sum overflows these stay, the loop below still files
    // them, and At finds the rows known instead of calculating again for every cell.
    QList<std::optional<Currency>> balances(amounts.size());
    try {
        balances = RunningBalance::After(
            RunningBalance::StartBalance(db, view.AccountID(), view.Year(), view.Period()),
            amounts);
    } catch (const AppError& error) {
        // The totals line tells of the overflow; the column shows no figure.
        if (error.number() != AppError::Overflow)
            throw;
    }
    for (qsizetype i = 0; i < dataRows.size(); ++i) {
        // Data rows need not come in grid order. If row 4 comes first, the list grows to five
        // entries, and 0 to 3 stay empty until their turn.
        if (dataRows[i] >= int(mByDataRow.size()))
            mByDataRow.resize(dataRows[i] + 1);
        mByDataRow[dataRows[i]] = balances[i];
    }
}
