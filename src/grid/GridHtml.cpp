/*
 * Builds the HTML text of a grid piece by piece and joins it in page. A row becomes finished
 * markup as soon as it is added, and takes its cell alignment, its cell limit and the span of a
 * group line from the columns known at that moment, so the columns have to be added before the
 * rows. page changes nothing, so it can be called again after more rows.
 */
#include "GridHtml.h"

namespace {

// Gives the attribute with its leading space, ready to follow a tag name; left alignment adds
// nothing.
QString alignmentStyle(Qt::Alignment alignment) {
    if (alignment & Qt::AlignRight)
        return QStringLiteral(" style=\"text-align:right\"");
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral(" style=\"text-align:center\"");
    return QString();
}

} // namespace

GridHtml::GridHtml(const QString& title, const QString& footer) : mTitle(title), mFooter(footer) {}

void GridHtml::addColumn(const QString& caption, int widthPixels, Qt::Alignment alignment) {
    mColumns.append({caption, widthPixels, alignment});
}

void GridHtml::addRow(const QStringList& cells, const QColor& background) {
    QString row = QStringLiteral("<tr style=\"background:%1\">").arg(background.name());
    // Cells beyond the last column are dropped: four texts in a three-column table yield three
    // cells.
    for (qsizetype i = 0; i < cells.size() && i < mColumns.size(); ++i)
        row += QStringLiteral("<td%1>%2</td>")
                   .arg(alignmentStyle(mColumns.at(i).alignment), cells.at(i).toHtmlEscaped());
    mRows.append(row + QStringLiteral("</tr>"));
}

void GridHtml::addGroupLine(const QString& text, const QColor& background) {
    // The span is at least 1, so a group line added before any column still gets a valid cell.
    mRows.append(QStringLiteral("<tr style=\"background:%1\"><td class=\"group\" "
                                "colspan=\"%2\">%3</td></tr>")
                     .arg(background.name(),
                          QString::number(std::max<qsizetype>(1, mColumns.size())),
                          text.toHtmlEscaped()));
}

QString GridHtml::page() const {
    int tableWidth = 0;
    QString columns;
    QString headings;
    for (const Column& column : mColumns) {
        // The table is as wide as its columns together: 80 and 120 give 200 pixels.
        tableWidth += column.width;
        columns += QStringLiteral("<col style=\"width:%1px\">").arg(column.width);
        // Qt's own rich text, which prints the page, reads widths from the cells only.
        headings += QStringLiteral("<th width=\"%1\"%2>%3</th>")
                        .arg(QString::number(column.width), alignmentStyle(column.alignment),
                             column.caption.toHtmlEscaped());
    }
    const QString footer =
        mFooter.isEmpty()
            ? QString()
            : QStringLiteral("<p class=\"footer\">%1</p>\n").arg(mFooter.toHtmlEscaped());
    // One arg call fills the placeholders in a single pass, so a title or caption containing %2
    // stays as typed. The rows and the footer are joined on afterwards, which keeps their texts
    // out of that search too.
    return QStringLiteral("<!DOCTYPE html>\n"
                          "<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "<style>\n"
                          "table { border-collapse: collapse; table-layout: fixed; "
                          "width: %2px; font-family: sans-serif; font-size: %5pt; }\n"
                          "th, td { border: 1px solid #c0c0c0; padding: 1px 3px; "
                          "overflow: hidden; white-space: nowrap; }\n"
                          "th { background: #f0f0f0; }\n"
                          "td.group { white-space: normal; }\n"
                          "h1 { font-family: sans-serif; font-size: 12pt; }\n"
                          "p.footer { font-family: sans-serif; font-size: %5pt; "
                          "font-weight: bold; }\n"
                          "</style>\n</head>\n<body>\n<h1>%1</h1>\n"
                          "<table width=\"%2\" cellspacing=\"0\" cellpadding=\"2\">\n"
                          "<colgroup>%3</colgroup>\n<thead><tr>%4</tr></thead>\n<tbody>\n")
               .arg(mTitle.toHtmlEscaped(), QString::number(tableWidth), columns, headings,
                    QString::number(TextPoints)) +
           mRows.join(u'\n') + QStringLiteral("\n</tbody>\n</table>\n") + footer +
           QStringLiteral("</body>\n</html>\n");
}
