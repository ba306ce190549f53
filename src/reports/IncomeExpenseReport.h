#pragma once

#include "Report.h"

// Each month's income and expense as two bars, and the saving between them as a line.
class IncomeExpenseReport : public Report {
    Q_DECLARE_TR_FUNCTIONS(IncomeExpenseReport)

public:
    QString Title() const override { return tr("Income and expense per month"); }
    void Build(clsDatabase& db, const ReportRequest& request, QChart& chart, QTableWidget& table,
               const QPalette& palette) override;
};
