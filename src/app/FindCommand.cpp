// Edit > Find: the dialog, and the register month that shows the transaction picked.
#include "FindQuery.h"
#include "OVGrid.h"
#include "ViewColumns.h"
#include "frmController.h"
#include "frmFind.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

void frmController::mnuE_Find_Click() {
    // The row being typed is stored before the dialog: showing a find moves the view.
    if (!mGlobals.Database || !StoreHeldRow())
        return;
    frmFind dialog(mGlobals.Database->connection(), this);
    if (const std::optional<FoundRow> row = dialog.ShowDialog())
        ShowFound(*row);
}

void frmController::ShowFound(const FoundRow& row) {
    clsView& view = *mGlobals.View;
    const qint32 position =
        view.FindTreeNodeByTag(clsView::TagOf(ViewKind::Register) + QChar(1) + row.accountID);
    if (position == 0 || row.period < 1 || row.period > 12)
        return;
    // One refresh, on the account and its month both.
    view.SetHoldRefresh(true);
    cmbPeriod->setCurrentIndex(row.period - 1);
    txtYear->setText(QString::number(row.year));
    selectNodeAt(position);
    TreeView_NodeClick(TreeView->currentItem());
    view.SetHoldRefresh(false);
    if (const qint32 key = rowKeyOfPart(row.sequence, row.subSequence))
        Grid->MoveToRowKey(key);
    Grid->setFocus();
}

qint32 frmController::rowKeyOfPart(qint32 sequence, qint32 subSequence) const {
    for (qint32 position = 2; position <= Grid->RowCount(); ++position) {
        const GridRow gridRow = Grid->RowAt(position);
        if (Grid->DBArrayValue(gridRow.DataRow, Register::Sequence).toLong() == sequence &&
            Grid->DBArrayValue(gridRow.DataRow, Register::SubSequence).toLong() == subSequence)
            return gridRow.Key;
    }
    return 0;
}
