#pragma once

#include <QDate>
#include <QString>

// The dates on which a scheduled transaction falls.
namespace ScheduleDates {

// Stored as these numbers.
enum class Unit : int { Days = 0, Weeks = 1, Months = 2, Years = 3 };

// The occurrence `count` periods of `every` units after the anchor (count 0 is the anchor
// itself). Each is counted from the anchor, not from the one before it, so that a month
// without the anchor's day gives its last day and the next month has the anchor's day
// again: from January 31 monthly, February 28 (or 29) and then March 31. From February 29
// yearly, February 28 in the years without one.
QDate Occurrence(QDate anchor, int every, Unit unit, qint64 count);

// "3 months", "1 week": how the lists name a frequency.
QString Describe(int every, Unit unit);

} // namespace ScheduleDates
