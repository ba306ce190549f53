#include "ScheduleDates.h"

namespace ScheduleDates {

QDate Occurrence(QDate anchor, int every, Unit unit, qint64 count) {
    const qint64 steps = qint64(every) * count;
    switch (unit) {
    case Unit::Days:
        return anchor.addDays(steps);
    case Unit::Weeks:
        return anchor.addDays(steps * 7);
    case Unit::Months:
        // QDate keeps the day where the month has it and takes the month's last day else.
        return anchor.addMonths(int(steps));
    case Unit::Years:
        return anchor.addYears(int(steps));
    }
    return {};
}

QString Describe(int every, Unit unit) {
    static const char* const singular[] = {"day", "week", "month", "year"};
    QString name = QLatin1String(singular[int(unit)]);
    if (every != 1)
        name += u's';
    return QString::number(every) + u' ' + name;
}

} // namespace ScheduleDates
