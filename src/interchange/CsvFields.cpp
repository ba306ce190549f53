/*
 * Reads dates and amounts out of the text fields of a CSV file, and works out from a column of
 * samples which date order or decimal mark it uses. Dates are first cut into three parts by
 * datePartsOf, and the parts are then read by a named month or by the given order. Amounts are
 * stripped of sign and currency from the outside in, and what is left must be plain or grouped
 * digits. SettledDateOrder and SettledDecimalMark try the possible readings on the samples and
 * return one only when the others are ruled out. Unreadable text gives an empty optional.
 */
#include "CsvFields.h"

#include "DateFields.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>

namespace CsvFields {

namespace {

using DateOrder = CsvMapping::DateOrder;

// The three parts of a date as written, and the month when one of them names it.
struct DateParts {
    // Views into the text that was split, so they are valid only as long as that text is.
    std::array<QStringView, 3> parts;
    int namedMonth = 0; // 1 to 12; 0 when every part is a number
    // Index in parts of the month's name; -1 when there is none.
    int namePart = -1;
};

// Only 0 to 9; QChar::isDigit would let the digits of other scripts through as well.
bool isDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

bool isDateSeparator(QChar ch) {
    return ch == u'/' || ch == u'.' || ch == u'-' || ch == u',' || ch.isSpace();
}

// The month an English name or its abbreviation of at least three letters names; 0 for
// any other word.
int monthOf(QStringView word) {
    // Built on the first call. The C locale gives English names whatever the user's language is.
    static const std::array<QString, 12> names = [] {
        std::array<QString, 12> months;
        for (int month = 1; month <= 12; ++month)
            months.at(month - 1) = QLocale::c().monthName(month, QLocale::LongFormat);
        return months;
    }();
    // Two letters can be ambiguous ("Ju", "Ma"), and an empty word would match January, since
    // every name starts with it.
    if (word.size() < 3)
        return 0;
    for (int month = 1; month <= 12; ++month) {
        if (names.at(month - 1).startsWith(word, Qt::CaseInsensitive))
            return month;
    }
    return 0;
}

// What may follow a date: a time of day, with seconds, a fraction, AM or PM and a zone.
bool isTimeOfDay(QStringView text) {
    // Checks the shape, not the ranges, and must match up to the end of the text: "T10:15:30Z" and
    // " 9:05 PM" pass, " 10" does not.
    static const QRegularExpression time(
        QStringLiteral(R"(^(?:T|\s+)\d{1,2}:\d{2}(?::\d{2}(?:[.,]\d+)?)?\s*(?:[AaPp]\.?[Mm]\.?)?)"
                       R"(\s*(?:Z|[+-]\d{2}(?::?\d{2})?|UTC|GMT)?\s*$)"));
    return time.match(text).hasMatch();
}

// Walks the text once with "at" as the reading position. "23-Jan-15" gives the parts "23", "Jan"
// and "15", with namedMonth 1 and namePart 1.
std::optional<DateParts> datePartsOf(QStringView text) {
    text = text.trimmed();
    DateParts date;
    qsizetype at = 0;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            const qsizetype separatorStart = at;
            // A run of separators counts as one, so the comma and space in "Jan 23, 2015" part two
            // numbers.
            while (at < text.size() && isDateSeparator(text.at(at)))
                ++at;
            if (at == separatorStart)
                return std::nullopt;
        }
        const qsizetype start = at;
        if (at < text.size() && isDigit(text.at(at))) {
            while (at < text.size() && isDigit(text.at(at)))
                ++at;
            // Four digits are the longest a year needs; this also refuses a date written in one
            // run, such as "20150123".
            if (at - start > 4)
                return std::nullopt;
            date.parts.at(part) = text.sliced(start, at - start);
            continue;
        }
        while (at < text.size() && text.at(at).isLetter())
            ++at;
        const int month = monthOf(text.sliced(start, at - start));
        // Refuses an unknown word, a missing part (the word is then empty) and a second month
        // name.
        if (month == 0 || date.namedMonth != 0)
            return std::nullopt;
        date.namedMonth = month;
        date.namePart = part;
        date.parts.at(part) = text.sliced(start, at - start);
        if (at < text.size() && text.at(at) == u'.')
            ++at; // "Jan."
    }
    if (at < text.size() && !isTimeOfDay(text.sliced(at)))
        return std::nullopt;
    return date;
}

