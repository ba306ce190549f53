#include "clsView.h"

#include "AccountQueries.h"
#include "AccountTypes.h"
#include "AppError.h"
#include "BudgetQueries.h"
#include "OVGrid.h"
#include "UiServices.h"
#include "clsDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <optional>

namespace {

constexpr int TagRole = Qt::UserRole;
const QChar FieldSeparator(1);

QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& text, const QString& tag) {
    auto* node = new QTreeWidgetItem(parent, QStringList(text));
    node->setData(0, TagRole, tag);
    node->setIcon(0, parent->icon(0));
    return node;
}

// Every node shows a closed folder, and an open one while selected.
QIcon nodeIcon(const QStyle* style) {
    QIcon icon;
    icon.addPixmap(style->standardIcon(QStyle::SP_DirClosedIcon).pixmap(16), QIcon::Normal);
    icon.addPixmap(style->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16), QIcon::Selected);
    return icon;
}

} // namespace

clsView::clsView(const ViewControls& controls, UiServices& ui) : mControls(controls), mUi(ui) {}

void clsView::SetDatabase(clsDatabase* database) {
    mDatabase = database;
}

void clsView::SetView(qint32 view) {
    mView = view;
    Refresh();
}

void clsView::SetPeriod(qint32 period) {
    mPeriod = period;
    Refresh();
}

void clsView::SetYear(qint32 year) {
    mYear = year;
    Refresh();
}

void clsView::SetHoldRefresh(bool hold) {
    mHoldRefresh = hold;
    if (!hold)
        Refresh();
}

void clsView::Refresh() {
    if (mHoldRefresh || !mDatabase)
        return;
    OVGrid* grid = mControls.Grid;
    grid->RedrawEnabled(false);
    // The grid paints again even when the refresh fails half-way.
    struct RedrawAgain {
        OVGrid* grid;
        ~RedrawAgain() { grid->RedrawEnabled(true); }
    } redrawAgain{grid};
    grid->CancelEdit();
    try {
        grid->DataSource(&mDatabase->GetRows());
    } catch (...) {
        grid->DataSource(nullptr); // never show rows of a set that failed to open
        throw;
    }
    RefreshTotals();
    ApplyViewLayout();
    EnableDisable();
}

void clsView::RefreshTotals() {
    Currency total1;
    Currency total2;
    try {
        mDatabase->CalcTotals(total1, total2);
    } catch (const AppError& error) {
        if (error.number() != AppError::Overflow)
            throw;
        // The window goes on without the totals; every refresh would meet the sum again.
        mControls.txtTotal->clear();
        mControls.txtTotal2->clear();
        if (!mOverflowReported) {
            mOverflowReported = true;
            // Told once the refresh is over, not from the middle of it.
            QTimer::singleShot(0, mControls.Grid, [this, message = error.message()] {
                mUi.MessageBox(message, UiServices::Icon::Exclamation);
            });
        }
        return;
    }
    mControls.txtTotal->setText(total1.formatTotal());
    mControls.txtTotal2->setText(total2.formatTotal());
    FitTotals();
}

bool clsView::GridActive() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == mControls.Grid || mControls.Grid->isAncestorOf(focus));
}

bool clsView::NewRow() const {
    return mControls.Grid->Current().Position == 1;
}

void clsView::SyncCurrentAccount() {
    const bool newRow = NewRow();
    const QTreeWidgetItem* node = mControls.TreeView->currentItem();
    switch (mView) {
    case 1:
    case 3:
        mHasAccount = !newRow;
        if (!newRow) {
            mAccountID = mControls.Grid->ColumnValue(mView == 1 ? 3 : 2).toText();
            mAccountType = mControls.Grid->ColumnValue(mView == 1 ? 2 : 6).toText();
        }
        break;
    case 2:
        mHasAccount = false;
        break;
    case 4:
        mHasAccount = true;
        mAccountID = GetTreeNodeAccountInfo(1);
        mAccountType = node && node->parent() ? node->parent()->text(0) : QString();
        break;
    case 5:
    case 6:
        mHasAccount = true;
        mAccountID = GetTreeNodeAccountInfo(1);
        mAccountType = mView == 5 ? QStringLiteral("Investment") : QStringLiteral("Loan");
        break;
    default:
        break;
    }
}

