/*
 * Converts amounts between text, doubles and a qint64 count of ten-thousandths, with overflow
 * checks on the arithmetic. Text is read by signedUnits, which takes off the sign and leaves the
 * digits to decimalUnits; parse first removes the locale's grouping, then goes the same way.
 * Unreadable or too large text gives nullopt, while arithmetic, roundedTo and fromDouble throw
 * through overflow(). Display goes through magnitudeTwoDecimals, whose rounding of halves differs
 * from the half-to-even used elsewhere.
 */
#include "Currency.h"

#include "AppError.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace {

[[noreturn]] void overflow() {
    throw AppError(QStringLiteral("Overflow: the amount is too large."), AppError::Overflow);
}

qint64 checkedAdd(qint64 a, qint64 b) {
    qint64 r;
    if (__builtin_add_overflow(a, b, &r))
        overflow();
    return r;
}

// Reads digits with one optional decimal point into units, rounding halves to even.
std::optional<qint64> decimalUnits(QStringView digits, QChar point) {
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = 0;
    // Digits past the fourth decimal are not added up; the first of them and whether a later one
    // is nonzero are enough to tell below, at or above half.
    int firstDropped = -1;
    bool laterDropped = false;
    bool seenPoint = false;
    bool seenDigit = false;
    for (QChar ch : digits) {
        // A second point fails this test and is then refused as a non-digit.
        if (ch == point && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        const int d = ch.unicode() - u'0';
        seenDigit = true;
        if (!seenPoint) {
            if (__builtin_mul_overflow(whole, 10, &whole) ||
                __builtin_add_overflow(whole, d, &whole))
                return std::nullopt;
        } else if (fractionDigits < 4) {
            fraction = fraction * 10 + d;
            ++fractionDigits;
        } else if (firstDropped < 0) {
            firstDropped = d;
        } else if (d != 0) {
            laterDropped = true;
        }
    }
    // Refuses empty text and a lone point, while "5." and ".5" both pass.
    if (!seenDigit)
        return std::nullopt;
    // Pads to four places: "1.5" has read fraction 5, which becomes 5000.
    for (int i = fractionDigits; i < 4; ++i)
        fraction *= 10;
    qint64 units;
    if (__builtin_mul_overflow(whole, Currency::Scale, &units) ||
        __builtin_add_overflow(units, fraction, &units))
        return std::nullopt;
    // An exact half goes to the even neighbour: "0.00125" stays at 12 units, "0.00135" goes from
    // 13 to 14, and "0.001251" is above half and gives 13.
    const bool roundUp =
        firstDropped > 5 || (firstDropped == 5 && (laterDropped || (units % 2) != 0));
    if (roundUp && __builtin_add_overflow(units, 1, &units))
        return std::nullopt;
    return units;
}

bool isDigits(QStringView text, qsizetype minimum, qsizetype maximum) {
    if (text.size() < minimum || text.size() > maximum)
        return false;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    return true;
}

// Takes off at most one sign, so "--5" fails in decimalUnits. The locale's minus is tried first
// because it may be something other than a plain hyphen, which is accepted as well.
std::optional<Currency> signedUnits(QStringView text, QChar point, QStringView minus) {
    bool negative = false;
    if (text.startsWith(minus) && !minus.isEmpty()) {
        negative = true;
        text = text.mid(minus.size());
    } else if (text.startsWith(u'-')) {
        negative = true;
        text = text.mid(1);
    } else if (text.startsWith(u'+')) {
        text = text.mid(1);
    }
    const auto units = decimalUnits(text, point);
    if (!units)
        return std::nullopt;
    // The units are never negative here, so negating them cannot overflow.
    return Currency::fromUnits(negative ? -*units : *units);
}

} // namespace

Currency Currency::fromDouble(double value) {
    if (!std::isfinite(value))
        overflow();
    // Long double keeps the product exact enough for the half-way cases to round correctly.
    const long double scaled = std::nearbyint(static_cast<long double>(value) * Scale);
    // Converting a floating value outside the range of qint64 is undefined, so the range is tested
    // before the cast.
    if (scaled >= 9.2233720368547758e18L || scaled < -9.2233720368547758e18L)
        overflow();
    return fromUnits(static_cast<qint64>(scaled));
}

std::optional<Currency> Currency::fromPlainText(const QString& text) {
    return signedUnits(QStringView(text).trimmed(), u'.', u"-");
}

// Splits the text at the first decimal separator, checks and removes grouping in the whole part
// only, then joins the pieces for signedUnits. With German separators "1.234,5" becomes "1234,5",
// or 12345000 units. A group separator after the decimal one is left in and refused as a
// non-digit.
std::optional<Currency> Currency::parse(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (point.size() != 1)
        return std::nullopt;
    const qsizetype pointAt = trimmed.indexOf(point);
    QString whole = pointAt < 0 ? trimmed : trimmed.left(pointAt);
    const QString minus = locale.negativeSign();
    QString sign;
    if (!minus.isEmpty() && whole.startsWith(minus))
        sign = minus;
    else if (whole.startsWith(u'-') || whole.startsWith(u'+'))
        sign = whole.left(1);
    // The sign has to be off before the groups are checked, or "-1" in "-1,234" would not count as
    // digits.
    whole.remove(0, sign.size());
    if (!group.isEmpty()) {
        // A locale grouping with a space of some kind also takes a plain space.
        if (group.at(0).isSpace())
            whole.replace(u' ', group);
        if (whole.contains(group)) {
            const QStringList groups = whole.split(group);
            // Grouping is optional, but once used it must be complete: "1234,567" and ",123" are
            // refused here.
            if (!isDigits(groups.first(), 1, 3))
                return std::nullopt;
            for (qsizetype i = 1; i < groups.size(); ++i) {
                if (!isDigits(groups.at(i), 3, 3))
                    return std::nullopt;
            }
            whole.remove(group);
        }
    }
    const QString rest = pointAt < 0 ? QString() : trimmed.mid(pointAt);
    const auto amount = signedUnits(sign + whole + rest, point.at(0), minus);
    if (!amount || !amount->isEntry())
        return std::nullopt;
    return amount;
}

