/*
 * Feeds short QIF texts to a QifReader and compares everything it hands back, in order, with a
 * list of expected strings. readAll reads the bytes to the end and turns each item into one line
 * through describe, so a test sees records, budget entries and skipped lines side by side. The
 * rows of each _data slot go one by one to the slot of the same name. Where a test passes no
 * locale, the default set once in initTestCase applies, so the outcome does not hang on the
 * computer's settings.
 */
#include "QifReader.h"
#include "DataFixture.h"
#include "TestMain.h"

#include <QBuffer>

namespace {

// The first letter tells the kind of item, and empty fields keep their bars.
// "T|2006-01-25|1||||(none)" is therefore a transaction of 1 without check number, memo or payee.
// A field added or moved here changes the expected strings of all tests below.
QString describe(const QifItem& item) {
    if (const auto* t = std::get_if<QifTransaction>(&item))
        return QStringList{QStringLiteral("T"),
                           t->date.toString(Qt::ISODate),
                           t->amount.toPlainText(),
                           t->checkNumber,
                           t->memo,
                           t->payee,
                           t->category}
            .join(u'|');
    if (const auto* b = std::get_if<QifBudgetEntry>(&item))
        return QStringList{QStringLiteral("B"), b->category, b->categoryGroup,
                           b->amount.toPlainText()}
            .join(u'|');
    // std::get throws when the variant holds something else, so a new kind of item ends the test
    // with an exception rather than passing as a skipped line.
    return QStringLiteral("S|") + std::get<QifSkippedLine>(item).text;
}

// Every record and unreadable line of the bytes, in file order; the order of their dates
// into dateOrder when given.
QStringList readAll(const QByteArray& bytes, const QLocale& locale = QLocale(),
                    QString* dateOrder = nullptr) {
    // The buffer is declared before the reader that works on it, so it is also destroyed after it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QifReader reader(buffer, locale);
    QStringList items;
    while (const std::optional<QifItem> item = reader.next())
        items << describe(*item);
    // The order is asked for only after the last item, when the whole input has been read.
    if (dateOrder)
        *dateOrder = reader.dateOrder();
    return items;
}

} // namespace

