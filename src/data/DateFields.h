#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

// Numeric dates as people type them: three fields in the order the locale writes them.
namespace DateFields {

// Two-digit years fall in 1930 to 2029.
int WindowYear(int twoDigits);

// The order of day, month and year in the locale's short date, such as "MDY"; the C and
// POSIX locales, which set no order of their own, and a format without all three give
// month/day/year.
QString Order(const QLocale& locale);

// The date the three fields name in that order; none when they name no calendar date or
// the year has three digits.
std::optional<QDate> ToDate(const QStringList& fields, const QString& order);

// A statement's date of three fields: year/month/day when the first has four digits, as it
// can only be a year, else in the order.
std::optional<QDate> StatementDate(const QStringList& fields, const QString& order);

// An order such as "DMY" as a person reads it: "day/month/year".
QString OrderText(const QString& order);

} // namespace DateFields