// A date that names its month: the day comes before the year unless the first number has
// four digits ("Jan 23, 2015", "23-Jan-15", "2015-Jan-23").
std::optional<QDate> namedMonthDate(const DateParts& date) {
    // The two numbers that remain, in the order written: 23 and 2015 for "Jan 23, 2015".
    QList<QStringView> numbers;
    for (int part = 0; part < 3; ++part) {
        if (part != date.namePart)
            numbers << date.parts.at(part);
    }
    const bool yearFirst = numbers.at(0).size() == 4;
    const QStringView day = numbers.at(yearFirst ? 1 : 0);
    const QStringView year = numbers.at(yearFirst ? 0 : 1);
    if (day.size() > 2)
        return std::nullopt;
    // The parts are put in day, month, year order here, so "DMY" is right however the text was
    // written.
    return DateFields::ToDate({day.toString(), QString::number(date.namedMonth), year.toString()},
                              QStringLiteral("DMY"));
}

// A currency's symbol or code, as any locale writes it, or a run of currency signs.
bool isCurrency(QStringView text) {
    // Collected once, because going through all locales for each field would be slow.
    static const QSet<QString> known = [] {
        QSet<QString> texts;
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : locales) {
            texts << locale.currencySymbol(QLocale::CurrencyIsoCode)
                  << locale.currencySymbol(QLocale::CurrencySymbol);
        }
        // A locale may have no symbol or code, and that empty text is no currency.
        texts.remove(QString());
        return texts;
    }();
    // This is also true for an empty text, so callers make sure that there is at least one
    // character.
    if (std::all_of(text.begin(), text.end(),
                    [](QChar ch) { return ch.category() == QChar::Symbol_Currency; }))
        return true;
    return known.contains(text.toString());
}

// How many characters at the start of the text are a currency, 0 when none.
qsizetype currencyAtStart(QStringView text) {
    // Runs up to the first digit, space, minus or opening bracket: 3 for "CHF 12", 1 for "$-5", 0
    // for "-5".
    qsizetype end = 0;
    while (end < text.size() && !isDigit(text.at(end)) && !text.at(end).isSpace() &&
           text.at(end) != u'-' && text.at(end) != u'(')
        ++end;
    // The whole run must be a currency; otherwise nothing is taken off and the stray letters make
    // plainDigits refuse the text.
    return end > 0 && isCurrency(text.first(end)) ? end : 0;
}

// The mirror image of currencyAtStart, counting from the end: 3 for "12 EUR", 0 for "5-" or "(5)".
qsizetype currencyAtEnd(QStringView text) {
    qsizetype start = text.size();
    while (start > 0 && !isDigit(text.at(start - 1)) && !text.at(start - 1).isSpace() &&
           text.at(start - 1) != u'-' && text.at(start - 1) != u')')
        --start;
    return start < text.size() && isCurrency(text.sliced(start)) ? text.size() - start : 0;
}

bool isSign(QChar ch) {
    // U+2212 is the typographic minus sign.
    return ch == u'-' || ch == u'+' || ch == QChar(0x2212);
}

