/*
 * Builds the main window and turns what the person does in it into calls on the view and the
 * database. The constructor makes the menus, controls and toolbar without any data; Load then
 * creates the view and the database, ties them together and shows the net worth, and Unload takes
 * them down again. Menu commands and control signals run through guarded, which turns a thrown
 * error into a delayed message box. A change of month, year or tree node first stores the row
 * being edited in the grid, and a refused row keeps the view where it is. Whether mGlobals.View is
 * set also tells handlers whether data is loaded.
 */
#include "frmController.h"

#include "AppError.h"
#include "AppIcons.h"
#include "GridColours.h"
#include "OVGrid.h"
#include "RegisterSettings.h"
#include "UiServices.h"
#include "UpDown.h"
#include "WindowPlacement.h"
#include "clsIni.h"
#include "frmAbout.h"
#include "frmReports.h"
#include "modHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>
#include <cmath>

namespace {

const QString Title = QStringLiteral("Orvane Tillwright");

// Sizes of the window's design, in twips.
constexpr int ToolbarHeight = 360;
// A twip is 1/1440 inch, so at 96 dpi fifteen of them make a pixel: these 300 become 20 pixels,
// and the toolbar's 360 become 24.
constexpr int StatusBarHeight = 300;
constexpr int TreeLeft = 0;
// At 96 dpi this is 25 pixels, one below the toolbar's 24. Layout takes the same single pixel off
// the tree's height, so the two must change together.
constexpr int TreeTop = 375;
constexpr int TreeWidth = 2535;
// At 96 dpi the grid starts at pixel 173, which is the tree's 169 plus a gap of 4. Layout and Load
// subtract that 4 as a plain number when they work out the grid's width.
constexpr int GridLeft = 2595;
constexpr int LabelLeft = 2595;
constexpr int LabelWidth = 2055;
constexpr int LabelHeight = 255;
constexpr int TotalLeft = 4920;
constexpr int Total2Left = 10440;
constexpr int TotalWidth = 1335;
constexpr int TotalHeight = 210;
// The area below the menu bar, 792 by 443 pixels at 96 dpi. The constructor adds the menu bar's
// height to get the window's size.
constexpr int ClientWidth = 11880;
constexpr int ClientHeight = 6645;

// What assistive technology says of a control.
void describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// nearbyint follows the current rounding mode, by default to nearest with halves going to the even
// neighbour: 17.5 gives 18, but 2.5 gives 2. Sizes that must fit together should all be rounded
// here, or they can differ by a pixel.
int roundHalfEven(double value) {
    return int(std::nearbyint(value));
}

// A totals box shows its figure on the button face, in the palette's colours.
void paintTotal(QLineEdit* box, QPalette palette) {
    // The palette is a copy, so the caller's is untouched. The button colours are worked out from
    // it before Base and Text are replaced.
    const GridColours colours(palette);
    palette.setColor(QPalette::Base, colours.buttonFace());
    palette.setColor(QPalette::Text, colours.buttonText());
    box->setPalette(palette);
}

// Makes a read-only figure that neither Tab nor a click can focus. The parent owns the box, and
// its place is set by the caller and by Layout.
QLineEdit* totalBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(QStringLiteral("0.00"), parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrame(false);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    paintTotal(box, box->palette());
    return box;
}

} // namespace

// Leaves a complete window with no view and no database; Load must follow before there is anything
// to show. The client widget comes first because the tree, grid, totals, status bar and toolbar
// are all its children.
frmController::frmController(const QString& programFolder, UiServices& ui, Clock today)
    : mProgramFolder(programFolder), mUi(ui), mToday(std::move(today)) {
    setObjectName(QStringLiteral("frmController"));
    setWindowTitle(Caption(tr("Net Worth")));
    setWindowIcon(AppIcons::Program());
    mClient = new QWidget(this);
    mClient->setObjectName(QStringLiteral("client"));
    mClient->installEventFilter(this);
    setCentralWidget(mClient);
    createMenus();
    createClientControls();
    createToolbar();
    // Twips per pixel on this screen: 15 at 96 dpi, 12 at 120 dpi.
    const double twips = 1440.0 / logicalDpiX();
    const QSize design(roundHalfEven(ClientWidth / twips),
                       roundHalfEven(ClientHeight / twips) + menuBar()->sizeHint().height());
    // This size stands when no place was saved, so it has to be set before Restore, which then
    // leaves the window alone.
    resize(design);
    WindowPlacement(clsIni::ProgramFile(mProgramFolder)).Restore(*this, design);
}

frmController::~frmController() {
    // The children's models and the tree still signal as they go, when this is no longer
    // a window to look at.
    disconnect(Grid->InnerGrid()->model(), nullptr, this, nullptr);
    // The tree and its model are separate senders, so each needs its own disconnect. Both outlive
    // this body, because child widgets are deleted only by the base class's destructor.
    disconnect(TreeView->model(), nullptr, this, nullptr);
    disconnect(TreeView, nullptr, this, nullptr);
    // A window destroyed without being closed still has its view and database here. They go now,
    // while the grid and the menu actions they are used with still exist.
    Unload();
}

// Puts the view's name first, as in "Net Worth - Orvane Tillwright".
QString frmController::Caption(const QString& viewName) {
    return viewName + QStringLiteral(" - ") + Title;
}

