#pragma once

#include <QCoreApplication>
#include <QString>

class QChartView;
class QTableWidget;

// Writes a report to a file: the chart as a PNG or SVG picture of the chart view's size,
// or the table as comma-separated values, its captions first.
class ReportExporter {
    Q_DECLARE_TR_FUNCTIONS(ReportExporter)

public:
    enum class Format { Png = 1, Svg, Csv }; // in the order of the Save As filters

    // "PNG Image (*.png)|*.png|..." for the file chooser.
    static QString Filter();

    // The format a file name asks for by its suffix; otherwise the chosen filter's.
    static Format FormatOf(const QString& path, int filterIndex);
    // The path with the format's suffix when it has none of the three.
    static QString WithSuffix(const QString& path, Format format);

    ReportExporter(QChartView& chart, const QTableWidget& table);

    // Throws AppError when the file cannot be written; an existing file stays as it was.
    void Save(const QString& path, Format format) const;

    // The table as CSV text, captions first.
    QByteArray Csv() const;

private:
    QChartView& mChart;
    const QTableWidget& mTable;
};
