#pragma once

#include "Report.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QChartView;
class QCheckBox;
class QListWidget;
class QPushButton;
class QTableWidget;
class ReportScope;
class SpendingReport;
class UiServices;

// The Reports window: the list of reports on the left, the chosen one's chart above a
// table of its figures on the right, and above them the months and accounts it sums. It
// reads the data store and changes nothing; it lives beside the main window.
class frmReports : public QWidget {
    Q_OBJECT

public:
    // Starts with the month the main window shows.
    frmReports(clsDatabase& db, UiServices& ui, qint32 year, qint32 month,
               QWidget* parent = nullptr);
    ~frmReports() override;

    // Reads the figures of the chosen report again and shows them.
    void Refresh();
    // Through the print dialog.
    void PrintReport();
    // Through the Save As file chooser: the chart as PNG or SVG, or the table as CSV.
    void SaveReport();
    // The figures of the chosen report's bar under the table, for the spending report.
    void ListTransactions(int bar);

    QListWidget* lstReports = nullptr;
    ReportScope* scope = nullptr;
    QCheckBox* chkByGroup = nullptr;
    QChartView* chartView = nullptr;
    QTableWidget* tblFigures = nullptr;
    QTableWidget* tblTransactions = nullptr; // what a clicked spending bar sums
    QPushButton* btnPrint = nullptr;
    QPushButton* btnSaveAs = nullptr;
    QPushButton* btnClose = nullptr;

    Report& CurrentReport() const;
    SpendingReport& Spending() const { return *mSpending; }

protected:
    void changeEvent(QEvent* event) override;

private:
    ReportRequest request() const;
    // The chosen report and its months, as the printed page and the picture's title say.
    QString heading() const;
    // Runs an action; an error it meets is shown.
    void guarded(const std::function<void()>& action);

    clsDatabase& mDb;
    UiServices& mUi;
    std::vector<std::unique_ptr<Report>> mReports;
    SpendingReport* mSpending = nullptr;
    ReportRequest mShown; // what the chart and table show
};
