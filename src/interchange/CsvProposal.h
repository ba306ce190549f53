#pragma once

#include "CsvMapping.h"
#include "CsvTable.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

// What a CSV file shows of its own mapping, before the person is asked.
namespace CsvProposal {

// The encoding (UTF-8 with a byte-order mark or when the bytes are valid UTF-8, else
// Windows-1252), the separator and quote, the lines to skip, the header, and then the
// columns and formats (ProposeColumns).
CsvMapping Propose(const QByteArray& bytes, const QLocale& locale = QLocale());

// The columns by their header names, else by their values, and the date order and decimal
// mark from the values; the locale's order and mark where the values leave them open.
// Keeps the mapping's text settings.
void ProposeColumns(const CsvTable& table, CsvMapping& mapping, const QLocale& locale = QLocale());

// What files of one layout share, under which a mapping is kept: the header line as
// written; for a file without a header, its separator and number of columns.
QString LayoutKey(const QByteArray& bytes, const CsvMapping& mapping);

} // namespace CsvProposal
