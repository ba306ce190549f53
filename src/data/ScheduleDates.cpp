#include "ScheduleDates.h"

#include <QCoreApplication>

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
    // One text for each unit and number, so that a translation can say each its own way.
    static const char* const names[][2] = {{QT_TRANSLATE_NOOP("ScheduleDates", "%1 day"),
                                            QT_TRANSLATE_NOOP("ScheduleDates", "%1 days")},
                                           {QT_TRANSLATE_NOOP("ScheduleDates", "%1 week"),
                                            QT_TRANSLATE_NOOP("ScheduleDates", "%1 weeks")},
                                           {QT_TRANSLATE_NOOP("ScheduleDates", "%1 month"),
                                            QT_TRANSLATE_NOOP("ScheduleDates", "%1 months")},
                                           {QT_TRANSLATE_NOOP("ScheduleDates", "%1 year"),
                                            QT_TRANSLATE_NOOP("ScheduleDates", "%1 years")}};
    return QCoreApplication::translate("ScheduleDates", names[int(unit)][every == 1 ? 0 : 1])
        .arg(every);
}

} // namespace ScheduleDates
