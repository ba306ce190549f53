#include "Variant.h"

#include "AppError.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// Being noreturn, it lets the Null case of a conversion end here without falling into the case
// below it.
[[noreturn]] void invalidNull() {
    throw AppError(QCoreApplication::translate("Variant", "Invalid use of Null"), 94);
}

// The message quotes toText(), which answers for every kind, null included, and so does not lead
// back here.
[[noreturn]] void mismatch(const Variant& value) {
    throw AppError(
        QCoreApplication::translate("Variant", "Type mismatch: '%1'").arg(value.toText()), 13);
}

// Rounds to the nearest whole number under the default floating-point rounding mode, halves going
// to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
qint64 roundHalfEven(double value) {
    // The bound is 2^63. That value itself does not fit a qint64 but -2^63 does, hence >= above
    // and < below. The check must come before the cast, which is undefined for a value out of
    // range, an infinity or a NaN.
    if (!std::isfinite(value) || value >= 9.2233720368547758e18 || value < -9.2233720368547758e18)
        throw AppError(QCoreApplication::translate("Variant", "Overflow"), AppError::Overflow);
    return static_cast<qint64>(std::nearbyint(value));
}

// units() counts in steps of 1/Scale, so the amount is rounded first and the division then has no
// fraction left to cut off.
qint64 wholeUnits(Currency value) {
    return value.roundedTo(0).units() / Currency::Scale;
}

// Follows the default locale, so the decimal separator depends on it. Failure is returned, not
// thrown, which lets isNumeric test a text without catching errors.
std::optional<double> textToDouble(const QString& text) {
    bool ok = false;
    const double d = QLocale().toDouble(text.trimmed(), &ok);
    if (ok)
        return d;
    return std::nullopt;
}

// The number written in the digits at [from, from + count); -1 when one is not a digit.
int digitsAt(const QString& text, qsizetype from, qsizetype count) {
    int number = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t ch = text.at(i).unicode();
        // A sign, a space or a digit of another script counts as no digit, so "-1" is refused
        // here.
        if (ch < u'0' || ch > u'9')
            return -1;
        number = number * 10 + (ch - u'0');
    }
    return number;
}

