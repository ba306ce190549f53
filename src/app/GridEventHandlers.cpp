// The main window's handlers of the grid's events.
#include "OVGrid.h"
#include "Recordset.h"
#include "UiServices.h"
#include "ViewColumns.h"
#include "frmController.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {
const QString CrLf = QStringLiteral("\r\n");
} // namespace

void frmController::BeforeEdit(qint32, qint32, qint16, bool&) {
    if (mGlobals.View)
        guarded([this] { mGlobals.View->EnableDisable(); });
}

void frmController::AfterEdit(qint32, qint32) {
    if (mGlobals.View)
        guarded([this] { mGlobals.View->EnableDisable(); });
}

void frmController::BeforeUpdate(bool& CancelUpdate) {
    if (!mGlobals.View)
        return;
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
    int columnID = 0;
    QString errorMessage;
    if (mGlobals.Database->ValidRow(columnID, errorMessage)) {
        if (mGlobals.View->View() == ViewKind::Register) {
            // A category typed for the first time is offered to the next rows.
            GridColumn& categories = Grid->Column(Register::Category);
            const QString category = Grid->ColumnValue(Register::Category).toText();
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

void frmController::AfterUpdate() {
    if (mGlobals.View)
        guarded([this] { afterStore(); });
}

void frmController::WriteDerived() {
    // Unguarded: an error here must reach the grid, which then undoes the row's change.
    if (!mGlobals.View)
        return;
    ViewKind view = ViewKind::Current;
    QString account;
    mGlobals.Database->UpdateBalance(view, account);
}

void frmController::afterStore() {
    mGlobals.View->RefreshTotals();
    if (ListsAccounts(mGlobals.View->View())) {
        const qint32 position = selectedNodePosition();
        mGlobals.View->BuildTree();
        selectNodeAt(position);
    }
}

void frmController::BeforeDelete(bool& CancelDelete) {
    if (!mGlobals.View)
        return;
    bool failed = true;
    guarded([&] {
        deleteCheck(CancelDelete);
        failed = false;
    });
    if (failed)
        CancelDelete = true;
}

void frmController::deleteCheck(bool& CancelDelete) {
    clsView& view = *mGlobals.View;
    CancelDelete = !view.DeleteRow();
    if (ListsAccounts(view.View()))
        mDeletedNodeIndex = view.FindTreeNodeByTag(clsView::AccountTag(
            clsView::ViewFromAccountType(view.AccountType()), view.AccountID()));
    else
        mDeletedNodeIndex = 0;
}

void frmController::AfterDelete() {
    if (mGlobals.View)
        guarded([this] { afterRemove(); });
}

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
    for (const QTreeWidgetItem* up = TreeView->currentItem(); up; up = up->parent())
        selectedRemoved = selectedRemoved || up == node;
    delete node;
    if ((selectedRemoved || selectedNodePosition() != before) && TreeView->currentItem())
        TreeView_NodeClick(TreeView->currentItem());
}

void frmController::RowColChange(qint32 LastRowKey, qint32) {
    if (!mGlobals.View)
        return;
    guarded([this, LastRowKey] {
        if (LastRowKey == 0 || Grid->RowByKey(LastRowKey).Position != Grid->Current().Position)
            mGlobals.View->EnableDisable();
    });
}

void frmController::FetchColumnData(qint32 RowKey, qint32 ColIndex, const Variant&,
                                    Variant& Value) {
    if (mGlobals.View)
        guarded([&] { computedValue(RowKey, ColIndex, Value); });
}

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
            mLastActualCategory = category;
        } else {
            // From the row's own Actual, whatever order the cells are drawn in; the sum is
            // asked again only when the Actual just fetched was another row's.
            if (mLastActualCategory != category) {
                const Variant actual = actualSpending(category);
                lastActual = amountOrZero(actual);
            }
            mLastActualCategory.reset();
            const Variant budgeted = Grid->DBArrayValue(row, Budget::Amount);
            Value = lastActual - amountOrZero(budgeted);
        }
    } else if (view.View() == ViewKind::Loan && ColIndex == Loan::Balance) {
        const Variant original = Grid->DBArrayValue(row, Loan::OriginalAmount);
        const Variant paid = Grid->DBArrayValue(row, Loan::PaidAmount);
        Value = original.isNull() || paid.isNull()
                    ? Variant()
                    : Variant(original.toCurrency() - paid.toCurrency());
    }
}