// Digits, grouped or not, and a fraction after the decimal mark, as plain text ("1234.5");
// none when the grouping is not by threes, a mark repeats, or anything else is there.
std::optional<QString> plainDigits(QStringView text, QChar decimalMark) {
    // Splits at the first decimal mark; a second one lands in the fraction and fails the digit
    // check there, as in "1.2.3".
    const qsizetype point = text.indexOf(decimalMark);
    const QStringView whole = point < 0 ? text : text.first(point);
    const QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    if (!std::all_of(fraction.begin(), fraction.end(), isDigit))
        return std::nullopt;
    // Every space of some kind is one mark.
    const auto markOf = [](QChar ch) { return ch.isSpace() ? QChar(u' ') : ch; };
    const auto groupMark = std::find_if_not(whole.begin(), whole.end(), isDigit);
    QString plain;
    if (groupMark == whole.end()) {
        plain = whole.toString();
    } else {
        // The first character that is not a digit sets the group mark, and the later ones must
        // match it.
        const QChar mark = markOf(*groupMark);
        const bool groups =
            mark == u'.' || mark == u',' || mark == u' ' || mark == u'\'' || mark == QChar(0x2019);
        if (!groups || mark == decimalMark)
            return std::nullopt;
        qsizetype start = 0;
        // Runs one step past the end so that the last group is checked too: "1,234,567" passes as
        // "1", "234", "567" and becomes "1234567".
        for (qsizetype i = 0; i <= whole.size(); ++i) {
            if (i < whole.size() && isDigit(whole.at(i)))
                continue;
            if (i < whole.size() && markOf(whole.at(i)) != mark)
                return std::nullopt;
            const QStringView group = whole.sliced(start, i - start);
            const bool first = start == 0;
            // The first group has one to three digits and no leading zero, so "0,123" is no
            // grouped number and reads only with the comma as decimal mark.
            if (first ? group.isEmpty() || group.size() > 3 || group.front() == u'0'
                      : group.size() != 3)
                return std::nullopt;
            plain += group;
            start = i + 1;
        }
    }
    if (plain.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // ".5" becomes "0.5".
    if (plain.isEmpty())
        plain = QStringLiteral("0");
    if (!fraction.isEmpty())
        plain += u'.' + fraction.toString();
    return plain;
}

} // namespace

QString OrderName(DateOrder order) {
    switch (order) {
    case DateOrder::YMD:
        return QStringLiteral("YMD");
    case DateOrder::DMY:
        return QStringLiteral("DMY");
    case DateOrder::MDY:
        break;
    }
    return QStringLiteral("MDY");
}

// The order matters only when the date is all numbers; a named month is read without it.
std::optional<QDate> ReadDate(QStringView text, DateOrder order) {
    const std::optional<DateParts> date = datePartsOf(text);
    if (!date)
        return std::nullopt;
    if (date->namedMonth != 0)
        return namedMonthDate(*date);
    return DateFields::StatementDate(
        {date->parts.at(0).toString(), date->parts.at(1).toString(), date->parts.at(2).toString()},
        OrderName(order));
}

bool DependsOnOrder(QStringView text) {
    const std::optional<DateParts> date = datePartsOf(text);
    // Text that is no date counts as dependent too. In SettledDateOrder it then fits none of the
    // orders, which leaves the result empty.
    return !date || (date->namedMonth == 0 && date->parts.at(0).size() != 4);
}

