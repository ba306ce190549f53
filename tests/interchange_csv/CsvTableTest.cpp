/*
 * Checks how CSV bytes become text and then a header and records, before any column has a meaning.
 * A table of small files covers line ends, quotes, skipped lines, empty lines and headers; further
 * tests cover the kept source text, the limit on records and the encodings. Beside the fields, a
 * record is checked for the line on which it starts, counted from 1 in the whole file, since that
 * number has to stay right across skipped lines and line ends inside quotes.
 */
#include "CsvTable.h"
#include "TestMain.h"

// Both types are columns of test tables, so QVariant has to know them.
Q_DECLARE_METATYPE(CsvMapping)
Q_DECLARE_METATYPE(CsvMapping::Encoding)

namespace {

// Sets what the cutting of the text depends on and leaves the rest at the defaults. A null quote
// means that no character quotes.
CsvMapping textMapping(QChar separator, QChar quote, int skipLines, bool hasHeader) {
    CsvMapping mapping;
    mapping.separator = separator;
    mapping.quote = quote;
    mapping.skipLines = skipLines;
    mapping.hasHeader = hasHeader;
    return mapping;
}

} // namespace

class CsvTableTest : public QObject {
    Q_OBJECT

private slots:
    void read_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<CsvMapping>("mapping");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<QList<qsizetype>>("lines");

        const CsvMapping comma = textMapping(u',', u'"', 0, true);
        const QStringList ab{"a", "b"};
        const QList<QStringList> twoRecords{{"1", "2"}, {"3", "4"}};