void clsView::EnableDisable() {
    SyncCurrentAccount();
    const bool newRow = NewRow();
    const bool editing = mControls.Grid->Editing();
    if (GridActive()) {
        mControls.mnuE_New->setEnabled(!newRow);
        mControls.mnuE_Delete->setEnabled(!editing && !newRow);
        const bool transaction = mView == 4 && !newRow;
        mControls.mnuE_MoveNext->setEnabled(transaction);
        mControls.mnuE_MovePrev->setEnabled(transaction);
        mControls.mnuE_Split->setEnabled(transaction);
        mControls.statusText->setText(
            QStringLiteral("Double click or press F2 to edit cell content."));
    } else {
        mControls.mnuE_New->setEnabled(true);
        for (QAction* item : {mControls.mnuE_Delete, mControls.mnuE_MoveNext,
                              mControls.mnuE_MovePrev, mControls.mnuE_Split})
            item->setEnabled(false);
        mControls.statusText->setText(QStringLiteral("Select an item to work with."));
    }
    mControls.toolbarNew->setEnabled(mControls.mnuE_New->isEnabled());
    mControls.toolbarDelete->setEnabled(mControls.mnuE_Delete->isEnabled());
    mControls.mnuF_Export->setEnabled(
        !editing && mHasAccount &&
        (mAccountType == u"Credit Card" || mAccountType == u"Cash" || mAccountType == u"Bank"));
}

bool clsView::DeleteRow() {
    // Decided before asking: on a desktop the focus comes back from the question late.
    const bool fromGrid = GridActive();
    if (mUi.MessageBox(QStringLiteral("Are you sure you want to delete this record?"),
                       UiServices::Icon::Question,
                       UiServices::Buttons::YesNo) != UiServices::Answer::Yes)
        return false;
    return mDatabase->DeleteRow(fromGrid);
}

