/*
 * Holds the Reports window: a list of reports, the scope that limits them, and one chart view and
 * table that the chosen report fills. A change of report, scope or grouping leads to Refresh,
 * which builds a new chart and remembers in mShown the request behind it. The list of transactions
 * and the print heading use mShown, so they speak of the figures on show. Work that can throw
 * AppError runs through guarded, which shows the message instead of letting it escape into Qt's
 * event loop.
 */
#include "frmReports.h"

#include "AppError.h"
#include "BudgetReport.h"
#include "IncomeExpenseReport.h"
#include "NetWorthReport.h"
#include "ReportExporter.h"
#include "ReportPrinter.h"
#include "ReportScope.h"
#include "ReportTable.h"
#include "SpendingReport.h"
#include "UiServices.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Sets up a read-only table that is selected by whole rows; used for the figures and for the
// transactions.
QTableWidget* figureTable(const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control; the arrow keys move within it.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// A span of a single month is given by that month alone, so January 2007 to January 2007 reads
// "January 2007".
QString periodText(const ReportQueries::Period& period) {
    QString from = ReportTable::MonthName(period.fromYear, period.fromMonth);
    if (period.fromYear == period.toYear && period.fromMonth == period.toMonth)
        return from;
    //: A report's months: "January 2007 to December 2007".
    return QCoreApplication::translate("frmReports", "%1 to %2")
        .arg(from, ReportTable::MonthName(period.toYear, period.toMonth));
}

} // namespace