        QTest::newRow("LF") << QByteArray("a,b\n1,2\n3,4\n") << comma << ab << twoRecords
                            << QList<qsizetype>{2, 3};
        QTest::newRow("CR LF, none after the last line")
            << QByteArray("a,b\r\n1,2\r\n3,4") << comma << ab << twoRecords
            << QList<qsizetype>{2, 3};
        // A carriage return by itself ends a line, and is counted as one.
        QTest::newRow("CR only") << QByteArray("a,b\r1,2\r3,4\r") << comma << ab << twoRecords
                                 << QList<qsizetype>{2, 3};
        QTest::newRow("separator in quotes")
            << QByteArray("a,b\n\"1,5\",2\n") << comma << ab << QList<QStringList>{{"1,5", "2"}}
            << QList<qsizetype>{2};
        QTest::newRow("line ends in quotes")
            << QByteArray("a,b\n\"x\ny\",2\n\"p\r\nq\rr\",3\n5,6\n") << comma << ab
            << QList<QStringList>{{"x\ny", "2"}, {"p\r\nq\rr", "3"}, {"5", "6"}}
            << QList<qsizetype>{2, 4, 7};
        // Two quotes inside a quoted field stand for one, while a field that is nothing but two
        // quotes is empty.
        QTest::newRow("doubled quotes")
            << QByteArray("a,b\n\"say \"\"hi\"\"\",\"\"\n") << comma << ab
            << QList<QStringList>{{"say \"hi\"", ""}} << QList<qsizetype>{2};
        // Text after the closing quote is added to the field and does not break the record.
        QTest::newRow("text after the closing quote")
            << QByteArray("a,b\n\"ab\"c,d\n") << comma << ab << QList<QStringList>{{"abc", "d"}}
            << QList<qsizetype>{2};
        // A quote opens a quoted field at its start alone; further on it is plain text, as in a
        // size in inches.
        QTest::newRow("quote inside a plain field")
            << QByteArray("a,b\n12\" pipe,d\n") << comma << ab
            << QList<QStringList>{{"12\" pipe", "d"}} << QList<qsizetype>{2};
        // Separators and line ends lose their meaning until a closing quote, so the rest of the
        // file becomes one field. The record then has fewer fields than the header, which is
        // allowed.
        QTest::newRow("quote without its end runs to the end")
            << QByteArray("a,b\n\"x,y\nz\n") << comma << ab << QList<QStringList>{{"x,y\nz\n"}}
            << QList<qsizetype>{2};
        // The quotes are plain text here, so the comma between them separates and the record has
        // three fields.
        QTest::newRow("no quote character")
            << QByteArray("a,b\n\"1,5\",2\n") << textMapping(u',', QChar(), 0, true) << ab
            << QList<QStringList>{{"\"1", "5\"", "2"}} << QList<qsizetype>{2};
        QTest::newRow("apostrophe as the quote")
            << QByteArray("a;b\n'x;y';2\n") << textMapping(u';', u'\'', 0, true) << ab
            << QList<QStringList>{{"x;y", "2"}} << QList<qsizetype>{2};
        QTest::newRow("tab") << QByteArray("a\tb\n1\t2\n3\t4\n")
                             << textMapping(u'\t', u'"', 0, true) << ab << twoRecords
                             << QList<qsizetype>{2, 3};
        // A separator at the end of a line is followed by one more field, an empty one.
        QTest::newRow("empty fields at the end")
            << QByteArray("a,b,\n1,,\n") << comma << QStringList{"a", "b", ""}
            << QList<QStringList>{{"1", "", ""}} << QList<qsizetype>{2};
        QTest::newRow("lines skipped at the top")
            << QByteArray("Account: 1234;;\n\"Exported\n;\na;b\n1;2\n")
            << textMapping(u';', u'"', 3, true) << ab << QList<QStringList>{{"1", "2"}}
            << QList<qsizetype>{5};
        QTest::newRow("skipping beyond the end")
            << QByteArray("a,b\n1,2\n") << textMapping(u',', u'"', 5, true) << QStringList()
            << QList<QStringList>() << QList<qsizetype>();
        QTest::newRow("empty lines left out")
            << QByteArray("\n\na,b\n\n1,2\r\n\r\n , \n3,4\n") << comma << ab << twoRecords
            << QList<qsizetype>{5, 8};
        QTest::newRow("repeated header left out")
            << QByteArray("a,b\n1,2\na,b\n3,4\na,b\n") << comma << ab << twoRecords
            << QList<qsizetype>{2, 4};
        // With no header there is nothing to compare with, so the same line stays in as data both
        // times.
        QTest::newRow("without a header")
            << QByteArray("a,b\n1,2\na,b\n") << textMapping(u',', u'"', 0, false) << QStringList()
            << QList<QStringList>{{"a", "b"}, {"1", "2"}, {"a", "b"}} << QList<qsizetype>{1, 2, 3};
        QTest::newRow("empty file")
            << QByteArray() << comma << QStringList() << QList<QStringList>() << QList<qsizetype>();
    }

    void read() {
        QFETCH(QByteArray, bytes);
        QFETCH(CsvMapping, mapping);
        QFETCH(QStringList, header);
        QFETCH(QList<QStringList>, records);
        QFETCH(QList<qsizetype>, lines);
        const CsvTable table = CsvTable::Read(bytes, mapping);
        QCOMPARE(table.header, header);
        // The records are split into two plain lists, so that they can be compared with the
        // expected columns in one step each.
        QList<QStringList> fields;
        QList<qsizetype> starts;
        for (const CsvTable::Record& record : table.records) {
            fields << record.fields;
            starts << record.line;
        }
        QCOMPARE(fields, records);
        QCOMPARE(starts, lines);
    }

    // The person sees a record as the file writes it: quotes and inner line ends kept.
    void sourceIsTheRecordAsWritten() {
        const CsvTable table = CsvTable::Read(
            "\"Date\",\"Payee\"\r\n\"1/2/24\",\"Smith\r\n& \"\"Sons\"\"\"\r\n2/2/24,Jones",
            textMapping(u',', u'"', 0, true));
        // The source ends before the line end that closes the record; line ends inside quotes
        // belong to it.
        QCOMPARE(table.headerSource, QStringLiteral("\"Date\",\"Payee\""));
        QCOMPARE(table.records.size(), 2);
        QCOMPARE(table.records.at(0).source,
                 QStringLiteral("\"1/2/24\",\"Smith\r\n& \"\"Sons\"\"\""));
        QCOMPARE(table.records.at(0).fields.at(1), QStringLiteral("Smith\r\n& \"Sons\""));
        QCOMPARE(table.records.at(1).source, QStringLiteral("2/2/24,Jones"));
        QCOMPARE(table.records.at(1).line, 4);
    }

    void maxRecords() {
        QByteArray bytes("Date,Amount\n");
        for (int day = 1; day <= 9; ++day)
            bytes += "1/" + QByteArray::number(day) + "/24,1.00\n";
        const CsvMapping mapping = textMapping(u',', u'"', 0, true);
        // The limit counts records and not the header: 3 gives the days 1 to 3.
        const CsvTable start = CsvTable::Read(bytes, mapping, 3);
        QCOMPARE(start.records.size(), 3);
        QCOMPARE(start.records.last().fields.first(), QStringLiteral("1/3/24"));
        // A limit of 0 still reads the header, which is enough to show the names of the columns.
        // With no limit given, all nine records come.
        const CsvTable headerOnly = CsvTable::Read(bytes, mapping, 0);
        QCOMPARE(headerOnly.header, (QStringList{"Date", "Amount"}));
        QVERIFY(headerOnly.records.isEmpty());
        QCOMPARE(CsvTable::Read(bytes, mapping).records.size(), 9);
    }

    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<CsvMapping::Encoding>("encoding");
        QTest::addColumn<QString>("text");

        QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9") << CsvMapping::Encoding::Utf8
                               << QString::fromUtf8("Café");
        // The bytes 0x80 and 0x96 are the euro sign and the en dash in Windows-1252, but control
        // codes in Latin-1, so this row tells the two apart.
        QTest::newRow("Windows-1252")
            << QByteArray("Caf\xe9 \x80\x96") << CsvMapping::Encoding::Windows1252
            << QString::fromUtf8("Café €–");
        // A byte order mark wins over the encoding in the mapping and does not appear in the text.
        // The literal is split because the C and a of "Caf" would otherwise be read as further
        // digits of the hex escape.
        QTest::newRow("UTF-8 mark over Windows-1252")
            << QByteArray("\xef\xbb\xbf"
                          "Caf\xc3\xa9")
            << CsvMapping::Encoding::Windows1252 << QString::fromUtf8("Café");
        // The length is given because the text holds NUL bytes, at which a plain literal would
        // end: two bytes of mark and three characters of two bytes make 8.
        QTest::newRow("UTF-16 mark") << QByteArray("\xff\xfe"
                                                   "a\0,\0\xe9\0",
                                                   8)
                                     << CsvMapping::Encoding::Utf8 << QString::fromUtf8("a,é");
        // NUL characters are dropped, and the text around them closes up.
        QTest::newRow("NUL bytes")
            << QByteArray("a\0b,\0c", 6) << CsvMapping::Encoding::Utf8 << QStringLiteral("ab,c");
    }

    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(CsvMapping::Encoding, encoding);
        QFETCH(QString, text);
        QCOMPARE(CsvTable::Decode(bytes, encoding), text);
    }

    void readsTheEncoding() {
        CsvMapping mapping = textMapping(u',', u'"', 0, true);
        mapping.encoding = CsvMapping::Encoding::Windows1252;
        // These bytes are not valid UTF-8, so the right text shows that Read passes the mapping's
        // encoding on to the decoding.
        const CsvTable table = CsvTable::Read("Payee,Amount\n\xc9t\xe9,1\n", mapping);
        QCOMPARE(table.records.at(0).fields.at(0), QString::fromUtf8("Été"));
    }
};

OTW_TEST(CsvTableTest)
#include "CsvTableTest.moc"
