#pragma once

#include <QCoreApplication>
#include <QString>

class GridEvents;
class GridModel;
class QTableView;
class UiServices;

// What the grid shows, as an HTML page or on paper: the columns shown in their order and
// widths, and every line but the new-record row. The heading and footer come from the
// host's FetchPrintTexts.
class GridPrinter {
    Q_DECLARE_TR_FUNCTIONS(GridPrinter)

public:
    GridPrinter(const QTableView& view, const GridModel& model);

    // False when the file cannot be written.
    bool exportHtml(const QString& path, GridEvents& events) const;
    // By way of the export to "print.html" in the folder, through the print dialog; every
    // "print.*" file there is deleted afterwards. Throws AppError when the print file cannot
    // be written or the printer fails.
    void print(const QString& folder, GridEvents& events, UiServices* ui) const;

private:
    const QTableView& mView;
    const GridModel& mModel;
};
