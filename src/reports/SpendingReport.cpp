/*
 * Sums spending into bars, sorts them and shows them both as table rows and as a horizontal bar
 * chart. The order of mBars is the order of the table's rows, and the chart is filled in reverse,
 * so a click has to be turned back into a position in mBars. ListTransactions then takes that
 * position and queries each category behind the bar; it relies on the bars of the last Build.
 */
#include "SpendingReport.h"

#include "ChartHover.h"
#include "ChartStyle.h"
#include "ReportTable.h"

#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLocale>
#include <QTableWidget>
#include <algorithm>

void SpendingReport::Build(clsDatabase& db, const ReportRequest& request, QChart& chart,
                           QTableWidget& table, const QPalette& palette) {
    const ReportQueries::Spending spending =
        ReportQueries::SpendingByCategory(db, request.period, request.filter);

    // Spending as the positive amount a bar shows.
    QList<std::pair<Bar, Currency>> bars;
    // Gathers amounts that share a name into one bar. By group, Groceries at -300 and Dining at
    // -120 in the group Food become one bar of 420 that remembers both categories.
    for (const ReportQueries::CategoryAmount& c : spending.categories) {
        const QString name = request.byGroup ? c.group : c.category;
        auto same = std::find_if(bars.begin(), bars.end(),
                                 [&name](const auto& bar) { return bar.first.name == name; });
        if (same == bars.end())
            bars.append({Bar{name, {c.category}}, -c.amount});
        else {
            same->first.categories << c.category;
            same->second = same->second + -c.amount;
        }
    }
    // Largest first; equal amounts keep the order in which the query gave them.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    const Currency total = -spending.total;

    mBars.clear();
    ReportTable::Reset(
        table, {request.byGroup ? tr("Group") : tr("Category"), tr("Spending"), tr("Share")});
    for (const auto& [bar, amount] : bars) {
        mBars << bar;
        ReportTable::AddRow(table, {bar.name, amount, ReportTable::Share(amount, total)});
    }
    // The total's own share reads 100.0%, or stays empty when nothing was spent.
    ReportTable::AddRow(table, {tr("Total"), total, ReportTable::Share(total, total)});

    // Largest at the top: a horizontal series draws its first category at the bottom.
    auto* set = new QBarSet(tr("Spending"));
    QStringList names;
    QStringList tips;
    // Names, values and tips are filled in the same pass, so one index means the same bar in all
    // three.
    for (auto bar = bars.crbegin(); bar != bars.crend(); ++bar) {
        names << bar->first.name;
        *set << bar->second.toDouble();
        tips << QStringLiteral("%1: %2 (%3)")
                    .arg(bar->first.name, bar->second.formatTotal(QLocale()),
                         ReportTable::Share(bar->second, total));
    }
    auto* series = new QHorizontalBarSeries;
    set->setColor(ChartStyle::Series(palette, 0));
    set->setBorderColor(ChartStyle::Series(palette, 0));
    series->append(set);
    chart.addSeries(series);
    ChartStyle::AddAxes(chart, names, Qt::AlignLeft);
    ChartStyle::Apply(chart, palette);
    ChartHover::Bars(*series, {tips});
    const int count = int(mBars.size());
    // Undoes the reversal: of five bars, the top one has index 4 in the set and position 0 in
    // mBars. The count is the one of this build, and the connection ends with the bar set.
    QObject::connect(set, &QBarSet::clicked, set, [this, count](int index) {
        if (Clicked)
            Clicked(count - 1 - index);
    });
}

void SpendingReport::ListTransactions(clsDatabase& db, const ReportRequest& request, int bar,
                                      QTableWidget& list) const {
    ReportTable::Reset(list, {tr("Date"), tr("Account"), tr("Description"), tr("Amount")});
    // A position outside the last build leaves the list with its captions and no rows.
    if (bar < 0 || bar >= mBars.size())
        return;
    QList<ReportQueries::CategoryTransaction> rows;
    // The bar already knows its categories, so byGroup is not needed here; period and accounts
    // should be those the bar was built with for the rows to add up to it.
    for (const QString& category : mBars.at(bar).categories)
        rows << ReportQueries::TransactionsOf(db, request.period, request.filter, category);
    // A group's categories come one after the other; by date they read as one list.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.date < b.date; });
    for (const ReportQueries::CategoryTransaction& row : rows)
        ReportTable::AddRow(list, {QLocale().toString(row.date, QLocale::ShortFormat), row.account,
                                   row.description, row.amount});
}
