#pragma once

#include "Currency.h"
#include "ScheduleDates.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// A scheduled transaction: a register row that recurs in an account, booked when it is due.
struct Schedule {
    qint64 scheduleID = 0; // 0 until stored
    QString accountID;
    QString description;
    Currency amount;
    QString category;
    QString checkID;
    int every = 1;
    ScheduleDates::Unit unit = ScheduleDates::Unit::Months;
    // The occurrences count from this date, whose day a month keeps where it can.
    QDate anchor;
    // How many occurrences since the anchor were entered or skipped.
    qint64 done = 0;
    QDate endDate;                   // null: no last date
    std::optional<qint64> remaining; // none: no count of occurrences left

    QDate NextDate() const;
    // No occurrence is left: the count is used up, or the next one is past the last date.
    bool Ended() const;
    // The occurrences from the next on that fall on or before the day, while any are left.
    QList<QDate> DueBy(QDate day) const;
    // The next occurrence is passed, entered or skipped.
    void Advance();
    // The occurrences count anew from this date on.
    void StartAt(QDate next);
};
