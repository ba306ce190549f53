/*
 * Drives the Reports window through the widgets a user would touch and checks what comes out: the
 * figures table, the chart, the saved files and the printed page. The cases each build their own
 * WindowFixture, open the window from the main window's menu, pick a report and narrow its period
 * or accounts, then read the table back as text. The fixture's ui object holds the answers that
 * dialogs will get and records the requests and messages, so answers are queued before the command
 * that asks. The cases share only the temporary folder for output.
 */
#include "PrintedPdf.h"
#include "ReportScope.h"
#include "SpendingReport.h"
#include "TestMain.h"
#include "ViewColumns.h"
#include "WindowFixture.h"
#include "frmReports.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QImage>
#include <QListWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QXYSeries>

// Tools > Reports on the household of the window tests, shown on January 2007.
class ReportsTest : public QObject {
    Q_OBJECT

    QTemporaryDir out;

    // The window on the main window's month alone, whose figures the cases know.
    static frmReports* open(WindowFixture& f) {
        // The Reports window is a child of the main window, which is how findChild reaches it. The
        // result is null if the command opened nothing.
        f.window->mnuT_Reports->trigger();
        auto* reports = f.window->findChild<frmReports*>();
        // The offscreen platform has no window manager to move the activation.
        if (reports) {
            QApplication::setActiveWindow(reports);
            // The window starts on the last 12 months; this narrows it to January 2007, so a
            // report by month has one row of figures instead of twelve.
            reports->scope->cmbPeriod->setCurrentIndex(int(ReportScope::PeriodKind::Month));
        }
        return reports;
    }
    // The texts of a table's column, row by row.
    static QStringList column(const QTableWidget* table, int at) {
        // Needs an item in each row of the column, because item() returns null for a cell that was
        // never filled.
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->item(row, at)->text();
        return texts;
    }
    // The row of a table whose first columns hold these texts; -1 when none.
    static int rowOf(const QTableWidget* table, const QStringList& start) {
        // Compares only as many columns as there are texts, so {"January 2007", "Food"} finds the
        // row whatever its amounts are. The first match wins.
        for (int row = 0; row < table->rowCount(); ++row) {
            bool same = true;
            for (int at = 0; at < start.size() && same; ++at)
                same = table->item(row, at)->text() == start.at(at);
            if (same)
                return row;
        }
        return -1;
    }
    // Counts the values drawn, whichever kind of series draws them: each value of each bar set,
    // each point of a line, and one for a series of another kind. One bar set with two values
    // gives 2.
    static qsizetype points(const QChart* chart) {
        qsizetype count = 0;
        for (QAbstractSeries* series : chart->series()) {
            if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
                for (const QBarSet* set : bars->barSets())
                    count += set->count();
            else if (auto* line = qobject_cast<QXYSeries*>(series))
                count += line->count();
            else
                ++count;
        }
        return count;
    }

private slots:
    // Ctrl+R opens one window beside the main window, on the 12 months up to its month; a
    // second Ctrl+R raises it.
    void opensOnceOnTheShownMonth() {
        WindowFixture f;
        QVERIFY(f.loaded);
        QCOMPARE(f.window->mnuT_Reports->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        // The key goes to the window itself, so this also shows that the shortcut reaches the
        // command, not just that it is assigned.
        QTest::keyClick(f.window.get(), Qt::Key_R, Qt::ControlModifier);
        auto* reports = f.window->findChild<frmReports*>();
        QVERIFY(reports);
        QVERIFY(reports->isVisible());
        QVERIFY(!reports->isModal());
        QCOMPARE(reports->scope->cmbPeriod->currentIndex(),
                 int(ReportScope::PeriodKind::Last12Months));
        // The date field holds the main window's month, not the start of the 12 months, which is
        // February 2006.
        QCOMPARE(reports->scope->dtpFrom->date(), QDate(2007, 1, 1));
        QCOMPARE(reports->lstReports->count(), 4);
        QCOMPARE(reports->lstReports->item(0)->text(), QStringLiteral("Net worth over time"));
        QCOMPARE(reports->tblFigures->rowCount(), 12);
        QCOMPARE(reports->tblFigures->item(11, 0)->text(), QStringLiteral("January 2007"));

        QApplication::setActiveWindow(f.window.get());
        f.window->mnuT_Reports->trigger();
        // One window and the same pointer: the second command must neither add a window nor
        // replace the first.
        QCOMPARE(f.window->findChildren<frmReports*>().size(), 1);
        QCOMPARE(f.window->findChild<frmReports*>(), reports);
        QCOMPARE(f.ui.busy, 0);
        QVERIFY(f.ui.messages.isEmpty());
    }

    // Each report draws a chart of its figures and lists them in the table.
    void eachReportFillsChartAndTable_data() {
        // The report number is its row in the list of reports. The row count is exact, so a
        // missing or an extra row fails even when the expected row is there.
        QTest::addColumn<int>("report");
        QTest::addColumn<QStringList>("row"); // one row of the table, from its first column
        QTest::addColumn<int>("rows");
        // Net worth has no Total row, so a single month gives a single row.
        QTest::newRow("net worth") << 0 << QStringList{"January 2007"} << 1;
        // Food's share is 1,086.70 of the total 1,166.70, which is 93.1%.
        QTest::newRow("spending") << 1 << QStringList{"Food", "1,086.70", "93.1%"}
                                  << 3; // with Utilities and Total
        // The fifth column is actual less budget: -1,086.70 - (-200.00) = -886.70.
        QTest::newRow("budget") << 2
                                << QStringList{"January 2007", "Food", "-200.00", "-1,086.70",
                                               "-886.70"}
                                << 6;
        // The last column is income and expense added up: 950.50 - 1,166.70 = -216.20. The two
        // rows are January and Total.
        QTest::newRow("income and expense")
            << 3 << QStringList{"Total", "950.50", "-1,166.70", "-216.20"} << 2;
    }
    void eachReportFillsChartAndTable() {
        QFETCH(int, report);
        QFETCH(QStringList, row);
        QFETCH(int, rows);
        WindowFixture f;
        frmReports* reports = open(f);
        QVERIFY(reports);
        reports->lstReports->setCurrentRow(report);
        QCOMPARE(reports->tblFigures->rowCount(), rows);
        QVERIFY2(rowOf(reports->tblFigures, row) >= 0,
                 qPrintable(column(reports->tblFigures, 0).join(u',')));
        const QChart* chart = reports->chartView->chart();
        QVERIFY(chart->title().startsWith(reports->lstReports->item(report)->text()));
        // The Total row is not drawn, hence one less than the rows: spending has 3 rows and 2
        // bars. It is a lower bound because a report may draw several values for one row.
        QVERIFY(points(chart) >= rows - 1);
        QVERIFY(chart->legend()->isVisible());
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(f.ui.busy, 0);
    }

    // The net worth of a month is its assets and debts together, month by month.
    void netWorthIsAssetsAndDebts() {
        WindowFixture f;
        frmReports* reports = open(f);
        reports->scope->cmbPeriod->setCurrentIndex(int(ReportScope::PeriodKind::Last12Months));
        const QTableWidget* table = reports->tblFigures;
        QCOMPARE(table->rowCount(), 12);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("February 2006"));
        QCOMPARE(table->item(11, 0)->text(), QStringLiteral("January 2007"));
        for (int row = 0; row < table->rowCount(); ++row) {
            // Reads the cell back as money so that the sums are compared as amounts, not as texts.
            // The cell must hold a readable amount, since the result is dereferenced at once.
            const auto amount = [&](int at) {
                return *Currency::parse(table->item(row, at)->text());
            };
            QCOMPARE(amount(1) + amount(2), amount(3));
            // Debts carry their sign and are zero or below, which is why assets and debts are
            // added, not subtracted, to get the net worth.
            QVERIFY(amount(2) <= Currency());
        }
        // January's rows move Savings below zero: 500.00 - 999.00.
        QVERIFY(*Currency::parse(table->item(11, 2)->text()) <= Currency::fromWhole(-499));
    }

