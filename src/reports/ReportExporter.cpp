/*
 * Turns a report already on show into a file. The static helpers settle the format and the path
 * first; Save then opens the target, draws the chart view or writes the text that Csv builds, and
 * commits only if that worked. Chart view and table are held by reference, so both must outlive
 * the exporter. A failure to open, write or commit ends in the same AppError.
 */
#include "ReportExporter.h"

#include "AppError.h"

#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTableWidget>

namespace {

// In the order of Format, which counts from 1: entry i belongs to Format(i + 1), so "svg" at index
// 1 is Svg with the value 2.
const char* const Suffixes[] = {"png", "svg", "csv"};

// Quotes a field only if it holds a comma, a quote or a line break, and doubles the quotes inside
// it: 5" disk, new becomes "5"" disk, new".
QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString ReportExporter::Filter() {
    return tr("PNG Image (*.png)") + QStringLiteral("|*.png|") + tr("SVG Image (*.svg)") +
           QStringLiteral("|*.svg|") + tr("Comma Separated Values (*.csv)") +
           QStringLiteral("|*.csv");
}

ReportExporter::Format ReportExporter::FormatOf(const QString& path, int filterIndex) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (int i = 0; i < 3; ++i)
        if (suffix == QLatin1String(Suffixes[i]))
            return Format(i + 1);
    // The filter index counts from 1 like Format; the clamp keeps the cast within the enum, so 0
    // gives Png and 7 gives Csv.
    return Format(qBound(1, filterIndex, 3));
}

QString ReportExporter::WithSuffix(const QString& path, Format format) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const char* known : Suffixes)
        if (suffix == QLatin1String(known))
            return path;
    // Only the three known suffixes count, so "worth.2007" saved as Csv becomes "worth.2007.csv".
    return path + u'.' + QLatin1String(Suffixes[int(format) - 1]);
}

ReportExporter::ReportExporter(QChartView& chart, const QTableWidget& table)
    : mChart(chart), mTable(table) {}

QByteArray ReportExporter::Csv() const {
    QStringList lines;
    QStringList fields;
    for (int column = 0; column < mTable.columnCount(); ++column) {
        const QTableWidgetItem* header = mTable.horizontalHeaderItem(column);
        fields << csvField(header ? header->text() : QString());
    }
    lines << fields.join(u',');
    for (int row = 0; row < mTable.rowCount(); ++row) {
        fields.clear();
        for (int column = 0; column < mTable.columnCount(); ++column) {
            // A position without an item still yields an empty field, which keeps the later
            // columns in place.
            const QTableWidgetItem* cell = mTable.item(row, column);
            fields << csvField(cell ? cell->text() : QString());
        }
        lines << fields.join(u',');
    }
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

void ReportExporter::Save(const QString& path, Format format) const {
    const auto failed = [&path] {
        return AppError(tr("Unable to write the file %1.").arg(QDir::toNativeSeparators(path)));
    };
    // QSaveFile collects the output in a temporary file and replaces the target at commit, so a
    // throw before that leaves the old file alone.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failed();
    // The viewport alone: the view's frame is no part of the picture.
    QChartView& view = mChart;
    const QSize size = view.viewport()->size();
    bool written = false;
    switch (format) {
    case Format::Png: {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(view.palette().color(QPalette::Base));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        view.render(&painter, QRectF(), view.viewport()->rect());
        painter.end();
        written = image.save(&file, "PNG");
        break;
    }
    case Format::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(view.chart()->title());
        QPainter painter;
        written = painter.begin(&svg);
        if (written) {
            view.render(&painter, QRectF(), view.viewport()->rect());
            // Ending the painter makes the generator write out the picture, so it has to come
            // before the commit.
            written = painter.end();
        }
        break;
    }
    case Format::Csv:
        written = file.write(Csv()) >= 0;
        break;
    }
    if (!written || !file.commit())
        throw failed();
}
