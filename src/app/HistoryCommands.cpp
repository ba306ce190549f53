// The main window's Undo and Redo, and the steps its commands leave in the history.
#include "OVGrid.h"
#include "UiServices.h"
#include "clsView.h"
#include "frmController.h"
#include "frmReports.h"

#include <QAction>
#include <QScopeGuard>
#include <QTreeWidget>

void frmController::closeStep(const QString& name) {
    if (mGlobals.Database)
        mGlobals.Database->History().CloseStep(name);
    updateUndoMenu();
    refreshReports();
}

void frmController::refreshReports() {
    // An open Reports window shows what the command changed.
    if (mReports)
        mReports->Refresh();
}

void frmController::updateUndoMenu() {
    const UndoHistory* history = mGlobals.Database ? &mGlobals.Database->History() : nullptr;
    const bool typing = history && Grid && Grid->EditPending();
    mnuE_Undo->setEnabled(typing || (history && history->CanUndo()));
    mnuE_Undo->setText(typing                          ? tr("&Undo Typing")
                       : history && history->CanUndo() ? tr("&Undo %1").arg(history->UndoName())
                                                       : tr("&Undo"));
    mnuE_Redo->setEnabled(history && history->CanRedo());
    mnuE_Redo->setText(history && history->CanRedo() ? tr("&Redo %1").arg(history->RedoName())
                                                     : tr("&Redo"));
}

void frmController::mnuE_Undo_Click() {
    // The row being typed is given up first, as a second Esc would.
    if (Grid->EditPending()) {
        Grid->CancelEdit();
        updateUndoMenu();
        return;
    }
    historyStep([this] { mGlobals.Database->UndoStep(); });
}

void frmController::mnuE_Redo_Click() {
    // A held row stored now is a new step, and ends what could be redone.
    if (!StoreHeldRow())
        return;
    historyStep([this] { mGlobals.Database->RedoStep(); });
}

void frmController::historyStep(const std::function<void()>& step) {
    if (!mGlobals.Database)
        return;
    mUi.SetBusy(true);
    const auto done = qScopeGuard([this] {
        mUi.SetBusy(false);
        updateUndoMenu();
    });
    step();
    // Accounts may have come back or gone: the tree is made anew, on the same node if it
    // is still there, else on the net worth.
    const QString tag = clsView::NodeTag(TreeView->currentItem());
    mGlobals.View->BuildTree();
    const qint32 position = mGlobals.View->FindTreeNodeByTag(tag);
    selectNodeAt(position > 0 ? position : 1);
    if (position > 0)
        RefreshView();
    else if (TreeView->currentItem())
        TreeView_NodeClick(TreeView->currentItem());
    refreshReports();
}
