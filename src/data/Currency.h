#pragma once

#include <QLocale>
#include <QString>
#include <compare>
#include <optional>

// A fixed-point amount: a signed count of ten-thousandths, so that sums are exact.
class Currency {
public:
    static constexpr qint64 Scale = 10000;
    // The largest amount a person may enter or a statement may bring: 999,999,999,999.99.
    // A sum of up to 922 of them fits in 64 bits.
    static constexpr qint64 LargestEntry = 99'999'999'999'999 * 100;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(qint64 units) {
        Currency c;
        c.mUnits = units;
        return c;
    }
    static constexpr Currency fromWhole(qint64 whole) { return fromUnits(whole * Scale); }
    // Rounds halves to even; throws AppError when out of range or not finite.
    static Currency fromDouble(double value);
    // Plain decimal text as SQL and files write it: optional sign, digits, '.' and fraction.
    static std::optional<Currency> fromPlainText(const QString& text);
    // A number as a user of the locale types it: sign, group and decimal separators.
    // Group separators count only between groups of three digits before the decimal
    // separator ("1,234.5", not "12,50"); nullopt for anything else and for an amount
    // beyond LargestEntry either way.
    static std::optional<Currency> parse(const QString& text, const QLocale& locale = QLocale());

    constexpr qint64 units() const { return mUnits; }
    constexpr bool isEntry() const { return mUnits >= -LargestEntry && mUnits <= LargestEntry; }
    double toDouble() const { return static_cast<double>(mUnits) / Scale; }

    // "-45.2", "100", "0.05": no grouping, no trailing zeros.
    QString toPlainText() const;
    // "###,##0.00" in the locale's separators.
    QString formatTotal(const QLocale& locale = QLocale()) const;
    // "$0.00": no grouping, the minus before the dollar sign.
    QString formatDollars(const QLocale& locale = QLocale()) const;
    // The amount in the locale's currency with two decimals ("1.254,56 €"); "$0.00" as
    // formatDollars in the C locale and in the United States' English.
    QString formatMoney(const QLocale& locale = QLocale()) const;
    // Rounded to the given number of decimals (0 to 4), halves to even; throws AppError
    // when the rounded amount is out of range.
    Currency roundedTo(int decimals) const;

    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    constexpr auto operator<=>(const Currency&) const = default;

private:
    QString formatTwoDecimals(const QLocale& locale, bool grouped) const;
    // The magnitude with two decimals; `negative` tells whether it shows as below zero.
    QString magnitudeTwoDecimals(const QLocale& locale, bool grouped, bool& negative) const;

    qint64 mUnits = 0;
};
