#pragma once

#include "ReportQueries.h"

#include <QCoreApplication>
#include <QString>

class QChart;
class QPalette;
class QTableWidget;
class clsDatabase;

// What a report sums over: its months, its accounts, and for the reports by category
// whether they sum by category group instead.
struct ReportRequest {
    ReportQueries::Period period;
    ReportQueries::AccountFilter filter;
    bool byGroup = false;
};

// One report of the Reports window: reads its figures and shows them as a chart and as a
// table of the same figures.
class Report {
public:
    virtual ~Report() = default;

    virtual QString Title() const = 0;
    // Whether the report can sum by category group.
    virtual bool HasGroups() const { return false; }
    // Fills an empty chart and the table, whose old contents it replaces.
    virtual void Build(clsDatabase& db, const ReportRequest& request, QChart& chart,
                       QTableWidget& table, const QPalette& palette) = 0;
};