void clsView::ApplyViewLayout() {
    OVGrid& grid = *mControls.Grid;
    auto caption = [&grid](int column, const char* text) {
        grid.Column(column).SetCaption(QLatin1String(text));
    };
    auto hide = [&grid](std::initializer_list<int> columns) {
        for (int column : columns)
            grid.Column(column).SetHidden(true);
    };
    QString totalsLabel;
    bool secondTotal = false;
    switch (mView) {
    case 1: {
        caption(1, "Description");
        caption(2, "Type");
        caption(3, "Account #");
        caption(4, "Opening Balance");
        caption(5, "Current Balance");
        GridColumn& type = grid.Column(2);
        type.SetDropDown(GridColumn::ClosedList, 5);
        type.ClearValueItems();
        for (const char* name : {"Bank", "Cash", "Credit Card", "Investment", "Loan"})
            type.AddValueItem(QString::fromLatin1(name), QString::fromLatin1(name));
        grid.Column(5).SetReadOnly(true);
        hide({6});
        totalsLabel = QStringLiteral("Total Net Worth:");
        secondTotal = true;
        break;
    }
    case 2: {
        GridColumn& actual = grid.AddColumn();
        actual.SetDisplayPosition(grid.Column(6).DisplayPosition());
        GridColumn& difference = grid.AddColumn();
        difference.SetDisplayPosition(grid.Column(6).DisplayPosition());
        caption(1, "Category");
        caption(2, "Budgeted");
        hide({3, 4, 5});
        caption(6, "Group");
        caption(7, "Actual");
        caption(8, "Difference");
        grid.AddGroup(6, QStringLiteral("GroupingValue & ' (' & TotalChildCount & ' items)'"));
        grid.SetStyleBackColor(QStringLiteral("GroupFooter"),
                               grid.palette().color(QPalette::Button));
        totalsLabel = QStringLiteral("Month to date:");
        secondTotal = true;
        break;
    }
    case 3:
        caption(1, "Description");
        caption(2, "Account #");
        caption(3, "Opening Balance");
        caption(4, "Current Balance");
        grid.Column(4).SetReadOnly(true);
        hide({5, 6});
        totalsLabel = QStringLiteral("Totals:");
        secondTotal = true;
        break;
    case 4: {
        caption(1, "Date");
        caption(2, "Description");
        caption(3, "Amount");
        caption(4, "Check #");
        caption(5, "Category");
        GridColumn& category = grid.Column(5);
        category.SetDropDown(GridColumn::ComboList, 5, 2000);
        category.ClearValueItems();
        // The year box holds digits only; it is read back as a number all the same.
        const QStringList categories =
            BudgetQueries::Categories(*mDatabase, Variant(mControls.txtYear->text()).toLong(),
                                      mControls.cmbPeriod->currentIndex() + 1);
        for (const QString& name : categories)
            category.AddValueItem(name, name);
        hide({7, 8, 9, 10, 11, 12});
        totalsLabel = QStringLiteral("Balance:");
        break;
    }
    case 5:
        caption(1, "Symbol");
        caption(2, "Name");
        caption(3, "Purchase Date");
        caption(4, "Quantity");
        caption(5, "Purchase Price");
        caption(6, "Last Price");
        caption(7, "Total");
        hide({8, 9});
        totalsLabel = QStringLiteral("Total Investment:");
        break;
    case 6:
        grid.AddColumn();
        caption(1, "Description");
        caption(2, "Original Amount");
        caption(3, "Paid Amount");
        caption(4, "Interest %");
        hide({5, 6});
        caption(7, "Balance");
        totalsLabel = QStringLiteral("Total Loans:");
        break;
    default:
        break;
    }
    if (mView >= 1 && mView <= 6) {
        mControls.lblTotal->setText(totalsLabel);
        mControls.txtTotal2->setVisible(secondTotal);
    }
    grid.ShowToolTips(mView == 2);
    SetColWidths();
}

void clsView::SetColWidths() {
    struct Box {
        int column;
        int widthOf; // the column whose width the box takes, or 0 for "to the grid's edge"
        int lessPixels;
    };
    struct Layout {
        QList<QPair<int, double>> widths;
        Box total;
        std::optional<Box> total2;
    };
    Layout layout;
    switch (mView) {
    case 1:
        layout = {{{1, 0.3}, {2, 0.1}, {3, 0.2}, {4, 0.2}, {5, 0}}, {4, 4, 2}, Box{5, 0, 3}};
        break;
    case 2:
        layout = {{{1, 0.25}, {2, 0.2}, {7, 0.2}, {8, 0.2}}, {2, 2, 2}, Box{7, 7, 2}};
        break;
    case 3:
        layout = {{{1, 0.4}, {2, 0.2}, {3, 0.2}, {4, 0}}, {3, 3, 2}, Box{4, 3, 3}};
        break;
    case 4:
        layout = {{{1, 0.12}, {2, 0.3}, {3, 0.1}, {4, 0.1}, {5, 0.1}}, {3, 3, 2}, std::nullopt};
        break;
    case 5:
        layout = {
            {{1, 0.1}, {2, 0.3}, {3, 0.1}, {4, 0.1}, {5, 0.1}, {6, 0.1}}, {7, 0, 3}, std::nullopt};
        break;
    case 6:
        layout = {{{1, 0.4}, {2, 0.16}, {3, 0.16}, {4, 0.1}, {7, 0}}, {7, 0, 3}, std::nullopt};
        break;
    default:
        return;
    }
    OVGrid& grid = *mControls.Grid;
    if (grid.ColumnCount() == 0)
        return;
    const double px = grid.TwipsPerPixel();
    const qint32 width =
        qint32(std::nearbyint(grid.Width() - grid.InnerGrid()->verticalHeader()->width() * px));
    for (const auto& [column, fraction] : std::as_const(layout.widths))
        grid.Column(column).SetWidth(qint32(std::nearbyint(width * fraction)));

    auto place = [&](std::optional<std::pair<int, int>>& placed, const Box& at) {
        const GridColumn& column = grid.Column(at.column);
        const double boxWidth = at.widthOf ? grid.Column(at.widthOf).Width() - at.lessPixels * px
                                           : grid.Width() - column.Left() - at.lessPixels * px;
        const qint32 left = qint32(std::nearbyint(grid.Left() + column.Left()));
        const qint32 twips = qMax<qint32>(0, qint32(std::nearbyint(boxWidth)));
        placed = std::pair(int(std::nearbyint(left / px)), int(std::nearbyint(twips / px)));
    };
    place(mTotalPlace[0], layout.total);
    if (layout.total2)
        place(mTotalPlace[1], *layout.total2);
    FitTotals();
}

