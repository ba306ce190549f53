#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// An HTML page of a grid as shown: a title line, headings with their widths, rows of
// formatted cell texts, group lines across all columns and a footer line. Every text is
// escaped.
class GridHtml {
public:
    // The size of the table's text.
    static constexpr int TextPoints = 9;

    GridHtml(const QString& title, const QString& footer);

    void addColumn(const QString& caption, int widthPixels, Qt::Alignment alignment);
    void addRow(const QStringList& cells, const QColor& background);
    // A group caption or footer line.
    void addGroupLine(const QString& text, const QColor& background);

    QString page() const;

private:
    struct Column {
        QString caption;
        int width;
        Qt::Alignment alignment;
    };
    QString mTitle;
    QString mFooter;
    QList<Column> mColumns;
    QStringList mRows;
};