namespace {

// Whether the numbers of a date could be a month and a day in the order. A day the month
// lacks ("31.02.2026") still shows where the day stands.
bool fitsOrder(QStringView text, DateOrder order) {
    const std::optional<DateParts> date = datePartsOf(text);
    if (!date || date->namedMonth != 0)
        return false;
    // The month stands first in MDY and second in the other two. "23.01.15" fits DMY (month 1, day
    // 23) and YMD (month 1, day 15), but not MDY (month 23).
    const int monthAt = order == DateOrder::MDY ? 0 : 1;
    const int dayAt = order == DateOrder::MDY ? 1 : order == DateOrder::DMY ? 0 : 2;
    const int month = date->parts.at(monthAt).toInt();
    const int day = date->parts.at(dayAt).toInt();
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

} // namespace

// Starts with all three orders possible and strikes out those a text does not fit. "03/04/2015"
// leaves MDY and DMY open; "03/25/2015" then strikes out DMY, so the answer is MDY.
std::optional<DateOrder> SettledDateOrder(const QStringList& texts) {
    bool dependent = false;
    bool yearFirst = false;
    bool monthFirst = true;
    bool dayFirst = true;
    bool yearMonthDay = true;
    for (const QString& text : texts) {
        if (text.trimmed().isEmpty())
            continue;
        if (!DependsOnOrder(text)) {
            // Any order would do here, as the text does not depend on it; one that still cannot be
            // read ends the search.
            if (!ReadDate(text, DateOrder::YMD))
                return std::nullopt;
            // A named month says nothing about the order of the numbers, so only a four-digit year
            // in front counts.
            yearFirst = yearFirst || datePartsOf(text)->namedMonth == 0;
            continue;
        }
        dependent = true;
        monthFirst = monthFirst && fitsOrder(text, DateOrder::MDY);
        dayFirst = dayFirst && fitsOrder(text, DateOrder::DMY);
        yearMonthDay = yearMonthDay && fitsOrder(text, DateOrder::YMD);
    }
    if (!dependent)
        return yearFirst ? std::optional(DateOrder::YMD) : std::nullopt;
    // A two-digit year first is the rarest: only when neither other order reads the dates.
    if (monthFirst != dayFirst)
        return monthFirst ? DateOrder::MDY : DateOrder::DMY;
    // Both flags are equal at this point, so a false monthFirst means that dayFirst is false too.
    if (!monthFirst && yearMonthDay)
        return DateOrder::YMD;
    // Either both common orders fit throughout, or no order fits all the texts.
    return std::nullopt;
}

// Takes one layer off the outside per pass: "-$1,234.50" loses the minus, then the dollar sign,
// and "1,234.50" goes to plainDigits, giving "-1234.50".
std::optional<Currency> ReadAmount(QStringView text, QChar decimalMark) {
    QStringView rest = text.trimmed();
    bool hasSign = false;
    bool negative = false;
    bool currencyBefore = false;
    bool currencyAfter = false;
    // A sign, a leading and a trailing currency are each taken at most once, so the loop ends.
    // They may come in any order, as in "$-5" or "(12.00 EUR)".
    for (bool changed = true; changed && !rest.isEmpty();) {
        changed = true;
        // Brackets mean a negative amount and use up the sign, so "(-5)" keeps its minus and is
        // refused as digits.
        if (!hasSign && rest.size() >= 2 && rest.front() == u'(' && rest.back() == u')') {
            hasSign = negative = true;
            rest = rest.sliced(1, rest.size() - 2).trimmed();
        } else if (!hasSign && isSign(rest.front())) {
            hasSign = true;
            negative = rest.front() != u'+';
            rest = rest.sliced(1).trimmed();
        } else if (!hasSign && isSign(rest.back())) {
            hasSign = true;
            negative = rest.back() != u'+';
            rest = rest.chopped(1).trimmed();
        } else if (const qsizetype before = currencyBefore ? 0 : currencyAtStart(rest)) {
            currencyBefore = true;
            rest = rest.sliced(before).trimmed();
        } else if (const qsizetype after = currencyAfter ? 0 : currencyAtEnd(rest)) {
            currencyAfter = true;
            rest = rest.chopped(after).trimmed();
        } else {
            changed = false;
        }
    }
    const std::optional<QString> digits = plainDigits(rest, decimalMark);
    if (!digits)
        return std::nullopt;
    const std::optional<Currency> amount =
        Currency::fromPlainText(negative ? u'-' + *digits : *digits);
    return amount && amount->isEntry() ? amount : std::nullopt;
}

// Tries both marks on each text. "1234" reads with either and settles nothing; "12,50" reads only
// with the comma, because "50" is no group of three.
std::optional<QChar> SettledDecimalMark(const QStringList& texts) {
    bool any = false;
    bool point = true;
    bool comma = true;
    for (const QString& text : texts) {
        const bool readsWithPoint = ReadAmount(text, u'.').has_value();
        const bool readsWithComma = ReadAmount(text, u',').has_value();
        // Blank fields and headings read with neither mark and are passed over, unlike unreadable
        // dates in SettledDateOrder.
        if (!readsWithPoint && !readsWithComma)
            continue;
        any = true;
        point = point && readsWithPoint;
        comma = comma && readsWithComma;
    }
    // Equal flags mean that both marks read all the amounts, or that the amounts contradict each
    // other.
    if (!any || point == comma)
        return std::nullopt;
    return point ? u'.' : u',';
}

} // namespace CsvFields
