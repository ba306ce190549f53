/*
 * Turns the three fields of a numeric date into a calendar date. Order takes the sequence of day,
 * month and year from a locale as three letters, ToDate reads the fields by those letters, and
 * StatementDate puts the year first where the data shows it. No state is kept between calls.
 */
#include "DateFields.h"

#include <QCoreApplication>

namespace DateFields {

int WindowYear(int twoDigits) {
    // 29 gives 2029 and 30 gives 1930.
    return twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits;
}

QString Order(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return QStringLiteral("MDY");
    QString order;
    bool quoted = false;
    for (QChar ch : locale.dateFormat(QLocale::ShortFormat)) {
        // Text in quotes is literal, so a d or y inside it must not count as a field.
        if (ch == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        const QChar field = ch == u'd' ? u'D' : ch == u'M' ? u'M' : ch == u'y' ? u'Y' : QChar();
        // Repeated letters count once: dd.MM.yyyy gives DMY.
        if (!field.isNull() && !order.contains(field))
            order += field;
    }
    return order.size() == 3 ? order : QStringLiteral("MDY");
}

std::optional<QDate> ToDate(const QStringList& fields, const QString& order) {
    int day = 0;
    int month = 0;
    int year = 0;
    for (int i = 0; i < 3; ++i) {
        const QString& field = fields.at(i);
        if (order.at(i) == u'D') {
            day = field.toInt();
        } else if (order.at(i) == u'M') {
            month = field.toInt();
        } else {
            if (field.size() == 3)
                return std::nullopt;
            year = field.size() <= 2 ? WindowYear(field.toInt()) : field.toInt();
        }
    }
    // A day or month that is no number has become 0, which makes the date invalid, as does 31
    // February.
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QDate> StatementDate(const QStringList& fields, const QString& order) {
    return ToDate(fields, fields.first().size() == 4 ? QStringLiteral("YMD") : order);
}

QString OrderText(const QString& order) {
    QStringList words;
    for (QChar field : order)
        words << (field == u'D'   ? QCoreApplication::translate("DateFields", "day")
                  : field == u'M' ? QCoreApplication::translate("DateFields", "month")
                                  : QCoreApplication::translate("DateFields", "year"));
    return words.join(u'/');
}

} // namespace DateFields
