/*
 * Draws assets and debts as two filled areas that meet at a zero line, with net worth as a line
 * over them, and lists the same figures in a table. Each month's index is its x in all the lines,
 * so one list of tooltips serves all three series. Unlike the bar reports, it builds its own axes,
 * as the months here are positions on a value scale. Colours are set after the common style, since
 * a change of theme resets them.
 */
#include "NetWorthReport.h"

#include "ChartHover.h"
#include "ChartStyle.h"
#include "ReportTable.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QDate>
#include <QLineSeries>
#include <QLocale>
#include <QTableWidget>
#include <QValueAxis>

void NetWorthReport::Build(clsDatabase& db, const ReportRequest& request, QChart& chart,
                           QTableWidget& table, const QPalette& palette) {
    const QList<ReportQueries::NetWorthMonth> months =
        ReportQueries::NetWorth(db, request.period, request.filter);

    ReportTable::Reset(table, {tr("Month"), tr("Assets"), tr("Debts"), tr("Net Worth")});
    // The area series do not own their edge lines, and these are not added to the chart as series,
    // so the chart is made their parent to free them. The net line is taken over by addSeries.
    auto* zero = new QLineSeries(&chart);
    auto* assetsTop = new QLineSeries(&chart);
    auto* debtsBottom = new QLineSeries(&chart);
    auto* net = new QLineSeries;
    QStringList tips;
    auto* time = new QCategoryAxis;
    time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // At most six month names along the axis, however long the period.
    const qsizetype step = (months.size() + 5) / 6;
    // The step is the number of months divided by six, rounded up: 24 months give 4 and six names,
    // 7 months give 2 and four names. Without months the step is 0, but then the loop body with
    // its remainder does not run.
    for (qsizetype i = 0; i < months.size(); ++i) {
        const ReportQueries::NetWorthMonth& m = months.at(i);
        const auto x = qreal(i);
        if (i % step == 0)
            time->append(QLocale().toString(QDate(m.year, m.month, 1), QStringLiteral("MMM yyyy")),
                         x);
        zero->append(x, 0);
        assetsTop->append(x, m.assets.toDouble());
        debtsBottom->append(x, m.debts.toDouble());
        net->append(x, m.netWorth.toDouble());
        const QString name = ReportTable::MonthName(m.year, m.month);
        tips << tr("%1\nNet worth: %2\nAssets: %3\nDebts: %4")
                    .arg(name, m.netWorth.formatTotal(QLocale()), m.assets.formatTotal(QLocale()),
                         m.debts.formatTotal(QLocale()));
        ReportTable::AddRow(table, {name, m.assets, m.debts, m.netWorth});
    }

    auto* assets = new QAreaSeries(assetsTop, zero);
    assets->setName(tr("Assets"));
    // Zero is the upper edge here, so debts, as negative amounts, hang below the line while assets
    // stand on it.
    auto* debts = new QAreaSeries(zero, debtsBottom);
    debts->setName(tr("Debts"));
    net->setName(tr("Net worth"));
    chart.addSeries(assets);
    chart.addSeries(debts);
    chart.addSeries(net);

    auto* amounts = new QValueAxis;
    amounts->setLabelFormat(QStringLiteral("%.0f"));
    chart.addAxis(time, Qt::AlignBottom);
    chart.addAxis(amounts, Qt::AlignLeft);
    // The chart holds just the two areas and the net line; the edge lines are drawn as part of
    // their areas.
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(time);
        series->attachAxis(amounts);
    }
    // Half a month of room on either side: 12 months span -0.5 to 11.5, and a single month still
    // gets a range of width 1.
    time->setRange(-0.5, qreal(months.size()) - 0.5);
    ChartStyle::Apply(chart, palette);

    QColor fill = ChartStyle::Series(palette, 2);
    // Partly transparent, so that the grid shows through the areas.
    fill.setAlpha(140);
    assets->setColor(fill);
    assets->setBorderColor(fill);
    fill = ChartStyle::Overrun(palette);
    fill.setAlpha(140);
    debts->setColor(fill);
    debts->setBorderColor(fill);
    QPen line(ChartStyle::Series(palette, 0));
    line.setWidth(3);
    net->setPen(line);
    net->setPointsVisible(true);
    ChartHover::Points(*net, tips);
    ChartHover::Points(*assets, tips);
    // The hover looks at an area's upper line, which for debts is the zero line. It has one point
    // a month like the others, so the same tips fit.
    ChartHover::Points(*debts, tips);
}
