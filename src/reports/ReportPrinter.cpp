/*
 * Prints a report by drawing the chart into an image, building an HTML page around that image and
 * the table's cells, and letting QTextDocument break it into pages. The printer is chosen first,
 * because its width and resolution decide how wide the picture may be. The state of the printer is
 * looked at only after printing, and an error there becomes an AppError.
 */
#include "ReportPrinter.h"

#include "AppError.h"
#include "UiServices.h"

#include <QChartView>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTextDocument>
#include <QUrl>

namespace {

// Gives one table cell, or an empty one for a missing item. All three values go into a single arg
// call, so a "%1" within the cell's own text is not replaced in turn.
QString cellHtml(const QTableWidgetItem* item, const char* tag) {
    const bool right = item && (item->textAlignment() & Qt::AlignRight);
    return QStringLiteral("<%1%2>%3</%1>")
        .arg(QLatin1String(tag), right ? QStringLiteral(" align=\"right\"") : QString(),
             item ? item->text().toHtmlEscaped() : QString());
}

} // namespace

ReportPrinter::ReportPrinter(QChartView& chart, const QTableWidget& table)
    : mChart(chart), mTable(table) {}

void ReportPrinter::Print(UiServices& ui, const QString& heading) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(heading);
    if (!ui.ChoosePrinter(printer))
        return;
    // Busy starts only after the dialog has closed; the guard ends it on the throw below as well
    // as on a normal return.
    ui.SetBusy(true);
    const auto idle = qScopeGuard([&ui] { ui.SetBusy(false); });

    // The chart at twice its size on the screen, so that it stays sharp on paper.
    const QSize size = mChart.viewport()->size();
    QImage picture(size * 2, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is handed to the document.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        mChart.render(&painter, QRectF(picture.rect()), mChart.viewport()->rect());
    }
    QTextDocument page;
    const QUrl chartUrl(QStringLiteral("report://chart.png"));
    page.addResource(QTextDocument::ImageResource, chartUrl, picture);
    // Printing lays the page out with 2 cm margins and images in 96-dpi pixels.
    const qreal inch = 96.0;
    // Converts printer dots to 96-dpi pixels and takes off both margins. A page 9600 dots wide at
    // 1200 dpi is 768 pixels; less 2 * 75.6 for the margins it leaves about 616.8, and the picture
    // takes 98% of that, 604.
    const qreal width = printer.width() * inch / printer.logicalDpiX() - 2 * (2 / 2.54 * inch);
    QString html = QStringLiteral("<h2>%1</h2><p><img src=\"%2\" width=\"%3\"></p>")
                       .arg(heading.toHtmlEscaped(), chartUrl.toString())
                       .arg(int(width * 0.98));
    // The captions go into a thead, which QTextDocument repeats on each page that the table runs
    // over.
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">"
                           "<thead><tr>");
    for (int column = 0; column < mTable.columnCount(); ++column)
        html += cellHtml(mTable.horizontalHeaderItem(column), "th");
    html += QStringLiteral("</tr></thead>");
    for (int row = 0; row < mTable.rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < mTable.columnCount(); ++column)
            html += cellHtml(mTable.item(row, column), "td");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    page.setHtml(html);
    page.print(&printer);
    // Printing itself reports nothing; a printer or file it could not open leaves this.
    if (printer.printerState() == QPrinter::Error)
        throw AppError(printer.outputFileName().isEmpty()
                           ? tr("Unable to print to %1.").arg(printer.printerName())
                           : tr("Unable to print to the file %1.")
                                 .arg(QDir::toNativeSeparators(printer.outputFileName())));
}
