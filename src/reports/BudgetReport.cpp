/*
 * Fills a chart and a table with budgeted and actual amounts, one pair of bars and one table row
 * for each row of the query. A single pass builds labels, bar values, tooltips and table cells
 * together, so one index means the same row in all of them. Rows over their budget are collected
 * on the way and marked in the chart as selected bars, in the table by text colour. Axes are added
 * after the series and styled last.
 */
#include "BudgetReport.h"

#include "ChartHover.h"
#include "ChartStyle.h"
#include "ReportTable.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDate>
#include <QLocale>
#include <QTableWidget>

// Spending is negative, so a lower actual means more spent: -120 against -100 is an overrun, -80
// is not, and -5 against 0 is. A positive budget, as for income, never counts as overrun.
bool BudgetReport::Overrun(Currency budgeted, Currency actual) {
    return budgeted.units() <= 0 && actual < budgeted;
}

void BudgetReport::Build(clsDatabase& db, const ReportRequest& request, QChart& chart,
                         QTableWidget& table, const QPalette& palette) {
    const QList<ReportQueries::BudgetMonth> rows =
        ReportQueries::BudgetAgainstActual(db, request.period, request.filter, request.byGroup);
    // Within a single month the labels need only the name; otherwise the month goes in front to
    // tell repeated names apart.
    const bool oneMonth = request.period.fromYear == request.period.toYear &&
                          request.period.fromMonth == request.period.toMonth;

    ReportTable::Reset(table, {tr("Month"), request.byGroup ? tr("Group") : tr("Category"),
                               tr("Budgeted"), tr("Actual"), tr("Difference"), tr("Difference %")});
    auto* budgeted = new QBarSet(tr("Budgeted"));
    auto* actual = new QBarSet(tr("Actual"));
    QStringList labels;
    QStringList budgetTips;
    QStringList actualTips;
    QList<int> overruns;
    const QColor overrun = ChartStyle::Overrun(palette);
    for (const ReportQueries::BudgetMonth& row : rows) {
        const QString month = ReportTable::MonthName(row.year, row.month);
        labels << (oneMonth ? row.name
                            : QLocale().toString(QDate(row.year, row.month, 1),
                                                 QStringLiteral("MMM yy ")) +
                                  row.name);
        *budgeted << row.budgeted.toDouble();
        *actual << row.actual.toDouble();
        // Negative when over budget: -120 against -100 gives -20, which the tooltip negates to
        // show 20.
        const Currency difference = row.actual - row.budgeted;
        const bool over = Overrun(row.budgeted, row.actual);
        // The label was appended above, so its index is also the index of this row's bar in the
        // set.
        if (over)
            overruns << int(labels.size() - 1);
        const QString title = month + QStringLiteral(", ") + row.name;
        budgetTips << title + u'\n' + tr("Budgeted: %1").arg(row.budgeted.formatTotal(QLocale()));
        actualTips
            << title + u'\n' + tr("Actual: %1").arg(row.actual.formatTotal(QLocale())) +
                   (over ? u'\n' + tr("Over budget by %1").arg((-difference).formatTotal(QLocale()))
                         : QString());
        // The share is taken of the budget's size, so -20 is set against 100 and not against -100,
        // which would turn the sign round.
        const int line = ReportTable::AddRow(
            table, {month, row.name, row.budgeted, row.actual, difference,
                    ReportTable::Share(difference,
                                       row.budgeted < Currency() ? -row.budgeted : row.budgeted)});
        // Columns 3 to 5 are the actual amount, the difference and its percentage; the budgeted
        // amount keeps its normal colour.
        if (over)
            for (int column = 3; column < table.columnCount(); ++column)
                table.item(line, column)->setForeground(overrun);
    }

    budgeted->setColor(ChartStyle::Series(palette, 0));
    // Apart from the overrun's red.
    actual->setColor(ChartStyle::Series(palette, 2));
    // Bars beyond their budget stand out in their own colour.
    actual->setSelectedColor(overrun);
    actual->selectBars(overruns);
    auto* series = new QBarSeries;
    series->append(budgeted);
    series->append(actual);
    chart.addSeries(series);
    // AddAxes attaches only series the chart already holds, and Apply rounds the axes those series
    // have scaled, so the three steps keep this order.
    ChartStyle::AddAxes(chart, labels);
    ChartStyle::Apply(chart, palette);
    ChartHover::Bars(*series, {budgetTips, actualTips});
}
