/*
 * Runs the main window's views: it binds the rows of the chosen view to the grid, names and sizes
 * the columns, places the totals boxes, enables the menu items and builds the account tree.
 * Changing the view, year or period ends in Refresh, which goes from rows to totals to layout to
 * menus, each step using what the one before has set. The tree's nodes carry tags made of a view
 * number and an account number, and SyncCurrentAccount reads the account back from them or from
 * the grid's current row.
 */
#include "clsView.h"

#include "AccountQueries.h"
#include "AccountTypes.h"
#include "AppError.h"
#include "AppIcons.h"
#include "BudgetQueries.h"
#include "OVGrid.h"
#include "Transfers.h"
#include "UiServices.h"
#include "ViewColumns.h"
#include "clsDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <optional>

namespace {

constexpr int TagRole = Qt::UserRole;
// Stands between the view number and the account number in a tag. AccountTag joins with it and
// GetTreeNodeAccountInfo splits by it, so the two must agree.
const QChar FieldSeparator(1);

// The parent owns the new node. The icon is taken from the parent, so the top node needs its icon
// before any child is added.
QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& text, const QString& tag) {
    auto* node = new QTreeWidgetItem(parent, QStringList(text));
    node->setData(0, TagRole, tag);
    node->setIcon(0, parent->icon(0));
    return node;
}

// What deleting an account takes out of sight: its rows stay in the database, but no view
// lists them once the account is gone. Whole sentences, so that a translation can agree
// with the noun.
QString hiddenRowsLine(const AccountQueries::Contents& contents, const QString& accountID) {
    // Holds the untranslated sentences. They are only marked for translation here and looked up at
    // each call, so that the static tables do not fix a language at first use.
    struct Wording {
        const char* none;
        const char* one;
        const char* many;
    };
    static const Wording holdings{
        QT_TRANSLATE_NOOP("clsView", "%1 has no holdings."),
        QT_TRANSLATE_NOOP("clsView", "%1 has %2 holding. It will no longer be shown."),
        QT_TRANSLATE_NOOP("clsView", "%1 has %2 holdings. They will no longer be shown.")};
    static const Wording loans{
        QT_TRANSLATE_NOOP("clsView", "%1 has no loans."),
        QT_TRANSLATE_NOOP("clsView", "%1 has %2 loan. It will no longer be shown."),
        QT_TRANSLATE_NOOP("clsView", "%1 has %2 loans. They will no longer be shown.")};
    static const Wording transactions{
        QT_TRANSLATE_NOOP("clsView", "%1 has no transactions."),
        QT_TRANSLATE_NOOP("clsView", "%1 has %2 transaction. It will no longer be shown."),
        QT_TRANSLATE_NOOP("clsView", "%1 has %2 transactions. They will no longer be shown.")};
    // Every kind of view other than the two named counts its rows as transactions.
    const Wording& wording = contents.view == ViewKind::Investment ? holdings
                             : contents.view == ViewKind::Loan     ? loans
                                                                   : transactions;
    // An account stored without a description is named by its number.
    const QString account =
        contents.description.isEmpty()
            ? QCoreApplication::translate("clsView", "The account numbered %1").arg(accountID)
            : QCoreApplication::translate("clsView", "The account \"%1\"")
                  .arg(contents.description);
    if (contents.rows == 0)
        return QCoreApplication::translate("clsView", wording.none).arg(account);
    // Both values go in with one call, so a description that itself contains \"%2\" is not filled
    // in by the second one.
    return QCoreApplication::translate("clsView", contents.rows == 1 ? wording.one : wording.many)
        .arg(account, QLocale().toString(contents.rows));
}

} // namespace

clsView::clsView(const ViewControls& controls, UiServices& ui) : mControls(controls), mUi(ui) {}

// Does not refresh by itself; the rows appear with the next Refresh. Without a database, Refresh
// does nothing.
void clsView::SetDatabase(clsDatabase* database) {
    mDatabase = database;
}