    // Another period or other accounts read the figures again.
    void periodAndAccountsRefresh() {
        WindowFixture f;
        frmReports* reports = open(f);
        reports->lstReports->setCurrentRow(2);
        // This one table is read through the whole case, so a refresh has to refill it in place.
        // Row numbers do not last like that and are looked up again after each change.
        QTableWidget* table = reports->tblFigures;
        const int food = rowOf(table, {"January 2007", "Food"});
        QVERIFY(food >= 0);
        QCOMPARE(table->item(food, 3)->text(), QStringLiteral("-1,086.70"));
        // Over budget: marked apart from the rows within it.
        const int salary = rowOf(table, {"January 2007", "Salary"});
        QVERIFY(table->item(food, 4)->foreground() != table->item(salary, 4)->foreground());
        // Below zero is worse than the budget, for spending and for income alike.
        QVERIFY(table->item(food, 5)->text().startsWith(u'-'));
        // Salary came to 950.50 against a budget of 1,200.00, so -249.50, and -249.50 / 1,200.00
        // is -20.8%. Food's budget is itself negative, so its percentage stays below zero only
        // when taken from the budget's size.
        QCOMPARE(table->item(salary, 4)->text(), QStringLiteral("-249.50"));
        QCOMPARE(table->item(salary, 5)->text(), QStringLiteral("-20.8%"));

        // Savings, where the caterer was paid from, is left out of the budget.
        reports->scope->cmbAccounts->setCurrentIndex(int(ReportScope::AccountKind::Budget));
        // 1,086.70 less the caterer's 999.00 leaves 87.70.
        QCOMPARE(table->item(rowOf(table, {"January 2007", "Food"}), 3)->text(),
                 QStringLiteral("-87.70"));
        reports->scope->cmbAccounts->setCurrentIndex(int(ReportScope::AccountKind::Type));
        // Cash leaves just the Deli's 12.50, paid from Wallet.
        reports->scope->cmbType->setCurrentText(QStringLiteral("Cash"));
        QCOMPARE(table->item(rowOf(table, {"January 2007", "Food"}), 3)->text(),
                 QStringLiteral("-12.50"));
        reports->scope->cmbAccounts->setCurrentIndex(int(ReportScope::AccountKind::Chosen));
        QListWidget* accounts = reports->scope->lstAccounts;
        QVERIFY(accounts->isVisibleTo(reports));
        // Sets every account explicitly, so the result does not depend on which ones were ticked
        // when the list appeared.
        for (int row = 0; row < accounts->count(); ++row)
            accounts->item(row)->setCheckState(
                accounts->item(row)->text() == u"Savings" ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(table->item(rowOf(table, {"January 2007", "Food"}), 3)->text(),
                 QStringLiteral("-999.00"));

        // By group, Rent and Utilities are Home.
        reports->chkByGroup->setChecked(true);
        // The third text is the budget of the whole group, found here while only Savings is
        // ticked.
        QVERIFY(rowOf(table, {"January 2007", "Home", "-600.00"}) >= 0);

        // The year brings every month; December 2006 has its own budget.
        reports->scope->cmbAccounts->setCurrentIndex(int(ReportScope::AccountKind::All));
        reports->lstReports->setCurrentRow(3);
        reports->scope->cmbPeriod->setCurrentIndex(int(ReportScope::PeriodKind::Year));
        reports->scope->spnYear->setValue(2006);
        // Twelve months and the Total. Months without transactions keep their row, and the income
        // of the whole year is 0.00.
        QCOMPARE(table->rowCount(), 13);
        QCOMPARE(table->item(12, 1)->text(), QStringLiteral("0.00"));
        reports->scope->cmbPeriod->setCurrentIndex(int(ReportScope::PeriodKind::FromTo));
        reports->scope->dtpFrom->setDate(QDate(2006, 11, 1));
        reports->scope->dtpTo->setDate(QDate(2007, 1, 1));
        // The months of both end dates are included, even though the last date is only the first
        // day of January.
        QCOMPARE(column(table, 0),
                 (QStringList{"November 2006", "December 2006", "January 2007", "Total"}));
        reports->scope->cmbPeriod->setCurrentIndex(int(ReportScope::PeriodKind::AllTime));
        // Unlike the range above, which lists November 2006 because it was asked for, all time
        // starts a month later.
        QCOMPARE(column(table, 0).first(), QStringLiteral("December 2006"));
        QCOMPARE(f.ui.busy, 0);
    }

    // A click on a spending bar lists the rows behind it; by group, those of its categories.
    void clickOnSpendingBarListsItsTransactions() {
        WindowFixture f;
        frmReports* reports = open(f);
        reports->lstReports->setCurrentRow(1);
        QVERIFY(!reports->tblTransactions->isVisibleTo(reports));
        QChart* chart = reports->chartView->chart();
        auto* series = qobject_cast<QAbstractBarSeries*>(chart->series().constFirst());
        QVERIFY(series);
        const QBarSet* set = series->barSets().constFirst();
        // Food and Utilities; the Total has no bar.
        QCOMPARE(set->count(), 2);
        // Food, the largest, is the bar on top: the set's last one.
        QTRY_VERIFY(chart->plotArea().isValid());
        // The bars lie on their side: x is the amount and y the bar's index. Half of Food's
        // 1,086.70 at index 1 is the point (543.35, 1), in the middle of its bar.
        const QPointF inFood =
            chart->mapToPosition(QPointF(set->at(1) / 2, set->count() - 1), series);
        // The point goes from the chart's coordinates to the scene's and then to the view's
        // pixels. The click is sent to the viewport, the widget that receives the mouse in a
        // scrolling view.
        QTest::mouseClick(reports->chartView->viewport(), Qt::LeftButton, {},
                          reports->chartView->mapFromScene(chart->mapToScene(inFood)));
        QTRY_VERIFY(reports->tblTransactions->isVisibleTo(reports));
        const QTableWidget* list = reports->tblTransactions;
        // These four rows make up the 1,086.70: 999.00 for the Caterer, 12.50 for the Deli and
        // 75.20 for the other two.
        QCOMPARE(column(list, 2), (QStringList{"Grocer", "Market", "Deli", "Caterer"}));
        QCOMPARE(list->item(2, 1)->text(), QStringLiteral("Wallet"));
        QCOMPARE(list->item(2, 3)->text(), QStringLiteral("-12.50"));

        reports->chkByGroup->setChecked(true);
        // Regrouping changes what the bars stand for, so the list of the bar clicked before has to
        // go.
        QVERIFY(!reports->tblTransactions->isVisibleTo(reports));
        // Bars() runs the other way from the chart's bar set: the largest comes first, so Home
        // with its 80.00 is at the end. ListTransactions takes an index into Bars().
        const int home = int(reports->Spending().Bars().size()) - 1;
        QCOMPARE(reports->Spending().Bars().at(home).name, QStringLiteral("Home"));
        reports->ListTransactions(home);
        QCOMPARE(column(list, 2), QStringList{"Power"});
    }

    // The figures show where the pointer rests; the colours follow a dark desktop.
    void hoverTellsAndColoursFollowThePalette() {
        WindowFixture f;
        frmReports* reports = open(f);
        reports->lstReports->setCurrentRow(1);
        auto* series =
            qobject_cast<QAbstractBarSeries*>(reports->chartView->chart()->series().constFirst());
        QBarSet* set = series->barSets().constFirst();
        // Emits the chart's own signal instead of moving a pointer. The last index is Food again.
        emit series->hovered(true, set->count() - 1, set);
        // The tooltip may appear and vanish with a delay, so both checks wait for it.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Food: 1,086.70 (93.1%)"));
        emit series->hovered(false, set->count() - 1, set);
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(reports->chartView->chart()->theme(), QChart::ChartThemeLight);

        QPalette dark = reports->palette();
        // Window and Base get different colours so that the check below can tell which one the
        // chart's background follows: it is Base.
        dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        dark.setColor(QPalette::Text, Qt::white);
        reports->setPalette(dark);
        // No waiting here: setPalette delivers the change to the widget before it returns.
        QCOMPARE(reports->chartView->chart()->theme(), QChart::ChartThemeDark);
        QCOMPARE(reports->chartView->chart()->backgroundBrush().color(), QColor(0x1e, 0x1e, 0x1e));
        QCOMPARE(reports->chartView->chart()->titleBrush().color(), QColor(Qt::white));
    }

    // Save As writes the chart as a picture of its size or the table as CSV, by the name's
    // suffix or else the chosen filter.
    void savesPictureOrTable_data() {
        // The filter number counts from 1 in the order the chooser lists them: PNG, SVG, CSV.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("png") << "chart.png" << 1 << "chart.png";
        // Filter 1 is PNG, yet the name's own suffix decides and the file is an SVG.
        QTest::newRow("svg") << "chart.svg" << 1 << "chart.svg";
        QTest::newRow("csv") << "table.csv" << 1 << "table.csv";
        QTest::newRow("suffix from the filter") << "figures" << 3 << "figures.csv";
        // The suffix is recognised in capitals too, and the name is kept as typed.
        QTest::newRow("suffix over the filter") << "chart.PNG" << 3 << "chart.PNG";
    }
    void savesPictureOrTable() {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QString, written);
        WindowFixture f;
        frmReports* reports = open(f);
        reports->lstReports->setCurrentRow(1);
        // The folder is shared by all rows, so the row's tag in front keeps them from reading each
        // other's file, as in "png-chart.png".
        const QString path = out.filePath(QString::fromUtf8(QTest::currentDataTag()) + u'-' + name);
        f.ui.fileChoices << UiServices::FileChoice{path, filter};

        QTest::keyClick(reports, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(f.ui.fileRequests.size(), 1);
        QVERIFY(f.ui.fileRequests.at(0).save);
        QCOMPARE(f.ui.fileRequests.at(0).filter,
                 QStringLiteral("PNG Image (*.png)|*.png|SVG Image (*.svg)|*.svg|Comma Separated "
                                "Values (*.csv)|*.csv"));
        QVERIFY(f.ui.messages.isEmpty());
        QFile file(out.filePath(QString::fromUtf8(QTest::currentDataTag()) + u'-' + written));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        const QString suffix = QFileInfo(written).suffix().toLower();
        if (suffix == u"png") {
            const QImage image = QImage::fromData(bytes, "PNG");
            QCOMPARE(image.size(), reports->chartView->viewport()->size());
            // Looks at every third pixel both ways until one differs from the corner; a picture of
            // one colour fails.
            const QRgb first = image.pixel(0, 0);
            bool varied = false;
            for (int y = 0; y < image.height() && !varied; y += 3)
                for (int x = 0; x < image.width() && !varied; x += 3)
                    varied = image.pixel(x, y) != first;
            QVERIFY(varied);
        } else if (suffix == u"svg") {
            QVERIFY(bytes.contains("<svg"));
            QVERIFY(bytes.contains("Spending by category"));
            QVERIFY(bytes.contains("Food"));
        } else {
            // Amounts with a thousands separator are quoted because they contain the comma that
            // separates the fields; 80.00 is not. Skipping empty parts drops the one after the
            // last line end.
            QCOMPARE(QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
                     (QStringList{"Category,Spending,Share", "Food,\"1,086.70\",93.1%",
                                  "Utilities,80.00,6.9%", "Total,\"1,166.70\",100.0%"}));
        }
    }

    // A file that cannot be written is told, and a cancelled chooser writes nothing.
    void saveFailureIsTold() {
        WindowFixture f;
        frmReports* reports = open(f);
        // No choice is queued yet, so the chooser comes back as cancelled: it was asked once and
        // no message follows.
        reports->btnSaveAs->click();
        QCOMPARE(f.ui.fileRequests.size(), 1);
        QVERIFY(f.ui.messages.isEmpty());
        // The folder in this path is never created, so the file cannot be opened for writing.
        const QString path = out.filePath(QStringLiteral("no such folder/chart.png"));
        f.ui.fileChoices << UiServices::FileChoice{path, 1};
        reports->btnSaveAs->click();
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY2(f.ui.messages.at(0).text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(f.ui.messages.at(0).text));
        QCOMPARE(f.ui.messages.at(0).icon, UiServices::Icon::Critical);
    }

    // Print puts the report's heading, chart and table on the page.
    void printsToPdf() {
        // Missing tools fail the case instead of skipping it, so the printout cannot go unchecked
        // unnoticed.
        if (!PrintedPdf::ToolsFound())
            QFAIL("pdftotext and pdfinfo (Debian package poppler-utils) are needed");
        WindowFixture f;
        frmReports* reports = open(f);
        reports->lstReports->setCurrentRow(1);
        const QString pdf = out.filePath(QStringLiteral("report.pdf"));
        // Answers the print dialog: sends the output to a PDF file and returns true, as if the
        // user had accepted.
        f.ui.printDialog = [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        QTest::keyClick(reports, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.ui.printDialogs, 1);
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(f.ui.busy, 0);
        const PrintedPdf printed(pdf);
        QCOMPARE(printed.pages, 1);
        // One text each for the heading, a table header and a figure.
        for (const char* text : {"Spending by category, January 2007", "Share", "1,086.70"})
            QVERIFY2(printed.text.contains(QLatin1String(text)), qPrintable(printed.text));
    }

    // What a command of the main window changes, and its undo, shows in the open report.
    void followsTheMainWindowsChanges() {
        WindowFixture f;
        frmReports* reports = open(f);
        reports->lstReports->setCurrentRow(3);
        // Column 2 of this report is the expense.
        const QStringList before = column(reports->tblFigures, 2);
        QApplication::setActiveWindow(f.window.get());
        f.click(QStringLiteral("Savings"));
        f.focusCell(f.positionOf(Register::Description, QStringLiteral("Caterer")),
                    Register::Description);
        // Delete asks for confirmation, so the answer has to be waiting before the command runs.
        f.ui.answers << UiServices::Answer::Yes;
        f.window->mnuE_Delete->trigger();
        // Without the Caterer's 999.00, January's expense drops from 1,166.70 to 167.70.
        QVERIFY2(column(reports->tblFigures, 2) != before, qPrintable(before.join(u',')));
        f.window->mnuE_Undo->trigger();
        QCOMPARE(column(reports->tblFigures, 2), before);
    }

    // The Reports window goes with the data store it reads.
    void closesWithTheMainWindow() {
        WindowFixture f;
        // A QPointer turns null when its object is destroyed, so it can still be tested after the
        // main window is gone; a plain pointer would dangle.
        QPointer<frmReports> reports = open(f);
        QVERIFY(reports);
        f.window.reset();
        QVERIFY(!reports);
    }
};

// The .moc include that follows is needed because a Q_OBJECT class declared in a source file gets
// its generated code from there.
OTW_TEST(ReportsTest)
#include "ReportsTest.moc"
