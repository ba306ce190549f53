/*
 * Writes the grid's lines as an HTML page, and prints by saving that page to a file, reading it
 * back and fitting it to the printer's paper. Printing goes through exportHtml, so paper and
 * export carry the same rows, groups and texts. Column order and widths are read from the view's
 * header, cell texts and line colours from the model.
 */
#include "GridPrinter.h"

#include "AppError.h"
#include "GridEvents.h"
#include "GridHtml.h"
#include "GridModel.h"
#include "PageFit.h"
#include "UiServices.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPrinter>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStyle>
#include <QTableView>

GridPrinter::GridPrinter(const QTableView& view, const GridModel& model)
    : mView(view), mModel(model) {}

bool GridPrinter::exportHtml(const QString& path, GridEvents& events) const {
    const QHeaderView* header = mView.horizontalHeader();
    QString heading = mView.window()->windowTitle();
    QString footer;
    events.FetchPrintTexts(heading, footer);
    GridHtml html(heading.isEmpty() ? tr("Grid") : heading, footer);
    std::vector<int> shown;
    // Goes by visual place, so moved columns come out in the order seen. The header counts from 0
    // and the grid from 1: logical column 2 is grid column 3.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical))
            continue;
        shown.push_back(logical + 1);
        const GridColumn& column = mModel.gridColumn(logical + 1);
        html.addColumn(column.Caption(), header->sectionSize(logical), column.Alignment());
    }
    // Paper is white: a dark palette prints in the style's light colours.
    const QPalette screen = mView.palette();
    const GridColours paper(GridColours::isDark(screen) ? mView.style()->standardPalette()
                                                        : screen);
    const GridRowMap& rows = mModel.rows();
    for (int line = 0; line < rows.lineCount(); ++line) {
        const GridRowMap::Line& at = rows.line(line);
        if (at.kind == GridRowMap::Kind::NewRecord)
            continue;
        const QColor background = mModel.lineBackground(line, paper);
        if (at.isGroupLine()) {
            html.addGroupLine(mModel.groupText(line), background);
            continue;
        }
        QStringList cells;
        for (int column : shown)
            cells << mModel.displayText(line, column);
        html.addRow(cells, background);
    }
    // QSaveFile writes to a temporary file that replaces the target at commit, so a failed export
    // leaves an earlier file as it was. Commit also fails after a write error, so the result of
    // write needs no check of its own.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(html.page().toUtf8());
    return file.commit();
}

void GridPrinter::print(const QString& folder, GridEvents& events, UiServices* ui) const {
    const QDir dir(folder);
    const QString path = dir.filePath(QStringLiteral("print.html"));
    // The print file lives only while printing, also when printing fails or is cancelled.
    const auto removePrintFiles = qScopeGuard([&dir] {
        // The names are listed when the guard runs, so files that came up during printing are
        // found too.
        const QStringList names =
            dir.entryList({QStringLiteral("print.*")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names)
            QFile::remove(dir.filePath(name));
    });
    // Declared after the guard and so destroyed before it: the file is closed by the time the
    // guard deletes it, also when an exception ends the method.
    QFile file(path);
    if (!exportHtml(path, events) || !file.open(QIODevice::ReadOnly))
        throw AppError(
            tr("Unable to write the print file %1.").arg(QDir::toNativeSeparators(path)));
    PageFit fit(QString::fromUtf8(file.readAll()), mView.logicalDpiX());
    file.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(mView.window()->windowTitle());
    fit.ChooseOrientation(printer);
    // Without UI services, or when no printer is chosen, the method ends quietly; the guard still
    // clears the print file away.
    if (ui == nullptr || !ui->ChoosePrinter(printer))
        return;
    ui->SetBusy(true);
    // A guard, so that the busy state also ends when printing throws.
    const auto idle = qScopeGuard([ui] { ui->SetBusy(false); });
    fit.Print(printer);
    // Printing itself reports nothing; a printer or file it could not open leaves this.
    if (printer.printerState() == QPrinter::Error)
        throw AppError(printer.outputFileName().isEmpty()
                           ? tr("Unable to print to %1.").arg(printer.printerName())
                           : tr("Unable to print to the file %1.")
                                 .arg(QDir::toNativeSeparators(printer.outputFileName())));
}
