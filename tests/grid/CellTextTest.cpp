/*
 * Checks how CellText turns typed text into values, values into shown text, and values into the
 * text a cell opens with. The first two run from tables of locale, column type, input and expected
 * result. The third is a round trip: whatever editText gives, parse must read back to the
 * identical value, which display does not promise because it rounds and shortens. Refused input
 * gives an empty optional, while accepted empty input may still be a null value.
 */
#include "CellText.h"
#include "DataFixture.h"
#include "GridColumn.h"
#include "TestMain.h"

namespace {

// The text must be a readable plain amount, since the result is dereferenced at once.
Variant amount(const char* text) {
    return Variant(*Currency::fromPlainText(QString::fromLatin1(text)));
}

// Built in UTC, so expected dates do not shift with the machine's time zone or daylight saving.
Variant moment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Variant(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC));
}

} // namespace

class CellTextTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<Variant>("value");
        // The column is declared as int and Qt Test insists on that exact type, so enumerators are
        // converted first.
        const int money = GridColumn::Currency;
        const int date = GridColumn::Date;
        QTest::newRow("amount with group separator")
            << "en_US" << money << "1,234.56" << true << amount("1234.56");
        QTest::newRow("amount with leading minus")
            << "en_US" << money << "-45.2" << true << amount("-45.2");
        QTest::newRow("amount in German separators")
            << "de_DE" << money << "1.234,56" << true << amount("1234.56");
        QTest::newRow("amount of letters") << "en_US" << money << "abc" << false << Variant();
        // In en_US the comma only groups thousands; reading 12,50 as 1250 would silently store a
        // hundred times the amount a German writer means.
        QTest::newRow("amount with a misplaced group separator")
            << "en_US" << money << "12,50" << false << Variant();
        QTest::newRow("amount beyond the largest entry")
            << "en_US" << money << "1,000,000,000,000" << false << Variant();
        // Blank input is readable and clears the amount, so the expected value is null and not
        // zero.
        QTest::newRow("empty amount is null") << "en_US" << money << "  " << true << Variant();
        QTest::newRow("whole number")
            << "en_US" << int(GridColumn::Long) << "42" << true << Variant(42);
        // Refused and not rounded, so the user learns that the column holds whole numbers only.
        QTest::newRow("whole number with a fraction")
            << "en_US" << int(GridColumn::Long) << "4.5" << false << Variant();
        // The largest signed 32-bit number is 2147483647, so 3000000000 does not fit.
        QTest::newRow("whole number beyond 32 bits")
            << "en_US" << int(GridColumn::Long) << "3000000000" << false << Variant();
        QTest::newRow("double with German comma")
            << "de_DE" << int(GridColumn::Double) << "2,5" << true << Variant(2.5);
        // The nearest float to 5.1 is about 5.0999999; parse must return that value widened to
        // double, not the double 5.1.
        QTest::newRow("single is rounded to float")
            << "en_US" << int(GridColumn::Single) << "5.1" << true << Variant(double(5.1f));
        QTest::newRow("US short date")
            << "en_US" << date << "12/18/26" << true << moment(2026, 12, 18);
        // Two-digit years fall in 1930 to 2029: 30 is the first year of that window and 29, in the
        // next row, the last.
        QTest::newRow("two-digit year 30 is 1930")
            << "en_US" << date << "1/2/30" << true << moment(1930, 1, 2);
        QTest::newRow("two-digit year 29 is 2029")
            << "en_US" << date << "12/31/29" << true << moment(2029, 12, 31);
        QTest::newRow("four-digit year")
            << "en_US" << date << "3/1/2006" << true << moment(2006, 3, 1);
        QTest::newRow("ISO date") << "en_US" << date << "2026-12-18" << true
                                  << moment(2026, 12, 18);
        // ISO order wins over the locale's, so this is 1 December and not 12 January.
        QTest::newRow("ISO date in a day-first locale")
            << "de_DE" << date << "2026-12-01" << true << moment(2026, 12, 1);
        QTest::newRow("German short date")
            << "de_DE" << date << "18.12.26" << true << moment(2026, 12, 18);
        // The same digits mean January 2 in en_US; here the day comes first and gives 1 February.
        QTest::newRow("British day first")
            << "en_GB" << date << "1/2/2026" << true << moment(2026, 2, 1);
        QTest::newRow("C locale month first")
            << "C" << date << "12/18/2026" << true << moment(2026, 12, 18);
        QTest::newRow("C locale two-digit year")
            << "C" << date << "1/2/03" << true << moment(2003, 1, 2);
        QTest::newRow("date with afternoon time")
            << "en_US" << date << "12/18/2026 2:05 PM" << true << moment(2026, 12, 18, 14, 5);
        QTest::newRow("ISO date with seconds")
            << "en_US" << date << "2026-12-18 14:05:30" << true << moment(2026, 12, 18, 14, 5, 30);
        QTest::newRow("February 30") << "en_US" << date << "2026-02-30" << false << Variant();
        // Month 13 is not rescued by swapping day and month, which would turn a typing error into
        // 13 January.
        QTest::newRow("month 13") << "en_US" << date << "13/1/2026" << false << Variant();
        QTest::newRow("three-digit year") << "en_US" << date << "1/2/202" << false << Variant();
        QTest::newRow("date in words") << "en_US" << date << "tomorrow" << false << Variant();
        QTest::newRow("yes") << "en_US" << int(GridColumn::Boolean) << "Yes" << true
                             << Variant(true);
        // Spaces around text are kept, although a blank amount counts as empty.
        QTest::newRow("text as typed")
            << "en_US" << int(GridColumn::Text) << " a b " << true << Variant(u" a b ");
        // Text columns tell an empty string from null, unlike the amount above.
        QTest::newRow("empty text is not null")
            << "en_US" << int(GridColumn::Text) << "" << true << Variant(u"");
    }
    void parse() {
        QFETCH(QString, locale);
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(bool, readable);
        QFETCH(Variant, value);
        const auto parsed = CellText(QLocale(locale)).parse(typed, type);
        // A failed comparison leaves the function, so the dereference below is reached only when
        // parse gave a value. For refused input the value column is not compared.
        QCOMPARE(parsed.has_value(), readable);
        if (readable)
            QCOMPARE(*parsed, value);
    }

    void display_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("type");
        QTest::addColumn<Variant>("value");
        QTest::addColumn<QString>("shown");
        const int money = GridColumn::Currency;
        QTest::newRow("amount grouped, two decimals")
            << "en_US" << money << amount("1234.5") << "1,234.50";
        QTest::newRow("amount in German") << "de_DE" << money << amount("1234.5") << "1.234,50";
        QTest::newRow("small negative amount") << "en_US" << money << amount("-0.5") << "-0.50";
        // Only the shown text is rounded: 12.3456 appears as 12.35.
        QTest::newRow("hidden decimals rounded")
            << "en_US" << money << amount("12.3456") << "12.35";
        QTest::newRow("date in short form")
            << "en_US" << int(GridColumn::Date) << moment(2026, 12, 18) << "12/18/26";
        QTest::newRow("German date")
            << "de_DE" << int(GridColumn::Date) << moment(2026, 12, 18) << "18.12.26";
        // A time of midnight is left out, as the row before shows; 14:05 is added after the date.
        QTest::newRow("time only when set")
            << "de_DE" << int(GridColumn::Date) << moment(2026, 12, 18, 14, 5) << "18.12.26 14:05";
        // The widened float would print as 5.0999999 and more digits; the shown text must be the
        // short 5.1.
        QTest::newRow("single without float noise")
            << "en_US" << int(GridColumn::Single) << Variant(double(5.1f)) << "5.1";
        QTest::newRow("double without grouping or exponent")
            << "en_US" << int(GridColumn::Double) << Variant(1234567.0) << "1234567";
        QTest::newRow("whole number without grouping")
            << "en_US" << int(GridColumn::Long) << Variant(2006) << "2006";
        QTest::newRow("null is empty") << "en_US" << money << Variant() << "";
    }
    void display() {
        QFETCH(QString, locale);
        QFETCH(int, type);
        QFETCH(Variant, value);
        QFETCH(QString, shown);
        QCOMPARE(CellText(QLocale(locale)).display(value, type), shown);
    }

    // Opening a cell and leaving it unchanged must keep its value exactly.
    void editTextReadsBack_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("type");
        QTest::addColumn<Variant>("value");
        // All four decimals have to be in the edit text; the displayed -1.234,57 would read back
        // as another amount.
        QTest::newRow("amount with four decimals")
            << "de_DE" << int(GridColumn::Currency) << amount("-1234.5678");
        // The short form 12/30/99 would read back as 1999, so the edit text needs the full year.
        QTest::newRow("date before the two-digit window")
            << "en_US" << int(GridColumn::Date) << moment(1899, 12, 30);
        // Likewise 1/1/50 would come back as 1950.
        QTest::newRow("date after the two-digit window")
            << "en_US" << int(GridColumn::Date) << moment(2050, 1, 1);
        // A time cut to 09:00 would lose the one second.
        QTest::newRow("date with seconds")
            << "en_GB" << int(GridColumn::Date) << moment(2026, 12, 18, 9, 0, 1);
        QTest::newRow("date in the C locale")
            << "C" << int(GridColumn::Date) << moment(2026, 12, 18);
        QTest::newRow("single") << "en_US" << int(GridColumn::Single) << Variant(double(0.1f));
        // The sum is 0.30000000000000004 as a double, so 17 significant digits are needed to get
        // it back.
        QTest::newRow("double") << "de_DE" << int(GridColumn::Double) << Variant(0.1 + 0.2);
    }
    void editTextReadsBack() {
        QFETCH(QString, locale);
        QFETCH(int, type);
        QFETCH(Variant, value);
        const CellText text{QLocale(locale)};
        // Compares optionals, so edit text that parse refuses fails the test and is never
        // dereferenced.
        QCOMPARE(text.parse(text.editText(value, type), type), std::optional<Variant>(value));
    }

    // The wording follows the column type, amount or date, and quotes the input as typed with the
    // column's caption.
    void refusalNamesValueAndColumn() {
        QCOMPARE(CellText::refusal(QStringLiteral("abc"), GridColumn::Currency,
                                   QStringLiteral("Amount")),
                 QString("The value 'abc' is not a valid amount for Amount."));
        QCOMPARE(
            CellText::refusal(QStringLiteral("32/1"), GridColumn::Date, QStringLiteral("Date")),
            QString("The value '32/1' is not a valid date for Date."));
    }
};

OTW_TEST(CellTextTest)
#include "CellTextTest.moc"