frmReports::frmReports(clsDatabase& db, UiServices& ui, qint32 year, qint32 month, QWidget* parent)
    : QWidget(parent, Qt::Window), mDb(db), mUi(ui) {
    setObjectName(QStringLiteral("frmReports"));
    setWindowTitle(tr("Reports - Orvane Tillwright"));
    // Closing deletes the window, so it must live on the heap, and a pointer kept elsewhere
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    // The position here is the row in lstReports, as the titles are added in this order and
    // CurrentReport looks up by row.
    mReports.push_back(std::make_unique<NetWorthReport>());
    auto spending = std::make_unique<SpendingReport>();
    // Keeps a plain pointer before ownership moves into mReports, for the calls that only
    // SpendingReport has. The report object stays in place when the unique_ptr moves.
    mSpending = spending.get();
    mSpending->Clicked = [this](int bar) { ListTransactions(bar); };
    mReports.push_back(std::move(spending));
    mReports.push_back(std::make_unique<BudgetReport>());
    mReports.push_back(std::make_unique<IncomeExpenseReport>());

    auto* lblReports = new QLabel(tr("&Reports:"), this);
    lstReports = new QListWidget(this);
    lstReports->setObjectName(QStringLiteral("lstReports"));
    lstReports->setAccessibleName(tr("Reports"));
    lstReports->setAccessibleDescription(
        tr("The reports to choose from; the chosen one is shown."));
    for (const auto& report : mReports)
        lstReports->addItem(report->Title());
    lblReports->setBuddy(lstReports);
    // Narrows the list to its longest title plus some room, leaving the width to the chart.
    lstReports->setMaximumWidth(lstReports->sizeHintForColumn(0) + 24);

    scope = new ReportScope(db, year, month, this);
    chkByGroup = new QCheckBox(tr("By &group"), this);
    chkByGroup->setObjectName(QStringLiteral("chkByGroup"));
    chkByGroup->setAccessibleName(tr("By group"));
    chkByGroup->setAccessibleDescription(
        tr("Sums the report by category group instead of by category."));

    chartView = new QChartView(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumSize(480, 280);
    chartView->setAccessibleName(tr("Chart"));
    chartView->setAccessibleDescription(
        tr("The chosen report as a chart; the table below holds the same figures."));
    tblFigures = figureTable(QStringLiteral("tblFigures"), this);
    tblFigures->setAccessibleName(tr("Figures"));
    tblFigures->setAccessibleDescription(tr("The figures of the chosen report."));
    tblTransactions = figureTable(QStringLiteral("tblTransactions"), this);
    tblTransactions->setAccessibleName(tr("Transactions"));
    tblTransactions->setAccessibleDescription(
        tr("The transactions that the clicked bar of the chart sums."));
    // Stays hidden until a bar is clicked.
    tblTransactions->hide();

    btnPrint = new QPushButton(tr("&Print..."), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setAccessibleName(tr("Print"));
    btnPrint->setAccessibleDescription(tr("Prints the report's chart and figures."));
    btnSaveAs = new QPushButton(tr("Save &As..."), this);
    btnSaveAs->setObjectName(QStringLiteral("btnSaveAs"));
    btnSaveAs->setAccessibleName(tr("Save As"));
    btnSaveAs->setAccessibleDescription(
        tr("Saves the chart as a picture or the figures as comma-separated values."));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAccessibleName(tr("Close"));
    btnClose->setAccessibleDescription(tr("Closes the Reports window."));

    auto* figures = new QSplitter(Qt::Vertical, this);
    figures->addWidget(chartView);
    figures->addWidget(tblFigures);
    figures->addWidget(tblTransactions);
    // Extra height is shared 3:2:2 among chart, figures and transactions; while the transactions
    // are hidden the other two share it 3:2.
    figures->setStretchFactor(0, 3);
    figures->setStretchFactor(1, 2);
    figures->setStretchFactor(2, 2);
    figures->setChildrenCollapsible(false);

    auto* left = new QVBoxLayout;
    left->addWidget(lblReports);
    left->addWidget(lstReports);
    auto* top = new QHBoxLayout;
    top->addWidget(scope, 1);
    top->addWidget(chkByGroup, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnSaveAs);
    buttons->addWidget(btnClose);
    auto* right = new QVBoxLayout;
    right->addLayout(top);
    right->addWidget(figures, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    new QShortcut(QKeySequence::Print, this, this, &frmReports::PrintReport);
    new QShortcut(QKeySequence::Save, this, this, &frmReports::SaveReport);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    connect(btnPrint, &QPushButton::clicked, this, &frmReports::PrintReport);
    connect(btnSaveAs, &QPushButton::clicked, this, &frmReports::SaveReport);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // The three signals carry arguments of their own, which Refresh does not take; it reads the
    // state from the widgets.
    connect(lstReports, &QListWidget::currentRowChanged, this, &frmReports::Refresh);
    connect(scope, &ReportScope::Changed, this, &frmReports::Refresh);
    connect(chkByGroup, &QCheckBox::toggled, this, &frmReports::Refresh);

    resize(1000, 720);
    // Selecting the first row triggers the first Refresh through the connection above, so this
    // must come after the widgets and the connections are made.
    lstReports->setCurrentRow(0);
}

frmReports::~frmReports() = default;

// The list has no current row, -1, until one is set; the first report stands in then.
Report& frmReports::CurrentReport() const {
    return *mReports.at(size_t(qMax(0, lstReports->currentRow())));
}

// The tick box counts here even while Refresh has it hidden for a report without groups.
ReportRequest frmReports::request() const {
    return {scope->Period(), scope->Filter(), chkByGroup->isChecked()};
}

// Takes the period from mShown rather than from the pickers, so that it names the months of the
// last build.
QString frmReports::heading() const {
    return CurrentReport().Title() + QStringLiteral(", ") + periodText(mShown.period);
}

// Catches AppError alone; other exceptions pass through. Objects local to the action are unwound
// before the message appears, so a busy guard inside it has already ended the busy state.
void frmReports::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& error) {
        mUi.MessageBox(error.message(), UiServices::Icon::Critical);
    }
}

void frmReports::Refresh() {
    Report& report = CurrentReport();
    chkByGroup->setVisible(report.HasGroups());
    // The listed transactions belong to a bar of the chart being replaced, so they go before the
    // new one is built.
    tblTransactions->hide();
    guarded([&] {
        mUi.SetBusy(true);
        const auto idle = qScopeGuard([this] { mUi.SetBusy(false); });
        // Stored before the build and then used for it, so a later click on a bar queries with the
        // same period and accounts.
        mShown = request();
        // Built apart from the view: if Build throws, the unfinished chart is freed here and the
        // view keeps the one it has.
        auto chart = std::make_unique<QChart>();
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setTitle(report.Title() + QStringLiteral(" - ") + periodText(mShown.period));
        report.Build(mDb, mShown, *chart, *tblFigures, palette());
        tblFigures->resizeColumnsToContents();
        // QChartView takes ownership of the new chart but gives up the old one, which must
        // therefore be deleted here, and only after the view has let go of it.
        QChart* old = chartView->chart();
        chartView->setChart(chart.release());
        delete old;
    });
}

// The position comes from SpendingReport::Clicked and refers to the bars of its last build. The
// table is shown only once it is filled, so a failed query leaves it hidden if it was hidden.
void frmReports::ListTransactions(int bar) {
    guarded([&] {
        mSpending->ListTransactions(mDb, mShown, bar, *tblTransactions);
        tblTransactions->resizeColumnsToContents();
        tblTransactions->show();
    });
}

void frmReports::PrintReport() {
    guarded([this] { ReportPrinter(*chartView, *tblFigures).Print(mUi, heading()); });
}

// Asks for the file first and settles the format before the path: "worth" with filter 2 becomes
// Svg and "worth.svg", while a typed "worth.csv" gives Csv whatever the filter. Cancelling the
// chooser writes nothing.
void frmReports::SaveReport() {
    UiServices::FileRequest request;
    request.save = true;
    request.title = tr("Save Report As");
    request.filter = ReportExporter::Filter();
    request.fileName = CurrentReport().Title() + QStringLiteral(".png");
    const std::optional<UiServices::FileChoice> choice = mUi.ChooseFile(request);
    if (!choice)
        return;
    const ReportExporter::Format format =
        ReportExporter::FormatOf(choice->path, choice->filterIndex);
    guarded([&] {
        ReportExporter(*chartView, *tblFigures)
            .Save(ReportExporter::WithSuffix(choice->path, format), format);
    });
}

// The list is tested first because Qt can send a palette change while the window is still being
// built, and a row must be current because before that no report has been shown. A refresh
// rebuilds the whole chart, as its colours are given to it at build time.
void frmReports::changeEvent(QEvent* event) {
    // A desktop that turns dark or light redraws the charts in its colours.
    if (event->type() == QEvent::PaletteChange && lstReports && lstReports->currentRow() >= 0)
        Refresh();
    QWidget::changeEvent(event);
}