void clsView::SetView(ViewKind view) {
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

// While held, the view, year and period can be changed one after the other without a query for
// each. Letting go refreshes once with the final values.
void clsView::SetHoldRefresh(bool hold) {
    mHoldRefresh = hold;
    if (!hold)
        Refresh();
}

// Brings the whole window in line with the view, year and period. The grid stays unpainted
// throughout, so that the half-built columns are not seen.
void clsView::Refresh() {
    if (mHoldRefresh || !mDatabase)
        return;
    OVGrid* grid = mControls.Grid;
    grid->RedrawEnabled(false);
    // The grid paints again even when the refresh fails half-way.
    struct RedrawAgain {
        // The destructor turns painting on again on both ways out, after a normal end and while an
        // exception passes.
        OVGrid* grid;
        ~RedrawAgain() { grid->RedrawEnabled(true); }
    } redrawAgain{grid};
    // An open edit belongs to a row of the old set, so it is given up before that set is replaced.
    grid->CancelEdit();
    mBalanceColumn = 0; // the layout adds it again to the new columns
    try {
        grid->DataSource(&mDatabase->GetRows());
    } catch (...) {
        grid->DataSource(nullptr); // never show rows of a set that failed to open
        throw;
    }
    // The totals come before the layout because SetColWidths, at the layout's end, fits the boxes
    // to the text they then hold. The menus come last, since they read the current row through the
    // new columns.
    RefreshTotals();
    ApplyViewLayout();
    EnableDisable();
}

// Shows the view's two totals. An overflow is handled here and does not end the refresh; any other
// error goes on to the caller.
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
        // The flag keeps the refreshes that follow from putting up the same message again.
        if (!mOverflowReported) {
            mOverflowReported = true;
            // Told once the refresh is over, not from the middle of it.
            QTimer::singleShot(0, mControls.Grid, [this, message = error.message()] {
                // The lambda holds its own copy of the message, as the error is gone by then. The
                // grid is the timer's context, so nothing is shown if the grid is destroyed first.
                mUi.MessageBox(message, UiServices::Icon::Exclamation);
            });
        }
        return;
    }
    mControls.txtTotal->setText(total1.formatTotal());
    mControls.txtTotal2->setText(total2.formatTotal());
    // The new figures may need wider or narrower boxes, at the places the last layout worked out.
    FitTotals();
}

// No balance becomes an empty value and not 0, so a row without a figure can be told from a
// balance of zero.
Variant clsView::BalanceAt(int dataRow) {
    const std::optional<Currency> balance =
        mBalances.At(*mControls.Grid, *mDatabase, *this, dataRow);
    return balance ? Variant(*balance) : Variant();
}

Variant clsView::ActualOf(const QString& category) {
    const std::optional<Currency> actual =
        mActuals.Of(*mControls.Grid, *mDatabase, *this, category);
    return actual ? Variant(*actual) : Variant();
}

Currency clsView::GroupActualOf(const QString& group) {
    return mActuals.GroupOf(*mControls.Grid, *mDatabase, *this, group);
}

// An open cell editor is a widget inside the grid and has the focus itself, so the grid's
// descendants count as well as the grid.
bool clsView::GridActive() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == mControls.Grid || mControls.Grid->isAncestorOf(focus));
}

// Position 1 is the row for a new record; stored rows start at 2.
bool clsView::NewRow() const {
    return mControls.Grid->Current().Position == 1;
}

