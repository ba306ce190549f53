/*
 * Checks how a CsvMapping turns the bytes of a CSV file into statement lines, and how the mapping
 * itself is kept as text. The reading goes in two stages, joined by readCsv: the table reader cuts
 * the bytes into records, then the statement reader gives their columns a meaning, both led by the
 * same mapping. The tests start from a shared base mapping and change the part they are about. A
 * line that cannot be read stays in the statement and carries an error text, so the tests look at
 * that text as well as at the values.
 */
#include "CsvStatement.h"
#include "TestMain.h"

// Lets the enum travel through QVariant, which addColumn and QFETCH use to carry test data. The
// macro has to stand outside any namespace and before the first use as a column type.
Q_DECLARE_METATYPE(CsvMapping::AmountColumns)

using modImport::ImportedStatement;
using modImport::StatementLine;

namespace {

// Date, payee, memo, amount, type, check, category.
CsvMapping signedMapping() {
    // Columns count from 0 here but from 1 in the error texts: amountColumn 3 is reported as
    // "column 4".
    CsvMapping mapping;
    mapping.dateColumn = 0;
    // A list, since several columns can be joined into one description, in the order given.
    mapping.descriptionColumns = {1};
    mapping.notesColumn = 2;
    mapping.amountColumn = 3;
    mapping.indicatorColumn = 4;
    mapping.checkColumn = 5;
    mapping.categoryColumn = 6;
    // The order matters for dates such as 01/02/2024, which is 1 February here. A date written as
    // 2024-01-31 is read under this setting too.
    mapping.dateOrder = CsvMapping::DateOrder::DMY;
    return mapping;
}

// The same columns with the amounts read the given way, debit and credit in columns 8 and
// 9, and no header.
CsvMapping amountMapping(CsvMapping::AmountColumns amountColumns) {
    CsvMapping mapping = signedMapping();
    mapping.amountColumns = amountColumns;
    mapping.debitColumn = 7;
    mapping.creditColumn = 8;
    // Without a header the first line is already a record, so the tests can pass bare records.
    mapping.hasHeader = false;
    return mapping;
}

// The mapping is needed twice: for cutting the text (separator, quote, header) and again for what
// the columns mean. Passing two different mappings would read columns from a table cut by other
// rules.
ImportedStatement readCsv(const QByteArray& bytes, const CsvMapping& mapping) {
    return modImport::ReadCsv(CsvTable::Read(bytes, mapping), mapping);
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without the ending, which then runs once for each row.
class CsvStatementTest : public QObject {
    Q_OBJECT

private slots:
    void mappingTextRoundTrips() {
        CsvMapping mapping;
        mapping.encoding = CsvMapping::Encoding::Windows1252;
        mapping.separator = u'\t';
        // A null character means that the file has no quote character. The text has to keep that
        // apart from a quote that was never mentioned.
        mapping.quote = QChar();
        mapping.skipLines = 3;
        mapping.hasHeader = false;
        mapping.dateColumn = 2;
        mapping.amountColumns = CsvMapping::AmountColumns::WithIndicator;
        mapping.amountColumn = 5;
        mapping.debitColumn = 6;
        mapping.creditColumn = 7;
        mapping.indicatorColumn = 4;
        // The quotation marks inside the text, and the accent in the next one, show that the JSON
        // is escaped and encoded both ways.
        mapping.debitText = QStringLiteral("Soll \"S\"");
        mapping.creditText = QString::fromUtf8("Crédit");
        // The columns are out of ascending order on purpose: a reader that sorted them would
        // change the joined description and fail the comparison.
        mapping.descriptionColumns = {3, 1};
        mapping.notesColumn = 8;
        mapping.checkColumn = 9;
        mapping.categoryColumn = 10;
        mapping.dateOrder = CsvMapping::DateOrder::YMD;
        mapping.decimalMark = u',';
        mapping.negate = true;
        // Guards the next check: were the mapping equal to the defaults, a toText that wrote
        // nothing could pass it.
        QVERIFY(mapping != CsvMapping());
        // fromText returns an optional. An empty one is unequal to any mapping, so a text that is
        // refused fails here as well.
        QCOMPARE(CsvMapping::fromText(mapping.toText()), mapping);
        QCOMPARE(CsvMapping::fromText(CsvMapping().toText()), CsvMapping());
    }

    void mappingFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");

        // Keys that are missing take their default value, so an empty object is a complete
        // mapping.
        QTest::newRow("no keys: the defaults") << "{}" << true;
        // A key that is not known is passed over and does not make the text unreadable.
        QTest::newRow("unknown key left out") << R"({"dateColumn":2,"colour":"red"})" << true;
        QTest::newRow("no JSON") << "separator=;" << false;
        // Valid JSON is not enough: the outermost value has to be an object.
        QTest::newRow("an array") << "[1,2]" << false;
        QTest::newRow("empty text") << "" << false;
        QTest::newRow("empty separator") << R"({"separator":""})" << false;
        QTest::newRow("two-character separator") << R"({"separator":";;"})" << false;
        QTest::newRow("unknown order") << R"({"dateOrder":"DYM"})" << false;
        QTest::newRow("unknown amount columns") << R"({"amountColumns":"twice"})" << false;
        QTest::newRow("column as text") << R"({"dateColumn":"3"})" << false;
        // A column of -1 stands for none, which makes -2 the first value out of range.
        QTest::newRow("column below none") << R"({"dateColumn":-2})" << false;
        // A fraction is refused and not cut down to column 1, which would read the wrong column
        // without a word.
        QTest::newRow("column with a fraction") << R"({"dateColumn":1.5})" << false;
        // The list takes real columns, so the -1 that can stand for a single missing column is
        // refused inside it.
        QTest::newRow("description column none") << R"({"descriptionColumns":[-1]})" << false;
        QTest::newRow("semicolon as decimal mark") << R"({"decimalMark":";"})" << false;
        QTest::newRow("negative lines to skip") << R"({"skipLines":-1})" << false;
        QTest::newRow("yes as text") << R"({"negate":"yes"})" << false;
    }

    void mappingFromText() {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        const std::optional<CsvMapping> mapping = CsvMapping::fromText(text);
        QCOMPARE(mapping.has_value(), readable);
        // The row with the empty object also has its values compared; for the other readable row
        // it is enough that a mapping came back.
        if (mapping && text == QStringLiteral("{}"))
            QCOMPARE(*mapping, CsvMapping());
    }

    void readsTransactions() {
        const QString longText = QString(60, u'x');
        // Three records with one trait each: spaces around the payee, an unreadable amount, and a
        // record in the year-first form that ends after its fourth field.
        const QByteArray bytes = "Date,Payee,Memo,Amount,Type,Check,Category\n"
                                 "31/01/2024,  Corner Shop ,Milk,-4.50,,101,Food\n"
                                 "01/02/2024,,," +
                                 longText.toUtf8() + "\n" + "2024-02-03,,,1.00\n";
        CsvMapping mapping = signedMapping();
        const ImportedStatement statement = readCsv(bytes, mapping);
        // The CSV columns name no account, so the statement has none to offer.
        QCOMPARE(statement.hasAccount, false);
        QCOMPARE(statement.lines.size(), 3);
        const StatementLine& first = statement.lines.at(0);
        QCOMPARE(first.kind, StatementLine::Kind::Transaction);
        QCOMPARE(first.postDate, QDate(2024, 1, 31));
        // Year and period follow from the post date: 31 January 2024 gives 2024 and 1.
        QCOMPARE(first.year, 2024);
        QCOMPARE(first.period, 1);
        QCOMPARE(first.amount, Currency::fromPlainText("-4.5"));
        // The spaces around the field are gone, although the file has two before the name and one
        // after it.
        QCOMPARE(first.description, QStringLiteral("Corner Shop"));
        QCOMPARE(first.memo, QStringLiteral("Milk"));
        QCOMPARE(first.checkID, QStringLiteral("101"));
        QCOMPARE(first.category, QStringLiteral("Food"));
        QVERIFY(first.error.isEmpty());
        // The second has an amount it cannot read: the long text stands in its place.
        QVERIFY(!statement.lines.at(1).error.isEmpty());
        const StatementLine& third = statement.lines.at(2);
        // An empty payee becomes a fixed text, and a category column past the end of the record
        // becomes NoneCategory. Neither counts as an error.
        QCOMPARE(third.description, QStringLiteral("(Blank)"));
        QCOMPARE(third.category, NoneCategory);
        QCOMPARE(third.memo, QString());
        // The order is named because dates in this file depended on it. In the next test, where
        // the one date is written year first, the same mapping leaves it empty.
        QCOMPARE(statement.dateOrder, QStringLiteral("day/month/year"));

        // For banks that write spending as a positive number: the same -4.50 now comes out as 4.5.
        mapping.negate = true;
        QCOMPARE(readCsv(bytes, mapping).lines.at(0).amount, Currency::fromPlainText("4.5"));
    }

    void cutsTextsToTheirColumns() {
        // 40 + 1 + 20 makes 61 characters, more than the 50 that a memo holds. The space inside
        // shows that the cut counts characters and does not stop at a word.
        const QByteArray longText = QByteArray(40, 'a') + ' ' + QByteArray(20, 'b');
        const QByteArray bytes = "Date,Payee,Memo,Amount,Type,Check,Category,Bank\n"
                                 "2024-01-31,Corner," +
                                 longText + ",1.00,,,  " + longText + ",Extra\n";
        CsvMapping mapping = signedMapping();
        // Column 7 is the added Bank column. The two parts are joined with one space between them.
        mapping.descriptionColumns = {1, 7};
        const ImportedStatement statement = readCsv(bytes, mapping);
        const StatementLine& line = statement.lines.at(0);
        QVERIFY2(line.error.isEmpty(), qPrintable(line.error));
        QCOMPARE(line.description, QStringLiteral("Corner Extra"));
        QCOMPARE(line.memo, QString::fromLatin1(longText.left(50)));
        // The category keeps its whole name, as a QIF statement's does.
        QCOMPARE(line.category, QString::fromLatin1(longText));
        QCOMPARE(statement.dateOrder, QString());
    }

    void joinsDescriptionColumnsAndCutsThem() {
        // Two parts of 30 joined by a space make 61 characters, and the cut to 50 comes after the
        // joining: 30 letters, the space and 19 letters remain.
        const QString part = QString(30, u'p');
        const QByteArray bytes =
            "Date,A,B,Amount\n2024-01-31," + part.toUtf8() + "," + part.toUtf8() + ",1.00\n";
        CsvMapping mapping;
        mapping.dateColumn = 0;
        mapping.descriptionColumns = {1, 2};
        mapping.amountColumn = 3;
        // Takes a copy, since the statement is a temporary that is gone after this line; a
        // reference into its list would dangle.
        const StatementLine line = readCsv(bytes, mapping).lines.at(0);
        QCOMPARE(line.description, (part + u' ' + part).left(50));
    }

    void refusedLines_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<CsvMapping::AmountColumns>("amountColumns");
        QTest::addColumn<QString>("error");

        const auto signedAmount = CsvMapping::AmountColumns::Signed;
        const auto debitCredit = CsvMapping::AmountColumns::DebitCredit;
        const auto indicator = CsvMapping::AmountColumns::WithIndicator;
        // The form fits the order, but February has no day 31, so the calendar is checked as well
        // as the pattern.
        QTest::newRow("no such day") << QByteArray("31/02/2024,Shop,,5.00") << signedAmount
                                     << "The date '31/02/2024' cannot be read as day/month/year.";
        QTest::newRow("no date") << QByteArray(",Shop,,5.00") << signedAmount
                                 << "The line has no date in column 1.";
        QTest::newRow("amount of letters") << QByteArray("01/02/2024,Shop,,abc") << signedAmount
                                           << "The amount 'abc' cannot be read.";
        // The fourth field is there but empty. The next row ends before it, and the two cases get
        // different texts.
        QTest::newRow("no amount") << QByteArray("01/02/2024,Shop,,") << signedAmount
                                   << "The line has no amount in column 4.";
        QTest::newRow("short line")
            << QByteArray("01/02/2024,Shop") << signedAmount << "The line has no column 4.";

        // The value has to be one of the mapping's two words; any other is refused, as the sign of
        // the amount would be a guess.
        QTest::newRow("indicator neither")
            << QByteArray("01/02/2024,Shop,,5.00,refund") << indicator
            << "The value 'refund' in column 5 says neither "
               "'debit' nor 'credit'.";
        QTest::newRow("no indicator column")
            << QByteArray("01/02/2024,Shop,,5.00") << indicator << "The line has no column 5.";
        // After the payee come six commas, which puts 5.00 at index 7 and 6.00 at index 8, the
        // columns that amountMapping names.
        QTest::newRow("debit and credit both")
            << QByteArray("01/02/2024,Shop,,,,,,5.00,6.00") << debitCredit
            << "The line has both a debit '5.00' and a "
               "credit '6.00'.";
        QTest::newRow("debit and credit neither")
            << QByteArray("01/02/2024,Shop,,,,,,,") << debitCredit
            << "The line has no amount in column 8 or 9.";
        QTest::newRow("debit of letters") << QByteArray("01/02/2024,Shop,,,,,,x,") << debitCredit
                                          << "The amount 'x' cannot be read.";
    }

