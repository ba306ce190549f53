/*
 * Pins down how money is converted, read, shown, rounded and added. An amount is a whole number of
 * ten-thousandths in a qint64, so 100 is 1000000 units, and many expectations are given in units
 * to keep the comparison exact. Each function ending in _data fills the table that the function of
 * the same name then runs through row by row. Two rounding rules live side by side: conversion and
 * roundedTo take an exact half to the even neighbour, while the display formats take it away from
 * zero. Unreadable text gives an empty optional, whereas an out-of-range double or sum throws
 * AppError.
 */
#include "Currency.h"
#include "DataFixture.h"
#include "TestMain.h"

class CurrencyTest : public QObject {
    Q_OBJECT

private slots:
    void fromDouble_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("units");
        QTest::newRow("whole") << 100.0 << qint64(1000000);
        // 1.03125 is 33/32 and therefore exact in binary, so scaling gives a true half, 10312.5,
        // which goes to the even 10312. The next row's 10937.5 goes up to 10938 by the same rule.
        // A decimal such as 1.00005 has no exact double and could not test this.
        QTest::newRow("half unit rounds down to even") << 1.03125 << qint64(10312);
        QTest::newRow("half unit rounds up to even") << 1.09375 << qint64(10938);
        QTest::newRow("negative half unit") << -1.03125 << qint64(-10312);
        QTest::newRow("decimal fraction") << 0.05 << qint64(500);
        // The sum is slightly above 0.3 as a double; rounding to the nearest unit, here 3000,
        // removes the excess.
        QTest::newRow("binary noise is absorbed") << 0.1 + 0.2 << qint64(3000);
    }
    void fromDouble() {
        QFETCH(double, value);
        QFETCH(qint64, units);
        QCOMPARE(Currency::fromDouble(value).units(), units);
    }

    void fromDoubleOutOfRange() {
        // Scaled by 10000 this is 1e24, while a qint64 ends near 9.2e18.
        QVERIFY_THROWS_EXCEPTION(AppError, Currency::fromDouble(1e20));
        // NaN compares false with every bound, so a check that only asks whether the value is too
        // small or too large would let it through.
        QVERIFY_THROWS_EXCEPTION(AppError, Currency::fromDouble(std::nan("")));
    }

    void plainText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("units");
        QTest::newRow("negative fraction") << "-45.2" << true << qint64(-452000);
        QTest::newRow("whole number") << "100" << true << qint64(1000000);
        QTest::newRow("cents") << "0.05" << true << qint64(500);
        QTest::newRow("blanks around") << " 12 " << true << qint64(120000);
        QTest::newRow("plus sign") << "+3" << true << qint64(30000);
        QTest::newRow("no whole digits") << ".5" << true << qint64(5000);
        QTest::newRow("trailing point") << "7." << true << qint64(70000);
        // 1.00005 is 10000.5 units and stays at the even 10000; 1.00015 is 10001.5 and goes up to
        // 10002.
        QTest::newRow("fifth decimal half, even stays") << "1.00005" << true << qint64(10000);
        QTest::newRow("fifth decimal half, odd goes up") << "1.00015" << true << qint64(10002);
        // This is 10000.51 units. The digits after the fifth decimal count too: looking at the
        // fifth alone would see a half and round down to 10000.
        QTest::newRow("fifth decimal above half") << "1.000051" << true << qint64(10001);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("letters") << "abc" << false << qint64(0);
        QTest::newRow("comma is no decimal point") << "1,5" << false << qint64(0);
        QTest::newRow("two points") << "1.2.3" << false << qint64(0);
        QTest::newRow("sign alone") << "-" << false << qint64(0);
        // The number itself fits a qint64, but its units, about 1e22, do not.
        QTest::newRow("too large") << "999999999999999999" << false << qint64(0);
    }
    void plainText() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, units);
        const auto amount = Currency::fromPlainText(text);
        QCOMPARE(amount.has_value(), valid);
        // An invalid row's units are only filler: the optional is empty then and must not be
        // dereferenced, hence the condition below.
        if (valid)
            QCOMPARE(amount->units(), units);
    }

    void toPlainText_data() {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative fraction") << qint64(-452000) << "-45.2";
        QTest::newRow("whole") << qint64(1000000) << "100";
        QTest::newRow("cents") << qint64(500) << "0.05";
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("four decimals") << qint64(-1) << "-0.0001";
        // The magnitude of the smallest qint64 is one more than the largest positive value, so
        // writing the sign and then negating the units would overflow.
        QTest::newRow("smallest value")
            << std::numeric_limits<qint64>::min() << "-922337203685477.5808";
    }
    void toPlainText() {
        QFETCH(qint64, units);
        QFETCH(QString, text);
        QCOMPARE(Currency::fromUnits(units).toPlainText(), text);
        // Reading the text back must give the same units; the smallest value is left out of this
        // round trip.
        if (units != std::numeric_limits<qint64>::min())
            QCOMPARE(Currency::fromPlainText(text)->units(), units);
    }

    void parseLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("units");
        QTest::newRow("English grouping") << "en_US"
                                          << "1,234.56" << true << qint64(12345600);
        QTest::newRow("English minus") << "en_US"
                                       << "-12.5" << true << qint64(-125000);
        QTest::newRow("German grouping") << "de_DE"
                                         << "1.234,56" << true << qint64(12345600);
        // The point is the grouping sign in German, and a group needs three digits. The entry is
        // refused, since reading it as 125 or as 12.5 would both be guesses about what was typed.
        QTest::newRow("German point out of its place") << "de_DE"
                                                       << "12.5" << false << qint64(0);
        QTest::newRow("English comma out of its place") << "en_US"
                                                        << "12,50" << false << qint64(0);
        QTest::newRow("groups of one") << "en_US"
                                       << "1,2,3" << false << qint64(0);
        QTest::newRow("group of four") << "en_US"
                                       << "1,2345" << false << qint64(0);
        QTest::newRow("separator first") << "en_US"
                                         << ",123" << false << qint64(0);
        QTest::newRow("grouped millions, negative")
            << "en_US"
            << "-1,234,567.8" << true << qint64(-12345678000);
        // 999,999,999,999.99 times 10000 is 9999999999999900 units, far below what a qint64 holds;
        // the limit is one on entries, not on the type.
        QTest::newRow("largest entry") << "en_US"
                                       << "999,999,999,999.99" << true << qint64(9999999999999900);
        // A thousandth past the limit is already refused, and the limit applies to the magnitude,
        // so negative entries are bounded as well.
        QTest::newRow("beyond the largest entry") << "en_US"
                                                  << "-999999999999.991" << false << qint64(0);
        // The locale's own grouping sign is a no-break blank, which people seldom type, so an
        // ordinary blank has to be accepted in its place.
        QTest::newRow("French typed blank") << "fr_FR"
                                            << "1 234,5" << true << qint64(12345000);
        QTest::newRow("grouping after the decimal point") << "en_US"
                                                          << "1.234,5" << false << qint64(0);
        QTest::newRow("letters") << "en_US"
                                 << "12a" << false << qint64(0);
    }
    void parseLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, units);
        const auto amount = Currency::parse(text, QLocale(locale));
        QCOMPARE(amount.has_value(), valid);
        if (valid)
            QCOMPARE(amount->units(), units);
    }

    void formats_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("dollars");
        // formatTotal groups the digits; formatDollars does not, but still takes the decimal sign
        // from the locale, as the German row shows.
        QTest::newRow("English") << "en_US"
                                 << "1234.5"
                                 << "1,234.50"
                                 << "$1234.50";
        QTest::newRow("German") << "de_DE"
                                << "1234.5"
                                << "1.234,50"
                                << "$1234,50";
        QTest::newRow("negative") << "en_US"
                                  << "-12"
                                  << "-12.00"
                                  << "-$12.00";
        QTest::newRow("millions") << "en_US"
                                  << "1234567.891"
                                  << "1,234,567.89"
                                  << "$1234567.89";
        // -0.004 rounds to zero at two decimals, so the sign must be decided after rounding or the
        // text would read -0.00.
        QTest::newRow("tiny negative shows no sign") << "en_US"
                                                     << "-0.004"
                                                     << "0.00"
                                                     << "$0.00";
        // -0.005 lies exactly between 0.00 and -0.01. Rounding to even, as roundedTo does, would
        // show 0.00.
        QTest::newRow("display rounds half away") << "en_US"
                                                  << "-0.005"
                                                  << "-0.01"
                                                  << "-$0.01";
    }
    void formats() {
        QFETCH(QString, locale);
        QFETCH(QString, amount);
        QFETCH(QString, total);
        QFETCH(QString, dollars);
        const Currency value = *Currency::fromPlainText(amount);
        QCOMPARE(value.formatTotal(QLocale(locale)), total);
        QCOMPARE(value.formatDollars(QLocale(locale)), dollars);
    }

    // Shown amounts follow the locale's currency; the C locale and American English keep
    // the plain dollar form.
    void moneyFormats_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("money");
        QTest::newRow("C: no grouping") << "C"
                                        << "1200"
                                        << "$1200.00";
        QTest::newRow("C: minus before the sign") << "C"
                                                  << "-12"
                                                  << "-$12.00";
        QTest::newRow("American English") << "en_US"
                                          << "1234567.891"
                                          << "$1234567.89";
        QTest::newRow("American negative") << "en_US"
                                           << "-0.005"
                                           << "-$0.01";
        QTest::newRow("German") << "de_DE"
                                << "1254.56"
                                << "1.254,56\u00A0\u20AC";
        QTest::newRow("German negative") << "de_DE"
                                         << "-1254.56"
                                         << "-1.254,56\u00A0\u20AC";
        QTest::newRow("German tiny negative shows no sign") << "de_DE"
                                                            << "-0.004"
                                                            << "0,00\u00A0\u20AC";
        // Near 9.2e13 neighbouring doubles are 1/64 apart, wider than a cent, so formatting
        // through a double could show the wrong cents. The digits have to come from the integer
        // units.
        QTest::newRow("German sum beyond a double's cents") << "de_DE"
                                                            << "92233720368547.5807"
                                                            << "92.233.720.368.547,58\u00A0\u20AC";
        // The brackets replace the minus sign. The half cent in 1254.565 goes away from zero to
        // .57, where rounding to even would give .56.
        QTest::newRow("British negative in brackets") << "en_GB"
                                                      << "-1254.565"
                                                      << "(\u00A31,254.57)";
        // Yen amounts are usually shown without decimals, but these amounts can hold fractions, so
        // the two decimals stay whatever the currency's custom.
        QTest::newRow("Japanese keeps two decimals") << "ja_JP"
                                                     << "1254.5"
                                                     << "\uFFE51,254.50";
    }
    void moneyFormats() {
        QFETCH(QString, locale);
        QFETCH(QString, amount);
        QFETCH(QString, money);
        QCOMPARE(Currency::fromPlainText(amount)->formatMoney(QLocale(locale)), money);
    }

    void roundedTo() {
        // 12.625 lies midway between 12.62 and 12.63 and takes the even last digit; 12.635 becomes
        // 12.64 for the same reason. The sign makes no difference. Starting from text keeps the
        // halves exact.
        QCOMPARE(Currency::fromPlainText("12.625")->roundedTo(2).toPlainText(), QString("12.62"));
        QCOMPARE(Currency::fromPlainText("12.635")->roundedTo(2).toPlainText(), QString("12.64"));
        QCOMPARE(Currency::fromPlainText("-12.625")->roundedTo(2).toPlainText(), QString("-12.62"));
        QCOMPARE(Currency::fromPlainText("2.5")->roundedTo(0).toPlainText(), QString("2"));
    }

    void arithmeticOverflowIsAnError() {
        // Signed overflow is undefined in C++, so the bounds must be checked before or during the
        // operation, not by looking at its result.
        const Currency largest = Currency::fromUnits(std::numeric_limits<qint64>::max());
        QVERIFY_THROWS_EXCEPTION(AppError, largest + Currency::fromUnits(1));
        // The largest amount is 922337203685477.5807; rounded to a whole number it ends in 478,
        // which is beyond the qint64 range. The smallest amount fails likewise on the negative
        // side.
        QVERIFY_THROWS_EXCEPTION(AppError, largest.roundedTo(0));
        QVERIFY_THROWS_EXCEPTION(
            AppError, Currency::fromUnits(std::numeric_limits<qint64>::min()).roundedTo(0));
        // Large operands are no error in themselves; only a result out of range is.
        QCOMPARE((largest - largest).units(), qint64(0));
    }
};

OTW_TEST(CurrencyTest)
#include "CurrencyTest.moc"