// Sets the account the menus and questions refer to. Views that list accounts take it from the
// grid's current row, views of one account from the current tree node. On the new row only
// mHasAccount changes: mAccountID and mAccountType keep their last values, so mHasAccount must be
// looked at first.
void clsView::SyncCurrentAccount() {
    const bool newRow = NewRow();
    const QTreeWidgetItem* node = mControls.TreeView->currentItem();
    switch (mView) {
    case ViewKind::NetWorth:
    case ViewKind::AccountsOfType: {
        mHasAccount = !newRow;
        const bool netWorth = mView == ViewKind::NetWorth;
        if (!newRow) {
            // The two lists have their account number in different columns; the casts are there
            // because the column numbers belong to different enumerations.
            mAccountID = mControls.Grid
                             ->ColumnValue(netWorth ? int(NetWorth::AccountID)
                                                    : int(AccountsOfType::AccountID))
                             .toText();
            mAccountType =
                mControls.Grid
                    ->ColumnValue(netWorth ? int(NetWorth::Type) : int(AccountsOfType::Type))
                    .toText();
        }
        break;
    }
    case ViewKind::Budget:
        mHasAccount = false;
        break;
    case ViewKind::Register:
        mHasAccount = true;
        mAccountID = GetTreeNodeAccountInfo(1);
        // BuildTree puts an account under a node whose text is its type as stored, so the parent's
        // text is the type. Translating those nodes would break this and the tests for the export
        // below.
        mAccountType = node && node->parent() ? node->parent()->text(0) : QString();
        break;
    case ViewKind::Investment:
    case ViewKind::Loan:
        mHasAccount = true;
        mAccountID = GetTreeNodeAccountInfo(1);
        mAccountType =
            mView == ViewKind::Investment ? QStringLiteral("Investment") : QStringLiteral("Loan");
        break;
    default:
        break;
    }
}

// Call this after a change of focus, row or view. The account is brought up to date first, because
// the export item depends on it.
void clsView::EnableDisable() {
    SyncCurrentAccount();
    const bool newRow = NewRow();
    const bool editing = mControls.Grid->Editing();
    if (GridActive()) {
        // On the new row there is nothing to start again, so New is off there; away from the grid
        // it is on.
        mControls.mnuE_New->setEnabled(!newRow);
        // A row being edited cannot be deleted, so the command waits until the edit has ended.
        mControls.mnuE_Delete->setEnabled(!editing && !newRow);
        const bool transaction = mView == ViewKind::Register && !newRow;
        mControls.mnuE_MoveNext->setEnabled(transaction);
        mControls.mnuE_MovePrev->setEnabled(transaction);
        mControls.mnuE_Split->setEnabled(transaction);
        mControls.statusText->setText(tr("Double click or press F2 to edit cell content."));
    } else {
        mControls.mnuE_New->setEnabled(true);
        for (QAction* item : {mControls.mnuE_Delete, mControls.mnuE_MoveNext,
                              mControls.mnuE_MovePrev, mControls.mnuE_Split})
            item->setEnabled(false);
        mControls.statusText->setText(tr("Select an item to work with."));
    }
    // The toolbar's buttons copy the menu items, so they must be set after both branches above.
    mControls.toolbarNew->setEnabled(mControls.mnuE_New->isEnabled());
    mControls.toolbarDelete->setEnabled(mControls.mnuE_Delete->isEnabled());
    // Goes by the account and not by the focus: a Bank account can be exported while the tree has
    // the focus, an Investment account not at all. The names are compared as stored, untranslated.
    mControls.mnuF_Export->setEnabled(
        !editing && mHasAccount &&
        (mAccountType == u"Credit Card" || mAccountType == u"Cash" || mAccountType == u"Bank"));
    mControls.mnuT_Reconcile->setEnabled(mView == ViewKind::Register);
}

