#pragma once

#include "Report.h"

// Month-end net worth as a line over the assets and debts as two areas.
class NetWorthReport : public Report {
    Q_DECLARE_TR_FUNCTIONS(NetWorthReport)

public:
    QString Title() const override { return tr("Net worth over time"); }
    void Build(clsDatabase& db, const ReportRequest& request, QChart& chart, QTableWidget& table,
               const QPalette& palette) override;
};