void clsView::FitTotals() {
    const bool roomy = mControls.Grid->width() >= mControls.DefaultGridWidth;
    QLineEdit* const boxes[] = {mControls.txtTotal, mControls.txtTotal2};
    for (int i = 0; i < 2; ++i) {
        if (!mTotalPlace[i])
            continue;
        QLineEdit* box = boxes[i];
        auto [left, width] = *mTotalPlace[i];
        // A narrow box widens to the left, so that its figure stays under the column's end;
        // the line edit keeps two pixels free on either side of its text.
        const int needs = box->fontMetrics().horizontalAdvance(box->text()) + 4;
        if (roomy && needs > width) {
            left -= needs - width;
            width = needs;
        }
        box->setGeometry(left, box->y(), width, box->height());
    }
}

void clsView::BuildTree() {
    QTreeWidget* tree = mControls.TreeView;
    tree->clear();
    auto* netWorth = new QTreeWidgetItem(tree, QStringList(QStringLiteral("Net Worth")));
    netWorth->setData(0, TagRole, QStringLiteral("1"));
    netWorth->setIcon(0, nodeIcon(tree->style()));
    addNode(netWorth, QStringLiteral("Budget"), QStringLiteral("2"));
    netWorth->setExpanded(true);

    QString previousType;
    QTreeWidgetItem* typeNode = nullptr;
    for (const AccountQueries::TreeAccount& account : AccountQueries::ByType(*mDatabase)) {
        if (!typeNode || account.type != previousType) {
            previousType = account.type;
            typeNode = addNode(netWorth, account.type, QStringLiteral("3"));
            typeNode->setExpanded(true);
        }
        addNode(typeNode, account.description,
                QString::number(ViewFromAccountType(account.type)) + FieldSeparator +
                    account.accountID);
    }
}

qint32 clsView::ViewFromAccountType(const QString& AccountType) {
    return ::ViewFromAccountType(AccountType);
}

QList<QTreeWidgetItem*> clsView::TreeNodes() const {
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(mControls.TreeView); *it; ++it)
        nodes << *it;
    return nodes;
}

QString clsView::NodeTag(const QTreeWidgetItem* node) {
    return node ? node->data(0, TagRole).toString() : QString();
}

qint32 clsView::FindTreeNodeByTag(const QString& searchTag) const {
    const QList<QTreeWidgetItem*> nodes = TreeNodes();
    for (int i = 0; i < nodes.size(); ++i) {
        if (NodeTag(nodes.at(i)) == searchTag)
            return i + 1;
    }
    return 0;
}

QString clsView::GetTreeNodeAccountInfo(qint32 infoType) const {
    return NodeTag(mControls.TreeView->currentItem()).split(FieldSeparator).value(infoType);
}
