#pragma once

#include "GridEvents.h"
#include "ImportHost.h"
#include "ImportReport.h"
#include "modGlobals.h"

#include <QDate>
#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>

class OVGrid;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class UiServices;
class WelcomePanel;
class frmReports;
struct FoundRow;
class UpDown;
class clsIni;

// The main window: menus, toolbar with the month and year, navigation tree, grid,
// totals line and status bar. It owns the view object and the data store.
class frmController : public QMainWindow, public GridEvents, public ImportHost {
    Q_OBJECT

public:
    using Clock = std::function<QDate()>;

    frmController(const QString& programFolder, UiServices& ui, Clock today = QDate::currentDate);
    ~frmController() override;

    // Opens the data store, making the day's backup first, and shows the net worth view of
    // the current month; false (after telling the user why) when the program cannot start.
    // A restore hands on the single-copy lock it holds.
    bool Load(DatabaseLock* heldLock = nullptr);

    // The window's caption while a view of that name shows.
    static QString Caption(const QString& viewName);

    modGlobals& Globals() { return mGlobals; }
    UiServices& Ui() { return mUi; }
    const QString& ProgramFolder() const { return mProgramFolder; }

    // Null until made: the client area's event filter runs before the rest exists.
    OVGrid* Grid = nullptr;
    QTreeWidget* TreeView = nullptr;
    QToolBar* Toolbar = nullptr;
    QComboBox* cmbPeriod = nullptr;
    QLineEdit* txtYear = nullptr;
    UpDown* upDown = nullptr;
    QLabel* lblTotal = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLineEdit* txtTotal2 = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* statusText = nullptr;
    // In the first panel in place of statusText while an import's summary stands.
    QLabel* summaryText = nullptr;
    QProgressBar* progressBar = nullptr; // while a long statement is imported
    // Over the empty net worth grid while the household has no account.
    WelcomePanel* welcomePanel = nullptr;

    QAction* mnuF_Import = nullptr;
    QAction* mnuF_LastImport = nullptr;
    QAction* mnuF_Export = nullptr;
    QAction* mnuF_Print = nullptr;
    QAction* mnuF_BackUpNow = nullptr;
    QAction* mnuF_RestoreBackup = nullptr;
    QAction* mnuF_Exit = nullptr;
    QAction* mnuE_New = nullptr;
    QAction* mnuE_Delete = nullptr;
    QAction* mnuE_Copy = nullptr;
    QAction* mnuE_MovePrev = nullptr;
    QAction* mnuE_MoveNext = nullptr;
    QAction* mnuE_Split = nullptr;
    QAction* mnuE_Undo = nullptr;
    QAction* mnuE_Redo = nullptr;
    QAction* mnuV_Balance = nullptr;
    QAction* mnuV_State = nullptr;
    QAction* mnuE_Find = nullptr;
    QAction* mnuT_UpdateQuotes = nullptr;
    QAction* mnuT_Options = nullptr;
    QAction* mnuT_Reports = nullptr;
    QAction* mnuT_Reconcile = nullptr;
    QAction* mnuT_Schedules = nullptr;
    QAction* mnuT_RemoveSample = nullptr;
    QAction* mnuH_HelpTopics = nullptr;
    QAction* mnuH_OnTheWeb = nullptr;
    QAction* mnuH_OnlineTutorial = nullptr;
    QAction* mnuH_About = nullptr;

    // Lays out the tree, grid and totals line for the client area's size.
    void Layout();

    // Grid events.
    void GotFocus() override;
    void Validate(bool& Cancel) override;
    void BeforeEdit(qint32 RowKey, qint32 ColIndex, qint16 KeyASCII, bool& Cancel) override;
    void AfterEdit(qint32 RowKey, qint32 ColIndex) override;
    void BeforeUpdate(bool& CancelUpdate) override;
    void AfterUpdate() override;
    void WriteDerived() override;
    void BeforeDelete(bool& CancelDelete) override;
    void AfterDelete() override;
    void RowColChange(qint32 LastRowKey, qint32 LastColIndex) override;
    void FetchColumnData(qint32 RowKey, qint32 ColIndex, const Variant& RowBookmark,
                         Variant& Value) override;
    void FetchCellTip(qint32 RowKey, qint32 ColIndex, qint32 CellKind,
                      QString& CellTipText) override;
    void FetchGroupFooterText(qint16 GroupIndex, qint32 RowKey, QString& Text) override;
    void FetchPrintTexts(QString& Heading, QString& Footer) override;
    void Error(const QString& message) override;

    // Record commands of the menus and the toolbar.
    void mnuE_New_Click();
    void mnuE_Delete_Click();
    void mnuE_Copy_Click();
    void mnuE_Move_Click(qint32 Increment);
    void mnuE_Split_Click();
    void mnuE_Undo_Click();
    void mnuE_Redo_Click();
    // Opens the Find dialog and shows the transaction picked in its register.
    void mnuE_Find_Click();
    // Shows the month of the register that holds a transaction, with its row current.
    void ShowFound(const FoundRow& row);
    void mnuF_Import_Click();
    void mnuF_LastImport_Click();
    void mnuF_Export_Click();
    void mnuF_Print_Click();
    void mnuF_BackUpNow_Click();
    void mnuF_RestoreBackup_Click();
    void mnuT_UpdateQuotes_Click();
    void mnuT_Options_Click();
    // Shows or hides a register option's column, as the View item's check now says, and
    // keeps the choice in the settings file through store.
    void mnuV_Option_Click(QAction* item, bool (*store)(clsIni&, bool));
    // Opens the Reports window on the month shown, or raises the one that is open.
    void mnuT_Reports_Click();
    // Reconciles the register's account with a bank statement.
    void mnuT_Reconcile_Click();
    // The scheduled transactions' list, and after it the window shows what they booked.
    void mnuT_Schedules_Click();
    // Offers the scheduled transactions that are due, when there are any; the program does
    // once its window shows.
    void OfferDueSchedules();
    // Adds the sample household as one step and shows the net worth.
    void LoadSample();
    // Takes the sample household out again, once the person agrees.
    void mnuT_RemoveSample_Click();
    // A template made from the register's current row, monthly from its date.
    void mnuG_Schedule_Click();