    void refusedLines() {
        QFETCH(QByteArray, record);
        QFETCH(CsvMapping::AmountColumns, amountColumns);
        QFETCH(QString, error);
        const CsvMapping mapping = amountMapping(amountColumns);
        // The good record is written so that it reads under all three ways: 1.00 in the signed
        // column, "credit" as the indicator, and 1.00 in the credit column. It also shows that a
        // refused line leaves its neighbour alone.
        const ImportedStatement statement =
            readCsv("01/01/2024,Good,,1.00,credit,,,,1.00\n" + record, mapping);
        QCOMPARE(statement.lines.size(), 2);
        QVERIFY(statement.lines.at(0).error.isEmpty());
        const StatementLine& refused = statement.lines.at(1);
        QCOMPARE(refused.error, error);
        // The source keeps the record's own text, so that a person can find the line that was
        // refused.
        QCOMPARE(refused.source, QString::fromUtf8(record));
        // No partly read amount is left behind, even where debit and credit could both be read by
        // themselves.
        QCOMPARE(refused.amount, Currency());
    }

    void amountColumns_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<CsvMapping::AmountColumns>("amountColumns");
        QTest::addColumn<QString>("amount");

        const auto debitCredit = CsvMapping::AmountColumns::DebitCredit;
        const auto indicator = CsvMapping::AmountColumns::WithIndicator;
        QTest::newRow("debit") << QByteArray("01/02/2024,,,,,,,5.00,") << debitCredit << "-5";
        // The column decides the sign, not the number in it: 5.00 and -5.00 in the debit column
        // both give -5.
        QTest::newRow("debit written negative")
            << QByteArray("01/02/2024,,,,,,,-5.00,") << debitCredit << "-5";
        QTest::newRow("credit") << QByteArray("01/02/2024,,,,,,,,7.25") << debitCredit << "7.25";
        // A zero counts as an empty field here; otherwise this row would be refused for having
        // both a debit and a credit.
        QTest::newRow("credit beside a zero debit")
            << QByteArray("01/02/2024,,,,,,,0.00,7.25") << debitCredit << "7.25";
        QTest::newRow("debit indicator")
            << QByteArray("01/02/2024,,,5.00,DEBIT") << indicator << "-5";
        // The indicator is matched without regard to case or outer spaces, and it overrules the
        // sign: -5.00 marked as credit gives 5.
        QTest::newRow("credit indicator")
            << QByteArray("01/02/2024,,,-5.00, Credit ") << indicator << "5";
    }

    void amountColumns() {
        QFETCH(QByteArray, record);
        QFETCH(CsvMapping::AmountColumns, amountColumns);
        QFETCH(QString, amount);
        const CsvMapping mapping = amountMapping(amountColumns);
        const StatementLine line = readCsv(record, mapping).lines.at(0);
        QVERIFY2(line.error.isEmpty(), qPrintable(line.error));
        // The plain text drops zeros at the end, so 5.00 is expected as 5.
        QCOMPARE(line.amount.toPlainText(), amount);
    }
};

OTW_TEST(CsvStatementTest)
#include "CsvStatementTest.moc"