// Creates the actions first and connects them afterwards. Most go through the command helper,
// which also closes an undo step; Exit, Last Import, Undo and Redo are connected directly because
// they must not close one.
void frmController::createMenus() {
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        return action;
    };
    auto rule = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
    };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuF_Import = item(file, "mnuF_Import", tr("&Import..."), QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuF_LastImport = item(file, "mnuF_LastImport", tr("&Last Import..."));
    mnuF_LastImport->setEnabled(false); // until an import has run
    mnuF_Export = item(file, "mnuF_Export", tr("&Export..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    rule(file, "mnuF_Rule");
    mnuF_Print = item(file, "mnuF_Print", tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    rule(file, "mnuF_Rule2");
    mnuF_BackUpNow = item(file, "mnuF_BackUpNow", tr("Back Up &Now"));
    mnuF_RestoreBackup = item(file, "mnuF_RestoreBackup", tr("&Restore Backup..."));
    rule(file, "mnuF_Rule3");
    mnuF_Exit = item(file, "mnuF_Exit", tr("E&xit"));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    mnuE_New = item(edit, "mnuE_New", tr("&New Record"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuE_Delete = item(edit, "mnuE_Delete", tr("&Delete Record"), QKeySequence(Qt::Key_Delete));
    rule(edit, "mnuE_Separator1");
    mnuE_Copy = item(edit, "mnuE_Copy", tr("&Copy Budget From Previous Month"),
                     QKeySequence(Qt::CTRL | Qt::Key_B));
    rule(edit, "mnuE_Separator2");
    mnuE_MovePrev = item(edit, "mnuE_MovePrev", tr("Move To &Previous Month"));
    mnuE_MoveNext = item(edit, "mnuE_MoveNext", tr("Move To N&ext Month"));
    mnuE_Split =
        item(edit, "mnuE_Split", tr("&Split Transaction"), QKeySequence(Qt::CTRL | Qt::Key_S));
    rule(edit, "mnuE_Separator3");
    mnuE_Undo = item(edit, "mnuE_Undo", QString(), QKeySequence::Undo);
    mnuE_Redo = item(edit, "mnuE_Redo", QString());
    // Replaces the empty shortcut given by item, so that both key combinations redo. The menu
    // shows the first of the list.
    mnuE_Redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    updateUndoMenu();
    rule(edit, "mnuE_Separator4");
    mnuE_Find = item(edit, "mnuE_Find", tr("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F));

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    mnuV_Balance = item(view, "mnuV_Balance", tr("Running &Balance"));
    mnuV_Balance->setCheckable(true);
    mnuV_State = item(view, "mnuV_State", tr("Reconciliation &State"));
    mnuV_State->setCheckable(true);

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    mnuT_UpdateQuotes = item(tools, "mnuT_UpdateQuotes", tr("&Update Quotes"));
    rule(tools, "mnuT_Rule");
    mnuT_Options = item(tools, "mnuT_Options", tr("&Options..."));
    rule(tools, "mnuT_Rule2");
    mnuT_Reports =
        item(tools, "mnuT_Reports", tr("&Reports..."), QKeySequence(Qt::CTRL | Qt::Key_R));
    rule(tools, "mnuT_Rule3");
    mnuT_Reconcile = item(tools, "mnuT_Reconcile", tr("Re&concile..."));
    mnuT_Reconcile->setEnabled(false); // until a register is shown
    mnuT_Schedules = item(tools, "mnuT_Schedules", tr("Sc&heduled Transactions..."));
    rule(tools, "mnuT_Rule4");
    mnuT_RemoveSample = item(tools, "mnuT_RemoveSample", removeSampleCaption());
    mnuT_RemoveSample->setEnabled(false); // until the sample household is loaded

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuH_HelpTopics = item(help, "mnuH_HelpTopics", tr("&Help Topics"), QKeySequence(Qt::Key_F1));
    rule(help, "mnuH_Rule");
    mnuH_OnTheWeb = item(help, "mnuH_OnTheWeb", tr("Orvane on the &Web"));
    mnuH_OnlineTutorial = item(help, "mnuH_OnlineTutorial", tr("&Online Tutorial"));
    rule(help, "mnuH_Rule2");
    mnuH_About = item(help, "mnuH_About", tr("&About Orvane Tillwright"));

    // Exit takes the same way as the window's close button, so closeEvent can still store the row
    // being edited or refuse to close.
    connect(mnuF_Exit, &QAction::triggered, this, &QWidget::close);
    // What a command changed is one step, named as the menu names the command.
    auto command = [this](QAction* action, std::function<void()> handler) {
        // The handler is moved into the connection and lives as long as that does. As guarded
        // catches the error of a failed handler, closeStep runs after it too, and what the handler
        // had already changed does not run into the next command's step.
        connect(action, &QAction::triggered, this, [this, action, handler = std::move(handler)] {
            endImportSummary();
            guarded(handler);
            // text() returns a copy, so the menu keeps its caption while the step is named without
            // marks: "Re&concile..." becomes "Reconcile". It is read after the handler has run.
            closeStep(action->text().remove(u'&').remove(QStringLiteral("...")));
        });
    };
    // Looking at the last import again leaves its summary standing.
    connect(mnuF_LastImport, &QAction::triggered, this,
            [this] { guarded([this] { mnuF_LastImport_Click(); }); });
    command(mnuE_New, [this] { mnuE_New_Click(); });
    command(mnuE_Delete, [this] { mnuE_Delete_Click(); });
    command(mnuE_Copy, [this] { mnuE_Copy_Click(); });
    command(mnuE_MovePrev, [this] { mnuE_Move_Click(-1); });
    command(mnuE_MoveNext, [this] { mnuE_Move_Click(1); });
    command(mnuE_Split, [this] { mnuE_Split_Click(); });
    command(mnuE_Find, [this] { mnuE_Find_Click(); });
    // Undo and Redo move between steps already closed, so closeStep is left out here. The handler
    // is copied by an initialiser in the capture, because C++17 does not let a lambda capture a
    // structured binding by its name.
    for (auto [action, handler] : {std::pair{mnuE_Undo, &frmController::mnuE_Undo_Click},
                                   std::pair{mnuE_Redo, &frmController::mnuE_Redo_Click}})
        connect(action, &QAction::triggered, this, [this, handler = handler] {
            endImportSummary();
            guarded([this, handler] { (this->*handler)(); });
        });
    // QAction flips the check mark before it emits triggered, so the handler finds the new state
    // already in the action.
    command(mnuV_Balance,
            [this] { mnuV_Option_Click(mnuV_Balance, RegisterSettings::SetRunningBalance); });
    command(mnuF_Import, [this] { mnuF_Import_Click(); });
    command(mnuF_Export, [this] { mnuF_Export_Click(); });
    command(mnuT_UpdateQuotes, [this] { mnuT_UpdateQuotes_Click(); });
    command(mnuT_Options, [this] { mnuT_Options_Click(); });
    command(mnuT_Reports, [this] { mnuT_Reports_Click(); });
    command(mnuT_Schedules, [this] { mnuT_Schedules_Click(); });
    command(mnuT_Reconcile, [this] { mnuT_Reconcile_Click(); });
    command(mnuT_RemoveSample, [this] { mnuT_RemoveSample_Click(); });
    command(mnuV_State, [this] { mnuV_Option_Click(mnuV_State, RegisterSettings::SetShowState); });
    command(mnuH_HelpTopics, [this] { modHelp::HelpTopics(mUi, mProgramFolder); });
    command(mnuH_OnTheWeb, [this] { modHelp::OnTheWeb(mUi, mProgramFolder); });
    command(mnuH_OnlineTutorial, [this] { modHelp::OnlineTutorial(mUi, mProgramFolder); });
    command(mnuH_About, [this] {
        frmAbout about(mUi, mProgramFolder, this);
        about.ShowDialog(windowIcon());
    });
    command(mnuF_Print, [this] { mnuF_Print_Click(); });
    command(mnuF_BackUpNow, [this] { mnuF_BackUpNow_Click(); });
    command(mnuF_RestoreBackup, [this] { mnuF_RestoreBackup_Click(); });
}

void frmController::createToolbar() {
    // The toolbar is a plain child of the client widget and is not handed to
    // QMainWindow::addToolBar. The main window therefore does not place it; Layout does.
    Toolbar = new QToolBar(mClient);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);
    Toolbar->setIconSize(QSize(16, 16));
    Toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    describe(Toolbar, tr("Toolbar"),
             tr("Commands for the rows, your bank's website, and the month and year shown"));
    auto button = [this](const char* key, const QString& tip, const QString& description,
                         const QKeySequence& shortcut = {}) {
        QAction* action = Toolbar->addAction(AppIcons::Toolbar(QLatin1String(key)), QString());
        // The button exists only once addAction has made it. The action carries an icon and no
        // text, so without this a screen reader would have no name for the button.
        describe(Toolbar->widgetForAction(action), tip, description);
        // The key does several jobs: it picks the icon, is the name under which Load finds "New"
        // and "Delete", and tells Toolbar_ButtonClick what to do. Renaming one means changing all
        // of these.
        action->setObjectName(QLatin1String(key));
        action->setShortcut(shortcut);
        // With a shortcut the tip reads like "Back (Ctrl+PgUp)", in the platform's own spelling.
        action->setToolTip(shortcut.isEmpty()
                               ? tip
                               : tip + QStringLiteral(" (") +
                                     shortcut.toString(QKeySequence::NativeText) + u')');
        // Only the pointer to the key is captured. That holds because the callers pass string
        // literals, which last as long as the program.
        connect(action, &QAction::triggered, this,
                [this, key] { Toolbar_ButtonClick(QLatin1String(key)); });
        return action;
    };
    // New and Delete get no shortcut here since the Edit menu's actions already have Ctrl+N and
    // Del. The same shortcut on two actions of one window is ambiguous to Qt, and neither would be
    // triggered.
    button("New", tr("New"), tr("Starts a new row in the list shown"));
    button("Delete", tr("Delete"), tr("Deletes the current row of the list shown"));
    Toolbar->addSeparator();
    button("Link", tr("Go to your bank's website"),
           tr("Opens the address of your bank set under Tools, Options"));
    Toolbar->addSeparator();
    button("Back", tr("Back"), tr("Shows the month before"),
           QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    button("Forward", tr("Forward"), tr("Shows the month after"),
           QKeySequence(Qt::CTRL | Qt::Key_PageDown));

    const double twips = 1440.0 / logicalDpiX();
    cmbPeriod = new QComboBox(Toolbar);
    cmbPeriod->setObjectName(QStringLiteral("cmbPeriod"));
    describe(cmbPeriod, tr("Month"), tr("The month whose figures are shown"));
    // The desktop's month names; the C locale's are the English ones.
    for (int month = 1; month <= 12; ++month)
        cmbPeriod->addItem(QLocale().standaloneMonthName(month), month);
    // Adding the first item to an empty list selects it. Clearing that again makes sure Load's
    // choice of the current month counts as a change even in January, whose index is 0.
    cmbPeriod->setCurrentIndex(-1);
    // At least the design width, and wide enough for the longest month in this font.
    cmbPeriod->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbPeriod->setMinimumWidth(roundHalfEven(1215 / twips));
    Toolbar->addWidget(cmbPeriod);

    txtYear = new QLineEdit(QStringLiteral("1900"), Toolbar);
    txtYear->setObjectName(QStringLiteral("txtYear"));
    describe(txtYear, tr("Year"),
             tr("The year whose figures are shown; the Up and Down keys change it"));
    txtYear->setReadOnly(true);
    // At least the design width, 33 pixels at 96 dpi, and otherwise room for five digits plus 6
    // pixels, one digit more than a year needs. If five zeros take 40 pixels, the box is 46 wide.
    txtYear->setFixedWidth(
        qMax(roundHalfEven(495 / twips),
             txtYear->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 6));
    txtYear->installEventFilter(this);
    Toolbar->addWidget(txtYear);
    upDown = new UpDown(txtYear, 1900, 3000, Toolbar);
    upDown->setObjectName(QStringLiteral("upDown"));
    describe(upDown, tr("Change the year"), tr("Shows the year after or the year before"));
    upDown->setFixedSize(roundHalfEven(240 / twips), roundHalfEven(315 / twips));
    Toolbar->addWidget(upDown);

    // Connected last, so that filling the list and putting in the first year do not reach the
    // handlers. These signals also come when code changes the value, which is how Load and the
    // Back and Forward buttons pass a new month or year to the view.
    connect(cmbPeriod, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { cmbPeriod_Click(); }); });
    connect(txtYear, &QLineEdit::textChanged, this,
            [this] { guarded([this] { txtYear_Change(); }); });
}

void frmController::createClientControls() {
    TreeView = new QTreeWidget(mClient);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    describe(TreeView, tr("Views"),
             tr("The net worth, the budget, the account types and the accounts; the one "
                "chosen shows in the grid"));
    TreeView->setHeaderHidden(true);
    TreeView->installEventFilter(this);
    // itemClicked comes from the mouse only. Moving through the tree with the keys is dealt with
    // in eventFilter, which calls the same TreeView_NodeClick.
    connect(TreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        // A press on the tree stores the held row first (windowInput); should a click still
        // come while the grid keeps the focus for a refused row, it must not discard it.
        if (Grid->isAncestorOf(QApplication::focusWidget()))
            return;
        guarded([this, node] { TreeView_NodeClick(node); });
    });
    connect(TreeView, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* node) { guarded([this, node] { TreeView_Collapse(node); }); });

    Grid = new OVGrid(mClient);
    Grid->setObjectName(QStringLiteral("Grid"));
    // The table inside takes the focus, so a screen reader meets the name there.
    for (QWidget* grid : {static_cast<QWidget*>(Grid), static_cast<QWidget*>(Grid->InnerGrid())})
        describe(grid, tr("Grid"),
                 tr("The rows of the view chosen in the tree, in the month shown"));
    Grid->SetEventHandler(this);
    Grid->SetUiServices(&mUi);
    Grid->SetProgramFolder(mProgramFolder);
    // With this policy a right click or the menu key emits a signal instead of opening a menu. The
    // point that comes with it is local to the grid, not a place on the screen.
    Grid->InnerGrid()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid->InnerGrid(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { guarded([this, at] { gridMenu(at); }); });

    lblTotal = new QLabel(tr("Totals:"), mClient);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    describe(lblTotal, tr("Totals"), tr("Says what the figures beside it add up"));
    QFont bold = lblTotal->font();
    bold.setBold(true);
    lblTotal->setFont(bold);
    txtTotal = totalBox(mClient, QStringLiteral("txtTotal"));
    txtTotal2 = totalBox(mClient, QStringLiteral("txtTotal2"));
    describe(txtTotal, tr("Total"), tr("The total of the view's amounts"));
    describe(txtTotal2, tr("Second total"),
             tr("The total of the view's second column of amounts, where it has one"));
    const double twips = 1440.0 / logicalDpiX();
    // The left edge and the size are settled here once; the top of 0 is only provisional, as
    // Layout moves the boxes down without touching the rest. At 96 dpi they start at 328 and 696
    // and are 89 by 14 pixels.
    txtTotal->setGeometry(roundHalfEven(TotalLeft / twips), 0, roundHalfEven(TotalWidth / twips),
                          roundHalfEven(TotalHeight / twips));
    txtTotal2->setGeometry(roundHalfEven(Total2Left / twips), 0, roundHalfEven(TotalWidth / twips),
                           roundHalfEven(TotalHeight / twips));

    // Like the toolbar, a child of the client widget that Layout places, not the main window's own
    // status bar.
    StatusBar = new QStatusBar(mClient);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    describe(StatusBar, tr("Status bar"), tr("What the program is doing, the date and the time"));
    StatusBar->setSizeGripEnabled(false);
    statusText = new QLabel(tr("Ready"), StatusBar);
    statusText->setObjectName(QStringLiteral("statusText"));
    describe(statusText, tr("Status"), tr("What the program is doing"));
    summaryText = new QLabel(StatusBar);
    summaryText->setObjectName(QStringLiteral("summaryText"));
    describe(summaryText, tr("Summary"), tr("What the last command did"));
    summaryText->setTextFormat(Qt::PlainText);
    // A long summary is cut at the panel's end rather than pushing the clock out.
    summaryText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    summaryText->hide();
    progressBar = new QProgressBar(StatusBar);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    describe(progressBar, tr("Progress"), tr("How far the import has got"));
    progressBar->setFixedWidth(160);
    progressBar->hide();
    auto* dateText = new QLabel(StatusBar);
    dateText->setObjectName(QStringLiteral("statusDate"));
    describe(dateText, tr("Date"), tr("Today's date"));
    auto* timeText = new QLabel(StatusBar);
    timeText->setObjectName(QStringLiteral("statusTime"));
    describe(timeText, tr("Time"), tr("The time now"));
    // The status and the summary have the same stretch, so whichever of them is visible takes the
    // free room. endImportSummary swaps the summary for the status.
    StatusBar->addWidget(statusText, 1);
    StatusBar->addWidget(summaryText, 1);
    StatusBar->addWidget(progressBar);
    StatusBar->addPermanentWidget(dateText);
    StatusBar->addPermanentWidget(timeText);
    auto* clock = new QTimer(this);
    auto tick = [dateText, timeText] {
        const QDateTime now = QDateTime::currentDateTime();
        dateText->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
        timeText->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    };
    connect(clock, &QTimer::timeout, this, tick);
    // Fills in the date and time at once; otherwise both would stay blank until the timer first
    // fires a second later.
    tick();
    clock->start(1000);
    createWelcome();
}

// Returns false when the data cannot be opened, after telling the person and taking down whatever
// had been built; the window is then as empty as before the call.
bool frmController::Load(DatabaseLock* heldLock) {
    try {
        ViewControls controls;
        controls.Grid = Grid;
        controls.TreeView = TreeView;
        controls.lblTotal = lblTotal;
        controls.txtTotal = txtTotal;
        controls.txtTotal2 = txtTotal2;
        const double twips = 1440.0 / logicalDpiX();
        // The grid's width in a window of the design size, by the same sum as in Layout: 792 - 169
        // - 4 = 619 pixels at 96 dpi.
        controls.DefaultGridWidth =
            roundHalfEven(ClientWidth / twips) - roundHalfEven(TreeWidth / twips) - 4;
        controls.txtYear = txtYear;
        controls.cmbPeriod = cmbPeriod;
        controls.statusText = statusText;
        controls.mnuE_New = mnuE_New;
        controls.mnuE_Delete = mnuE_Delete;
        controls.mnuE_MoveNext = mnuE_MoveNext;
        controls.mnuE_MovePrev = mnuE_MovePrev;
        controls.mnuE_Split = mnuE_Split;
        controls.mnuF_Export = mnuF_Export;
        controls.mnuT_Reconcile = mnuT_Reconcile;
        controls.toolbarNew = Toolbar->findChild<QAction*>(QStringLiteral("New"));
        controls.toolbarDelete = Toolbar->findChild<QAction*>(QStringLiteral("Delete"));
        // The view comes first because the database's constructor needs a reference to it. The
        // view gets the database later through SetDatabase, so in between it has none.
        mGlobals.View = std::make_unique<clsView>(controls, mUi);
        {
            // The backup and a first opening's rewrite of a large file take a while.
            mUi.SetBusy(true);
            // Ends the busy state when the block is left, also by an exception. The error box in
            // the catch below therefore appears with the program no longer marked busy.
            const auto idle = qScopeGuard([this] { mUi.SetBusy(false); });
            mGlobals.Database = std::make_unique<clsDatabase>(
                mProgramFolder, *mGlobals.View, Grid,
                DatabaseOpening{programBackups(), mToday(), heldLock});
        }
        // A failed backup does not stop the loading. It is told only now, when the database is
        // open and the busy state is over.
        if (const QString& failure = mGlobals.Database->DailyBackupError(); !failure.isEmpty())
            mUi.MessageBox(failure + tr("\n\nThe program goes on without today's backup."),
                           UiServices::Icon::Exclamation);
        mGlobals.View->SetDatabase(mGlobals.Database.get());

        clsView& view = *mGlobals.View;
        // Setting the month and the year below each signals a change that reaches the view. The
        // refresh is held until the tree is built and the first view chosen.
        view.SetHoldRefresh(true);
        applyRegisterOptions();
        const QDate today = mToday();
        // List positions count from 0 and months from 1, so March is position 2.
        cmbPeriod->setCurrentIndex(today.month() - 1);
        txtYear->setText(QString::number(today.year()));
        view.BuildTree();
        view.SetView(ViewKind::NetWorth);
        view.SetHoldRefresh(false);
        updateUndoMenu();
    } catch (const AppError& error) {
        mUi.MessageBox(error.message(), UiServices::Icon::Critical);
        // Either part may be missing here, since the error can come before the database exists;
        // Unload copes with that.
        Unload();
        return false;
    }
    // Layout sets column widths only when there is a view, so the layouts done before this point
    // left them out.
    Layout();
    return true;
}

void frmController::endImportSummary() {
    // isHidden tells whether the label itself was hidden. isVisible would also be false while the
    // whole window is not shown, and the summary would then stay.
    if (summaryText->isHidden())
        return;
    summaryText->hide();
    statusText->show();
}

// Takes things down in an order that matters: the view leaves mGlobals before the grid is emptied,
// and the database goes last because the view and the grid have been using it.
void frmController::Unload() {
    // The grid lets go of the data store's rows first; its events find no view by then.
    std::unique_ptr<clsView> view = std::move(mGlobals.View);
    if (Grid)
        Grid->DataSource(nullptr);
    view.reset();
    // The Reports window reads the data store that goes.
    delete mReports;
    mGlobals.Database.reset();
    if (mnuE_Undo)
        updateUndoMenu();
}

void frmController::closeEvent(QCloseEvent* event) {
    // A held edit is stored before the window goes; a row the check refuses keeps it open.
    // A row the database cannot take keeps it open unless the person gives the row up, so
    // that a lasting fault does not keep the program from ending.
    try {
        // Update answers false when the check refuses the row and throws when the database cannot
        // take it, hence the two ways of staying open. Without a view there is no row to store and
        // closing goes on.
        if (mGlobals.View && !Grid->Update()) {
            event->ignore();
            return;
        }
    } catch (const AppError& error) {
        if (mUi.MessageBox(error.message() + tr("\n\nClose anyway? The row is not stored."),
                           UiServices::Icon::Question,
                           UiServices::Buttons::YesNo) != UiServices::Answer::Yes) {
            event->ignore();
            return;
        }
        // The row given up is dropped before Unload takes the grid's data away.
        Grid->CancelEdit();
    }
    // Reached only when the window really closes; the refusals above have returned by now.
    WindowPlacement(clsIni::ProgramFile(mProgramFolder)).Save(*this);
    Unload();
    event->accept();
}

// The native window does not exist until the widget is created for showing, so the filter cannot
// be installed in the constructor. Showing the window again does no harm, as Qt keeps one entry
// for the same filter.
void frmController::showEvent(QShowEvent* event) {
    // The window sees a press before the control under it takes the focus or acts.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    QMainWindow::showEvent(event);
}

// Returns true when nothing is left unsaved, which includes having no view at all. False means the
// row is still in the grid, whether refused or failed, and the caller must not move the view away
// from it.
bool frmController::StoreHeldRow() {
    if (!mGlobals.View)
        return true;
    try {
        return Grid->Update();
    } catch (const AppError& error) {
        // A row the database cannot take stays held, and the view stays with it.
        reportError(error.message());
        return false;
    }
}

bool frmController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle())
        return windowInput(event) || QMainWindow::eventFilter(watched, event);
    if (watched == txtYear && event->type() == QEvent::KeyPress) {
        // The box takes no typing; its arrow keys step the year as the spin button does.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            key == Qt::Key_Up ? upDown->StepUp() : upDown->StepDown();
            return true;
        }
        // Other keys go on to the box, so the year can still be selected and copied.
        return false;
    }
    if (watched == mClient && event->type() == QEvent::Resize)
        guarded([this] { Layout(); });
    else if (watched == mClient && event->type() == QEvent::PaletteChange) {
        // The boxes keep colours of their own, which a new theme replaces.
        for (QLineEdit* total : {txtTotal, txtTotal2}) {
            // The filter is installed on the client widget before the boxes are created, so a
            // palette change can come while they do not exist yet.
            if (total != nullptr)
                paintTotal(total, total->palette());
        }
    } else if (watched == TreeView && event->type() == QEvent::FocusIn && mGlobals.View)
        guarded([this] { mGlobals.View->EnableDisable(); });
    else if (watched == TreeView && event->type() == QEvent::KeyPress) {
        // Moving through the tree with the keyboard selects like a click.
        QTreeWidgetItem* before = TreeView->currentItem();
        // The tree handles the key here, ahead of its normal turn, so that the current item can be
        // compared before and after. The cast is needed because event is public in QObject but
        // protected in the tree. A direct call passes no event filters, so this does not call
        // itself, and returning true below keeps the key from being handled twice.
        static_cast<QObject*>(TreeView)->event(event);
        QTreeWidgetItem* after = TreeView->currentItem();
        // A key that leads nowhere, such as Down on the last node, leaves the item the same and
        // opens nothing.
        if (after && after != before)
            guarded([this, after] { TreeView_NodeClick(after); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Sees input for the whole window before the widgets do. Returning true stops the event there, and
// false lets it go on as usual.
bool frmController::windowInput(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second of two quick presses arrives as a double click instead of a press, so it needs
    // the same check.
    case QEvent::MouseButtonDblClick: {
        // A click on a control that moves the view stores the held row first; a refused
        // row keeps the click from reaching the control at all. The release of a press
        // refused with a message box never comes here: the box blocked it.
        mSwallowRelease = false;
        if (!movesView(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()))
            return false;
        const bool stored = StoreHeldRow();
        // A stopped press must take its release with it, or the control would get a release
        // without a press. The flag is cleared by that release or by the next press.
        mSwallowRelease = !stored;
        return !stored;
    }
    case QEvent::MouseButtonRelease:
        if (!mSwallowRelease)
            return false;
        mSwallowRelease = false;
        return true;
    case QEvent::KeyPress: {
        // Ctrl+Tab and Ctrl+Shift+Tab lead out of the grid, whose Tab moves between cells.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool control = key->modifiers() & Qt::ControlModifier;
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!control || !tab || !Grid->isAncestorOf(QApplication::focusWidget()))
            return false;
        // Shift+Tab usually arrives as Key_Backtab, but Key_Tab with Shift held means the same;
        // only Key_Tab without Shift goes forward.
        focusOutOfGrid(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    default:
        return false;
    }
}

bool frmController::movesView(const QPoint& globalPosition) {
    // childAt gives the innermost child, so a press on the month list, the year box or a button
    // counts through its ancestor, the toolbar. Where there is no child it gives null, which
    // matches nothing. The month list's popup is a window of its own; a choice made there is
    // checked in cmbPeriod_Click.
    const QWidget* target = childAt(mapFromGlobal(globalPosition));
    for (const QWidget* control : {static_cast<QWidget*>(TreeView), static_cast<QWidget*>(Toolbar)})
        if (target == control || control->isAncestorOf(target))
            return true;
    return false;
}

void frmController::focusOutOfGrid(bool forward) {
    // The grid checks its row when the focus leaves it, and keeps the focus if refused.
    QWidget* next = forward ? Grid->nextInFocusChain() : Grid->previousInFocusChain();
    // The focus chain is a ring, so the walk ends back at the grid if nothing else qualifies, and
    // the focus then stays. It passes over the grid's own inner widgets, hidden or disabled ones,
    // those that Tab does not reach, and those of other windows.
    while (next != Grid && (Grid->isAncestorOf(next) || !next->isVisible() || !next->isEnabled() ||
                            !(next->focusPolicy() & Qt::TabFocus) || next->window() != this))
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    if (next != Grid)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Places the controls from the client widget's present size. With 792 by 443 pixels at 96 dpi the
// status bar starts at 423, the tree at 25 with a height of 398, the grid is 619 by 384, and the
// totals sit at 409, so that their 14 pixels end where the status bar begins.
void frmController::Layout() {
    const double px = 1440.0 / logicalDpiX();
    auto pixels = [px](double twips) { return roundHalfEven(twips / px); };
    const int clientWidth = mClient->width();
    const int clientHeight = mClient->height();
    const int toolbarHeight = pixels(ToolbarHeight);
    const int statusHeight = pixels(StatusBarHeight);
    Toolbar->setGeometry(0, 0, clientWidth, toolbarHeight);
    StatusBar->setGeometry(0, qMax(0, clientHeight - statusHeight), clientWidth, statusHeight);

    const int treeTop = pixels(TreeTop);
    const int treeWidth = pixels(TreeWidth);
    // The limit of 0 here and below keeps a very low or narrow window from giving negative sizes.
    const int treeHeight = qMax(0, clientHeight - statusHeight - toolbarHeight - 1);
    TreeView->setGeometry(pixels(TreeLeft), treeTop, treeWidth, treeHeight);
    const int gridHeight = qMax(0, TreeView->height() - pixels(TotalHeight));
    const int gridLeft = pixels(GridLeft);
    const int gridWidth = qMax(0, clientWidth - treeWidth - 4);
    Grid->setGeometry(gridLeft, treeTop, gridWidth, gridHeight);

    const int totalsTop = treeTop + gridHeight;
    lblTotal->setGeometry(pixels(LabelLeft), totalsTop, pixels(LabelWidth), pixels(LabelHeight));
    // Only the height on the window changes; the left edge set in createClientControls stays, also
    // when the window is widened.
    txtTotal->move(txtTotal->x(), totalsTop);
    txtTotal2->move(txtTotal2->x(), totalsTop);
    if (mGlobals.View)
        mGlobals.View->SetColWidths();
}

// Qt does not support exceptions that leave a signal handler, so they end here. Nothing is
// returned: code after the call runs whether the handler succeeded or not.
void frmController::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const AppError& error) {
        reportError(error.message());
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    }
}

void frmController::Error(const QString& message) {
    reportError(message);
}

// Shows one box at a time. While one is pending, further messages are dropped, even different
// ones; after that the same text is dropped for two seconds, so a repeat after 1.5 seconds is
// silent and one after 2.5 seconds is shown.
void frmController::reportError(const QString& message) {
    // The refresh after a report may meet the same fault again; it is told once.
    if (mErrorPending || (message == mLastError && mLastErrorShown.isValid() &&
                          mLastErrorShown.msecsTo(QDateTime::currentDateTimeUtc()) < 2000))
        return;
    mErrorPending = true;
    // The box waits until control is back in the event loop, so it does not run its own loop in
    // the middle of the handler that failed. With this as context, the call is dropped if the
    // window is destroyed first.
    QTimer::singleShot(0, this, [this, message] {
        mUi.MessageBox(message, UiServices::Icon::Critical);
        // The action is abandoned; what was stored stays, and the window shows it. A row
        // whose store failed keeps what was typed, so that it can be stored again.
        if (mGlobals.View && !Grid->EditPending()) {
            try {
                mGlobals.View->Refresh();
            } catch (const AppError&) {
                // The same fault again: the user has been told.
            }
        }
        mLastError = message;
        mLastErrorShown = QDateTime::currentDateTimeUtc();
        // Cleared only after the refresh, so that errors reported during it are dropped too.
        mErrorPending = false;
    });
}

void frmController::GotFocus() {
    if (mGlobals.View)
        mGlobals.View->EnableDisable();
}

// Cancels when the check refuses the row. Unlike StoreHeldRow, it lets an error from the database
// pass on to the caller.
void frmController::Validate(bool& Cancel) {
    Cancel = !Grid->Update();
}

void frmController::TreeView_NodeClick(QTreeWidgetItem* node) {
    endImportSummary();
    if (!node || !mGlobals.View)
        return;
    clsView& view = *mGlobals.View;
    setWindowTitle(Caption(node->text(0)));
    // Part 0 of the node's information names the kind of view and part 1 the account. The account
    // type or account is set before SetView, so that the view opens on the right one; other kinds
    // need neither.
    const QString id = view.GetTreeNodeAccountInfo(0);
    if (id == clsView::TagOf(ViewKind::AccountsOfType))
        view.SetAccountType(node->text(0));
    else if (id == clsView::TagOf(ViewKind::Register) ||
             id == clsView::TagOf(ViewKind::Investment) || id == clsView::TagOf(ViewKind::Loan))
        view.SetAccountID(view.GetTreeNodeAccountInfo(1));
    view.SetView(clsView::ViewOfTag(view.GetTreeNodeAccountInfo(0)));
}

void frmController::TreeView_Collapse(QTreeWidgetItem* node) {
    // Qt leaves the selection on the hidden child; the rule expects it on the collapsed node.
    for (const QTreeWidgetItem* up = TreeView->currentItem(); up; up = up->parent()) {
        // Climbs from the current item until it finds an ancestor directly under the collapsed
        // node. A current account two levels down is found on the second round, and the selection
        // moves up to the node that is still visible.
        if (up->parent() == node) {
            TreeView->setCurrentItem(node);
            break;
        }
    }
    const QTreeWidgetItem* selected = TreeView->currentItem();
    // Holds when the selection was inside the collapsed branch or already on the node, which then
    // opens as if clicked. With the selection elsewhere the view stays as it is.
    if (selected && node->text(0) == selected->text(0))
        TreeView_NodeClick(node);
}

void frmController::cmbPeriod_Click() {
    endImportSummary();
    if (!mGlobals.View || cmbPeriod->currentIndex() < 0)
        return;
    if (!StoreHeldRow()) {
        // The list already shows the new month when this runs, so a refused row means putting the
        // old one back. The blocker keeps that from calling this handler again, and lifts by
        // itself on return.
        const QSignalBlocker quiet(cmbPeriod);
        cmbPeriod->setCurrentIndex(mGlobals.View->Period() - 1);
        return;
    }
    // The item's data is the month from 1 to 12, stored when the list was filled, so no shift by
    // one is needed.
    mGlobals.View->SetPeriod(cmbPeriod->currentData().toInt());
}

void frmController::txtYear_Change() {
    endImportSummary();
    if (!mGlobals.View)
        return;
    if (!StoreHeldRow()) {
        // As with the month, the box has already changed and is set back quietly.
        const QSignalBlocker quiet(txtYear);
        txtYear->setText(QString::number(mGlobals.View->Year()));
        return;
    }
    // The box is read-only, so no half-typed year arrives here.
    mGlobals.View->SetYear(Variant(txtYear->text()).toLong());
}

void frmController::Toolbar_ButtonClick(const QString& key) {
    endImportSummary();
    guarded([this, key] {
        // The buttons' shortcuts, Ctrl+PgUp and Ctrl+PgDown, do not pass the mouse check in
        // windowInput, so the row has to be stored here as well.
        if (!StoreHeldRow())
            return;
        if (key == u"Back" || key == u"Forward") {
            clsView& view = *mGlobals.View;
            const bool back = key == u"Back";
            // Crossing a year changes both the month and the year, each with its own signal.
            // Holding the refresh keeps the view from showing the halfway state, such as December
            // of the wrong year.
            view.SetHoldRefresh(true);
            const int position = cmbPeriod->currentIndex();
            const int year = Variant(txtYear->text()).toLong();
            // Positions run from 0 to 11. Back from January 2024 gives position 11 and 2023,
            // Forward from December 2023 gives position 0 and 2024, and elsewhere only the month
            // moves by one.
            if (back && position == 0) {
                cmbPeriod->setCurrentIndex(11);
                txtYear->setText(QString::number(year - 1));
            } else if (!back && position == 11) {
                cmbPeriod->setCurrentIndex(0);
                txtYear->setText(QString::number(year + 1));
            } else {
                cmbPeriod->setCurrentIndex(position + (back ? -1 : 1));
            }
            view.SetHoldRefresh(false);
        } else if (key == u"New") {
            mnuE_New_Click();
        } else if (key == u"Delete") {
            mnuE_Delete_Click();
        } else if (key == u"Link") {
            // The settings file is read at each click, so an address just changed under Options is
            // used without a restart.
            clsIni ini;
            ini.SetINIFile(clsIni::ProgramFile(mProgramFolder));
            const QString address =
                ini.GetString(QStringLiteral("Settings"), QStringLiteral("BankUrl"));
            if (!address.isEmpty())
                modHelp::OpenAddress(mUi, address);
            else
                mUi.MessageBox(tr("You have not yet set your bank's URL, please do so "
                                  "from Tools|Options..."),
                               UiServices::Icon::Exclamation);
        }
    });
}
