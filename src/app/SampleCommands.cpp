// The first start's welcome panel and the sample household's two commands.
#include "AccountQueries.h"
#include "AppError.h"
#include "OVGrid.h"
#include "SampleHousehold.h"
#include "UiServices.h"
#include "WelcomePanel.h"
#include "clsView.h"
#include "frmController.h"

#include <QAction>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

QString frmController::removeSampleCaption() {
    return tr("Remove &Sample Household");
}

void frmController::createWelcome() {
    welcomePanel = new WelcomePanel(Grid->InnerGrid(), mClient);
    welcomePanel->hide(); // until the database is open and found to hold no account
    connect(welcomePanel, &WelcomePanel::createAccount, mnuE_New, &QAction::trigger);
    connect(welcomePanel, &WelcomePanel::importStatement, mnuF_Import, &QAction::trigger);
    connect(welcomePanel, &WelcomePanel::openHelp, mnuH_HelpTopics, &QAction::trigger);
    connect(welcomePanel, &WelcomePanel::loadSample, this, &frmController::LoadSample);

    // Accounts come and go with the grid's rows and the tree's nodes, whatever changed
    // them (typing, Undo, an import, a restore); the check waits until the change is over.
    auto queue = [this] {
        if (mFirstStartQueued)
            return;
        mFirstStartQueued = true;
        QTimer::singleShot(0, this, [this] {
            mFirstStartQueued = false;
            updateFirstStart();
        });
    };
    for (const QAbstractItemModel* model : {Grid->InnerGrid()->model(), TreeView->model()}) {
        connect(model, &QAbstractItemModel::modelReset, this, queue);
        connect(model, &QAbstractItemModel::rowsInserted, this, queue);
        connect(model, &QAbstractItemModel::rowsRemoved, this, queue);
    }
    connect(TreeView, &QTreeWidget::currentItemChanged, this, queue);
}

void frmController::updateFirstStart() {
    clsDatabase* database = mGlobals.Database.get();
    const bool netWorth = mGlobals.View && mGlobals.View->View() == ViewKind::NetWorth;
    bool welcome = false;
    bool sample = false;
    try {
        welcome = database && netWorth && !AccountQueries::Any(*database);
        sample = database && SampleHousehold::Present(*database);
    } catch (const AppError&) {
        // Only a look after the event: a fault of the file is told by the action that met it.
    }
    welcomePanel->setVisible(welcome);
    mnuT_RemoveSample->setEnabled(sample);
}

void frmController::LoadSample() {
    endImportSummary();
    guarded([this] {
        if (!mGlobals.Database || !StoreHeldRow())
            return;
        mUi.SetBusy(true);
        const auto idle = qScopeGuard([this] { mUi.SetBusy(false); });
        SampleHousehold::Load(*mGlobals.Database, mToday());
        showNetWorth();
        showSummary(tr("Loaded the sample household. Tools > Remove Sample Household takes it "
                       "out again."));
    });
    closeStep(tr("Load Sample Household"));
}

void frmController::mnuT_RemoveSample_Click() {
    if (!StoreHeldRow())
        return;
    if (mUi.MessageBox(tr("Remove the sample household?\n\nIts accounts go, with every "
                          "transaction, holding and loan in them, and the budget rows it "
                          "added. Your own accounts stay as they are."),
                       UiServices::Icon::Question,
                       UiServices::Buttons::YesNo) != UiServices::Answer::Yes)
        return;
    mUi.SetBusy(true);
    const auto idle = qScopeGuard([this] { mUi.SetBusy(false); });
    SampleHousehold::Remove(*mGlobals.Database);
    showNetWorth();
    showSummary(tr("Removed the sample household."));
}

void frmController::showNetWorth() {
    mGlobals.View->BuildTree();
    selectNodeAt(1);
    TreeView_NodeClick(TreeView->currentItem());
}
