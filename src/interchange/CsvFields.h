#pragma once

#include "CsvMapping.h"
#include "Currency.h"

#include <QDate>
#include <QStringList>
#include <QStringView>
#include <optional>

// The dates and amounts of CSV files as banks write them.
namespace CsvFields {

// A date of three parts in the order, separated by "/", "." or "-" (or a space), a part
// of the month possibly an English month name ("23-Jan-15"); a date that starts with a
// four-digit year is read year/month/day whatever the order. Two-digit years are read as
// QIF dates read them. A time after the date ("2021-02-03 13:12", "...T13:12:00") is left
// out. None when the text is no date in that order.
std::optional<QDate> ReadDate(QStringView text, CsvMapping::DateOrder order);

// Whether ReadDate reads the text by the order: false for a date that starts with a
// four-digit year or names its month, whose order the text itself says.
bool DependsOnOrder(QStringView text);

// The order as DateFields writes it, such as "DMY".
QString OrderName(CsvMapping::DateOrder order);

// The order that the texts settle: a first or second part above 12, or a four-digit lead.
// None when they leave it open (or when no order reads them all).
std::optional<CsvMapping::DateOrder> SettledDateOrder(const QStringList& texts);

// An amount with the decimal mark: the other marks, an apostrophe and spaces group digits;
// a currency sign or code before or after is left out; a leading or trailing minus, or
// parentheses, make it negative. None when the text is no such amount, or lies beyond
// Currency::LargestEntry. An empty text is none as well.
std::optional<Currency> ReadAmount(QStringView text, QChar decimalMark);

// The decimal mark the texts settle ("1.234,56", "-63,89" settle ','; "1,000.00" or
// "12.5" settle '.'); none when they leave it open.
std::optional<QChar> SettledDecimalMark(const QStringList& texts);

} // namespace CsvFields