Variant frmController::actualSpending(const QString& category) {
    const clsView& view = *mGlobals.View;
    Recordset rs;
    // With bound values the text is the same for every row, so it is prepared only once:
    // preparing it anew took half the time of a budget view's Actual column.
    mGlobals.Database->Fill(
        rs,
        QStringLiteral("SELECT SUM( Amount ) AS TotActual FROM Account INNER JOIN Trans ON "
                       "Account.AccountID = Trans.AccountID WHERE Account.BudgetInclude = TRUE "
                       "AND Year = ? AND Period = ? AND Category = ?"),
        true, {view.Year(), view.Period(), category});
    return rs.Value(QStringLiteral("TotActual"));
}

void frmController::FetchCellTip(qint32 RowKey, qint32, qint32, QString& CellTipText) {
    if (mGlobals.View)
        guarded([&] { cellTip(RowKey, CellTipText); });
}

void frmController::cellTip(qint32 RowKey, QString& CellTipText) {
    const clsView& view = *mGlobals.View;
    const GridRow row = Grid->RowByKey(RowKey);
    if (view.View() != ViewKind::Budget || row.Position == 1 || row.DataRow < 0)
        return;
    Recordset rs;
    mGlobals.Database->Fill(
        rs,
        QStringLiteral(
            "SELECT PostDate, Trans.Description, Amount FROM Account INNER JOIN Trans ON "
            "Account.AccountID = Trans.AccountID WHERE Account.BudgetInclude = TRUE AND "
            "Year = ") +
            QString::number(view.Year()) + QStringLiteral(" AND Period = ") +
            QString::number(view.Period()) + QStringLiteral(" AND Trans.Category = '") +
            clsDatabase::ToSqlString(Grid->DBArrayValue(row.DataRow, Budget::Category).toText()) +
            u'\'',
        false);
    CellTipText = QStringLiteral("Number of transactions: ") + QString::number(rs.RecordCount());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const Variant date = rs.Value(QStringLiteral("PostDate"));
        const Variant amount = rs.Value(QStringLiteral("Amount"));
        CellTipText +=
            CrLf + CrLf + QStringLiteral("Date: ") +
            (date.isNull() ? QString() : QLocale().toString(date.toDate(), QLocale::ShortFormat)) +
            CrLf + QStringLiteral("Description: ") +
            rs.Value(QStringLiteral("Description")).toText() + CrLf + QStringLiteral("Amount: ") +
            (amount.isNull() ? QString() : amount.toCurrency().formatDollars());
    }
    rs.Close();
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
    for (const QLineEdit* total : {txtTotal, txtTotal2})
        if (!total->isHidden())
            Footer += u' ' + total->text();
}

void frmController::groupFooter(qint32 RowKey, QString& Text) {
    const clsView& view = *mGlobals.View;
    const QString group = clsDatabase::ToSqlString(Grid->GroupValue(RowKey).toText());
    const QString year = QString::number(view.Year());
    const QString period = QString::number(view.Period());
    Text = QStringLiteral("Total (budgeted/actual): ");
    Recordset rs;
    mGlobals.Database->Fill(rs,
                            QStringLiteral("SELECT SUM( Amount ) AS TotAmount FROM Budget") +
                                QStringLiteral(" WHERE Year = ") + year +
                                QStringLiteral(" AND Period = ") + period +
                                QStringLiteral(" AND CategoryGroup = '") + group + u'\'',
                            true);
    const Variant budgeted = rs.Value(QStringLiteral("TotAmount"));
    Text += amountOrZero(budgeted).formatDollars();
    rs.Close();
    // The joins written as CROSS JOINs, which keep their order in SQLite: from the group's
    // few budget rows to their transactions, instead of every transaction of the month.
    mGlobals.Database->Fill(
        rs,
        QStringLiteral("SELECT SUM( Trans.Amount ) AS TotAmount") +
            QStringLiteral(" FROM Budget CROSS JOIN Trans CROSS JOIN Account") +
            QStringLiteral(" WHERE Budget.Category = Trans.Category AND Budget.Year = Trans.Year"
                           " AND Budget.Period = Trans.Period AND Account.AccountID = "
                           "Trans.AccountID AND Account.BudgetInclude = TRUE") +
            QStringLiteral(" AND Budget.Year = ") + year + QStringLiteral(" AND Budget.Period = ") +
            period + QStringLiteral(" AND Budget.CategoryGroup = '") + group + u'\'',
        true);
    const Variant actual = rs.Value(QStringLiteral("TotAmount"));
    Text += QStringLiteral(" / ") + amountOrZero(actual).formatDollars();
    rs.Close();
}

qint32 frmController::selectedNodePosition() const {
    return qint32(mGlobals.View->TreeNodes().indexOf(TreeView->currentItem())) + 1;
}

void frmController::selectNodeAt(qint32 position) {
    const QList<QTreeWidgetItem*> nodes = mGlobals.View->TreeNodes();
    if (position >= 1 && position <= nodes.size())
        TreeView->setCurrentItem(nodes.at(position - 1));
}
