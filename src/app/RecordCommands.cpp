// The main window's record and file commands of the menus and the toolbar.
#include "AppError.h"
#include "CurrencySetting.h"
#include "ExportOfx.h"
#include "OVGrid.h"
#include "RegisterSettings.h"
#include "ViewColumns.h"
#include "clsIni.h"
#include "frmController.h"
#include "frmImportCsv.h"
#include "frmLastImport.h"
#include "frmOptions.h"
#include "frmReconcile.h"
#include "frmReports.h"
#include "frmSelectAccount.h"
#include "frmSplit.h"
#include "modImport.h"
#include "modQuotes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTreeWidget>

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
    if (!StoreHeldRow())
        return;
    const qint32 month = cmbPeriod->currentData().toInt();
    const qint32 year = Variant(txtYear->text()).toLong();
    const qint32 fromYear = month == 1 ? year - 1 : year;
    const qint32 fromPeriod = month == 1 ? 12 : month - 1;
    mGlobals.Database->CopyBudget(fromYear, fromPeriod, year, month);
    mGlobals.View->SetHoldRefresh(false);
}

void frmController::mnuE_Move_Click(qint32 Increment) {
    if (!StoreHeldRow())
        return;
    const qint32 sequence = Grid->ColumnValue(Register::Sequence).toLong();
    const qint32 subSequence = Grid->ColumnValue(Register::SubSequence).toLong();
    mGlobals.Database->MoveMonth(sequence, subSequence, Increment);
    Grid->Refetch();
    mGlobals.View->RefreshTotals();
}

void frmController::mnuE_Split_Click() {
    Currency amount1;
    Currency amount2;
    frmSplit dialog(this);
    if (!dialog.Split(Grid->ColumnValue(Register::Amount).toCurrency(),
                      Grid->ColumnValue(Register::Description).toText(), amount1, amount2))
        return;
    if (!StoreHeldRow())
        return;
    const qint32 sequence = Grid->ColumnValue(Register::Sequence).toLong();
    const qint32 part = mGlobals.Database->SplitTransaction(
        sequence, Grid->ColumnValue(Register::SubSequence).toLong(), amount1, amount2);
    Grid->Refetch();
    // The new part sorts after every earlier part, which can be more than one row down.
    if (const qint32 key = rowKeyOfPart(sequence, part))
        Grid->MoveToRowKey(key);
}

void frmController::mnuF_Import_Click() {
    if (!StoreHeldRow())
        return;
    ImportContext context{*mGlobals.Database, mUi, *mGlobals.View, {}};
    const QString path = modImport::ImportFile(*this, context);
    closeStep(tr("Import of %1").arg(QFileInfo(path).fileName()));
}

void frmController::mnuF_LastImport_Click() {
    frmLastImport dialog(mLastSummary, mLastReport, this);
    dialog.ShowDialog();
}

void frmController::mnuF_Export_Click() {
    if (!StoreHeldRow())
        return;
    clsIni ini;
    ini.SetINIFile(clsIni::ProgramFile(mProgramFolder));
    modExport::ExportFile(ExportContext{.database = *mGlobals.Database,
                                        .ui = mUi,
                                        .view = *mGlobals.View,
                                        .currency = CurrencySetting::Code(ini)});
}

void frmController::mnuF_Print_Click() {
    Grid->PrintMe();
}

void frmController::mnuT_UpdateQuotes_Click() {
    if (!StoreHeldRow())
        return;
    clsIni ini;
    ini.SetINIFile(clsIni::ProgramFile(mProgramFolder));
    modQuotes::UpdateQuotes(
        QuoteContext{.database = *mGlobals.Database,
                     .ui = mUi,
                     .service = QuoteService::Read(ini),
                     .statusText = [this] { return StatusText(); },
                     .setStatusText = [this](const QString& text) { SetStatusText(text); },
                     .refetch = [this] { Grid->Refetch(); },
                     .today = mToday});
}

void frmController::mnuT_Options_Click() {
    if (!StoreHeldRow())
        return;
    // Whatever the person chose, the accounts counted in the budget and the register's
    // options may have changed.
    const auto refreshAfter = qScopeGuard([this] {
        applyRegisterOptions();
        try {
            mGlobals.View->Refresh();
        } catch (const AppError&) {
            // The error of the dialog itself is the one reported.
        }
    });
    frmOptions::ShowOptions(nullptr, *mGlobals.Database, mProgramFolder);
}

void frmController::mnuT_Reports_Click() {
    // The figures include the row being typed.
    if (!StoreHeldRow())
        return;
    if (!mReports) {
        mReports = new frmReports(*mGlobals.Database, mUi, mGlobals.View->Year(),
                                  mGlobals.View->Period(), this);
        mReports->show();
    }
    mReports->raise();
    mReports->activateWindow();
}

