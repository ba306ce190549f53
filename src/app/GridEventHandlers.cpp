// The main window's handlers of the grid's events.
#include "BudgetQueries.h"
#include "OVGrid.h"
#include "Reconciliation.h"
#include "Transfers.h"
#include "UiServices.h"
#include "ViewColumns.h"
#include "frmController.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {
// Separates the lines and paragraphs of the cell tip built in cellTip.
const QString CrLf = QStringLiteral("\r\n");
} // namespace

void frmController::BeforeEdit(qint32, qint32, qint16, bool&) {
    if (mGlobals.View)
        guarded([this] { mGlobals.View->EnableDisable(); });
}

// The Undo item's name depends on whether typing is pending in the grid, so the menu is brought up
// to date as soon as an edit ends.
void frmController::AfterEdit(qint32, qint32) {
    if (!mGlobals.View)
        return;
    updateUndoMenu();
    guarded([this] { mGlobals.View->EnableDisable(); });
}

// Runs before a row is written and can veto it. The flag failed starts true and is cleared only
// after storeCheck returns, so an error that leaves storeCheck early still counts as a refusal.
void frmController::BeforeUpdate(bool& CancelUpdate) {
    if (!mGlobals.View)
        return;
    // Position 1 is the row where new records are typed. The answer is kept because noteStoredRow
    // and AfterUpdate need it later in the same store.
    mStoringNewRow = Grid->Current().Position == 1;
    bool failed = true;
    guarded([&] {
        storeCheck(CancelUpdate);
        failed = false;
    });
    // A row that could not be checked is not stored.
    if (failed)
        CancelUpdate = true;
}

void frmController::storeCheck(bool& CancelUpdate) {
    if (!reconciledAmountChangeAllowed()) {
        // The row goes back to what is stored, and nothing is written.
        Grid->CancelEdit();
        return;
    }
    int columnID = 0;
    QString errorMessage;
    if (mGlobals.Database->ValidRow(columnID, errorMessage)) {
        if (mGlobals.View->View() == ViewKind::Register) {
            // Must come before the row is written: it reads the category still in the database,
            // which writeTransfer needs afterwards for comparison.
            noteStoredRow();
            // A category typed for the first time is offered to the next rows.
            GridColumn& categories = Grid->Column(Register::Category);
            const QString category = Grid->ColumnValue(Register::Category).toText();
            // A negative index means the list lacks this category; without the test each stored
            // row would add its category again.
            if (!category.isEmpty() && categories.FindValueItem(category) < 0)
                categories.AddValueItem(category, category);
        }
        return;
    }
    mUi.MessageBox(errorMessage, UiServices::Icon::Critical);
    // While the row is being stored the grid keeps its column; the offending cell is
    // opened for typing right after.
    QTimer::singleShot(0, Grid, [grid = Grid, columnID] {
        grid->Col(columnID);
        grid->SetEditing(true);
    });
    CancelUpdate = true;
}

// Clears whatever an earlier store or delete left pending, then keeps the old category of an
// existing row. A new row has none, so categoryBefore stays empty.
void frmController::noteStoredRow() {
    mTransferWrite = {};
    if (mStoringNewRow)
        return;
    if (const std::optional<qint64> row = mGlobals.View->CurrentRegisterRow())
        mTransferWrite.categoryBefore = Transfers::CategoryOf(*mGlobals.Database, *row);
}

// Writes the other side of a transfer from what noteStoredRow or deleteCheck prepared. The
// exchange empties the pending record as it is read, so the same work cannot be done twice.
void frmController::writeTransfer() {
    clsDatabase& database = *mGlobals.Database;
    const TransferWrite write = std::exchange(mTransferWrite, {});
    // A deletion relies on the side noted beforehand and must not go on to KeepInStep, which works
    // from a current register row.
    if (write.deleting) {
        if (write.otherSide)
            Transfers::RemoveSide(database, *write.otherSide);
        return;
    }
    if (const std::optional<qint64> row = mGlobals.View->CurrentRegisterRow())
        Transfers::KeepInStep(database, *row, write.categoryBefore);
}