// "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" with every digit present; none for any other form.
std::optional<QDateTime> plainIsoDateTime(const QString& text) {
    // The text must be 10 or 19 characters long, as fromIsoText has checked; the fixed positions
    // below are read without a further test.
    if (text.at(4) != u'-' || text.at(7) != u'-')
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    QTime time(0, 0);
    if (text.size() == 19) {
        if (text.at(10) != u' ' || text.at(13) != u':' || text.at(16) != u':')
            return std::nullopt;
        const int hour = digitsAt(text, 11, 2);
        const int minute = digitsAt(text, 14, 2);
        const int second = digitsAt(text, 17, 2);
        if (hour < 0 || minute < 0 || second < 0)
            return std::nullopt;
        time = QTime(hour, minute, second);
    }
    // Digits alone do not make a date: 2023-02-30 or an hour of 24 gets this far and is turned
    // down by the validity test.
    const QDate date(year, month, day);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // UTC, as for every date built in this class, so no daylight-saving gap can shift a time and
    // equal dates compare equal.
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

bool Variant::isEmpty() const {
    return isNull() || (kind() == Kind::Text && std::get<QString>(mValue).isEmpty());
}

bool Variant::isNumeric() const {
    switch (kind()) {
    case Kind::Boolean:
    case Kind::Long:
    case Kind::Double:
    case Kind::Currency:
        return true;
    case Kind::Text: {
        const QString& text = std::get<QString>(mValue);
        return Currency::parse(text).has_value() || textToDouble(text).has_value();
    }
    default:
        return false;
    }
}

bool Variant::toBool() const {
    switch (kind()) {
    case Kind::Null:
        invalidNull();
    case Kind::Boolean:
        return std::get<bool>(mValue);
    case Kind::Long:
        return std::get<qint64>(mValue) != 0;
    case Kind::Double:
        return std::get<double>(mValue) != 0;
    case Kind::Currency:
        return std::get<Currency>(mValue).units() != 0;
    case Kind::Text: {
        const QString& text = std::get<QString>(mValue);
        if (text.compare(u"True", Qt::CaseInsensitive) == 0 ||
            text.compare(u"Yes", Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(u"False", Qt::CaseInsensitive) == 0 ||
            text.compare(u"No", Qt::CaseInsensitive) == 0)
            return false;
        return toDouble() != 0;
    }
    case Kind::Date:
        break;
    }
    mismatch(*this);
}

// Fractions are rounded, not cut off. Doubles, dates and text that is no currency amount go
// through roundHalfEven, which also refuses what 64 bits cannot hold.
qint64 Variant::toInt64() const {
    switch (kind()) {
    case Kind::Null:
        invalidNull();
    case Kind::Boolean:
        return std::get<bool>(mValue) ? 1 : 0;
    case Kind::Long:
        return std::get<qint64>(mValue);
    case Kind::Double:
        return roundHalfEven(std::get<double>(mValue));
    case Kind::Currency:
        return wholeUnits(std::get<Currency>(mValue));
    case Kind::Date:
        // The time of day takes part in the rounding: noon on 1 January 1900 is 2.5 and gives 2,
        // while noon the day before is 1.5 and also gives 2.
        return roundHalfEven(toDouble());
    case Kind::Text: {
        const auto amount = Currency::parse(std::get<QString>(mValue));
        if (amount)
            return wholeUnits(*amount);
        return roundHalfEven(toDouble());
    }
    }
    mismatch(*this);
}

qint32 Variant::toLong() const {
    const qint64 value = toInt64();
    // Tested on the 64-bit value before narrowing, so 2147483648 throws instead of wrapping to a
    // negative number.
    if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        throw AppError(QCoreApplication::translate("Variant", "Overflow"), AppError::Overflow);
    return static_cast<qint32>(value);
}

double Variant::toDouble() const {
    switch (kind()) {
    case Kind::Null:
        invalidNull();
    case Kind::Boolean:
        return std::get<bool>(mValue) ? 1 : 0;
    case Kind::Long:
        return static_cast<double>(std::get<qint64>(mValue));
    case Kind::Double:
        return std::get<double>(mValue);
    case Kind::Currency:
        return std::get<Currency>(mValue).toDouble();
    case Kind::Date: {
        const QDateTime& value = std::get<QDateTime>(mValue);
        const auto days = double(zeroDate().daysTo(value.date()));
        const double fraction = value.time().msecsSinceStartOfDay() / 86400000.0;
        // The whole part counts days from zeroDate and the fraction is the time of day, which
        // grows away from zero on both sides. 06:00 on 29 December 1899 is day -1 with fraction
        // 0.25, giving -1.25. toDateTime relies on this when it splits the number again.
        return days < 0 ? days - fraction : days + fraction;
    }
    case Kind::Text:
        if (const auto d = textToDouble(std::get<QString>(mValue)))
            return *d;
        break;
    }
    mismatch(*this);
}

Currency Variant::toCurrency() const {
    switch (kind()) {
    case Kind::Null:
        invalidNull();
    case Kind::Currency:
        return std::get<Currency>(mValue);
    case Kind::Long: {
        const qint64 whole = std::get<qint64>(mValue);
        // Compared with the limits divided by Scale, because fromWhole has to scale the number up
        // and the product must still fit 64 bits.
        if (whole > std::numeric_limits<qint64>::max() / Currency::Scale ||
            whole < std::numeric_limits<qint64>::min() / Currency::Scale)
            throw AppError(QCoreApplication::translate("Variant", "Overflow"), AppError::Overflow);
        return Currency::fromWhole(whole);
    }
    case Kind::Text:
        if (const auto amount = Currency::parse(std::get<QString>(mValue)))
            return *amount;
        mismatch(*this);
    default:
        return Currency::fromDouble(toDouble());
    }
}

QDateTime Variant::toDateTime() const {
    switch (kind()) {
    case Kind::Null:
        invalidNull();
    case Kind::Date:
        return std::get<QDateTime>(mValue);
    case Kind::Text: {
        const QString text = std::get<QString>(mValue).trimmed();
        // The ISO form is tried before the locale's short form, so a stored date reads the same
        // under any locale.
        if (const auto iso = fromIsoText(text))
            return *iso;
        const QDate local = QLocale().toDate(text, QLocale::ShortFormat);
        if (local.isValid())
            return QDateTime(local, QTime(0, 0), Qt::UTC);
        break;
    }
    case Kind::Boolean:
        break;
    default: {
        const double number = toDouble();
        // Numbers more than 3,000,000 days from zeroDate, some 8,200 years, are a type mismatch.
        if (std::abs(number) > 3.0e6)
            break;
        const double days = std::trunc(number);
        const auto msecs = qint64(std::llround(std::abs(number - days) * 86400000.0));
        return QDateTime(zeroDate().addDays(qint64(days)), QTime(0, 0), Qt::UTC).addMSecs(msecs);
    }
    }
    mismatch(*this);
}

QString Variant::toText() const {
    switch (kind()) {
    case Kind::Null:
        return QString();
    case Kind::Boolean:
        return std::get<bool>(mValue) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Long:
        return QString::number(std::get<qint64>(mValue));
    case Kind::Double:
        // The fewest digits that still read back as the same double, so 0.1 is written as 0.1.
        return QString::number(std::get<double>(mValue), 'g', QLocale::FloatingPointShortest);
    case Kind::Currency:
        return std::get<Currency>(mValue).toPlainText();
    case Kind::Date:
        return isoText(std::get<QDateTime>(mValue));
    case Kind::Text:
        return std::get<QString>(mValue);
    }
    return QString();
}

QString Variant::isoText(const QDateTime& value) {
    const QDate date = value.date();
    const QTime time = value.time();
    // Written by hand: every stored date passes here, and Qt's formatting is slow.
    if (date.year() < 1 || date.year() > 9999 || !time.isValid())
        return time == QTime(0, 0) ? date.toString(Qt::ISODate)
                                   : date.toString(Qt::ISODate) + u' ' + time.toString(u"HH:mm:ss");
    // Midnight and a date without a time are the same value here, and both are written as the date
    // alone.
    const bool midnight = time == QTime(0, 0);
    QString text(midnight ? 10 : 19, Qt::Uninitialized);
    QChar* out = text.data();
    // Fills its digits from the right, padding with zeros (7 in two digits gives 07), then moves
    // on. The calls must write exactly the 10 or 19 characters allocated, since the text starts
    // uninitialized; the year test above keeps the year within four digits.
    auto put = [&out](int number, int digits) {
        for (int i = digits - 1; i >= 0; --i, number /= 10)
            out[i] = QChar(u'0' + number % 10);
        out += digits;
    };
    put(date.year(), 4);
    *out++ = u'-';
    put(date.month(), 2);
    *out++ = u'-';
    put(date.day(), 2);
    if (!midnight) {
        *out++ = u' ';
        put(time.hour(), 2);
        *out++ = u':';
        put(time.minute(), 2);
        *out++ = u':';
        put(time.second(), 2);
    }
    return text;
}

std::optional<QDateTime> Variant::fromIsoText(const QString& text) {
    if (text.size() != 10 && text.size() != 19)
        return std::nullopt;
    // Every stored date is read here; the form this program writes is taken apart by hand,
    // anything else is left to Qt's parsers.
    if (auto plain = plainIsoDateTime(text))
        return plain;
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (text.size() == 19) {
        // The T separator is accepted here, though plainIsoDateTime takes only a space.
        if (text.at(10) != u' ' && text.at(10) != u'T')
            return std::nullopt;
        time = QTime::fromString(text.mid(11), u"HH:mm:ss");
        if (!time.isValid())
            return std::nullopt;
    }
    return QDateTime(date, time, Qt::UTC);
}

QDebug operator<<(QDebug debug, const Variant& value) {
    // Indexed by kind(), so the order must match Variant::Kind, which in turn follows the
    // alternatives of mValue.
    static const char* const names[] = {"Null",     "Boolean", "Long", "Double",
                                        "Currency", "Date",    "Text"};
    QDebugStateSaver saver(debug);
    debug.nospace() << names[int(value.kind())] << '(' << value.toText() << ')';
    return debug;
}