void frmController::mnuT_Reconcile_Click() {
    // The rows listed include the one being typed.
    if (!StoreHeldRow())
        return;
    clsView& view = *mGlobals.View;
    if (view.View() != ViewKind::Register)
        return;
    const QTreeWidgetItem* node = TreeView->currentItem();
    frmReconcile dialog(*mGlobals.Database, view.AccountID(), node ? node->text(0) : QString(),
                        this);
    if (dialog.ShowDialog(mToday()))
        Grid->Refetch();
}

void frmController::mnuV_Option_Click(QAction* item, bool (*store)(clsIni&, bool)) {
    const bool on = item->isChecked();
    // Showing the register again would give up the row being typed.
    if (!StoreHeldRow()) {
        const QSignalBlocker quiet(item);
        item->setChecked(!on);
        return;
    }
    clsIni ini;
    ini.SetINIFile(clsIni::ProgramFile(mProgramFolder));
    const bool saved = store(ini, on);
    // The register shows what the items say all the same, until the program ends.
    mGlobals.View->SetRunningBalance(mnuV_Balance->isChecked());
    mGlobals.View->SetShowState(mnuV_State->isChecked());
    mGlobals.View->Refresh();
    if (!saved)
        throw AppError(RegisterSettings::NotSavedMessage(ini));
}

void frmController::applyRegisterOptions() {
    clsIni ini;
    ini.SetINIFile(clsIni::ProgramFile(mProgramFolder));
    const bool balance = RegisterSettings::RunningBalance(ini);
    const bool state = RegisterSettings::ShowState(ini);
    mnuV_Balance->setChecked(balance);
    mnuV_State->setChecked(state);
    mGlobals.View->SetRunningBalance(balance);
    mGlobals.View->SetShowState(state);
}

QString frmController::StatusText() const {
    return statusText->text();
}

void frmController::SetStatusText(const QString& text) {
    // A command's progress text takes the panel.
    endImportSummary();
    statusText->setText(text);
    statusText->repaint();
}

void frmController::SetWindowEnabled(bool enabled) {
    setEnabled(enabled);
}

void frmController::RefreshView() {
    clsView& view = *mGlobals.View;
    // An import may have given the shown account a new number; its node, rebuilt on the
    // same account, carries that number, and the rows are read under it.
    const QString accountID = view.GetTreeNodeAccountInfo(1);
    if (ShowsOneAccount(view.View()) && !accountID.isEmpty())
        view.SetAccountID(accountID);
    view.Refresh();
}

void frmController::RebuildTree(TreeSelection keep) {
    const QString tag = clsView::NodeTag(TreeView->currentItem());
    const qint32 position = selectedNodePosition();
    mGlobals.View->BuildTree();
    if (keep == TreeSelection::SamePosition)
        selectNodeAt(position);
    else
        selectNodeAt(mGlobals.View->FindTreeNodeByTag(tag));
}

void frmController::ShowProgress(qsizetype done, qsizetype total) {
    // Each statement of a file counts its own lines.
    progressBar->setRange(0, int(total));
    progressBar->show();
    // The bar repaints itself when the figure it shows changes.
    progressBar->setValue(int(done));
    // The window stays disabled and busy; it only paints what changed and what the desktop
    // uncovers meanwhile. Input waits for the end of the import, and no timer or socket is
    // served.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}

void frmController::HideProgress() {
    progressBar->hide();
    progressBar->reset();
}

void frmController::ShowImportSummary(const QString& text, const modImport::ImportReport& report) {
    mLastSummary = text;
    mLastReport = report;
    mnuF_LastImport->setEnabled(true);
    showSummary(text);
}

void frmController::showSummary(const QString& text) {
    summaryText->setText(text);
    summaryText->setToolTip(text);
    statusText->hide();
    summaryText->show();
}

QString frmController::PanelText() const {
    return summaryText->isHidden() ? statusText->text() : summaryText->text();
}

bool frmController::SelectAccount(QString& accountID) {
    bool ok = false;
    frmSelectAccount dialog(*mGlobals.Database, mUi, *this, this);
    dialog.ShowDialog(accountID, ok);
    return ok;
}

bool frmController::MapCsv(const QByteArray& bytes, CsvMapping& mapping, QString& accountID) {
    bool ok = false;
    frmImportCsv dialog(*mGlobals.Database, mUi, *this, this);
    dialog.ShowDialog(bytes, mapping, accountID, ok);
    return ok;
}
