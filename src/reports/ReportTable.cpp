/*
 * Fills the tables that reports show: Reset sets the columns, then AddRow appends one row at a
 * time. Amounts, shares and month names are formatted by the default QLocale.
 */
#include "ReportTable.h"

#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

ReportTable::Cell::Cell(Currency amount) : text(amount.formatTotal(QLocale())), number(true) {}

void ReportTable::Reset(QTableWidget& table, const QStringList& captions) {
    table.clear();
    table.setRowCount(0);
    table.setColumnCount(int(captions.size()));
    table.setHorizontalHeaderLabels(captions);
}

// Appends at the end and returns the new row's index. Expects no more cells than Reset made
// columns; the table takes ownership of the items.
int ReportTable::AddRow(QTableWidget& table, const QList<Cell>& cells) {
    const int row = table.rowCount();
    table.insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells.at(column).text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (cells.at(column).number)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table.setItem(row, column, item);
    }
    return row;
}

// Works on units of both amounts, so their scale cancels out: 25 of 200 gives 12.5%.
QString ReportTable::Share(Currency part, Currency whole) {
    if (whole.units() == 0)
        return QString();
    return QLocale().toString(100.0 * double(part.units()) / double(whole.units()), 'f', 1) + u'%';
}

QString ReportTable::MonthName(qint32 year, qint32 month) {
    return QLocale().toString(QDate(year, month, 1), QStringLiteral("MMMM yyyy"));
}
