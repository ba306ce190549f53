#include "CellText.h"

#include "DateFields.h"
#include "GridColumn.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The fewest decimals that give the float back when the text is read again.
int floatDecimals(float value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const std::string_view text(buffer, result.ptr - buffer);
    const auto point = text.find('.');
    return point == std::string_view::npos ? 0 : int(text.size() - point - 1);
}

} // namespace

CellText::CellText(const QLocale& locale) : mLocale(locale), mPlain(locale) {
    mPlain.setNumberOptions(mLocale.numberOptions() | QLocale::OmitGroupSeparator);
}

QString CellText::display(const Variant& value, int dataType) const {
    switch (value.kind()) {
    case Variant::Kind::Currency:
        return value.toCurrency().formatTotal(mLocale);
    case Variant::Kind::Date: {
        const QDateTime moment = value.toDateTime();
        QString text = mLocale.toString(moment.date(), QLocale::ShortFormat);
        if (moment.time() != QTime(0, 0))
            text += u' ' + mLocale.toString(moment.time(), QLocale::ShortFormat);
        return text;
    }
    default:
        return editText(value, dataType);
    }
}

QString CellText::editText(const Variant& value, int dataType) const {
    switch (value.kind()) {
    case Variant::Kind::Null:
        return QString();
    case Variant::Kind::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::Kind::Long:
        return mPlain.toString(value.toInt64());
    case Variant::Kind::Double: {
        const double number = value.toDouble();
        if (dataType == GridColumn::Single)
            return mPlain.toString(double(float(number)), 'f', floatDecimals(float(number)));
        return mPlain.toString(number, 'f', QLocale::FloatingPointShortest);
    }
    case Variant::Kind::Currency: {
        // Every stored decimal, but at least two.
        QString text = value.toCurrency().toPlainText();
        qsizetype point = text.indexOf(u'.');
        if (point < 0) {
            point = text.size();
            text += u'.';
        }
        while (text.size() - point - 1 < 2)
            text += u'0';
        text.replace(point, 1, mLocale.decimalPoint());
        if (text.startsWith(u'-'))
            text.replace(0, 1, mLocale.negativeSign());
        return text;
    }
    case Variant::Kind::Date: {
        const QDateTime moment = value.toDateTime();
        QString text = mLocale.toString(moment.date(), dateEditFormat());
        if (moment.time() != QTime(0, 0))
            text += u' ' + moment.time().toString(moment.time().second() != 0
                                                      ? QStringLiteral("HH:mm:ss")
                                                      : QStringLiteral("HH:mm"));
        return text;
    }
    case Variant::Kind::Text:
        break;
    }
    return value.toText();
}

std::optional<Variant> CellText::parse(const QString& text, int dataType) const {
    if (dataType == GridColumn::Text)
        return Variant(text.isNull() ? QStringLiteral("") : text);
    const QString entry = text.trimmed();
    if (entry.isEmpty())
        return Variant();
    bool ok = false;
    switch (dataType) {
    case GridColumn::Currency:
        if (const auto amount = Currency::parse(entry, mLocale))
            return Variant(*amount);
        return std::nullopt;
    case GridColumn::Long: {
        const int number = mLocale.toInt(entry, &ok);
        return ok ? std::optional<Variant>(Variant(number)) : std::nullopt;
    }
    case GridColumn::Single: {
        const double number = mLocale.toDouble(entry, &ok);
        if (!ok || !std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
            return std::nullopt;
        return Variant(double(float(number)));
    }
    case GridColumn::Double: {
        const double number = mLocale.toDouble(entry, &ok);
        return ok && std::isfinite(number) ? std::optional<Variant>(Variant(number)) : std::nullopt;
    }
    case GridColumn::Date:
        if (const auto moment = parseDateTime(entry))
            return Variant(*moment);
        return std::nullopt;
    case GridColumn::Boolean:
        for (const char16_t* yes : {u"True", u"Yes", u"1"})
            if (entry.compare(QStringView(yes), Qt::CaseInsensitive) == 0)
                return Variant(true);
        for (const char16_t* no : {u"False", u"No", u"0"})
            if (entry.compare(QStringView(no), Qt::CaseInsensitive) == 0)
                return Variant(false);
        return std::nullopt;
    default:
        return Variant(text);
    }
}

QString CellText::refusal(const QString& text, int dataType, const QString& column) {
    QString what;
    switch (dataType) {
    case GridColumn::Currency:
        what = tr("a valid amount");
        break;
    case GridColumn::Long:
        what = tr("a valid whole number");
        break;
    case GridColumn::Single:
    case GridColumn::Double:
        what = tr("a valid number");
        break;
    case GridColumn::Date:
        what = tr("a valid date");
        break;
    case GridColumn::Boolean:
        what = tr("a valid yes or no value");
        break;
    default:
        what = tr("a valid value");
        break;
    }
    //: %2 is one of the "a valid ..." phrases, %3 the column's caption.
    return tr("The value '%1' is not %2 for %3.").arg(text, what, column);
}

std::optional<QDateTime> CellText::parseDateTime(const QString& text) const {
    static const QRegularExpression withTime(
        QStringLiteral(R"(^(.+?)(?:\s+|T)(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?$)"));
    QString datePart = text;
    QTime time(0, 0);
    if (const auto match = withTime.match(text); match.hasMatch()) {
        int hour = match.captured(2).toInt();
        const QString half = match.captured(5).toUpper();
        if (!half.isEmpty()) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            hour = hour % 12 + (half == u"PM" ? 12 : 0);
        }
        time = QTime(hour, match.captured(3).toInt(), match.captured(4).toInt());
        if (!time.isValid())
            return std::nullopt;
        datePart = match.captured(1);
    }
    const auto date = parseDate(datePart);
    if (!date)
        return std::nullopt;
    return QDateTime(*date, time, Qt::UTC);
}

std::optional<QDate> CellText::parseDate(const QString& text) const {
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));
    static const QRegularExpression numeric(
        QStringLiteral(R"(^(\d{1,4})\s*[./-]\s*(\d{1,2})\s*[./-]\s*(\d{1,4})\.?$)"));
    if (const auto match = iso.match(text); match.hasMatch()) {
        const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt());
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }
    if (const auto match = numeric.match(text); match.hasMatch()) {
        return DateFields::ToDate({match.captured(1), match.captured(2), match.captured(3)},
                                  DateFields::Order(mLocale));
    }
    // Month names, as in the long form or the C locale's short form.
    for (const auto form : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QString format = mLocale.dateFormat(form);
        QDate date = mLocale.toDate(text, format);
        if (date.isValid() && !format.contains(QStringLiteral("yyyy")))
            date = QDate(DateFields::WindowYear(date.year() % 100), date.month(), date.day());
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

QString CellText::dateEditFormat() const {
    if (mLocale.language() == QLocale::C)
        return QStringLiteral("M/d/yyyy");
    QString format = mLocale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return format;
}