// Asks first, with one more line for each thing that goes along with the row, then leaves the
// deletion to the database object. False means that the person declined or that the database
// object reported it.
bool clsView::DeleteRow() {
    // Decided before asking: on a desktop the focus comes back from the question late.
    const bool fromGrid = GridActive();
    QString question = tr("Are you sure you want to delete this record?");
    if (ListsAccounts(mView)) {
        // The row's typed changes are given up by now: the account is the stored one.
        SyncCurrentAccount();
        // An account that is not found adds no line, and the plain question is asked.
        if (const std::optional<AccountQueries::Contents> contents =
                AccountQueries::ContentsOf(*mDatabase, mAccountID))
            question += u'\n' + hiddenRowsLine(*contents, mAccountID);
    }
    if (const std::optional<Transfers::Side> other = CurrentTransferSide())
        question += u'\n' + tr("This is a transfer: its other side in \"%1\" is deleted as well.")
                                .arg(other->accountDescription);
    // Only a clear Yes deletes; closing the question in some other way counts as No.
    if (mUi.MessageBox(question, UiServices::Icon::Question, UiServices::Buttons::YesNo) !=
        UiServices::Answer::Yes)
        return false;
    return mDatabase->DeleteRow(fromGrid);
}

// The database's number of the register row the grid stands on, or none in the other views and for
// a row that lacks either part of its number.
std::optional<qint64> clsView::CurrentRegisterRow() const {
    if (mView != ViewKind::Register)
        return std::nullopt;
    const OVGrid& grid = *mControls.Grid;
    // The hidden columns hold the row's number as stored, whatever is being typed.
    const Variant sequence = grid.ColumnValue(Register::Sequence);
    const Variant part = grid.ColumnValue(Register::SubSequence);
    if (sequence.isEmpty() || part.isEmpty())
        return std::nullopt;
    return Transfers::RowOf(*mDatabase, mAccountID, sequence.toLong(), part.toLong());
}

// Answers only in the register view and for a row that is one side of a transfer, so DeleteRow can
// call it whatever the view is.
std::optional<Transfers::Side> clsView::CurrentTransferSide() const {
    const std::optional<qint64> row = CurrentRegisterRow();
    return row ? Transfers::OtherSide(*mDatabase, *row) : std::nullopt;
}