    // The window as an import sees it.
    QString StatusText() const override;
    void SetStatusText(const QString& text) override;
    void SetWindowEnabled(bool enabled) override;
    void RefreshView() override;
    void RebuildTree(TreeSelection keep) override;
    bool SelectAccount(QString& accountID) override;
    bool MapCsv(const QByteArray& bytes, CsvMapping& mapping, QString& accountID) override;
    void ShowProgress(qsizetype done, qsizetype total) override;
    void HideProgress() override;
    void ShowImportSummary(const QString& text, const modImport::ImportReport& report) override;

    // What the status bar's first panel shows: the last import's summary until the next
    // command, else the status text.
    QString PanelText() const;

    // Stores the row being typed before anything moves or refreshes the view; false when
    // the checks refuse it (the person has been told, and the editor is open again).
    bool StoreHeldRow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void createToolbar();
    void createClientControls();
    static QString removeSampleCaption();
    void createWelcome();
    // The welcome panel and Remove Sample Household follow what the database holds.
    void updateFirstStart();
    // The tree made anew, on the net worth.
    void showNetWorth();
    void Unload();
    // A command begins: the summary of the last import gives way to the status text.
    void endImportSummary();
    // What a command changed becomes one step of the history under that name.
    void closeStep(const QString& name);
    void refreshReports();
    // Shows the due occurrences and enters or skips those the person ticks, as one step;
    // asked tells the person too when nothing is due.
    void offerDue(bool asked);
    // The register's menu on its rows, at a point of the grid's viewport.
    void gridMenu(const QPoint& at);
    // Undo and Redo name the step they would take.
    void updateUndoMenu();
    // Runs an undo or redo, then shows the database as it is now.
    void historyStep(const std::function<void()>& step);
    // Shows what a command did in the status bar's first panel, until the next command.
    void showSummary(const QString& text);
    // The backups of the program's database, with the number to keep from the settings.
    DatabaseBackup programBackups() const;
    // The register's options as the settings file holds them, in the View menu and the view.
    void applyRegisterOptions();

    // Runs a handler; an error that escapes it is reported.
    void guarded(const std::function<void()>& handler);
    // Shows an error once the event that caused it is over, then refreshes the view so
    // that the window shows the database as it is.
    void reportError(const QString& message);

    void TreeView_NodeClick(QTreeWidgetItem* node);
    void TreeView_Collapse(QTreeWidgetItem* node);
    void cmbPeriod_Click();
    void txtYear_Change();
    void Toolbar_ButtonClick(const QString& key);
    // The position of the tree's selected node among all its nodes, from 1; 0 when none.
    qint32 selectedNodePosition() const;
    // The grid event handlers' work, run guarded.
    void storeCheck(bool& CancelUpdate);
    // Before a register row is stored: what it was, for its transfer.
    void noteStoredRow();
    // In the grid's write: the other side of a transfer follows the row stored or deleted.
    void writeTransfer();
    void afterStore();
    void deleteCheck(bool& CancelDelete);
    void afterRemove();
    void computedValue(qint32 RowKey, qint32 ColIndex, Variant& Value);
    // What the accounts in the budget spent in a category in the month shown.
    Variant actualSpending(const QString& category);
    // The state column's letter for a register row.
    Variant stateLetter(int dataRow);
    // False when the person would rather keep the stored amount of the reconciled row
    // being stored.
    bool reconciledAmountChangeAllowed();
    void cellTip(qint32 RowKey, QString& CellTipText);
    void groupFooter(qint32 RowKey, QString& Text);
    void selectNodeAt(qint32 position);
    // The grid row that shows one part of a transaction of the register; 0 when none does.
    qint32 rowKeyOfPart(qint32 sequence, qint32 subSequence) const;
    // What the window does with the person's input before its controls see it.
    bool windowInput(QEvent* event);
    bool movesView(const QPoint& globalPosition);
    void focusOutOfGrid(bool forward);

    QString mProgramFolder;
    UiServices& mUi;
    Clock mToday;
    modGlobals mGlobals;
    QWidget* mClient = nullptr;
    bool mErrorPending = false;
    QString mLastError;
    QDateTime mLastErrorShown;
    qint32 mDeletedNodeIndex = 0;
    bool mStoringNewRow = false; // the row being stored is the new-record row
    // What the grid's write under way means for a transfer, found out before the write.
    struct TransferWrite {
        bool deleting = false;
        std::optional<QString> categoryBefore; // of a stored register row being changed
        std::optional<qint64> otherSide;       // of a register row being deleted
    } mTransferWrite;
    bool mSwallowRelease = false; // the press before it was refused
    Currency lastActual;
    std::optional<QString> mLastActualCategory; // whose Actual lastActual holds, until used
    // The session's last import, for File > Last Import.
    QString mLastSummary;
    modImport::ImportReport mLastReport;
    QPointer<frmReports> mReports;  // while the Reports window is open
    bool mFirstStartQueued = false; // updateFirstStart is to run once the event is over
};