QString Currency::toPlainText() const {
    const bool negative = mUnits < 0;
    // Work in unsigned so that the smallest value has a magnitude.
    quint64 magnitude = negative ? 0 - static_cast<quint64>(mUnits) : mUnits;
    // Written from the right by hand: every amount exported or stored passes here.
    char16_t digits[32];
    // The longest result is 19 digits, a point and a minus, well within the buffer.
    char16_t* const end = digits + std::size(digits);
    char16_t* out = end;
    quint64 fraction = magnitude % Scale;
    // Trailing zeros go first, and the remaining places are then written with their leading zeros:
    // 500 units reduce to 5 with two places, giving ".05".
    if (fraction != 0) {
        int places = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        for (; places > 0; --places, fraction /= 10)
            *--out = char16_t(u'0' + fraction % 10);
        *--out = u'.';
    }
    magnitude /= Scale;
    // Runs at least once, so an amount below one still gets its "0" before the point.
    do {
        *--out = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--out = u'-';
    return QString(reinterpret_cast<const QChar*>(out), end - out);
}

QString Currency::magnitudeTwoDecimals(const QLocale& locale, bool grouped, bool& negative) const {
    quint64 magnitude = mUnits < 0 ? 0 - static_cast<quint64>(mUnits) : mUnits;
    // Display rounds the hidden third and fourth decimals half away from zero.
    magnitude = (magnitude + 50) / 100;
    // An amount that rounds to zero loses its sign: -49 units show as "0.00", but -50 as "-0.01".
    negative = mUnits < 0 && magnitude != 0;
    const quint64 cents = magnitude % 100;
    QString whole = QString::number(magnitude / 100);
    if (grouped) {
        const QString group = locale.groupSeparator();
        // Goes from right to left so that an insertion does not shift the positions still to come:
        // "1234567" is split at 4, then at 1.
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, group);
    }
    return whole + locale.decimalPoint() + QString::number(cents).rightJustified(2, u'0');
}

QString Currency::formatTwoDecimals(const QLocale& locale, bool grouped) const {
    bool negative = false;
    const QString text = magnitudeTwoDecimals(locale, grouped, negative);
    return negative ? locale.negativeSign() + text : text;
}

QString Currency::formatTotal(const QLocale& locale) const {
    return formatTwoDecimals(locale, true);
}

QString Currency::formatDollars(const QLocale& locale) const {
    QString text = formatTwoDecimals(locale, false);
    const QString minus = locale.negativeSign();
    // The text already starts with the minus when negative, so it is moved in front of the dollar
    // sign.
    if (text.startsWith(minus))
        return minus + u'$' + text.mid(minus.size());
    return u'$' + text;
}

QString Currency::formatMoney(const QLocale& locale) const {
    if (locale.language() == QLocale::C ||
        (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates))
        return formatDollars(locale);
    bool negative = false;
    const QString digits = magnitudeTwoDecimals(locale, true, negative);
    // The locale places the symbol and the sign around one unit; the digits are put in
    // its place, as a double would lose the cents of the largest sums.
    QString text = locale.toCurrencyString(negative ? -1.0 : 1.0, QString(), 2);
    // Formatted without a sign, so that only the digits are replaced and whatever the locale puts
    // around them for a negative amount stays.
    const QString one = locale.toString(1.0, 'f', 2);
    const qsizetype at = text.indexOf(one);
    if (at < 0)
        return text;
    return text.replace(at, one.size(), digits);
}

// Divides by the units in one step of the wanted precision and rounds the quotient. For two
// decimals the step is 100: 12350 units give quotient 123 and remainder 50, an exact half on an
// odd quotient, so the result is 12400; 12450 also gives 12400, as 124 is even.
Currency Currency::roundedTo(int decimals) const {
    if (decimals >= 4)
        return *this;
    qint64 step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    qint64 quotient = mUnits / step;
    const qint64 remainder = mUnits % step;
    const qint64 twice = 2 * (remainder < 0 ? -remainder : remainder);
    // Division truncates toward zero, so rounding up in magnitude means moving away from zero,
    // down for a negative amount.
    if (twice > step || (twice == step && quotient % 2 != 0))
        quotient += mUnits < 0 ? -1 : 1;
    qint64 units;
    // Rounding away from zero near the ends of the range can push the product past 64 bits.
    if (__builtin_mul_overflow(quotient, step, &units))
        overflow();
    return fromUnits(units);
}

Currency Currency::operator+(Currency other) const {
    return fromUnits(checkedAdd(mUnits, other.mUnits));
}

Currency Currency::operator-(Currency other) const {
    // The smallest qint64 has no positive counterpart, so it is refused before the negation below.
    if (other.mUnits == std::numeric_limits<qint64>::min())
        overflow();
    return fromUnits(checkedAdd(mUnits, -other.mUnits));
}

Currency Currency::operator-() const {
    if (mUnits == std::numeric_limits<qint64>::min())
        overflow();
    return fromUnits(-mUnits);
}
