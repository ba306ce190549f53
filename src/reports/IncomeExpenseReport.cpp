/*
 * Draws income and expense as paired bars with the saving as a line over them, and lists the same
 * figures in a table with a closing total. Each month adds one entry to the labels, both bar sets,
 * the line and the tooltips, so they share one index. Expense is a negative amount: it is added to
 * get the saving and negated only for its bar.
 */
#include "IncomeExpenseReport.h"

#include "ChartHover.h"
#include "ChartStyle.h"
#include "ReportTable.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDate>
#include <QLineSeries>
#include <QLocale>
#include <QTableWidget>

void IncomeExpenseReport::Build(clsDatabase& db, const ReportRequest& request, QChart& chart,
                                QTableWidget& table, const QPalette& palette) {
    const QList<ReportQueries::IncomeExpenseMonth> months =
        ReportQueries::IncomeExpense(db, request.period, request.filter);

    ReportTable::Reset(table, {tr("Month"), tr("Income"), tr("Expense"), tr("Saving")});
    auto* income = new QBarSet(tr("Income"));
    auto* expense = new QBarSet(tr("Expense"));
    auto* saving = new QLineSeries;
    saving->setName(tr("Saving"));
    QStringList labels;
    // List 0 is for income and list 1 for expense, the order in which the sets are appended to the
    // bar series below.
    QList<QStringList> barTips(2);
    QStringList savingTips;
    Currency totalIncome;
    Currency totalExpense;
    for (const ReportQueries::IncomeExpenseMonth& m : months) {
        const QString month = ReportTable::MonthName(m.year, m.month);
        // With 3000 in and -2200 out the saving is 800; it turns negative when more went out than
        // came in.
        const Currency saved = m.income + m.expense;
        labels << QLocale().toString(QDate(m.year, m.month, 1), QStringLiteral("MMM yyyy"));
        // Expense as the height of what went out, beside what came in.
        *income << m.income.toDouble();
        *expense << (-m.expense).toDouble();
        // A bar category is centred on its index, so using the label's index as x puts the point
        // in the middle of that month's bars.
        saving->append(qreal(labels.size() - 1), saved.toDouble());
        barTips[0] << month + u'\n' + tr("Income: %1").arg(m.income.formatTotal(QLocale()));
        // The tooltip, like the table, keeps the expense's own sign, while the bar shows its size.
        barTips[1] << month + u'\n' + tr("Expense: %1").arg(m.expense.formatTotal(QLocale()));
        savingTips << month + u'\n' + tr("Saving: %1").arg(saved.formatTotal(QLocale()));
        ReportTable::AddRow(table, {month, m.income, m.expense, saved});
        totalIncome = totalIncome + m.income;
        totalExpense = totalExpense + m.expense;
    }
    // Added after the loop, so the total is the last row, and it is there even for a period
    // without months.
    ReportTable::AddRow(table,
                        {tr("Total"), totalIncome, totalExpense, totalIncome + totalExpense});

    income->setColor(ChartStyle::Series(palette, 0));
    expense->setColor(ChartStyle::Series(palette, 1));
    auto* bars = new QBarSeries;
    bars->append(income);
    bars->append(expense);
    chart.addSeries(bars);
    chart.addSeries(saving);
    // Both series are in the chart by now, so the bars and the line share one category axis and
    // one amount scale.
    ChartStyle::AddAxes(chart, labels);
    ChartStyle::Apply(chart, palette);
    QPen line(ChartStyle::Series(palette, 2));
    line.setWidth(3);
    // The pen comes after Apply, where a change of theme would replace it.
    saving->setPen(line);
    saving->setPointsVisible(true);
    ChartHover::Bars(*bars, barTips);
    ChartHover::Points(*saving, savingTips);
}
