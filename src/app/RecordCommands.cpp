// The main window's record commands of the Edit menu and the toolbar.
#include "OVGrid.h"
#include "frmController.h"

#include <QComboBox>
#include <QLineEdit>

void frmController::mnuE_New_Click() {
    Grid->setFocus();
    Grid->MoveToRowKey(Grid->RowAt(1).Key);
    Grid->Col(1);
    Grid->SetEditing(true);
}

void frmController::mnuE_Delete_Click() {
    if (mGlobals.View->GridActive())
        Grid->Delete();
}

void frmController::mnuE_Copy_Click() {
    const qint32 month = cmbPeriod->currentData().toInt();
    const qint32 year = Variant(txtYear->text()).toLong();
    const qint32 fromYear = month == 1 ? year - 1 : year;
    const qint32 fromPeriod = month == 1 ? 12 : month - 1;
    mGlobals.Database->CopyBudget(fromYear, fromPeriod, year, month);
    mGlobals.View->SetHoldRefresh(false);
}

void frmController::mnuE_Move_Click(qint32 Increment) {
    const qint32 sequence = Grid->ColumnValue(11).toLong();
    const qint32 subSequence = Grid->ColumnValue(12).toLong();
    mGlobals.Database->MoveMonth(sequence, subSequence, Increment);
    Grid->Refetch();
    mGlobals.View->RefreshTotals();
}
