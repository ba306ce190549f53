/*
 * Checks how OFX and OFC text becomes statements and lines, from the lowest step up. The tag
 * helpers FindTag, GetTagValue and GetAggregate are tried on small strings with 1-based positions;
 * ReadOfx is then run on whole texts to check how accounts split a file, how a line's fields are
 * filled and which errors bad data leaves on a line. The last tests cover the steps around the
 * reading: turning bytes into text and decoding entities. Small builders compose the input, and
 * most tests are tables in which a _data slot supplies the rows for the slot of the same name.
 */
#include "OfxReader.h"
#include "DataFixture.h"
#include "StatementText.h"
#include "TestMain.h"

#include <QTest>

using namespace modImport;

namespace {

// A statement of one account, with the given text after its ACCTID.
QString statement(const QString& body, const QString& account = QStringLiteral("12345")) {
    // The line end after the account closes its value, so a body may start with a tag or be empty.
    // The account itself is written as given, without escaping.
    return QStringLiteral("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX><ACCTID>") +
           account + QStringLiteral("\r\n") + body + QStringLiteral("</OFX>\r\n");
}

// The elements must end their own values, as by a line end or a following tag; the closing tag
// added here also ends the last one.
QString transaction(const QString& elements) {
    return QStringLiteral("<STMTTRN>\r\n") + elements + QStringLiteral("</STMTTRN>\r\n");
}

// A complete line without errors: date, amount, FITID and name. What is passed in more comes after
// NAME, so a second NAME given there would not be the first one found.
QString usual(const QString& more = QString()) {
    return QStringLiteral("<TRNTYPE>DEBIT\r\n<DTPOSTED>20060305\r\n<TRNAMT>-1.00\r\n<FITID>F1\r\n"
                          "<NAME>Shop\r\n") +
           more;
}

// The one statement a text holds.
ImportedStatement readOne(const QString& text, const QLocale& locale = QLocale()) {
    // The locale matters for amounts only where a test passes one; otherwise the default locale of
    // the process is used.
    const QList<ImportedStatement> read = ReadOfx(text, locale);
    // QCOMPARE leaves the function with a plain return, which a function returning a value cannot
    // do. Stopping the whole run here also keeps first() from being called on an empty list.
    if (read.size() != 1)
        qFatal("expected one statement, got %d", int(read.size()));
    return read.first();
}

// Takes the elements of a single transaction and gives back the line read from them, error
// included. A line with bad data still counts as a line, so tests of errors can use this too.
StatementLine onlyLine(const QString& elements) {
    const ImportedStatement read = readOne(statement(transaction(elements)));
    if (read.lines.size() != 1)
        qFatal("expected one statement line, got %d", int(read.lines.size()));
    return read.lines.first();
}

} // namespace

