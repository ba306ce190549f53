#pragma once

#include "Report.h"

// Month-end net worth as a line over the assets and debts as two areas.
class NetWorthReport : public Report {
public:
    QString Title() const override { return QStringLiteral("Net worth over time"); }
    void Build(clsDatabase& db, const ReportRequest& request, QChart& chart, QTableWidget& table,
               const QPalette& palette) override;
};