// Looks up the stored part by account, sequence and subsequence, and asks only when it is
// reconciled and its amount would change. New rows and parts not found in the database pass
// without a question.
bool frmController::reconciledAmountChangeAllowed() {
    if (mGlobals.View->View() != ViewKind::Register || Grid->Current().Position == 1)
        return true;
    const std::optional<Reconciliation::StoredPart> stored =
        Reconciliation::PartOf(*mGlobals.Database, Grid->ColumnValue(Register::AccountID).toText(),
                               Grid->ColumnValue(Register::Sequence).toLong(),
                               Grid->ColumnValue(Register::SubSequence).toLong());
    if (!stored || stored->state != Reconciliation::State::Reconciled)
        return true;
    const Variant typed = Grid->ColumnValue(Register::Amount);
    // A null amount equals only another null. Clearing a stored 25.00 therefore counts as a
    // change, and so does typing 0 where no amount was stored.
    const bool same = typed.isNull() || stored->amount.isNull()
                          ? typed.isNull() && stored->amount.isNull()
                          : typed.toCurrency() == stored->amount.toCurrency();
    return same || mUi.MessageBox(tr("This transaction is reconciled. Change its "
                                     "amount all the same?"),
                                  UiServices::Icon::Question,
                                  UiServices::Buttons::YesNo) == UiServices::Answer::Yes;
}

void frmController::AfterUpdate() {
    if (!mGlobals.View)
        return;
    // The undo step is closed before the totals are refreshed, so an error in the refresh cannot
    // leave the step open.
    closeStep(mStoringNewRow ? tr("New Record") : tr("Edit Record"));
    guarded([this] { afterStore(); });
}

void frmController::WriteDerived() {
    // Unguarded: an error here must reach the grid, which then undoes the row's change.
    if (!mGlobals.View)
        return;
    ViewKind view = ViewKind::Current;
    QString account;
    // The value left in view after this call decides whether a transfer is written too; for
    // anything but Register the pending record is not used.
    mGlobals.Database->UpdateBalance(view, account);
    if (view == ViewKind::Register)
        writeTransfer();
}

void frmController::afterStore() {
    mGlobals.View->RefreshTotals();
    if (ListsAccounts(mGlobals.View->View())) {
        // Rebuilding the tree replaces its items, so the selection is carried over as a position
        // number instead of a pointer.
        const qint32 position = selectedNodePosition();
        mGlobals.View->BuildTree();
        selectNodeAt(position);
    }
}

void frmController::BeforeDelete(bool& CancelDelete) {
    if (!mGlobals.View)
        return;
    // As in BeforeUpdate, the deletion is refused unless deleteCheck runs to its end.
    bool failed = true;
    guarded([&] {
        deleteCheck(CancelDelete);
        failed = false;
    });
    if (failed)
        CancelDelete = true;
}

// Notes everything that the steps after the deletion need while the row can still be read: the
// transfer's other side for writeTransfer and the account's tree node for afterRemove.
void frmController::deleteCheck(bool& CancelDelete) {
    clsView& view = *mGlobals.View;
    mTransferWrite = {true, std::nullopt, std::nullopt};
    if (const std::optional<Transfers::Side> other = view.CurrentTransferSide())
        mTransferWrite.otherSide = other->transID;
    CancelDelete = !view.DeleteRow();
    if (ListsAccounts(view.View()))
        mDeletedNodeIndex = view.FindTreeNodeByTag(clsView::AccountTag(
            clsView::ViewFromAccountType(view.AccountType()), view.AccountID()));
    else
        mDeletedNodeIndex = 0;
}

void frmController::AfterDelete() {
    if (!mGlobals.View)
        return;
    closeStep(tr("Delete Record"));
    guarded([this] { afterRemove(); });
}

