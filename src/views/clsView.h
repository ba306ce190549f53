#pragma once

#include "BudgetActualColumn.h"
#include "RunningBalanceColumn.h"
#include "Transfers.h"
#include "Variant.h"
#include "ViewControls.h"
#include "ViewState.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <utility>

class clsDatabase;
class QTreeWidgetItem;
class UiServices;

// What the window shows: the kind of view, the account and the month. Writing View,
// Period or Year re-reads the rows and rebuilds the grid unless refreshing is held.
class clsView : public ViewState {
    Q_DECLARE_TR_FUNCTIONS(clsView)

public:
    clsView(const ViewControls& controls, UiServices& ui);

    // The data store the rows are read from; set once it is open.
    void SetDatabase(clsDatabase* database);

    ViewKind View() const override { return mView; }
    void SetView(ViewKind view);
    qint32 Period() const override { return mPeriod; }
    void SetPeriod(qint32 period);
    qint32 Year() const override { return mYear; }
    void SetYear(qint32 year);
    QString AccountType() const override { return mAccountType; }
    void SetAccountType(const QString& accountType) { mAccountType = accountType; }
    QString AccountID() const override { return mAccountID; }
    void SetAccountID(const QString& accountID) { mAccountID = accountID; }
    bool HasAccount() const { return mHasAccount; }
    void SetHoldRefresh(bool hold);
    // The register's Balance column, shown from the next refresh when on.
    bool RunningBalance() const { return mRunningBalance; }
    void SetRunningBalance(bool on) { mRunningBalance = on; }
    // The grid column of the register's Balance; 0 when the grid shows none.
    int BalanceColumn() const { return mBalanceColumn; }
    // The Balance column's value for a row of the bound row set; null when it has none.
    Variant BalanceAt(int dataRow);
    // The budget's Actual for a category in the month shown; null when it has none.
    Variant ActualOf(const QString& category);
    // The actual total of a budget group in the month shown.
    Currency GroupActualOf(const QString& group);
    // The register shows each transaction's reconciliation state, from the next refresh.
    void SetShowState(bool show) { mShowState = show; }
    bool ShowState() const { return mShowState; }
    // The register's state column; 0 while it shows none.
    int StateColumn() const { return mStateColumn; }

    void Refresh();
    void RefreshTotals();
    // Enables the record commands for the view and the grid's current row.
    void EnableDisable();
    void SetColWidths();
    // Asks before a row is deleted and lets the data store delete what depends on it.
    bool DeleteRow();
    // The stored row that the register's current row is (or is being stored as); none
    // before it has its transaction number.
    std::optional<qint64> CurrentRegisterRow() const;
    // The other side of the register's current row when that row is a stored transfer.
    std::optional<Transfers::Side> CurrentTransferSide() const;
    // Whether the grid has the keyboard focus.
    bool GridActive() const;

    // The navigation tree.
    void BuildTree();
    static ViewKind ViewFromAccountType(const QString& AccountType);
    // The 1-based index of the first node with that tag; 0 when none.
    qint32 FindTreeNodeByTag(const QString& searchTag) const;
    // Field 0 (the view id) or 1 (the account id) of the selected node's tag.
    QString GetTreeNodeAccountInfo(qint32 infoType) const;
    // The tree's nodes in order, the way indexes count them.
    QList<QTreeWidgetItem*> TreeNodes() const;
    static QString NodeTag(const QTreeWidgetItem* node);
    // The tag of a node that selects a view, and of an account's node.
    static QString TagOf(ViewKind view);
    static QString AccountTag(ViewKind view, const QString& accountID);
    // The view of a tag's field 0.
    static ViewKind ViewOfTag(const QString& viewField);

private:
    void ApplyViewLayout();
    void FitTotals();
    void SyncCurrentAccount();
    bool NewRow() const;

    qint32 mPeriod = 0;
    ViewKind mView = ViewKind::None;
    QString mAccountType;
    QString mAccountID;
    bool mHasAccount = false;
    qint32 mYear = 0;
    bool mHoldRefresh = false;
    bool mOverflowReported = false;
    bool mRunningBalance = false;
    int mBalanceColumn = 0;
    RunningBalanceColumn mBalances;
    BudgetActualColumn mActuals;
    bool mShowState = false;
    int mStateColumn = 0;
    // Each totals box's left edge and width as the layout places it, in pixels.
    std::optional<std::pair<int, int>> mTotalPlace[2];
    ViewControls mControls;
    UiServices& mUi;
    clsDatabase* mDatabase = nullptr;
};
