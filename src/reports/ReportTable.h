#pragma once

#include "Currency.h"

#include <QStringList>

class QTableWidget;

// The table under a report's chart: read-only texts, amounts right-aligned as the grid
// shows them.
namespace ReportTable {

// Empties the table and gives it these captions.
void Reset(QTableWidget& table, const QStringList& captions);
// Adds a row: a text in each column, amounts in the locale's form with two decimals.
struct Cell {
    Cell(const QString& shown) : text(shown) {}
    Cell(const char* shown) : text(QString::fromUtf8(shown)) {}
    Cell(Currency amount);
    QString text;
    bool number = false;
};
int AddRow(QTableWidget& table, const QList<Cell>& cells);
// "12.5%" of a part in a whole; empty for a zero whole.
QString Share(Currency part, Currency whole);
// "January 2007".
QString MonthName(qint32 year, qint32 month);

} // namespace ReportTable