// Removes the deleted account's node directly instead of rebuilding the tree, then shows the
// selected node again if the removal touched the selection or moved it.
void frmController::afterRemove() {
    mGlobals.View->RefreshTotals();
    if (mDeletedNodeIndex <= 0)
        return;
    const qint32 before = selectedNodePosition();
    const QList<QTreeWidgetItem*> nodes = mGlobals.View->TreeNodes();
    if (mDeletedNodeIndex > nodes.size())
        return;
    QTreeWidgetItem* node = nodes.at(mDeletedNodeIndex - 1);
    // The last account of a type takes the type's node with it.
    if (node->parent() && node->parent()->childCount() == 1 && node->parent()->parent())
        node = node->parent();
    // Qt selects the next sibling of a removed selected node, which can take its position.
    bool selectedRemoved = false;
    // Deleting a node deletes its children too, so the search climbs from the selected item
    // through its parents; a selected account under a removed type node is found this way.
    for (const QTreeWidgetItem* up = TreeView->currentItem(); up; up = up->parent())
        selectedRemoved = selectedRemoved || up == node;
    delete node;
    // With node 5 selected and node 3 removed, the selection becomes position 4 and the comparison
    // notices. If node 3 itself was selected and its sibling moves up to 3, the positions match
    // and only selectedRemoved tells.
    if ((selectedRemoved || selectedNodePosition() != before) && TreeView->currentItem())
        TreeView_NodeClick(TreeView->currentItem());
}

void frmController::RowColChange(qint32 LastRowKey, qint32) {
    if (!mGlobals.View)
        return;
    guarded([this, LastRowKey] {
        // Moving between columns of one row changes nothing here. A key of 0 means there was no
        // earlier row, so the commands are set in that case as well.
        if (LastRowKey == 0 || Grid->RowByKey(LastRowKey).Position != Grid->Current().Position)
            mGlobals.View->EnableDisable();
    });
}

void frmController::FetchColumnData(qint32 RowKey, qint32 ColIndex, const Variant&,
                                    Variant& Value) {
    if (mGlobals.View)
        guarded([&] { computedValue(RowKey, ColIndex, Value); });
}

// Fills the cells that are calculated and not stored. Value stays untouched for other columns and
// for rows without a data row, such as one with a negative DataRow.
void frmController::computedValue(qint32 RowKey, qint32 ColIndex, Variant& Value) {
    const clsView& view = *mGlobals.View;
    const int row = Grid->RowByKey(RowKey).DataRow;
    if (row < 0)
        return;
    if (view.View() == ViewKind::Budget &&
        (ColIndex == Budget::Actual || ColIndex == Budget::Difference)) {
        const QString category = Grid->DBArrayValue(row, Budget::Category).toText();
        if (ColIndex == Budget::Actual) {
            Value = actualSpending(category);
            lastActual = amountOrZero(Value);
            // Keeps the sum with its category so that the Difference cell of the same row can use
            // it without a second query.
            mLastActualCategory = category;
        } else {
            // From the row's own Actual, whatever order the cells are drawn in; the sum is
            // asked again only when the Actual just fetched was another row's.
            if (mLastActualCategory != category) {
                const Variant actual = actualSpending(category);
                lastActual = amountOrZero(actual);
            }
            // The kept sum serves one Difference cell only. If that cell is drawn again alone, the
            // sum is fetched anew, so it cannot show an outdated figure.
            mLastActualCategory.reset();
            const Variant budgeted = Grid->DBArrayValue(row, Budget::Amount);
            // Negative while money is left: 80 spent against 100 budgeted gives -20. A missing
            // amount on either side counts as zero.
            Value = lastActual - amountOrZero(budgeted);
        }
    } else if (view.View() == ViewKind::Register && view.BalanceColumn() != 0 &&
               ColIndex == view.BalanceColumn()) {
        Value = mGlobals.View->BalanceAt(row);
    } else if (view.View() == ViewKind::Register && ColIndex == view.StateColumn()) {
        Value = stateLetter(row);
    } else if (view.View() == ViewKind::Loan && ColIndex == Loan::Balance) {
        const Variant original = Grid->DBArrayValue(row, Loan::OriginalAmount);
        const Variant paid = Grid->DBArrayValue(row, Loan::PaidAmount);
        // An unknown original or paid amount leaves the cell empty; otherwise 1000 with 250 paid
        // shows 750.
        Value = original.isNull() || paid.isNull()
                    ? Variant()
                    : Variant(original.toCurrency() - paid.toCurrency());
    }
}

