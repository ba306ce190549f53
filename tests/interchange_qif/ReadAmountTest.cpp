/*
 * Checks how StatementText reads numbers from the text of a statement, in two steps. PlainNumber
 * works out which mark groups digits and which one starts the decimals, and ReadAmount turns text
 * into a Currency or refuses it. Both are tried under locales with a decimal point and with a
 * decimal comma, as the locale should matter only where the text itself leaves the question open.
 */
#include "StatementText.h"
#include "TestMain.h"

namespace {

// Two locales that write a decimal point and two that write a decimal comma.
const QStringList PointLocales = {QStringLiteral("en_US"), QStringLiteral("en_GB")};
const QStringList CommaLocales = {QStringLiteral("de_DE"), QStringLiteral("pt_BR")};

} // namespace

class ReadAmountTest : public QObject {
    Q_OBJECT

private slots:
    // Each text becomes four rows, one for each locale, and the row name ends with the locale so
    // that a failure names it.
    void plainNumber_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain"); // empty: no number

        // The plain number under point locales and under comma locales.
        const auto both = [](const char* name, const QString& text, const QString& point,
                             const QString& comma) {
            for (const QString& locale : PointLocales)
                QTest::addRow("%s, %s", name, qPrintable(locale)) << locale << text << point;
            for (const QString& locale : CommaLocales)
                QTest::addRow("%s, %s", name, qPrintable(locale)) << locale << text << comma;
        };
        // For texts that must read the same under all four locales.
        const auto all = [&](const char* name, const QString& text, const QString& plain) {
            both(name, text, plain, plain);
        };
        all("decimal comma", "-19,78", "-19.78");
        all("decimal point", "50000.00", "50000.00");
        all("grouped by commas", "25,000.00", "25000.00");
        all("grouped by points", "1.234,56", "1234.56");
        all("grouped with the point last", "1,234.56", "1234.56");
        all("several groups", "-1.234.567,89", "-1234567.89");
        // A number has only one decimal mark, so a mark that occurs twice must be grouping, under
        // comma locales as well.
        all("repeated mark only groups", "1,234,567", "1234567");
        all("groups of one digit", "1,2,3", "");
        all("group of two before the decimal mark", "12,34.5", "");
        all("group of four", "1,2345.00", "");
        // Only the first group may be shorter than three digits, and none may be longer.
        all("first group of four", "1234,567.8", "");
        all("repeated mark with a short group", "1.234.56", "");
        all("decimal mark twice", "1,234.567,89", "");
        // Three digits after a lone mark could be a fraction or a group.
        both("lone comma before three digits", "1,234", "1234", "1.234");
        // Under a point locale this is a little over minus one, under a comma locale minus one
        // thousand two hundred thirty-four.
        both("lone point before three digits", "-1.234", "-1.234", "-1234");
        // A first group has at most three digits, so the comma after 1234 must be the decimal
        // mark.
        all("more than three digits before the lone mark", "1234,567", "1234.567");
        // A grouped number does not start with a lone zero, so this too is a decimal mark in each
        // locale.
        all("leading zero before the lone mark", "0,125", "0.125");
        all("no digit before the mark", ",125", "0.125");
        all("mark at the end", "5.", "5");
        all("blanks and a plus", "  +30.00 ", "30.00");
        all("whole number", "-7", "-7");
        all("blank between groups", "1 234,56", "1234.56");
        all("apostrophe between groups", "-1'234'567.50", "-1234567.50");
        all("no-break space between groups", "12\u00a0345", "12345");
        all("blank before a short group", "1 23,45", "");
        // Blank and comma cannot both group digits in one number.
        all("blank and a grouping comma", "1 234,567.5", "");
        all("dollar sign", "$5.00", "");
        all("exponent", "1e5", "");
        all("words", "abc", "");
        all("sign alone", "-", "");
        all("mark alone", ".", "");
        all("nothing", "", "");
    }

    void plainNumber() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        const std::optional<QString> read = StatementText::PlainNumber(text, QLocale(locale));
        // A missing result is compared as an empty string, which is how the table writes "no
        // number".
        QCOMPARE(read.value_or(QString()), plain);
    }

    // These texts mean the same in each of the four locales, so one expected amount per row is
    // enough.
    void readAmount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("amount"); // empty: none

        QTest::newRow("decimal comma") << "-19,78"
                                       << "-19.78";
        // 0.00005 lies halfway between 0 and 0.0001 and comes out as 0.
        QTest::newRow("more than four decimals rounded") << "0.00005"
                                                         << "0";
        QTest::newRow("largest entry") << "-999,999,999,999.99"
                                       << "-999999999999.99";
        QTest::newRow("beyond the largest entry") << "1000000000000"
                                                  << "";
        // The number has to be refused, not wrapped round into some smaller amount.
        QTest::newRow("beyond 64 bits") << "99999999999999999999"
                                        << "";
        QTest::newRow("no number") << "1,2,3"
                                   << "";
    }

    void readAmount() {
        QFETCH(QString, text);
        QFETCH(QString, amount);
        for (const QString& locale : PointLocales + CommaLocales) {
            const std::optional<Currency> read = StatementText::ReadAmount(text, QLocale(locale));
            QCOMPARE(read ? read->toPlainText() : QString(), amount);
        }
    }
};

OTW_TEST(ReadAmountTest)
#include "ReadAmountTest.moc"
