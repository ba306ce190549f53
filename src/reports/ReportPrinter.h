#pragma once

#include <QCoreApplication>
#include <QString>

class QChartView;
class QTableWidget;
class UiServices;

// A report on paper: its heading, the chart across the page and the table below it, over
// as many pages as the table needs.
class ReportPrinter {
    Q_DECLARE_TR_FUNCTIONS(ReportPrinter)

public:
    ReportPrinter(QChartView& chart, const QTableWidget& table);

    // Through the print dialog; nothing when the person cancels. Throws AppError when the
    // printer or the file fails.
    void Print(UiServices& ui, const QString& heading) const;

private:
    QChartView& mChart;
    const QTableWidget& mTable;
};
