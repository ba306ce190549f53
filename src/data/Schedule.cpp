/*
 * Works out a scheduled transaction's dates from its anchor and the number of occurrences passed,
 * so moving on changes the counters and leaves the anchor as it is.
 */
#include "Schedule.h"

QDate Schedule::NextDate() const {
    return ScheduleDates::Occurrence(anchor, every, unit, done);
}

bool Schedule::Ended() const {
    // A frequency of nothing would fall on the same day for ever.
    if (every < 1)
        return true;
    if (remaining && *remaining <= 0)
        return true;
    return endDate.isValid() && NextDate() > endDate;
}

QList<QDate> Schedule::DueBy(QDate day) const {
    QList<QDate> dates;
    // Advancing a copy leaves this schedule's own counters untouched.
    Schedule ahead = *this;
    while (!ahead.Ended() && ahead.NextDate() <= day) {
        dates << ahead.NextDate();
        ahead.Advance();
    }
    return dates;
}

void Schedule::Advance() {
    ++done;
    if (remaining)
        --*remaining;
}

void Schedule::StartAt(QDate next) {
    anchor = next;
    done = 0;
}
