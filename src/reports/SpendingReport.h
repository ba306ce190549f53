#pragma once

#include "Report.h"

#include <QStringList>
#include <functional>

// The period's spending, largest first, by category or by category group, each with its
// share; a click on a bar asks for the transactions behind it.
class SpendingReport : public Report {
    Q_DECLARE_TR_FUNCTIONS(SpendingReport)

public:
    QString Title() const override { return tr("Spending by category"); }
    bool HasGroups() const override { return true; }
    void Build(clsDatabase& db, const ReportRequest& request, QChart& chart, QTableWidget& table,
               const QPalette& palette) override;

    // The bars of the last build: each one's name and the categories it sums.
    struct Bar {
        QString name;
        QStringList categories;
    };
    const QList<Bar>& Bars() const { return mBars; }
    // Told the bar's position when a person clicks it.
    std::function<void(int bar)> Clicked;

    // The transactions behind a bar: date, account, description, amount.
    void ListTransactions(clsDatabase& db, const ReportRequest& request, int bar,
                          QTableWidget& list) const;

private:
    QList<Bar> mBars;
};
