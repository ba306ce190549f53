/*
 * Checks how the text of a CSV field becomes a date or an amount, and how a whole column of texts
 * settles the date order or decimal mark it was written in. The two kinds belong together:
 * ReadDate and ReadAmount must be told the order or the mark, while SettledDateOrder and
 * SettledDecimalMark find it from the texts or leave it open. Each check is a table of rows with a
 * short function that runs one row. An invalid date or an empty string as the expected value
 * stands for a refused text or an open question. The tests share no state, so their order does not
 * matter.
 */
#include "CsvFields.h"
#include "TestMain.h"

using DateOrder = CsvMapping::DateOrder;

namespace {

// Rows carry the order as text, and this turns it into the enum. A name other than DMY or YMD
// gives MDY, so a misspelt order in a new row runs as month first and is not reported.
DateOrder orderNamed(const QString& name) {
    return name == QStringLiteral("DMY")   ? DateOrder::DMY
           : name == QStringLiteral("YMD") ? DateOrder::YMD
                                           : DateOrder::MDY;
}

} // namespace

// Qt Test calls the slot ending in _data first, then the slot of the same name once for each row.
// QFETCH finds a column by its name and type, so a column renamed in one of the two must be
// renamed in the other.
class CsvFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void readDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QDate>("date"); // invalid: refused

        // The same text under two orders: 02/03/2021 is 3 February month first and 2 March day
        // first. Neither reading is an error, which is why the caller has to name the order.
        QTest::newRow("month first") << "02/03/2021"
                                     << "MDY" << QDate(2021, 2, 3);
        QTest::newRow("day first") << "02/03/2021"
                                   << "DMY" << QDate(2021, 3, 2);
        QTest::newRow("two-digit year first") << "21/02/03"
                                              << "YMD" << QDate(2021, 2, 3);
        // A leading part of four digits can only be the year, so it overrides the order passed in.
        // With DMY, 2021-02-03 is still 3 February, not a refused date with day 2021.
        QTest::newRow("four-digit year first, month-first order") << "2021-02-03"
                                                                  << "MDY" << QDate(2021, 2, 3);
        QTest::newRow("four-digit year first, day-first order") << "2021-02-03"
                                                                << "DMY" << QDate(2021, 2, 3);
        QTest::newRow("points") << "03.02.2021"
                                << "DMY" << QDate(2021, 2, 3);
        QTest::newRow("dashes") << "03-02-2021"
                                << "DMY" << QDate(2021, 2, 3);
        QTest::newRow("spaces") << "03 02 2021"
                                << "DMY" << QDate(2021, 2, 3);
        QTest::newRow("one-digit parts") << "2/8/15"
                                         << "MDY" << QDate(2015, 2, 8);
        QTest::newRow("blanks around") << "  2/8/15 "
                                       << "MDY" << QDate(2015, 2, 8);
        // These two rows hold the border between the centuries: 29 becomes 2029 and 30 becomes
        // 1930. Moving the border by one year in either direction breaks one of them.
        QTest::newRow("two-digit year 29") << "1/1/29"
                                           << "MDY" << QDate(2029, 1, 1);
        QTest::newRow("two-digit year 30") << "1/1/30"
                                           << "MDY" << QDate(1930, 1, 1);
        QTest::newRow("ambiguous, month first") << "05/03/2021"
                                                << "MDY" << QDate(2021, 5, 3);
        QTest::newRow("ambiguous, day first") << "05/03/2021"
                                              << "DMY" << QDate(2021, 3, 5);

        // A month in letters leaves just day and year to tell apart, and the order passed in no
        // longer decides. In 23-Jan-15 the 23 is the day even with YMD, where the first part would
        // otherwise be the year.
        QTest::newRow("month abbreviation") << "23-Jan-15"
                                            << "DMY" << QDate(2015, 1, 23);
        QTest::newRow("month abbreviation, month-first order") << "23-Jan-15"
                                                               << "MDY" << QDate(2015, 1, 23);
        QTest::newRow("month abbreviation, year-first order") << "23-Jan-15"
                                                              << "YMD" << QDate(2015, 1, 23);
        QTest::newRow("month name first") << "January 23, 2015"
                                          << "DMY" << QDate(2015, 1, 23);
        // Month names are accepted in lower case, in a four-letter short form and with a closing
        // point.
        QTest::newRow("lower case with a point") << "5 sept. 2020"
                                                 << "MDY" << QDate(2020, 9, 5);
        // Four digits in front still mean the year beside a month name, so here the day comes
        // last.
        QTest::newRow("month name after a four-digit year") << "2015-Jan-23"
                                                            << "DMY" << QDate(2015, 1, 23);

        // A time after the date is accepted and dropped, whether a blank or a T divides them, and
        // with or without seconds, fraction, zone or PM. The date expected is the one written.
        QTest::newRow("time after a blank") << "2021-02-03 13:12"
                                            << "MDY" << QDate(2021, 2, 3);
        QTest::newRow("ISO time and zone") << "2021-02-03T13:12:00Z"
                                           << "MDY" << QDate(2021, 2, 3);
        QTest::newRow("ISO time with fraction and offset") << "2021-02-03T13:12:00.250+01:00"
                                                           << "MDY" << QDate(2021, 2, 3);
        QTest::newRow("time with PM") << "01/10/2019 06:50 PM"
                                      << "MDY" << QDate(2019, 1, 10);

        // The parts must form a real calendar day in the given order. There is no second try with
        // another order: 13/01/2020 would be 13 January day first, but with MDY it is refused.
        QTest::newRow("no 31 February") << "31/02/2024"
                                        << "DMY" << QDate();
        QTest::newRow("month 13, month first") << "13/13/2020"
                                               << "MDY" << QDate();
        QTest::newRow("day first read as month") << "13/01/2020"
                                                 << "MDY" << QDate();
        QTest::newRow("month 13, year first") << "2020-13-01"
                                              << "YMD" << QDate();
        // A year has two or four digits; 202 is neither completed nor taken as the year 202.
        QTest::newRow("three-digit year") << "1/1/202"
                                          << "MDY" << QDate();
        QTest::newRow("five digits") << "12345/1/1"
                                     << "MDY" << QDate();
        QTest::newRow("empty") << ""
                               << "MDY" << QDate();
        QTest::newRow("word") << "abc"
                              << "MDY" << QDate();
        // Exactly three parts are needed, and they must be divided: 20210203 is refused even with
        // YMD.
        QTest::newRow("two parts") << "1/2"
                                   << "MDY" << QDate();
        QTest::newRow("four parts") << "1/2/2020/4"
                                    << "MDY" << QDate();
        QTest::newRow("no separator") << "20210203"
                                      << "YMD" << QDate();
        // What follows the date must be a time. Dropping just anything after it would let a remark
        // such as "paid" pass as part of a date column.
        QTest::newRow("words after") << "2021-02-03 paid"
                                     << "MDY" << QDate();
        QTest::newRow("letter stuck to the year") << "2021-02-03X"
                                                  << "MDY" << QDate();
        QTest::newRow("no month name") << "23-Foo-15"
                                       << "DMY" << QDate();
        QTest::newRow("two month names") << "Jan-Feb-15"
                                         << "DMY" << QDate();
        QTest::newRow("day of three digits beside a month name") << "123-Jan-15"
                                                                 << "DMY" << QDate();
    }

    // value_or turns a refused text into an invalid QDate, which equals the QDate() of the
    // refusing rows. A valid date never equals it, so one comparison covers both outcomes.
    void readDate() {
        QFETCH(QString, text);
        QFETCH(QString, order);
        QFETCH(QDate, date);
        QCOMPARE(CsvFields::ReadDate(text, orderNamed(order)).value_or(QDate()), date);
    }

    void settledDateOrder_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("order"); // empty: left open

        // One value can settle the column: 05/03/2021 fits day first and month first, but 13
        // cannot be a month, so DMY remains.
        QTest::newRow("first part above 12") << QStringList{"05/03/2021", "13/03/2021"} << "DMY";
        QTest::newRow("second part above 12") << QStringList{"2/8/15", "2/24/15"} << "MDY";
        // ReadDate accepts a four-digit lead under any order, so ruling orders out would leave
        // this open. The expected YMD shows that the lead itself counts as evidence.
        QTest::newRow("four-digit lead") << QStringList{"2021-02-03", "2021-02-04 10:00"} << "YMD";
        // 99 is neither a month nor a day, so the year is the one place left for it.
        QTest::newRow("two-digit year that no other order reads")
            << QStringList{"99/12/31"} << "YMD";
        QTest::newRow("open") << QStringList{"05/03/2021", "06/04/2021"} << "";
        // 31.02.2026 is no date in any order, yet its 31 still shows that the day comes first.
        // Judging by valid dates alone would find no order for this column.
        QTest::newRow("a day the month lacks still settles it")
            << QStringList{"03.12.2026", "31.02.2026"} << "DMY";
        // A blank is skipped, unlike the text "abc" below, which leaves the column open although
        // 2/24/15 by itself would settle MDY.
        QTest::newRow("blank values say nothing") << QStringList{"", "2/24/15"} << "MDY";
        QTest::newRow("month names leave it open") << QStringList{"23-Jan-15", "1-Feb-15"} << "";
        // The first text needs DMY and the second MDY. A contradiction gives no order, not the
        // order of the first or of the majority.
        QTest::newRow("no order reads them all") << QStringList{"13/01/2020", "01/13/2020"} << "";
        QTest::newRow("no date") << QStringList{"2/24/15", "abc"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }

    // An open result becomes an empty string, which QCOMPARE treats as equal to the empty order in
    // the row. OrderName must keep giving the names DMY, MDY and YMD used there.
    void settledDateOrder() {
        QFETCH(QStringList, texts);
        QFETCH(QString, order);
        const std::optional<DateOrder> settled = CsvFields::SettledDateOrder(texts);
        QCOMPARE(settled ? CsvFields::OrderName(*settled) : QString(), order);
    }

    void readAmount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("amount"); // plain text; empty: refused

        QTest::newRow("commas group") << "1,234.56"
                                      << "."
                                      << "1234.56";
        QTest::newRow("points group") << "1.234,56"
                                      << ","
                                      << "1234.56";
        // Expected amounts use the plain text of Currency, which drops closing zeros: 567.50 is
        // written 567.5.
        QTest::newRow("apostrophes group") << "1'234'567.50"
                                           << "."
                                           << "1234567.5";
        QTest::newRow("blanks group") << "1 234,56"
                                      << ","
                                      << "1234.56";
        QTest::newRow("no-break spaces group") << "1\u00a0234,56"
                                               << ","
                                               << "1234.56";
        QTest::newRow("narrow no-break spaces group") << "1\u202f234,56"
                                                      << ","
                                                      << "1234.56";
        // With a lone mark and three digits after it, the given mark decides: 1,234 is 1234 when
        // the point is the decimal mark and 1.234 when the comma is.
        QTest::newRow("lone comma groups with a point mark") << "1,234"
                                                             << "."
                                                             << "1234";
        QTest::newRow("lone point groups with a comma mark") << "1.234"
                                                             << ","
                                                             << "1234";
        QTest::newRow("lone comma as the mark") << "1,234"
                                                << ","
                                                << "1.234";
        QTest::newRow("whole number") << "50000"
                                      << "."
                                      << "50000";
        QTest::newRow("no digit before the mark") << ".5"
                                                  << "."
                                                  << "0.5";
        // Decimals beyond the fourth are rounded, not cut off: 1.23456 becomes 1.2346, where
        // cutting would give 1.2345.
        QTest::newRow("more decimals than cents") << "1.23456"
                                                  << "."
                                                  << "1.2346";

        QTest::newRow("dollar sign") << "$20.00"
                                     << "."
                                     << "20";
        // The minus may stand on either side of the currency sign, and both forms give -5.
        QTest::newRow("minus before the sign") << "-$5"
                                               << "."
                                               << "-5";
        QTest::newRow("minus after the sign") << "$-5"
                                              << "."
                                              << "-5";
        QTest::newRow("euro sign and a blank") << "€ 12,50"
                                               << ","
                                               << "12.5";
        QTest::newRow("code after") << "12,50 EUR"
                                    << ","
                                    << "12.5";
        QTest::newRow("minus and a code after") << "-12,50 EUR"
                                                << ","
                                                << "-12.5";
        QTest::newRow("code before") << "CHF 1'234.50"
                                     << "."
                                     << "1234.5";
        QTest::newRow("symbol of letters after") << "99,00 kr"
                                                 << ","
                                                 << "99";
        // Bookkeeping forms of a negative amount: a closing minus, or parentheses in place of a
        // sign. Both turn 45.00 into -45.
        QTest::newRow("trailing minus") << "45.00-"
                                        << "."
                                        << "-45";
        QTest::newRow("parentheses") << "(45.00)"
                                     << "."
                                     << "-45";
        QTest::newRow("parentheses around a sign") << "($1,045.00)"
                                                   << "."
                                                   << "-1045";
        QTest::newRow("plus") << "+30.00"
                              << "."
                              << "30";
        QTest::newRow("minus sign character") << "\u22125.00"
                                              << "."
                                              << "-5";

        // After a group mark exactly three digits must follow. Removing the marks without this
        // check would turn 12,34.5 into 1234.5.
        QTest::newRow("group of two") << "12,34.5"
                                      << "."
                                      << "";
        QTest::newRow("group of two, comma mark") << "1.234.56"
                                                  << ","
                                                  << "";
        QTest::newRow("two decimal marks") << "1.2.3"
                                           << "."
                                           << "";
        // Grouping ends at the decimal mark. With a comma as the mark, the point in 1,234.56 comes
        // too late to group.
        QTest::newRow("the other mark after the decimal mark") << "1,234.56"
                                                               << ","
                                                               << "";
        QTest::newRow("two kinds of group marks") << "1.234'567,00"
                                                  << ","
                                                  << "";
        QTest::newRow("leading zero group") << "0,123"
                                            << "."
                                            << "";
        // This is what a decimal comma looks like when the mark is wrongly taken to be a point. It
        // is refused; dropping the comma would make 1,23 a hundred times too large.
        QTest::newRow("short group") << "1,23"
                                     << "."
                                     << "";
        QTest::newRow("letters") << "abc"
                                 << "."
                                 << "";
        QTest::newRow("letters after") << "12 abc"
                                       << "."
                                       << "";
        QTest::newRow("letter inside") << "12a"
                                       << "."
                                       << "";
        // Scientific notation is no amount, so 1e5 is not read as 100000.
        QTest::newRow("exponent") << "1e5"
                                  << "."
                                  << "";
        // One mark of sign is the limit. Two minuses, a minus inside parentheses or one at both
        // ends are refused, so there is no question whether they cancel out.
        QTest::newRow("two signs") << "--5"
                                   << "."
                                   << "";
        QTest::newRow("sign inside parentheses") << "(-5)"
                                                 << "."
                                                 << "";
        QTest::newRow("minus on both sides") << "-5-"
                                             << "."
                                             << "";
        QTest::newRow("sign alone") << "$"
                                    << "."
                                    << "";
        QTest::newRow("minus alone") << "-"
                                     << "."
                                     << "";
        QTest::newRow("empty") << ""
                               << "."
                               << "";
        // An amount that is too large is refused, not cut down to the largest one.
        QTest::newRow("beyond the largest entry") << "1000000000000000"
                                                  << "."
                                                  << "";
    }

    // Each row must give a mark, because front() may not be called on an empty string.
    void readAmount() {
        QFETCH(QString, text);
        QFETCH(QString, mark);
        QFETCH(QString, amount);
        const std::optional<Currency> read = CsvFields::ReadAmount(text, mark.front());
        QCOMPARE(read ? read->toPlainText() : QString(), amount);
    }

    void settledDecimalMark_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("mark"); // empty: left open

        // Two digits after a lone mark cannot be a group, so the comma in 100,00 must be the
        // decimal mark.
        QTest::newRow("comma and cents") << QStringList{"100,00", "-63,89"} << ",";
        QTest::newRow("comma after grouping points") << QStringList{"1.234,56"} << ",";
        QTest::newRow("point after grouping commas") << QStringList{"1,000.00"} << ".";
        QTest::newRow("point and one decimal") << QStringList{"12.5"} << ".";
        // A decimal mark can appear once at most. The repeated comma therefore groups, which
        // leaves the point as the decimal mark although no point appears.
        QTest::newRow("repeated comma only groups") << QStringList{"1,000,000"} << ".";
        QTest::newRow("currency signs and blanks") << QStringList{"$20.00", "", "$1,036.47"} << ".";
        QTest::newRow("whole numbers leave it open") << QStringList{"50000", "-70000"} << "";
        // 1,000 may be one thousand or one with three decimals, so it settles nothing by itself.
        // In the next row 12,5 decides for the comma.
        QTest::newRow("three digits after a lone mark") << QStringList{"1,000"} << "";
        QTest::newRow("a later text settles") << QStringList{"1,000", "12,5"} << ",";
        QTest::newRow("texts that disagree") << QStringList{"1,000.00", "12,5"} << "";
        QTest::newRow("no amounts") << QStringList{"abc", ""} << "";
    }

    void settledDecimalMark() {
        QFETCH(QStringList, texts);
        QFETCH(QString, mark);
        const std::optional<QChar> settled = CsvFields::SettledDecimalMark(texts);
        QCOMPARE(settled ? QString(*settled) : QString(), mark);
    }
};

// The .moc file included after this holds the meta-object code for the Q_OBJECT class above. It is
// needed because the class is declared in a source file, and it must come after the class.
OTW_TEST(CsvFieldsTest)
#include "CsvFieldsTest.moc"