// Gives the freshly bound columns their captions, lists and hidden state, adds the calculated
// columns and then sets the widths. It relies on Refresh having bound the rows of mView, because
// the column numbers it uses differ from view to view.
void clsView::ApplyViewLayout() {
    OVGrid& grid = *mControls.Grid;
    auto caption = [&grid](int column, const QString& text) {
        grid.Column(column).SetCaption(text);
    };
    auto hide = [&grid](std::initializer_list<int> columns) {
        for (int column : columns)
            grid.Column(column).SetHidden(true);
    };
    // Views outside the six keep the totals line as it is.
    std::optional<QString> totalsLabel;
    bool secondTotal = false;
    // 0 means no such column. Refresh has cleared mBalanceColumn in the same way, and the
    // register's branch sets both again if their options are on.
    mStateColumn = 0;
    switch (mView) {
    case ViewKind::NetWorth: {
        caption(NetWorth::Description, tr("Description"));
        caption(NetWorth::Type, tr("Type"));
        caption(NetWorth::AccountID, tr("Account #"));
        caption(NetWorth::OpeningBalance, tr("Opening Balance"));
        caption(NetWorth::TotBalance, tr("Current Balance"));
        GridColumn& type = grid.Column(NetWorth::Type);
        type.SetDropDown(GridColumn::ClosedList, 5);
        type.ClearValueItems();
        // Left untranslated because these are the stored type names, which other methods here
        // compare letter by letter.
        for (const char* name : {"Bank", "Cash", "Credit Card", "Investment", "Loan"})
            type.AddValueItem(QString::fromLatin1(name), QString::fromLatin1(name));
        grid.Column(NetWorth::TotBalance).SetReadOnly(true);
        hide({NetWorth::Sequence});
        totalsLabel = tr("Total Net Worth:");
        secondTotal = true;
        break;
    }
    case ViewKind::Budget: {
        // Both columns must be added before their captions are set below, since those reach them
        // by number.
        GridColumn& actual = grid.AddColumn();
        actual.SetDisplayPosition(grid.Column(Budget::CategoryGroup).DisplayPosition());
        GridColumn& difference = grid.AddColumn();
        // The group column's position is read anew, as placing the first added column there can
        // have moved it.
        difference.SetDisplayPosition(grid.Column(Budget::CategoryGroup).DisplayPosition());
        caption(Budget::Category, tr("Category"));
        caption(Budget::Amount, tr("Budgeted"));
        hide({Budget::Sequence, Budget::Year, Budget::Period});
        caption(Budget::CategoryGroup, tr("Group"));
        caption(Budget::Actual, tr("Actual"));
        caption(Budget::Difference, tr("Difference"));
        // Only the word is translated; a quote in it is doubled inside the caption's literal.
        //: Follows the number of categories in a budget group's caption: "Food (4 items)".
        const QString items = tr("items").replace(u'\'', QStringLiteral("''"));
        grid.AddGroup(Budget::CategoryGroup,
                      QStringLiteral("GroupingValue & ' (' & TotalChildCount & ' %1)'").arg(items));
        // Taken from the palette, so that the footers go with light and dark colours alike.
        grid.SetStyleBackColor(QStringLiteral("GroupFooter"),
                               grid.palette().color(QPalette::Button));
        totalsLabel = tr("Month to date:");
        secondTotal = true;
        break;
    }
    case ViewKind::AccountsOfType:
        caption(AccountsOfType::Description, tr("Description"));
        caption(AccountsOfType::AccountID, tr("Account #"));
        caption(AccountsOfType::OpeningBalance, tr("Opening Balance"));
        caption(AccountsOfType::TotBalance, tr("Current Balance"));
        grid.Column(AccountsOfType::TotBalance).SetReadOnly(true);
        hide({AccountsOfType::Sequence, AccountsOfType::Type});
        totalsLabel = tr("Totals:");
        secondTotal = true;
        break;
    case ViewKind::Register: {
        // Added before the state column. Either option can be off, so the numbers of the two
        // columns are not fixed and are noted from Index.
        if (mRunningBalance) {
            GridColumn& balance = grid.AddColumn();
            mBalanceColumn = balance.Index();
            balance.SetCaption(tr("Balance"));
        }
        caption(Register::PostDate, tr("Date"));
        caption(Register::Description, tr("Description"));
        caption(Register::Amount, tr("Amount"));
        caption(Register::CheckID, tr("Check #"));
        caption(Register::Category, tr("Category"));
        caption(Register::Notes, tr("Notes"));
        GridColumn& category = grid.Column(Register::Category);
        category.SetDropDown(GridColumn::ComboList, 5, 2000);
        category.ClearValueItems();
        // The year box holds digits only; it is read back as a number all the same.
        const QStringList categories =
            BudgetQueries::Categories(*mDatabase, Variant(mControls.txtYear->text()).toLong(),
                                      mControls.cmbPeriod->currentIndex() + 1);
        for (const QString& name : categories)
            category.AddValueItem(name, name);
        // Then the other accounts a row can be a transfer to, once each.
        for (const QString& name : Transfers::CategoriesBesides(*mDatabase, mAccountID))
            if (!categories.contains(name))
                category.AddValueItem(name, name);
        // Hidden columns can still be read, and CurrentRegisterRow depends on it for Sequence and
        // SubSequence.
        hide({Register::AccountID, Register::Year, Register::Period, Register::FITID,
              Register::Sequence, Register::SubSequence});
        if (mShowState) {
            GridColumn& state = grid.AddColumn();
            state.SetDisplayPosition(grid.Column(Register::CheckID).DisplayPosition());
            //: The heading of the register's narrow column of reconciliation states; short for
            //: "cleared".
            state.SetCaption(tr("Clr"));
            state.SetAlignment(Qt::AlignCenter);
            state.SetReadOnly(true);
            mStateColumn = state.Index();
        }
        totalsLabel = tr("Balance:");
        break;
    }
    case ViewKind::Investment:
        caption(Investment::StockSymbol, tr("Symbol"));
        caption(Investment::StockName, tr("Name"));
        caption(Investment::PurchaseDate, tr("Purchase Date"));
        caption(Investment::Quantity, tr("Quantity"));
        caption(Investment::PurchasePrice, tr("Purchase Price"));
        caption(Investment::LastPrice, tr("Last Price"));
        caption(Investment::Total, tr("Total"));
        hide({Investment::AccountID, Investment::Sequence});
        totalsLabel = tr("Total Investment:");
        break;
    case ViewKind::Loan:
        // The rows bring no balance of their own for a loan; this added column must exist before
        // Loan::Balance gets its caption below.
        grid.AddColumn();
        caption(Loan::Description, tr("Description"));
        caption(Loan::OriginalAmount, tr("Original Amount"));
        caption(Loan::PaidAmount, tr("Paid Amount"));
        caption(Loan::InterestRate, tr("Interest %"));
        hide({Loan::AccountID, Loan::Sequence});
        caption(Loan::Balance, tr("Balance"));
        totalsLabel = tr("Total Loans:");
        break;
    default:
        break;
    }
    if (totalsLabel) {
        mControls.lblTotal->setText(*totalsLabel);
        mControls.txtTotal2->setVisible(secondTotal);
    }
    grid.ShowToolTips(mView == ViewKind::Budget);
    SetColWidths();
}