// No state is kept between the tests: there is no init, and each builds its own text. They can
// therefore run in any order or alone.
class OfxReaderTest : public QObject {
    Q_OBJECT

private slots:
    void findTag_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("position");
        // Positions count from 1, so a tag at the very start is at 1 and one after two characters
        // is at 3.
        QTest::newRow("at the start") << "<A>x"
                                      << "<A>" << 1 << true << 1;
        QTest::newRow("later") << "ab<A>x"
                               << "<A>" << 1 << true << 3;
        QTest::newRow("at the position itself") << "ab<A>x"
                                                << "<A>" << 3 << true << 3;
        // The search starts one past the opening bracket, so the tag is missed, and the position
        // stays at 4 instead of becoming 0 or the end of the text.
        QTest::newRow("before the position is not seen") << "ab<A>x"
                                                         << "<A>" << 4 << false << 4;
        // The first tag covers 1 to 3 and its value is at 4, so the second begins at 5. Starting
        // from 2 is enough to pass over the first.
        QTest::newRow("second occurrence") << "<A>1<A>2"
                                           << "<A>" << 2 << true << 5;
        QTest::newRow("case counts") << "<acctid>1"
                                     << "<ACCTID>" << 1 << false << 1;
        QTest::newRow("missing") << "<B>"
                                 << "<A>" << 1 << false << 1;
    }
    void findTag() {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(int, from);
        QFETCH(bool, found);
        QFETCH(int, position);
        // The position goes in as the start of the search and comes back as the place found, so a
        // variable of its own is needed while from keeps the row's value.
        qint32 at = from;
        QCOMPARE(FindTag(at, text, tag), found);
        QCOMPARE(at, position);
    }

    void getTagValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("value");
        // The rows up to "up to the end of the text" give the ways a value can end: a line end,
        // its own closing tag, another tag, or no more text. SGML statements often leave closing
        // tags out, so none may be required.
        QTest::newRow("up to the line end") << "<NAME>Shop\r\n<MEMO>x"
                                            << "<NAME>" << 1 << "Shop";
        QTest::newRow("up to its closing tag") << "<NAME>Shop</NAME>\r\n"
                                               << "<NAME>" << 1 << "Shop";
        QTest::newRow("up to the next tag") << "<NAME>Shop<MEMO>x"
                                            << "<NAME>" << 1 << "Shop";
        QTest::newRow("up to the end of the text") << "<NAME>Shop"
                                                   << "<NAME>" << 1 << "Shop";
        QTest::newRow("blanks removed") << "<NAME>  Shop  \r\n"
                                        << "<NAME>" << 1 << "Shop";
        // Only spaces are stripped from the ends. A general trim would remove the tab as well and
        // change the stored text.
        QTest::newRow("tabs are not blanks") << "<NAME>\tShop\r\n"
                                             << "<NAME>" << 1 << "\tShop";
        QTest::newRow("blanks inside stay") << "<NAME> A  B </NAME>"
                                            << "<NAME>" << 1 << "A  B";
        QTest::newRow("empty value") << "<NAME>\r\n"
                                     << "<NAME>" << 1 << "";
        // A missing tag and an empty value both give an empty string, so a caller that must tell
        // them apart needs FindTag.
        QTest::newRow("missing tag") << "<MEMO>x"
                                     << "<NAME>" << 1 << "";
        // Position 2 lies inside the first tag, so the first match from there is the second one,
        // with the value 2.
        QTest::newRow("first occurrence from the position") << "<N>1<N>2"
                                                            << "<N>" << 2 << "2";
        QTest::newRow("a bare LF ends the value too") << "<NAME>Shop\n<MEMO>"
                                                      << "<NAME>" << 1 << "Shop";
    }
    void getTagValue() {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(int, from);
        QFETCH(QString, value);
        // Unlike the other two helpers, this one leaves the position where it was, so several tags
        // can be looked up from the same start in any order.
        const qint32 at = from;
        QCOMPARE(GetTagValue(at, text, tag), value);
        QCOMPARE(at, from);
    }

    void getAggregate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("position");
        // The position returned is the one just after the closing tag: three characters of tag,
        // three of content and four of closing tag end at 10, so it is 11. A caller can go on from
        // there to the next aggregate.
        QTest::newRow("one") << "<S>abc</S>x" << 1 << "abc" << 11;
        QTest::newRow("after text") << "xy<S>abc</S>" << 1 << "abc" << 13;
        QTest::newRow("second from the position after the first")
            << "<S>1</S><S>2</S>" << 9 << "2" << 17;
        // Without a complete pair the position does not move, which is how a caller sees that
        // nothing was found.
        QTest::newRow("no closing tag") << "<S>abc" << 1 << "" << 1;
        // The closing tag is looked for after the opening one. Taking the first in the text would
        // give a content of negative length here.
        QTest::newRow("closing tag before the opening one") << "</S><S>abc" << 1 << "" << 1;
        QTest::newRow("no opening tag") << "abc</S>" << 1 << "" << 1;
        // The content is empty as in the failing rows, but the position has moved past the pair,
        // to 8. Only the position tells an empty aggregate from a missing one.
        QTest::newRow("nothing between") << "<S></S>" << 1 << "" << 8;
        QTest::newRow("a longer name is another aggregate") << "<SS>1</SS>" << 1 << "" << 1;
    }
    void getAggregate() {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(QString, content);
        QFETCH(int, position);
        qint32 at = from;
        QCOMPARE(GetAggregate(at, text, QStringLiteral("S")), content);
        QCOMPARE(at, position);
    }

    void accountIdentifier_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasAccount");
        QTest::addColumn<QString>("account");
        QTest::newRow("bank account") << statement(QString()) << true << "12345";
        QTest::newRow("with its closing tag")
            << "<OFX><CCACCTFROM><ACCTID>4111</ACCTID>" << true << "4111";
        // The second ACCTID does not replace the first: it begins another statement, and this test
        // looks at the first only.
        QTest::newRow("the first of two begins the file") << "<OFX><ACCTID>A\r\n<ACCTID>B\r\n"
                                                          << true << "A";
        // An ACCTID that is present but empty still counts as an account, so hasAccount can be
        // true while accountID is empty.
        QTest::newRow("empty identifier") << "<OFX><ACCTID></ACCTID>" << true << "";
        QTest::newRow("entity decoded") << "<OFX><ACCTID>A&amp;B\r\n" << true << "A&B";
        QTest::newRow("no ACCTID") << "<OFX><STMTTRN><FITID>1</STMTTRN>" << false << "";
        // The search for an account begins at position 6, the first place after a leading "<OFX>"
        // of five characters. An ACCTID at position 1 is therefore passed over.
        QTest::newRow("before position 6 it is not seen") << "<ACCTID>1\r\n" << false << "";
        QTest::newRow("lower case is another tag") << "<OFX><acctid>1\r\n" << false << "";
    }
    void accountIdentifier() {
        QFETCH(QString, text);
        QFETCH(bool, hasAccount);
        QFETCH(QString, account);
        // Taking the first without a check relies on ReadOfx returning at least one statement,
        // even for a text that names no account.
        const ImportedStatement read = ReadOfx(text).first();
        QCOMPARE(read.hasAccount, hasAccount);
        QCOMPARE(read.accountID, account);
    }

    // Lines before the first account are a statement of their own, without an account.
    void transactionsBeforeTheAccountNameNone() {
        // The early transaction has neither date nor amount, but it is still kept as a line with
        // its FITID rather than dropped.
        const QList<ImportedStatement> read =
            ReadOfx(QStringLiteral("<OFX>") + transaction(QStringLiteral("<FITID>early\r\n")) +
                    QStringLiteral("<ACCTID>1\r\n") + transaction(usual()));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].hasAccount, false);
        QCOMPARE(read[0].lines.size(), 1);
        QCOMPARE(read[0].lines.first().fitid, QStringLiteral("early"));
        QCOMPARE(read[1].accountID, QStringLiteral("1"));
        QCOMPARE(read[1].lines.size(), 1);
        QCOMPARE(read[1].lines.first().fitid, QStringLiteral("F1"));
        // Numbered through the file.
        const QList<ImportedStatement> bad =
            ReadOfx(QStringLiteral("<OFX><ACCTID>1\r\n") + transaction(usual()) +
                    QStringLiteral("<ACCTID>2\r\n") + transaction(QStringLiteral("<FITID>X\r\n")));
        // The bad line is the first of its own statement, but the second transaction of the file,
        // and the message must say 2 so that a user can find it.
        QVERIFY2(bad[1].lines.first().error.startsWith(QStringLiteral("Transaction 2 (FITID")),
                 qPrintable(bad[1].lines.first().error));
    }

    // A long statement keeps its lines in the file's order and numbers them through the
    // file, also past the first thousands.
    void longStatementKeepsOrderAndNumbers() {
        // The bad line sits well inside the list, so a number that restarts or drifts after some
        // block of lines would show up in its message.
        constexpr int Lines = 20000;
        constexpr int Bad = 12345;
        QString text = QStringLiteral("<OFX><ACCTID>1\r\n") + transaction(usual()) +
                       QStringLiteral("<ACCTID>2\r\n");
        for (int k = 1; k <= Lines; ++k)
            text +=
                transaction(QStringLiteral("<DTPOSTED>%1<TRNAMT>1<FITID>L%2\r\n")
                                .arg(k == Bad ? QStringLiteral("x") : QStringLiteral("20060305"))
                                .arg(k));
        const QList<ImportedStatement> read = ReadOfx(text);
        QCOMPARE(read.size(), 2);
        const QList<StatementLine>& lines = read[1].lines;
        QCOMPARE(lines.size(), qsizetype(Lines));
        for (int k = 1; k <= Lines; ++k) {
            QCOMPARE(lines[k - 1].fitid, QStringLiteral("L%1").arg(k));
            QCOMPARE(lines[k - 1].error.isEmpty(), k != Bad);
        }
        // The expected number is 12346, one more than the line's place in its statement, because
        // the first account's single transaction is counted before it. The FITID keeps its own
        // number, L12345.
        QVERIFY2(lines[Bad - 1].error.startsWith(
                     QStringLiteral("Transaction %1 (FITID \"L%2\")").arg(Bad + 1).arg(Bad)),
                 qPrintable(lines[Bad - 1].error));
    }

    // Each account outside a transaction begins a statement, whatever aggregate holds it;
    // the account of a transfer's other side does not.
    void statementsOfOneFile_data() {
        QTest::addColumn<QString>("text");
        // Each expected text is an account, a colon and a space, and then its FITIDs with blanks
        // between. A statement without lines ends right after the blank, and one without an
        // account begins with the colon.
        QTest::addColumn<QStringList>("statements"); // account: FITIDs
        const QString bank = QStringLiteral(
            "<STMTRS><BANKACCTFROM><ACCTID>B1</ACCTID></BANKACCTFROM><BANKTRANLIST>");
        const QString card =
            QStringLiteral("<CCSTMTRS><CCACCTFROM><ACCTID>C1</ACCTID></CCACCTFROM>");
        // The FITID is left open at the end so that a row can append its own number; the closing
        // tag of the transaction then ends the value.
        const QString fitid = QStringLiteral("<DTPOSTED>20060305<TRNAMT>1<FITID>");
        QTest::newRow("bank and card")
            << QStringLiteral("<OFX>") + bank + transaction(fitid + u'1') +
                   transaction(fitid + u'2') + QStringLiteral("</BANKTRANLIST></STMTRS>") + card +
                   transaction(fitid + u'3') + QStringLiteral("</CCSTMTRS></OFX>")
            << QStringList{"B1: 1 2", "C1: 3"};
        // The ACCTID of the other side lies inside a transaction. If it began a statement, the
        // second transaction would move to OTHER and leave B1 with only the first.
        QTest::newRow("transfer's other side")
            << QStringLiteral("<OFX>") + bank +
                   transaction(fitid + QStringLiteral("1<BANKACCTTO><ACCTID>OTHER</BANKACCTTO>")) +
                   transaction(fitid + u'2') + QStringLiteral("</OFX>")
            << QStringList{"B1: 1 2"};
        // The stock purchase gives no line, as it holds no STMTTRN; only the cash transaction
        // beside it does.
        QTest::newRow("investment cash")
            << QStringLiteral("<OFX><INVSTMTRS><INVACCTFROM><ACCTID>I1</INVACCTFROM><INVTRANLIST>"
                              "<BUYSTOCK><INVBUY><UNITS>4</INVBUY></BUYSTOCK><INVBANKTRAN>") +
                   transaction(fitid + u'7') + QStringLiteral("</INVBANKTRAN></OFX>")
            << QStringList{"I1: 7"};
        QTest::newRow("OFC account statements")
            << QStringLiteral("<OFC><ACCTSTMT><ACCTFROM><ACCTID>O1</ACCTFROM><STMTRS>") +
                   transaction(fitid + u'1') +
                   QStringLiteral("</STMTRS></ACCTSTMT><ACCTSTMT><ACCTFROM><ACCTID>O2</ACCTFROM>"
                                  "<STMTRS>") +
                   transaction(fitid + u'2') + QStringLiteral("</STMTRS></ACCTSTMT></OFC>")
            << QStringList{"O1: 1", "O2: 2"};
        // E is followed directly by another account, and its statement is still reported, with no
        // lines.
        QTest::newRow("a statement without transactions")
            << QStringLiteral("<OFX><ACCTID>E\r\n") + bank + transaction(fitid + u'1')
            << QStringList{"E: ", "B1: 1"};
        // The next closing tag belongs to the card's transaction. Pairing it with the open one
        // would swallow account C1, so reading ends at that point: B1 has no lines and C1 is not
        // reported.
        QTest::newRow("an unclosed transaction ends the file's reading")
            << QStringLiteral("<OFX>") + bank + QStringLiteral("<STMTTRN>") + fitid +
                   QStringLiteral("1") + card + transaction(fitid + u'3')
            << QStringList{"B1: "};
        QTest::newRow("no account at all")
            << QStringLiteral("<OFX>") + transaction(fitid + u'1') << QStringList{": 1"};
        // Even a text with nothing in it gives one statement, without an account and without
        // lines.
        QTest::newRow("nothing") << QStringLiteral("<OFX></OFX>") << QStringList{": "};
    }
    void statementsOfOneFile() {
        QFETCH(QString, text);
        QFETCH(QStringList, statements);
        QStringList read;
        for (const ImportedStatement& one : ReadOfx(text)) {
            QStringList fitids;
            for (const StatementLine& line : one.lines)
                fitids << line.fitid;
            // This equality holds for the rows here because none has an empty ACCTID; the
            // accountIdentifier test has such a row, where the two differ.
            QCOMPARE(one.hasAccount, !one.accountID.isEmpty());
            read << one.accountID + QStringLiteral(": ") + fitids.join(u' ');
        }
        QCOMPARE(read, statements);
    }

    // Comments are not read, CDATA is read as it stands, a value may follow on the next line.
    void markup_data() {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("amount");
        const QString usualStart = QStringLiteral("<DTPOSTED>20060305\r\n<FITID>1\r\n");
        // Once the comment is gone, the blanks before it are at the end of the value and are
        // stripped too, which leaves a readable -2.00.
        QTest::newRow("comment after a value")
            << usualStart + QStringLiteral("<TRNAMT>-2.00   <!-- two dollars -->\r\n<NAME>N\r\n")
            << "N"
            << ""
            << "-2";
        // The commented tags come before the real ones and the first occurrence wins, so the line
        // would read 9 and Old if comments were not removed before the search.
        QTest::newRow("tags in a comment")
            << usualStart + QStringLiteral("<!-- <TRNAMT>9\r\n<NAME>Old -->\r\n<TRNAMT>3\r\n"
                                           "<NAME>New\r\n")
            << "New"
            << ""
            << "3";
        // Inside CDATA a bracket does not end the value and an entity is not decoded, so "&amp;"
        // stays five characters and the line break stays in the memo. Blanks at the end are still
        // stripped, as the name shows.
        QTest::newRow("CDATA") << usualStart +
                                      QStringLiteral(
                                          "<TRNAMT>1</TRNAMT><NAME><![CDATA[A & B <C>  ]]></NAME>"
                                          "<MEMO><![CDATA[&amp;\r\nx]]></MEMO>")
                               << "A & B <C>"
                               << "&amp;\r\nx"
                               << "1";
        // Whichever of the two opens first decides: here the comment marks are part of the name,
        // and in the next row the CDATA is part of the comment. Removing one kind in a separate
        // pass before the other would break one of these rows.
        QTest::newRow("comment inside CDATA is text")
            << usualStart + QStringLiteral("<TRNAMT>1<NAME><![CDATA[a<!--b-->]]>") << "a<!--b-->"
            << ""
            << "1";
        QTest::newRow("CDATA inside a comment is comment")
            << usualStart + QStringLiteral("<TRNAMT>1<!-- <NAME><![CDATA[x]]> --><NAME>y") << "y"
            << ""
            << "1";
        // An element closed in its own tag reads as empty, so the name becomes the placeholder and
        // the memo stays empty.
        QTest::newRow("self-closing empty element")
            << usualStart + QStringLiteral("<TRNAMT>1</TRNAMT><NAME/><MEMO/>") << "(blank)"
            << ""
            << "1";
        // A line end straight after the tag does not end the value when text follows. MEMO shows
        // the limit: what follows its line end is another tag, so its value is empty and does not
        // run on into CHECKNUM.
        QTest::newRow("values on the line after their tags")
            << usualStart + QStringLiteral("<TRNAMT>\r\n-55.00</TRNAMT>\r\n<NAME>\r\n"
                                           "Transfer</NAME>\r\n<MEMO>\r\n<CHECKNUM>1\r\n")
            << "Transfer"
            << ""
            << "-55";
    }
    void markup() {
        QFETCH(QString, elements);
        QFETCH(QString, name);
        QFETCH(QString, memo);
        QFETCH(QString, amount);
        const StatementLine line = onlyLine(elements);
        QVERIFY2(line.error.isEmpty(), qPrintable(line.error));
        QCOMPARE(line.description, name);
        QCOMPARE(line.memo, memo);
        // The result is dereferenced unchecked, so the amount column must hold plain numbers that
        // can be read.
        QCOMPARE(line.amount, *Currency::fromPlainText(amount));
    }

    void commentsHideAccounts() {
        // Read as an account, the commented one would begin a statement of its own, and there
        // would be two instead of one.
        const QList<ImportedStatement> read = ReadOfx(
            QStringLiteral("<OFX><!-- <ACCTID>old --><ACCTID>new\r\n") + transaction(usual()));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().accountID, QStringLiteral("new"));
    }

    void lineFields() {
        // The date has a time and a zone after it, and the line keeps only the day: 2006, 3 and 5.
        // Year and period are filled from that same day. The amount is held in units of a
        // ten-thousandth, so -45.20 is -452000.
        const StatementLine line =
            onlyLine(QStringLiteral("<TRNTYPE>DEBIT\r\n<DTPOSTED>20060305120000.000[-5:EST]\r\n"
                                    "<TRNAMT>-45.20\r\n<FITID>2006030501\r\n<NAME>Grocer\r\n"
                                    "<MEMO>Weekly shop\r\n"));
        QVERIFY2(line.error.isEmpty(), qPrintable(line.error));
        QCOMPARE(line.fitid, QStringLiteral("2006030501"));
        QCOMPARE(line.checkID, QString());
        QCOMPARE(line.year, 2006);
        QCOMPARE(line.period, 3);
        QCOMPARE(line.postDate, QDate(2006, 3, 5));
        QCOMPARE(line.amount, Currency::fromUnits(-452000));
        QCOMPARE(line.description, QStringLiteral("Grocer"));
        QCOMPARE(line.memo, QStringLiteral("Weekly shop"));
    }

    void checkNumber_data() {
        // CHECKNUM is the same in every row, so only the type decides whether it is kept. The
        // comparison is exact as to case, but is made after blanks are stripped, which is why
        // "CHECK " still counts.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("checkID");
        QTest::newRow("CHECK keeps its CHECKNUM") << "CHECK"
                                                  << "1234";
        QTest::newRow("DEBIT drops its CHECKNUM") << "DEBIT"
                                                  << "";
        QTest::newRow("lower-case check is not CHECK") << "check"
                                                       << "";
        QTest::newRow("CHECK with a blank after it") << "CHECK "
                                                     << "1234";
    }
    void checkNumber() {
        QFETCH(QString, type);
        QFETCH(QString, checkID);
        const StatementLine line =
            onlyLine(QStringLiteral("<TRNTYPE>") + type +
                     QStringLiteral(
                         "\r\n<DTPOSTED>20060305\r\n<TRNAMT>-1\r\n<FITID>1\r\n<CHECKNUM>1234\r\n"));
        QCOMPARE(line.checkID, checkID);
    }

    void postingDate_data() {
        QTest::addColumn<QString>("posted");
        QTest::addColumn<QDate>("date");
        // An empty error column means the row must give the date. The others name one of two
        // refusals: text that does not start with eight digits, or eight digits that are no day of
        // the calendar, such as 29 February 2007.
        QTest::addColumn<QString>("error");
        QTest::newRow("with time and zone")
            << "20060305120000.000[-5:EST]" << QDate(2006, 3, 5) << "";
        QTest::newRow("date only") << "20060305" << QDate(2006, 3, 5) << "";
        QTest::newRow("with time") << "20061231235959" << QDate(2006, 12, 31) << "";
        QTest::newRow("leap day") << "20080229" << QDate(2008, 2, 29) << "";
        QTest::newRow("no leap day") << "20070229" << QDate() << "not a date in the calendar";
        QTest::newRow("month 13") << "20061305" << QDate() << "not a date in the calendar";
        QTest::newRow("zeros") << "00000000" << QDate() << "not a date in the calendar";
        QTest::newRow("empty") << "" << QDate() << "does not begin with a date";
        QTest::newRow("too short") << "2006035" << QDate() << "does not begin with a date";
        QTest::newRow("letters") << "2006O305" << QDate() << "does not begin with a date";
        // The text is eight characters long and would pass as a number, so checking the length and
        // converting is not enough: each character must be a digit.
        QTest::newRow("sign") << "+2006030" << QDate() << "does not begin with a date";
    }
    void postingDate() {
        QFETCH(QString, posted);
        QFETCH(QDate, date);
        QFETCH(QString, error);
        const StatementLine line = onlyLine(QStringLiteral("<DTPOSTED>") + posted +
                                            QStringLiteral("\r\n<TRNAMT>-1\r\n<FITID>1\r\n"));
        if (error.isEmpty()) {
            QCOMPARE(line.error, QString());
            QCOMPARE(line.postDate, date);
            QCOMPARE(line.year, date.year());
            QCOMPARE(line.period, date.month());
        } else {
            QVERIFY2(line.error.contains(error), qPrintable(line.error));
            // The message quotes the date text as it stood in the file, also when it is empty, so
            // a user can search for it.
            QVERIFY2(line.error.contains(u'"' + posted + u'"'), qPrintable(line.error));
        }
    }

    void amount_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // The first pair of columns is for Currency::parse, which follows the locale strictly; the
        // second is for the same text as TRNAMT. The unit columns are compared only where the
        // matching valid column is true, so their 0 in refused rows means nothing.
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("units");
        // As an OFX amount: one "." or "," is the decimal separator whatever the locale.
        QTest::addColumn<bool>("ofxValid");
        QTest::addColumn<qint64>("ofxUnits");
        QTest::newRow("-45.20") << "en_US"
                                << "-45.20" << true << qint64(-452000) << true << qint64(-452000);
        QTest::newRow("plus sign")
            << "en_US"
            << "+150.00" << true << qint64(1500000) << true << qint64(1500000);
        QTest::newRow("zero-padded")
            << "en_US"
            << "+00000000000000.2400" << true << qint64(2400) << true << qint64(2400);
        QTest::newRow("whole number")
            << "en_US"
            << "-140" << true << qint64(-1400000) << true << qint64(-1400000);
        QTest::newRow("negative zero") << "en_US"
                                       << "-0" << true << qint64(0) << true << qint64(0);
        QTest::newRow("grouped") << "en_US"
                                 << "1,234.50" << true << qint64(12345000) << true
                                 << qint64(12345000);
        // One unit is 0.0001, so 0.00005 is half a unit and goes to the even 0, while 0.00015 in
        // the next row is one and a half and goes to the even 2.
        QTest::newRow("rounded to four decimals, half to even")
            << "en_US"
            << "0.00005" << true << qint64(0) << true << qint64(0);
        QTest::newRow("rounded up") << "en_US"
                                    << "0.00015" << true << qint64(2) << true << qint64(2);
        // In en_US the comma groups digits by three, so the two digits after it make the text
        // invalid to parse. As an OFX amount it is the only separator, so it is the decimal one,
        // and the result is -19.78 or -197800 units.
        QTest::newRow("comma decimal in a locale grouping with commas")
            << "en_US"
            << "-19,78" << false << qint64(0) << true << qint64(-197800);
        QTest::newRow("comma decimal, two places")
            << "en_US"
            << "-130,00" << false << qint64(0) << true << qint64(-1300000);
        QTest::newRow("comma decimal in a locale that writes it")
            << "de_DE"
            << "-19,78" << true << qint64(-197800) << true << qint64(-197800);
        // With both separators present the locale decides which is which: 1.234,5 in de_DE is
        // 1234.5, or 12345000 units.
        QTest::newRow("group dot in a locale that writes it")
            << "de_DE"
            << "1.234,5" << true << qint64(12345000) << true << qint64(12345000);
        // The reverse of the en_US comma: de_DE groups with dots, so parse refuses the text, while
        // the OFX reading gives -45.20 as it would on any computer.
        QTest::newRow("point decimal in a locale grouping with dots")
            << "de_DE"
            << "-45.20" << false << qint64(0) << true << qint64(-452000);
        QTest::newRow("empty") << "en_US"
                               << "" << false << qint64(0) << false << qint64(0);
        QTest::newRow("blanks and a dot")
            << "en_US"
            << "            .  " << false << qint64(0) << false << qint64(0);
        QTest::newRow("dollar sign") << "en_US"
                                     << "$120" << false << qint64(0) << false << qint64(0);
        QTest::newRow("two points") << "en_US"
                                    << "1.2.3" << false << qint64(0) << false << qint64(0);
        QTest::newRow("letters") << "en_US"
                                 << "12a" << false << qint64(0) << false << qint64(0);
        // The limit of 999,999,999,999.99 applies to negative amounts as well, and the amount at
        // the limit is still accepted. The next row is one cent more and is refused.
        QTest::newRow("largest amount") << "en_US"
                                        << "-999999999999.99" << true << qint64(-9999999999999900)
                                        << true << qint64(-9999999999999900);
        QTest::newRow("beyond the largest amount")
            << "en_US"
            << "1000000000000.00" << false << qint64(0) << false << qint64(0);
        // In units this is 9223372036854775807, the largest value of a qint64. It would fit the
        // type, so the refusal comes from the limit on amounts and not from an overflow.
        QTest::newRow("the largest the database holds")
            << "en_US"
            << "922337203685477.5807" << false << qint64(0) << false << qint64(0);
    }
    void amount() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, units);
        QFETCH(bool, ofxValid);
        QFETCH(qint64, ofxUnits);
        const std::optional<Currency> read = Currency::parse(text, QLocale(locale));
        QCOMPARE(read.has_value(), valid);
        if (valid)
            QCOMPARE(read->units(), units);

        // The same text goes through the whole reader with the same locale, so the row shows both
        // readings side by side. A refused amount still gives one line, with its error set.
        const ImportedStatement line =
            readOne(statement(transaction(QStringLiteral("<DTPOSTED>20060305\r\n<TRNAMT>") + text +
                                          QStringLiteral("\r\n<FITID>1\r\n"))),
                    QLocale(locale));
        QCOMPARE(line.lines.first().error.isEmpty(), ofxValid);
        if (ofxValid)
            QCOMPARE(line.lines.first().amount.units(), ofxUnits);
    }

    void tooLargeAmountIsBadData() {
        // In units this amount is 5 followed by 18 zeros, which a qint64 can hold, so the reader
        // must test the limit itself. The message names the line, its FITID, the text as written
        // and the limit.
        const StatementLine line = onlyLine(QStringLiteral(
            "<DTPOSTED>20060305\r\n<TRNAMT>500000000000000.00\r\n<FITID>F9\r\n<NAME>Shop\r\n"));
        QCOMPARE(
            line.error,
            QStringLiteral("Transaction 1 (FITID \"F9\"): the amount \"500000000000000.00\" is "
                           "larger than 999,999,999,999.99, the most an amount may be."));
    }

    void emptyAmountIsBadData() {
        // An empty amount is an error and does not become zero. The FITID is filled in even so,
        // which lets the message and the caller name the line.
        const StatementLine line = onlyLine(
            QStringLiteral("<DTPOSTED>20060305\r\n<TRNAMT>\r\n<FITID>F9\r\n<NAME>Shop\r\n"));
        QCOMPARE(line.error,
                 QStringLiteral("Transaction 1 (FITID \"F9\"): the amount \"\" is not a "
                                "number as this computer writes numbers."));
        QCOMPARE(line.fitid, QStringLiteral("F9"));
    }

    void description_data() {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("description");
        QTest::newRow("NAME") << "<NAME>Shop\r\n"
                              << "Shop";
        // An empty, a blank and a missing NAME all end as the same placeholder, so a line's
        // description is not empty in any of these cases.
        QTest::newRow("empty NAME") << "<NAME>\r\n"
                                    << "(blank)";
        QTest::newRow("NAME of blanks") << "<NAME>   </NAME>\r\n"
                                        << "(blank)";
        QTest::newRow("no NAME") << ""
                                 << "(blank)";
        QTest::newRow("apostrophe") << "<NAME>Joe's\r\n"
                                    << "Joe's";
    }
    void description() {
        QFETCH(QString, elements);
        QFETCH(QString, description);
        const StatementLine line =
            onlyLine(QStringLiteral("<DTPOSTED>20060305\r\n<TRNAMT>1\r\n") + elements);
        QCOMPARE(line.description, description);
    }

    void memoIsCutTo50() {
        const QString memo = QString(80, u'm');
        const StatementLine line = onlyLine(usual(QStringLiteral("<MEMO>") + memo + "\r\n"));
        // Of 80 characters the first 50 stay, and the cut is silent: this test expects no mark in
        // the text. A missing MEMO gives an empty memo, with no placeholder like that of the
        // description.
        QCOMPARE(line.memo, QString(50, u'm'));
        const StatementLine none = onlyLine(usual());
        QCOMPARE(none.memo, QString());
    }

    // A character outside the basic plane takes two UTF-16 units, and counts as one.
    void memoCutKeepsCharactersWhole() {
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        // The emoji is the 50th character but takes units 50 and 51. A cut after 50 units would
        // keep half of its surrogate pair, so the expected memo has 51 units.
        const QString memo = QString(49, u'm') + emoji + "tail";
        const StatementLine line = onlyLine(usual(QStringLiteral("<MEMO>") + memo + "\r\n"));
        QCOMPARE(line.memo, QString(49, u'm') + emoji);
    }

    void closingTagsMakeNoDifference() {
        const StatementLine open =
            onlyLine(QStringLiteral("<TRNTYPE>CHECK\r\n<DTPOSTED>20060305\r\n<TRNAMT>-45.20\r\n"
                                    "<FITID>77\r\n<CHECKNUM>1234\r\n<NAME>Shop\r\n<MEMO>Note\r\n"));
        // The closed form also puts blanks around the amount and before the memo, and several
        // elements on one line. None of that may change a field.
        const StatementLine closed = onlyLine(QStringLiteral(
            "<TRNTYPE>CHECK</TRNTYPE>\r\n<DTPOSTED>20060305</DTPOSTED>\r\n<TRNAMT> -45.20 "
            "</TRNAMT>\r\n<FITID>77</FITID><CHECKNUM>1234</CHECKNUM><NAME>Shop</NAME>\r\n"
            "<MEMO>  Note</MEMO>\r\n"));
        QCOMPARE(closed.fitid, open.fitid);
        QCOMPARE(closed.checkID, open.checkID);
        QCOMPARE(closed.postDate, open.postDate);
        QCOMPARE(closed.amount, open.amount);
        QCOMPARE(closed.description, open.description);
        QCOMPARE(closed.memo, open.memo);
        // Both errors are compared with each other, so a fault that struck only one of the two
        // forms would show here.
        QCOMPARE(closed.error, open.error);
    }

    void entitiesAreDecoded() {
        // The name holds encoded brackets, so decoding has to come after the value is cut out.
        // Decoded first, "<Ltd>" would look like a tag and end the name after "Fish & Chips".
        const StatementLine line = onlyLine(QStringLiteral(
            "<DTPOSTED>20060305\r\n<TRNAMT>1\r\n<FITID>a&amp;b\r\n"
            "<NAME>Fish &amp; Chips &lt;Ltd&gt;\r\n<MEMO>&quot;x&quot; &apos;y&apos; "
            "caf&#233; &#x20AC;5 AT&T &unknown; &\r\n"));
        QCOMPARE(line.fitid, QStringLiteral("a&b"));
        QCOMPARE(line.description, QStringLiteral("Fish & Chips <Ltd>"));
        QCOMPARE(line.memo, QString::fromUtf8("\"x\" 'y' caf\u00e9 \u20ac5 AT&T &unknown; &"));
    }

    void linesStopAtAnUnclosedTransaction() {
        // The replace gives the third transaction a FITID of its own, so a wrong reading could be
        // told apart by its value. Here a closing tag does follow the open transaction, but a new
        // opening tag comes before it.
        const ImportedStatement read = readOne(
            statement(transaction(usual()) + QStringLiteral("<STMTTRN>\r\n<FITID>F2\r\n") +
                      transaction(usual().replace(QStringLiteral("F1"), QStringLiteral("F3")))));
        // The unclosed one would run to the third's closing tag and take its values.
        QCOMPARE(read.lines.size(), 1);
        QCOMPARE(read.lines.at(0).fitid, QStringLiteral("F1"));

        // In this second text no closing tag follows at all, and the line already read must still
        // be returned.
        const ImportedStatement unclosed =
            readOne(statement(transaction(usual()) + QStringLiteral("<STMTTRN>\r\n<FITID>F2\r\n")));
        QCOMPARE(unclosed.lines.size(), 1);
    }

    void linesStopAtAnEmptyTransaction() {
        // An empty transaction yields empty content, as a missing one does, and the reading ends
        // there: F3 is complete but is not read. Only the line before it remains.
        const ImportedStatement read = readOne(
            statement(transaction(usual()) + QStringLiteral("<STMTTRN></STMTTRN>\r\n") +
                      transaction(usual().replace(QStringLiteral("F1"), QStringLiteral("F3")))));
        QCOMPARE(read.lines.size(), 1);
    }

    void lowerCaseElementsAreOtherTags() {
        // The lower-case element comes first with another value, so a search that ignored case
        // would give 5 instead of 7.
        const StatementLine line = onlyLine(
            QStringLiteral("<DTPOSTED>20060305\r\n<trnamt>5\r\n<TRNAMT>7\r\n<FITID>1\r\n"));
        QCOMPARE(line.amount, Currency::fromWhole(7));
    }

    void nestedAggregatesAreNotDistinguished() {
        // A field is looked up through the whole text of the transaction and the first match wins,
        // whatever aggregate it is in. A NAME inside BANKACCTTO therefore hides the outer one that
        // follows it.
        const StatementLine line = onlyLine(
            QStringLiteral("<DTPOSTED>20060305\r\n<TRNAMT>1\r\n<FITID>1\r\n<BANKACCTTO><ACCTID>9"
                           "\r\n<NAME>Inner</BANKACCTTO>\r\n<NAME>Outer\r\n"));
        QCOMPARE(line.description, QStringLiteral("Inner"));
    }

    void decoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The literal is split after \xe7 because a hex escape takes all hex digits that follow,
        // and the "a" would become part of it. Byte 0x80 is the euro sign and 0x96 the en dash in
        // Windows-1252; both would be control characters in ISO-8859-1.
        QTest::newRow("Windows-1252 by default")
            << QByteArray("CHARSET:1252\r\n<NAME>Cobran\xe7"
                          "a \x80\x96")
            << QString::fromUtf8("CHARSET:1252\r\n<NAME>Cobran\u00e7a \u20ac\u2013");
        QTest::newRow("UTF-8 by CHARSET") << QByteArray("CHARSET:UTF-8\r\n<NAME>\xc3\xa7")
                                          << QString::fromUtf8("CHARSET:UTF-8\r\n<NAME>\u00e7");
        // Two header fields can name the encoding. CHARSET says NONE here, so ENCODING alone must
        // be enough, and its case does not matter.
        QTest::newRow("UTF-8 by ENCODING, upper or lower case")
            << QByteArray("ENCODING:utf-8\nCHARSET:NONE\n<NAME>\xc3\xa7")
            << QString::fromUtf8("ENCODING:utf-8\nCHARSET:NONE\n<NAME>\u00e7");
        QTest::newRow("UTF-8 by a header on one line")
            << QByteArray("OFXHEADER:100 ENCODING:UTF-8 CHARSET:NONE <OFX>\xc3\xa7")
            << QString::fromUtf8("OFXHEADER:100 ENCODING:UTF-8 CHARSET:NONE <OFX>\u00e7");
        QTest::newRow("UTF-8 by a header in a comment")
            << QByteArray("<!-- OFXHEADER:100\r\nENCODING:UTF-8 -->\r\n<OFX>\xc3\xa7")
            << QString::fromUtf8("<!-- OFXHEADER:100\r\nENCODING:UTF-8 -->\r\n<OFX>\u00e7");
        // Only the header before the first tag is searched; beyond it the same words may be part
        // of a statement's text. The two bytes are then read as Windows-1252 and give two
        // characters instead of one.
        QTest::newRow("a UTF-8 declaration after the first tag does not count")
            << QByteArray("<OFC>\r\nCHARSET:UTF-8\r\n\xc3\xa7")
            << QString::fromUtf8("<OFC>\r\nCHARSET:UTF-8\r\n\u00c3\u00a7");
        // The mark selects UTF-8 although nothing in the text declares it, and it is removed, so
        // the text starts with its first tag.
        QTest::newRow("byte-order mark")
            << QByteArray("\xef\xbb\xbf<OFC>\xc3\xa7") << QString::fromUtf8("<OFC>\u00e7");
        // The rows fill in the encoding with replace, which changes the array it is called on, so
        // each works on a copy and the pattern stays as it is.
        const QByteArray xml = "<?xml version=\"1.0\" encoding=\"%1\"?><NAME>";
        QTest::newRow("XML declared UTF-8")
            << QByteArray(xml).replace("%1", "utf-8") + "\xc3\xa7"
            << QString::fromUtf8("<?xml version=\"1.0\" encoding=\"utf-8\"?><NAME>\u00e7");
        // Byte 0x80 tells this apart from the next row: ISO-8859-1 keeps it as U+0080, while
        // Windows-1252 makes it the euro sign.
        QTest::newRow("XML declared ISO-8859-1")
            << QByteArray(xml).replace("%1", "ISO-8859-1") + "\xe7\x80"
            << QString::fromUtf8("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><NAME>"
                                 "\u00e7\u0080");
        QTest::newRow("XML declared windows-1252")
            << QByteArray(xml).replace("%1", "windows-1252") + "\xe7\x80"
            << QString::fromUtf8("<?xml version=\"1.0\" encoding=\"windows-1252\"?><NAME>"
                                 "\u00e7\u20ac");
        // US-ASCII has no bytes above 0x7F, so the declaration cannot be right for this text;
        // bytes that form valid UTF-8 are read as such.
        QTest::newRow("XML declared US-ASCII holding UTF-8")
            << QByteArray(xml).replace("%1", "US-ASCII") + "\xc3\xa7"
            << QString::fromUtf8("<?xml version=\"1.0\" encoding=\"US-ASCII\"?><NAME>\u00e7");
        QTest::newRow("XML in single quotes")
            << QByteArray("<?xml version='1.0' encoding='CP1252'?>\x80")
            << QString::fromUtf8("<?xml version='1.0' encoding='CP1252'?>\u20ac");
        QTest::newRow("XML without a declared encoding, UTF-8")
            << QByteArray("<?xml version=\"1.0\"?>\xc3\xa7")
            << QString::fromUtf8("<?xml version=\"1.0\"?>\u00e7");
        // Nothing declares an encoding, and 0xE7 needs two continuation bytes but has only one, so
        // the bytes cannot be UTF-8 and Windows-1252 is used. In the row before, the bytes are
        // valid UTF-8 and are read that way.
        QTest::newRow("OFX processing instruction only, not UTF-8")
            << QByteArray("\r\n<?OFX OFXHEADER=\"200\"?><NAME>\xe7\x80")
            << QString::fromUtf8("\r\n<?OFX OFXHEADER=\"200\"?><NAME>\u00e7\u20ac");
        // The bytes would be valid UTF-8, but the header says 1252 and is followed, so the guess
        // made for XML must not reach SGML files.
        QTest::newRow("SGML keeps its header's rule")
            << QByteArray("OFXHEADER:100\r\nCHARSET:1252\r\n<NAME>\xc3\xa7")
            << QString::fromUtf8("OFXHEADER:100\r\nCHARSET:1252\r\n<NAME>\u00c3\u00a7");
        // Windows-1252 assigns no character to these two bytes. They become the code points of the
        // same number and are not lost or replaced by a question mark.
        QTest::newRow("unused 1252 bytes keep their code")
            << QByteArray("\x81\x9d") << QString::fromUtf8("\u0081\u009d");
    }
    void decoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(StatementText::Decode(bytes), text);
    }

    void entityDecoding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("none") << "plain"
                              << "plain";
        QTest::newRow("amp") << "A&amp;B"
                             << "A&B";
        // The result of decoding is not looked at again. A second pass would turn "&lt;" into "<"
        // and change what the bank wrote.
        QTest::newRow("decoded once only") << "&amp;lt;"
                                           << "&lt;";
        // Decimal 65 is A, hexadecimal 42 is B and 43 is C; the x may be of either case.
        QTest::newRow("numeric") << "&#65;&#x42;&#X43;"
                                 << "ABC";
        QTest::newRow("bare ampersand") << "A & B"
                                        << "A & B";
        // The first ampersand has a semicolon further on, but the text between them is no entity.
        // It is kept, and the real entity behind it must still be decoded.
        QTest::newRow("bare ampersand before an entity") << "A & B &amp; C"
                                                         << "A & B & C";
        QTest::newRow("unknown name") << "&nbsp;"
                                      << "&nbsp;";
        QTest::newRow("no semicolon") << "&amp"
                                      << "&amp";
        // 1114112 is 0x110000, one past the last Unicode code point, and 0xD800 is half of a
        // surrogate pair. Neither is a character, so both stay as written.
        QTest::newRow("number out of range") << "&#1114112;&#xD800;"
                                             << "&#1114112;&#xD800;";
        // A number with a stray letter, or with no digits at all, is left alone as a whole;
        // "&#12a;" is not read as 12.
        QTest::newRow("not a number") << "&#12a;&#x;"
                                      << "&#12a;&#x;";
    }
    void entityDecoding() {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QCOMPARE(StatementText::DecodeEntities(text), decoded);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included here, after the class is complete.
OTW_TEST(OfxReaderTest)
#include "OfxReaderTest.moc"