// Qt Test calls a slot once for each row of its _data partner, and QFETCH picks the row's values
// by column name. The names and types in addColumn must therefore match those in QFETCH.
class QifReaderTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots. It makes QLocale() mean US English for the whole process,
    // which is why records() and text() can expect D1/3/2006 to be January 3.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each row supplies the only date line of a file. Unless the date itself rules out one of the
    // orders, the locale decides which part is the month.
    void dates_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("date"); // empty: the line is skipped

        const QString us = QStringLiteral("en_US");
        QTest::newRow("slashes") << us << "D1/25/2006"
                                 << "2006-01-25";
        QTest::newRow("apostrophe before the year") << us << "D1/25'2006"
                                                    << "2006-01-25";
        QTest::newRow("two-digit year") << us << "D01/25/06"
                                        << "2006-01-25";
        // Together with the next row this pins both ends of the range for two-digit years: 30
        // becomes 1930 and 29 becomes 2029, so 98 is 1998 and 06 is 2006.
        QTest::newRow("window starts at 1930") << us << "D1/1/30"
                                               << "1930-01-01";
        QTest::newRow("window ends at 2029") << us << "D12/31/29"
                                             << "2029-12-31";
        // A year below ten may be padded with a blank in place of a zero, so "' 0" is year 00 and
        // falls in 2000.
        QTest::newRow("blank-padded year after apostrophe") << us << "D8/31' 0"
                                                            << "2000-08-31";
        QTest::newRow("blank-padded day") << us << "D1/ 5/98"
                                          << "1998-01-05";
        // Four digits in the first part mark the year, and month and day follow in that order
        // whatever the separator.
        QTest::newRow("four-digit year first") << us << "D2003/01/27"
                                               << "2003-01-27";
        QTest::newRow("ISO date") << us << "D2024-01-25"
                                  << "2024-01-25";
        QTest::newRow("year first with apostrophes") << us << "D2024'01'02"
                                                     << "2024-01-02";
        QTest::newRow("C locale is month first") << "C"
                                                 << "D1/25/2006"
                                                 << "2006-01-25";
        QTest::newRow("day first where the locale says so") << "en_GB"
                                                            << "D25/01/2006"
                                                            << "2006-01-25";
        QTest::newRow("day first with dots") << "de_DE"
                                             << "D25.01.06"
                                             << "2006-01-25";
        // Neither order fits: month first gives month 13, day first gives month 45.
        QTest::newRow("month and day out of range") << us << "D13/45/2006"
                                                    << "";
        // The file's one date says the order of its parts.
        QTest::newRow("day-first date on a US computer") << us << "D29/12/2010"
                                                         << "2010-12-29";
        QTest::newRow("month-first date on a UK computer") << "en_GB"
                                                           << "D12/29/2010"
                                                           << "2010-12-29";
        // Dots do not imply day first. As 18 cannot be a month, 10.18.23 is October 18, and in the
        // next row 18.10.2023 is the same day.
        QTest::newRow("dots, month first") << us << "D10.18.23"
                                           << "2023-10-18";
        QTest::newRow("dots, day first") << us << "D18.10.2023"
                                         << "2023-10-18";
        QTest::newRow("dashes") << us << "D10-18-2023"
                                << "2023-10-18";
        // Eight digits in a row are not split into parts, so the line is handed back as skipped.
        QTest::newRow("no separators") << us << "D20240102"
                                       << "";
        QTest::newRow("three-digit year") << us << "D1/2/006"
                                          << "";
        QTest::newRow("words") << us << "DJanuary 25, 2006"
                               << "";
    }

    void dates() {
        QFETCH(QString, locale);
        QFETCH(QString, line);
        QFETCH(QString, date);
        // The T1 line shows that a readable amount does not save a record whose date failed:
        // D13/45/2006 yields "S|D13/45/2006" and then "S|^", with nothing for T1. As the skipped
        // text is compared with the bare line, the carriage return must be gone from it.
        const QStringList items =
            readAll("!Type:Bank\r\n" + line.toUtf8() + "\r\nT1\r\n^\r\n", QLocale(locale));
        // An unreadable date leaves the record without one, so it is not stored either.
        const QStringList expected =
            date.isEmpty()
                ? QStringList{QStringLiteral("S|") + line, QStringLiteral("S|^")}
                : QStringList{QStringLiteral("T|") + date + QStringLiteral("|1||||(none)")};
        QCOMPARE(items, expected);
    }

    // The order column is what dateOrder() reports after reading. It is empty when no date in the
    // file needed an order.
    void dateOrderOfTheFile_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("order");

        // Builds the expected items for records that hold nothing but a date: amount 0, empty
        // texts and the category "(none)".
        const auto dated = [](const QStringList& dates) {
            QStringList items;
            for (const QString& date : dates)
                items << QStringLiteral("T|") + date + QStringLiteral("|0||||(none)");
            return items;
        };
        const QString dmy = QStringLiteral("day/month/year");
        const QString mdy = QStringLiteral("month/day/year");
        // A later date settles the order for the earlier ones too.
        const QString uk =
            QStringLiteral("!Type:Bank\nD01/02/2023\n^\nD25/02/2023\n^\nD3/4/23\n^\n");
        // Here 25/02/2023 can only be day first, so 01/02/2023 before it is February 1 and 3/4/23
        // after it is April 3, although the US locale would say January 2 and March 4. The order
        // has to be known before the first record is handed out.
        QTest::newRow("UK file on a US computer")
            << "en_US" << uk << dated({"2023-02-01", "2023-02-25", "2023-04-03"}) << dmy;
        QTest::newRow("UK file on a German computer")
            << "de_DE" << uk << dated({"2023-02-01", "2023-02-25", "2023-04-03"}) << dmy;
        const QString us =
            QStringLiteral("!Type:Bank\nD01/02/2023\n^\nD02/25/2023\n^\nD3/4/23\n^\n");
        QTest::newRow("US file on a UK computer")
            << "en_GB" << us << dated({"2023-01-02", "2023-02-25", "2023-03-04"}) << mdy;
        QTest::newRow("US file on a Brazilian computer")
            << "pt_BR" << us << dated({"2023-01-02", "2023-02-25", "2023-03-04"}) << mdy;
        // Both dates are valid either way round, so the locale decides. The slash in one and the
        // dots in the other make no difference.
        const QString ambiguous = QStringLiteral("!Type:Bank\nD01/02/2023\n^\nD3.4.23\n^\n");
        QTest::newRow("all ambiguous, US computer")
            << "en_US" << ambiguous << dated({"2023-01-02", "2023-03-04"}) << mdy;
        for (const char* locale : {"en_GB", "de_DE", "pt_BR"})
            QTest::addRow("all ambiguous, %s computer", locale)
                << locale << ambiguous << dated({"2023-02-01", "2023-04-03"}) << dmy;
        // By the dates alone 25/01/2023 would make the file day first. The option fixes month
        // first, so that date asks for month 25 and is skipped with its record, while 01/02/2023
        // becomes January 2.
        QTest::newRow("option line wins over the dates")
            << "en_GB"
            << "!Option:MDY\n!Type:Bank\nD25/01/2023\n^\nD01/02/2023\n^\n"
            << QStringList{"S|D25/01/2023", "S|^", "T|2023-01-02|0||||(none)"} << mdy;
        // The option line must not end the bank section, or the record after it would no longer be
        // read as a transaction. It also overrules the US locale: 01/02/23 is February 1.
        QTest::newRow("option line within a section keeps the section")
            << "en_US"
            << "!Type:Bank \n!Option:DMY \nD01/02/23\n^\n"
            << dated({"2023-02-01"}) << dmy;
        // Two-digit years are taken as the first part only because the option says so. Read day
        // first, 23/10/18 would be October 23, 2018.
        QTest::newRow("option of two-digit years first")
            << "en_US"
            << "!Option:YMD\n!Type:Bank\nD23/10/18\n^\nD2023-10-19\n^\n"
            << dated({"2023-10-18", "2023-10-19"}) << "year/month/day";
        // 13/45/2006 fits neither order and so gives no hint. The choice stays with the UK locale,
        // which makes 01/02/2006 February 1.
        QTest::newRow("a date no order reads settles nothing")
            << "en_GB"
            << "!Type:Bank\nD13/45/2006\n^\nD01/02/2006\n^\n"
            << QStringList{"S|D13/45/2006", "S|^", "T|2006-02-01|0||||(none)"} << dmy;
        // In a category list a D line is a description. If 25/01/2023 counted there, the bank date
        // after it would turn into February 1.
        QTest::newRow("descriptions in a list are no dates")
            << "en_US"
            << "!Type:Cat\nNHome:Rent\nD25/01/2023\n^\n!Type:Bank\nD01/02/2023\n^\n"
            << QStringList{"B|Rent|Home|0", "T|2023-01-02|0||||(none)"} << mdy;
        // The reported order stays empty in spite of the option line, as a date that starts with
        // its year never makes use of it.
        QTest::newRow("four-digit years first need no order")
            << "en_GB"
            << "!Option:MDY\n!Type:Bank\nD2023-10-18\n^\n"
            << dated({"2023-10-18"}) << "";
        // The year-first date settles nothing. The last date does, with 13 in front, and so " 1/
        // 2' 23" before it is February 1.
        QTest::newRow("four-digit years first, then a day-first date")
            << "en_US"
            << "!Type:Bank\nD2023-10-18\n^\nD 1/ 2' 23\n^\nD 13/ 2' 23\n^\n"
            << dated({"2023-10-18", "2023-02-01", "2023-02-13"}) << dmy;
        QTest::newRow("no dates") << "en_GB"
                                  << "!Type:Cat\nNHome:Rent\n^\n"
                                  << QStringList{"B|Rent|Home|0"} << "";
        QTest::newRow("byte-order mark before the first header")
            << "en_US"
            << "\xef\xbb\xbf!Type:Bank\nD01/02/23\n^\nD13/02/23\n^\n"
            << dated({"2023-02-01", "2023-02-13"}) << dmy;
    }

    void dateOrderOfTheFile() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QFETCH(QString, order);
        QString read;
        // This call also fills read through the pointer, so the comparison of the order has to
        // come after it.
        QCOMPARE(readAll(text.toUtf8(), QLocale(locale), &read), items);
        QCOMPARE(read, order);
    }

    // Each row gives the lines that stand between the date line and the ^ of a single bank record.
    void fields_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QStringList>("items");

        const QString us = QStringLiteral("en_US");
        // Adds the kind and the date that all rows share. A row spells out only amount, check
        // number, memo, payee and category, as in "0|1042|||(none)".
        const auto record = [](const QString& fields) {
            return QStringList{QStringLiteral("T|2006-01-25|") + fields};
        };
        QTest::newRow("grouped amount") << us << "T1,234.56" << record("1234.56||||(none)");
        QTest::newRow("negative grouped amount")
            << us << "T-30,020.00" << record("-30020||||(none)");
        QTest::newRow("blank-padded amount") << us << "T     30.00" << record("30||||(none)");
        // A lone comma followed by two digits cannot separate thousands, so it is the decimal mark
        // even where the locale writes a point.
        QTest::newRow("decimal comma under US rules")
            << us << "T-19,78" << record("-19.78||||(none)");
        QTest::newRow("decimal point under German rules")
            << "de_DE"
            << "T50000.00" << record("50000||||(none)");
        // When both marks occur, the last one is the decimal mark, so 25,000.00 is 25000 although
        // Brazil writes 25.000,00.
        QTest::newRow("US grouping under Brazilian rules")
            << "pt_BR"
            << "T25,000.00" << record("25000||||(none)");
        // A T line holding only blanks counts as 0 and does not cost the record.
        QTest::newRow("blank amount") << us << "T   " << record("0||||(none)");
        // An unreadable amount takes the whole record with it. The T line is the only item
        // reported, without an "S|^" such as a failed date leaves behind.
        QTest::newRow("amount that is no number") << us << "Tabc" << QStringList{"S|Tabc"};
        QTest::newRow("amount with misplaced groups")
            << us << "T12,34.5" << QStringList{"S|T12,34.5"};
        QTest::newRow("amount in the locale's separators")
            << "de_DE"
            << "T-1.234,56" << record("-1234.56||||(none)");
        QTest::newRow("amount too large for currency")
            << us << "T99999999999999999999" << QStringList{"S|T99999999999999999999"};
        QTest::newRow("check number 0") << us << "N0" << record("0||||(none)");
        // The number is rounded before it is compared with 0, so -0.4 counts as no check number,
        // just like 0 itself.
        QTest::newRow("check number rounding to 0") << us << "N-0.4" << record("0||||(none)");
        QTest::newRow("check number") << us << "N1042" << record("0|1042|||(none)");
        QTest::newRow("check number as text") << us << "NATM" << record("0|ATM|||(none)");
        QTest::newRow("check number with a single quote")
            << us << "N12'3" << record("0|12'3|||(none)");
        // Unlike a bad amount, a check number out of range costs only its own line. The record
        // follows with an empty check number.
        QTest::newRow("check number beyond 32 bits")
            << us << "N99999999999" << QStringList{"S|N99999999999", "T|2006-01-25|0||||(none)"};
        // Rounding it to a whole number would leave the range of amounts.
        QTest::newRow("check number at the end of the amount range")
            << us << "N922337203685477.5807"
            << QStringList{"S|N922337203685477.5807", "T|2006-01-25|0||||(none)"};
        // The 60 letters come out as 50, so leading blanks go before the text is cut. The payee is
        // cut to 49 letters and one blank, and that blank goes too, so trimming also happens after
        // the cut.
        QTest::newRow("memo and payee trimmed to 50")
            << us << "M  " + QString(60, u'm') + "\nP " + QString(49, u'p') + "  x"
            << record("0||" + QString(50, u'm') + u'|' + QString(49, u'p') + "|(none)");
        QTest::newRow("payee with blanks at the end")
            << us << "P   Shop   " << record("0|||Shop|(none)");
        QTest::newRow("subcategory") << us << "LFood:Groceries" << record("0||||Food:Groceries");
        QTest::newRow("transfer") << us << "L[Savings]" << record("0||||[Savings]");
        // An L line without text gives an empty category, which differs from the "(none)" of a
        // record that has no L line.
        QTest::newRow("empty category") << us << "L" << record("0||||");
        // Lines with these codes are passed over without being reported as skipped, and U7 does
        // not set the amount.
        QTest::newRow("unknown codes ignored")
            << us << "CX\nA12 Main St\nSFood\n$-5.00\nU7" << record("0||||(none)");
        QTest::newRow("later line wins") << us << "T1\nT2" << record("2||||(none)");
    }

    void fields() {
        QFETCH(QString, locale);
        QFETCH(QString, lines);
        QFETCH(QStringList, items);
        // The same day is written with dots for the German rows and in US form for the others. The
        // Brazilian row can use the US form because 25 cannot be a month. All rows can so expect
        // 2006-01-25.
        const QString date = locale == QStringLiteral("de_DE") ? QStringLiteral("D25.01.06\n")
                                                               : QStringLiteral("D1/25/2006\n");
        const QString text = "!Type:Bank\n" + date + lines + "\n^\n";
        QCOMPARE(readAll(text.toUtf8(), QLocale(locale)), items);
    }

    void records_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");

        // Until a header has set the kind of section nothing is handed out, not even as a skipped
        // line.
        QTest::newRow("lines before the first header ignored, even ^")
            << "D1/2/2006\nT5\n^\nNHome:Rent\n^\n!Type:Bank\nD1/3/2006\nT1\n^\n"
            << QStringList{"T|2006-01-03|1||||(none)"};
        // All these headers, investments and memorized entries included, open a section that is
        // read as transactions just like the bank one.
        for (const char* header : {"!Type:Cash", "!Type:CCard", "!Type:Oth A", "!Type:Oth L",
                                   "!Type:Invst", "!Type:Memorized"})
            QTest::newRow(header) << QString(header) + "\nD1/3/2006\nT1\n^\n"
                                  << QStringList{"T|2006-01-03|1||||(none)"};
        // Blanks and tabs after a header must not count as part of its name, or the bank section
        // would be read as a list.
        QTest::newRow("header with trailing blanks")
            << "!Type:Bank \t\nD1/3/2006\nT1\nNDEP\nPShop\n^\n!Type:Cat \nNHome:Rent\n^\n"
            << QStringList{"T|2006-01-03|1|DEP||Shop|(none)", "B|Rent|Home|0"};
        // An unknown header opens a list, not transactions. The record becomes a budget entry
        // without a category, and its D and T lines add nothing.
        QTest::newRow("headers compare case-sensitively") << "!type:bank\nD1/3/2006\nT1\n^\n"
                                                          << QStringList{"B|(none)||0"};
        QTest::newRow("category list adds up its amounts")
            << "!Type:Cat\nNHome:Rent\nDRent and rates\nB500\nB250\nI\n^\n"
            << QStringList{"B|Rent|Home|750"};
        // The part before the first colon is the group and the next one the category, each without
        // its surrounding blanks, which gives Rent in Home.
        QTest::newRow("category name parts after the second dropped")
            << "!Type:Cat\nN Home : Rent :Extra\n^\n"
            << QStringList{"B|Rent|Home|0"};
        // A name without a colon is not kept: the entry goes under "(none)" with an empty group,
        // but its amount of 40 still counts.
        QTest::newRow("category without a colon") << "!Type:Cat\nNUtilities\n^\nNTax\nB40\n^\n"
                                                  << QStringList{"B|(none)||0", "B|(none)||40"};
        // A B line that holds no number is passed over without a skipped item, and the 5 after it
        // still counts.
        QTest::newRow("budget amount that is no number") << "!Type:Cat\nNHome:Rent\nBabc\nB5\n^\n"
                                                         << QStringList{"B|Rent|Home|5"};
        // The marks are recognised although the locale is the US one: 1234.50 and 0.50 add up to
        // 1235.
        QTest::newRow("budget amounts with decimal commas")
            << "!Type:Cat\nNHome:Rent\nB1.234,50\nB0,50\n^\n"
            << QStringList{"B|Rent|Home|1235"};
        // Too large an amount is reported, unlike text that is no number, and it leaves the sum at
        // 5.
        QTest::newRow("budget amount beyond the largest entry")
            << "!Type:Cat\nNHome:Rent\nB5\nB1000000000000\n^\n"
            << QStringList{"S|B1000000000000", "B|Rent|Home|5"};
        // The option and clear lines yield no items. In a list TBank is not taken for an amount,
        // so it is not reported as unreadable either.
        QTest::newRow("account list is a list")
            << "!Option:AutoSwitch\n!Account\nNChecking\nTBank\n^\n!Clear:AutoSwitch\n"
            << QStringList{"B|(none)||0"};
        // The second record has only a date, so any value carried over from the first would show
        // in it.
        QTest::newRow("fields start afresh after each record")
            << "!Type:Bank\nD1/3/2006\nT1\nN7\nMm\nPp\nLc\n^\nD1/4/2006\n^\n"
            << QStringList{"T|2006-01-03|1|7|m|p|c", "T|2006-01-04|0||||(none)"};
        // The date of the record before is not reused. Only the ^ is reported, not the lines T2
        // and "Pno date".
        QTest::newRow("record without a date of its own is skipped")
            << "!Type:Bank\nD1/3/2006\nT1\n^\nT2\nPno date\n^\n"
            << QStringList{"T|2006-01-03|1||||(none)", "S|^"};
        QTest::newRow("failed date does not take the earlier one")
            << "!Type:Bank\nD1/3/2006\n^\nD13/45/2006\nT2\n^\nD1/5/2006\n^\n"
            << QStringList{"T|2006-01-03|0||||(none)", "S|D13/45/2006", "S|^",
                           "T|2006-01-05|0||||(none)"};
        // A date line that cannot be read leaves the date already held by the record untouched.
        QTest::newRow("second date line fails, first one stays")
            << "!Type:Bank\nD1/3/2006\nDnonsense\n^\n"
            << QStringList{"S|Dnonsense", "T|2006-01-03|0||||(none)"};
        // Only the first character of the line counts, so ^^ ends one record and does not start an
        // empty second one.
        QTest::newRow("doubled record end") << "!Type:Bank\nD1/3/2006\n^^\n"
                                            << QStringList{"T|2006-01-03|0||||(none)"};
        QTest::newRow("last record without line end")
            << "!Type:Bank\nD1/3/2006\n^" << QStringList{"T|2006-01-03|0||||(none)"};
        QTest::newRow("empty file") << "" << QStringList{};
    }

    void records() {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(readAll(text.toUtf8()), items);
    }

    void text_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("payee");

        QTest::newRow("CR line ends") << QByteArray("!Type:Bank\rD1/3/2006\rPShop\r^\r") << "Shop";
        QTest::newRow("CR LF line ends")
            << QByteArray("!Type:Bank\r\nD1/3/2006\r\nPShop\r\n^\r\n") << "Shop";
        QTest::newRow("LF line ends") << QByteArray("!Type:Bank\nD1/3/2006\nPShop\n^\n") << "Shop";
        QTest::newRow("UTF-8") << QByteArray(
                                      "!Type:Bank\nD1/3/2006\nPCaf\xc3\xa9 \xe2\x82\xac\n^\n")
                               << QString::fromUtf8("Café €");
        QTest::newRow("UTF-8 with byte order mark")
            << QByteArray("\xef\xbb\xbf!Type:Bank\nD1/3/2006\nPCaf\xc3\xa9\n^\n")
            << QString::fromUtf8("Café");
        QTest::newRow("Windows-1252") << QByteArray("!Type:Bank\nD1/3/2006\nPCaf\xe9 \x80\n^\n")
                                      << QString::fromUtf8("Café €");
        // One invalid sequence anywhere makes the whole file single-byte.
        QTest::newRow("Windows-1252 after valid UTF-8")
            << QByteArray("!Type:Bank\nD1/3/2006\nPCaf\xc3\xa9\n^\nD1/4/2006\nP\xe9\n^\n")
            << QString::fromUtf8("CafÃ©");
    }

    // Only the first item is compared. In the last row the stray E9 byte stands in the second
    // record, yet it changes the first: C3 A9 is no longer one é but the two characters Ã and ©.
    void text() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, payee);
        const QStringList items = readAll(bytes);
        // first() must not be called on an empty list, so this check ends the test before that.
        QVERIFY(!items.isEmpty());
        QCOMPARE(items.first(),
                 QStringLiteral("T|2006-01-03|0|||") + payee + QStringLiteral("|(none)"));
    }
};

OTW_TEST(QifReaderTest)
#include "QifReaderTest.moc"