// Shares the grid's width among the columns of the view, then works out where the totals boxes go,
// so that each stands under the column it adds up. The columns must be sized first, because a box
// takes its place and often its width from them.
void clsView::SetColWidths() {
    struct Box {
        int column;
        int widthOf; // the column whose width the box takes, or ToGridEdge
        int lessPixels;
    };
    // Free to use as a mark, since the grid's columns are numbered from 1.
    constexpr int ToGridEdge = 0;
    struct Layout {
        QList<QPair<int, double>> widths;
        Box total;
        std::optional<Box> total2;
    };
    Layout layout;
    switch (mView) {
    case ViewKind::NetWorth: {
        using namespace NetWorth;
        // AccountID is written with its namespace because the bare name would find this class's
        // own member first.
        layout = {{{Description, 0.3},
                   {Type, 0.1},
                   {NetWorth::AccountID, 0.2},
                   {OpeningBalance, 0.2},
                   {TotBalance, 0.0}},
                  {OpeningBalance, OpeningBalance, 2},
                  Box{TotBalance, ToGridEdge, 3}};
        break;
    }
    case ViewKind::Budget: {
        using namespace Budget;
        layout = {{{Category, 0.25}, {Amount, 0.2}, {Actual, 0.2}, {Difference, 0.2}},
                  {Amount, Amount, 2},
                  Box{Actual, Actual, 2}};
        break;
    }
    case ViewKind::AccountsOfType: {
        using namespace AccountsOfType;
        layout = {{{Description, 0.4},
                   {AccountsOfType::AccountID, 0.2},
                   {OpeningBalance, 0.2},
                   {TotBalance, 0.0}},
                  {OpeningBalance, OpeningBalance, 2},
                  Box{TotBalance, OpeningBalance, 3}};
        break;
    }
    case ViewKind::Register: {
        using namespace Register;
        // The Balance column takes its room from the Description's.
        const double description = mBalanceColumn ? 0.2 : 0.3;
        layout = {{{PostDate, 0.12},
                   {Description, description},
                   {Amount, 0.1},
                   {CheckID, 0.1},
                   {Category, 0.1}},
                  {Amount, Amount, 2},
                  std::nullopt};
        // The shares come to 0.72 with or without the Balance column: 0.1 goes from the
        // Description to it, so the columns without a share keep the same room.
        if (mBalanceColumn)
            layout.widths.append({mBalanceColumn, 0.1});
        break;
    }
    case ViewKind::Investment: {
        using namespace Investment;
        layout = {{{StockSymbol, 0.1},
                   {StockName, 0.3},
                   {PurchaseDate, 0.1},
                   {Quantity, 0.1},
                   {PurchasePrice, 0.1},
                   {LastPrice, 0.1}},
                  {Total, ToGridEdge, 3},
                  std::nullopt};
        break;
    }
    case ViewKind::Loan: {
        using namespace Loan;
        layout = {{{Description, 0.4},
                   {OriginalAmount, 0.16},
                   {PaidAmount, 0.16},
                   {InterestRate, 0.1},
                   {Balance, 0.0}},
                  {Balance, ToGridEdge, 3},
                  std::nullopt};
        break;
    }
    default:
        return;
    }
    OVGrid& grid = *mControls.Grid;
    // No rows are bound, so there is no column to size or to place a box under.
    if (grid.ColumnCount() == 0)
        return;
    // The grid measures in twips and Qt in pixels; px is the number of twips in a pixel. If it
    // were 15, a grid of 9000 twips with a row header of 20 pixels would leave 9000 - 300 = 8700,
    // and a share of 0.1 would be 870.
    const double px = grid.TwipsPerPixel();
    const qint32 width =
        qint32(std::nearbyint(grid.Width() - grid.InnerGrid()->verticalHeader()->width() * px));
    for (const auto& [column, fraction] : std::as_const(layout.widths))
        grid.Column(column).SetWidth(qint32(std::nearbyint(width * fraction)));
    if (mStateColumn) {
        // Just wide enough for its heading.
        const QFontMetrics metrics = grid.InnerGrid()->horizontalHeader()->fontMetrics();
        // The text is measured in pixels, so the sum is multiplied by px to give the twips
        // SetWidth takes.
        grid.Column(mStateColumn)
            .SetWidth((metrics.horizontalAdvance(grid.Column(mStateColumn).Caption()) +
                       2 * metrics.averageCharWidth() + 8) *
                      px);
    }

    // Notes a box's left edge and width in pixels. At 15 twips to the pixel, a column of 1500
    // twips less 2 pixels gives 1470 twips, a box 98 pixels wide. A box that reaches to the grid's
    // edge takes what is left from its column's start.
    auto place = [&](std::optional<std::pair<int, int>>& placed, const Box& at) {
        const GridColumn& column = grid.Column(at.column);
        const double boxWidth = at.widthOf ? grid.Column(at.widthOf).Width() - at.lessPixels * px
                                           : grid.Width() - column.Left() - at.lessPixels * px;
        const qint32 left = qint32(std::nearbyint(grid.Left() + column.Left()));
        // A column that starts beyond the grid's edge would give a negative width; the box then
        // gets 0.
        const qint32 twips = qMax<qint32>(0, qint32(std::nearbyint(boxWidth)));
        placed = std::pair(int(std::nearbyint(left / px)), int(std::nearbyint(twips / px)));
    };
    // Without a second total its old place is kept, which does not show because ApplyViewLayout
    // has hidden that box.
    place(mTotalPlace[0], layout.total);
    if (layout.total2)
        place(mTotalPlace[1], *layout.total2);
    FitTotals();
}

