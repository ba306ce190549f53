#pragma once

#include "Currency.h"

#include <QDateTime>
#include <QString>
#include <variant>

// A cell or field value: null, yes/no, long, double, currency, date or text.
// Null is distinct from the empty text. Conversions throw AppError when they fail.
class Variant {
public:
    enum class Kind { Null, Boolean, Long, Double, Currency, Date, Text };

    Variant() = default;
    Variant(bool value) : mValue(value) {}
    Variant(int value) : mValue(qint64(value)) {}
    Variant(qint64 value) : mValue(value) {}
    Variant(double value) : mValue(value) {}
    Variant(Currency value) : mValue(value) {}
    Variant(const QDateTime& value) : mValue(value) {}
    Variant(QDate value) : mValue(QDateTime(value, QTime(0, 0), Qt::UTC)) {}
    Variant(const QString& value) : mValue(value) {}
    Variant(const char16_t* value) : mValue(QString::fromUtf16(value)) {}
    Variant(const char*) = delete;

    // The date that the number 0 stands for: 30 December 1899.
    static QDate zeroDate() { return QDate(1899, 12, 30); }
    static Variant date(int year, int month, int day) { return Variant(QDate(year, month, day)); }

    Kind kind() const { return static_cast<Kind>(mValue.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    // Null or the empty text: what the program treats as an empty cell.
    bool isEmpty() const;
    bool isNumeric() const;

    bool toBool() const;
    qint32 toLong() const; // rounds halves to even, fails outside 32 bits
    qint64 toInt64() const;
    double toDouble() const;
    Currency toCurrency() const;
    QDateTime toDateTime() const;
    QDate toDate() const { return toDateTime().date(); }
    // Locale-free text: digits with '.', ISO dates, "True"/"False", "" for null.
    QString toText() const;

    // ISO 8601 "YYYY-MM-DD", with " HH:MM:SS" only when a time of day is set.
    static QString isoText(const QDateTime& value);
    static std::optional<QDateTime> fromIsoText(const QString& text);

    bool operator==(const Variant& other) const = default;

private:
    std::variant<std::monostate, bool, qint64, double, Currency, QDateTime, QString> mValue;
};

// An amount read from the database, or 0 for null: what a sum over no rows gives.
inline Currency amountOrZero(const Variant& value) {
    return value.isNull() ? Currency() : value.toCurrency();
}

QDebug operator<<(QDebug debug, const Variant& value);
