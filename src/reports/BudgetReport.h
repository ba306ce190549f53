#pragma once

#include "Report.h"

// Each month's budget beside what was booked, by category group or by category, with the
// amounts beyond their budget marked.
class BudgetReport : public Report {
    Q_DECLARE_TR_FUNCTIONS(BudgetReport)

public:
    QString Title() const override { return tr("Budget against actual"); }
    bool HasGroups() const override { return true; }
    void Build(clsDatabase& db, const ReportRequest& request, QChart& chart, QTableWidget& table,
               const QPalette& palette) override;

    // Spending beyond its budget: more spent than budgeted, or spent without a budget.
    static bool Overrun(Currency budgeted, Currency actual);
};