// Puts the boxes at their noted places, widened where a figure needs it. Called when the figures
// change and when the places do.
void clsView::FitTotals() {
    const bool roomy = mControls.Grid->width() >= mControls.DefaultGridWidth;
    QLineEdit* const boxes[] = {mControls.txtTotal, mControls.txtTotal2};
    for (int i = 0; i < 2; ++i) {
        // No layout has worked out a place for this box yet, as on the first refresh, where the
        // totals come before the layout.
        if (!mTotalPlace[i])
            continue;
        QLineEdit* box = boxes[i];
        // These are copies. The noted place stays as the layout set it, so a box widened for a
        // long figure is narrow again for the next short one.
        auto [left, width] = *mTotalPlace[i];
        // A narrow box widens to the left, so that its figure stays under the column's end;
        // the line edit keeps two pixels free on either side of its text.
        const int needs = box->fontMetrics().horizontalAdvance(box->text()) + 4;
        // A box at 200 that is 60 wide and needs 75 moves to 185 and becomes 75 wide; its right
        // edge stays at 260.
        if (roomy && needs > width) {
            left -= needs - width;
            width = needs;
        }
        box->setGeometry(left, box->y(), width, box->height());
    }
}

// Builds the tree anew: the net worth node on top, and under it the budget and one node for each
// account type with its accounts. Clearing deletes the old nodes, so pointers to them must not be
// used afterwards.
void clsView::BuildTree() {
    QTreeWidget* tree = mControls.TreeView;
    tree->clear();
    auto* netWorth = new QTreeWidgetItem(tree, QStringList(tr("Net Worth")));
    netWorth->setData(0, TagRole, TagOf(ViewKind::NetWorth));
    netWorth->setIcon(0, AppIcons::TreeNode());
    addNode(netWorth, tr("Budget"), TagOf(ViewKind::Budget));
    netWorth->setExpanded(true);

    QString previousType;
    QTreeWidgetItem* typeNode = nullptr;
    for (const AccountQueries::TreeAccount& account : AccountQueries::ByType(*mDatabase)) {
        // A new type node starts whenever the type differs from the one before. This needs the
        // accounts to come grouped by type; a type that came back later would get a second node.
        if (!typeNode || account.type != previousType) {
            previousType = account.type;
            typeNode = addNode(netWorth, account.type, TagOf(ViewKind::AccountsOfType));
            typeNode->setExpanded(true);
        }
        // The tag opens the account's own kind of view, worked out from its type, and names the
        // account within it.
        addNode(typeNode, account.description,
                AccountTag(ViewFromAccountType(account.type), account.accountID));
    }
}