Variant frmController::stateLetter(int dataRow) {
    const std::optional<Reconciliation::StoredPart> stored = Reconciliation::PartOf(
        *mGlobals.Database, Grid->DBArrayValue(dataRow, Register::AccountID).toText(),
        Grid->DBArrayValue(dataRow, Register::Sequence).toLong(),
        Grid->DBArrayValue(dataRow, Register::SubSequence).toLong());
    // A part that is not found is treated as None, which ends in the empty default.
    switch (stored ? stored->state : Reconciliation::State::None) {
    case Reconciliation::State::Cleared:
        return tr("c", "state column: cleared");
    case Reconciliation::State::Reconciled:
        return tr("R", "state column: reconciled");
    default:
        return Variant();
    }
}

Variant frmController::actualSpending(const QString& category) {
    return mGlobals.View->ActualOf(category);
}

void frmController::FetchCellTip(qint32 RowKey, qint32, qint32, QString& CellTipText) {
    if (mGlobals.View)
        guarded([&] { cellTip(RowKey, CellTipText); });
}

// Only budget rows with data get a tip; the new-record row and the other views leave the text as
// it was.
void frmController::cellTip(qint32 RowKey, QString& CellTipText) {
    const clsView& view = *mGlobals.View;
    const GridRow row = Grid->RowByKey(RowKey);
    if (view.View() != ViewKind::Budget || row.Position == 1 || row.DataRow < 0)
        return;
    const QList<BudgetQueries::ActualTransaction> transactions = BudgetQueries::ActualTransactions(
        *mGlobals.Database, view.Year(), view.Period(),
        Grid->DBArrayValue(row.DataRow, Budget::Category).toText());
    CellTipText = tr("Number of transactions: %1").arg(transactions.size());
    // Each transaction starts after an empty line. Every text fills its own placeholder before
    // being joined, so a "%1" inside a description is not replaced.
    for (const BudgetQueries::ActualTransaction& transaction : transactions) {
        CellTipText +=
            CrLf + CrLf +
            tr("Date: %1").arg(QLocale().toString(transaction.date, QLocale::ShortFormat)) + CrLf +
            tr("Description: %1").arg(transaction.description) + CrLf +
            tr("Amount: %1")
                .arg(transaction.amount ? transaction.amount->formatMoney() : QString());
    }
}

void frmController::FetchGroupFooterText(qint16, qint32 RowKey, QString& Text) {
    if (mGlobals.View)
        guarded([&] { groupFooter(RowKey, Text); });
}

void frmController::FetchPrintTexts(QString& Heading, QString& Footer) {
    // The page says which month it shows and ends with the totals line.
    Heading =
        cmbPeriod->currentText() + u' ' + txtYear->text() + QStringLiteral(" - ") + windowTitle();
    Footer = lblTotal->text();
    // isHidden asks about the box itself, not about its parents, so a total is printed even when
    // the whole window is not on screen.
    for (const QLineEdit* total : {txtTotal, txtTotal2})
        if (!total->isHidden())
            Footer += u' ' + total->text();
}

// The budgeted sum is queried from the database while the actual one comes from the view; both
// cover the view's current year and period.
void frmController::groupFooter(qint32 RowKey, QString& Text) {
    const clsView& view = *mGlobals.View;
    const QString group = Grid->GroupValue(RowKey).toText();
    Text = tr("Total (budgeted/actual): ");
    Text += BudgetQueries::GroupBudgeted(*mGlobals.Database, view.Year(), view.Period(), group)
                .formatMoney();
    Text += QStringLiteral(" / ") + mGlobals.View->GroupActualOf(group).formatMoney();
}

// Counts from 1. Without a selected node indexOf gives -1, so the result is 0, which selectNodeAt
// ignores.
qint32 frmController::selectedNodePosition() const {
    return qint32(mGlobals.View->TreeNodes().indexOf(TreeView->currentItem())) + 1;
}

// Reads the nodes afresh, so it can follow a rebuild. A position outside the list, as when the
// tree has shrunk, leaves the selection alone.
void frmController::selectNodeAt(qint32 position) {
    const QList<QTreeWidgetItem*> nodes = mGlobals.View->TreeNodes();
    if (position >= 1 && position <= nodes.size())
        TreeView->setCurrentItem(nodes.at(position - 1));
}