ViewKind clsView::ViewFromAccountType(const QString& AccountType) {
    // The leading colons call the free function of the same name; without them the method would
    // call itself without end.
    return ::ViewFromAccountType(AccountType);
}

QString clsView::TagOf(ViewKind view) {
    return QString::number(qint32(view));
}

// For a view numbered 4 and account 123 this gives 4, the separator and 123. A view's own node has
// the number alone.
QString clsView::AccountTag(ViewKind view, const QString& accountID) {
    return TagOf(view) + FieldSeparator + accountID;
}

// The way back from TagOf. It takes the first field of a tag, not a whole tag with an account in
// it.
ViewKind clsView::ViewOfTag(const QString& viewField) {
    return ViewKind(Variant(viewField).toLong());
}

// Goes from top to bottom with each parent before its children, collapsed branches included.
// FindTreeNodeByTag counts by this order.
QList<QTreeWidgetItem*> clsView::TreeNodes() const {
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(mControls.TreeView); *it; ++it)
        nodes << *it;
    return nodes;
}

QString clsView::NodeTag(const QTreeWidgetItem* node) {
    return node ? node->data(0, TagRole).toString() : QString();
}

// The node's place counted from 1, so that 0 can mean not found. The type nodes all have the same
// tag, and a search for it finds the first of them.
qint32 clsView::FindTreeNodeByTag(const QString& searchTag) const {
    const QList<QTreeWidgetItem*> nodes = TreeNodes();
    for (int i = 0; i < nodes.size(); ++i) {
        if (NodeTag(nodes.at(i)) == searchTag)
            return i + 1;
    }
    return 0;
}

QString clsView::GetTreeNodeAccountInfo(qint32 infoType) const {
    // Field 0 is the view number and field 1 the account number. A field the tag lacks, or no
    // current node, gives an empty string.
    return NodeTag(mControls.TreeView->currentItem()).split(FieldSeparator).value(infoType);
}
