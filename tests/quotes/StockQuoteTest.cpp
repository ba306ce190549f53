/*
 * Runs clsStockQuote against a local HTTP server and checks both the request it sends and the
 * fields it takes from the answer. SetSymbol does the whole fetch before it returns, so a test
 * prepares the server first, then sets the symbol and reads the getters at once. An answer that
 * cannot be used leaves the symbol as written and the other fields at ResetValues.
 */
#include "LocalHttpServer.h"
#include "TestMain.h"
#include "clsStockQuote.h"

#include <QLocale>
#include <QScopeGuard>
#include <QUrlQuery>

namespace {

// The price resets to "0.00" and the ten fields after it to "N/A", in the order of
// fieldsAfterSymbol.
const QStringList ResetValues{"0.00", "N/A", "N/A", "N/A", "N/A", "N/A",
                              "N/A",  "N/A", "N/A", "N/A", "N/A"};

// Every field after the symbol, in the answer's order.
QStringList fieldsAfterSymbol(const clsStockQuote& quote) {
    // The lists are compared by position, so a change of order here must also be made in
    // ResetValues and in the expected fields of the rows.
    return {quote.Quote(),
            quote.LastTradeDate(),
            quote.LastTradeTime(),
            quote.Change(),
            quote.PercentageChange(),
            quote.Opening(),
            quote.DayHigh(),
            quote.DayLow(),
            quote.Bid(),
            quote.Ask(),
            quote.Volume()};
}

} // namespace

// No server or quote is kept between the functions; each makes its own, so the request counts
// start at 0.
class StockQuoteTest : public QObject {
    Q_OBJECT

    static constexpr qint32 Timeout = 10;

private slots:
    void answerFillsTheFields_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("fields");
        // Twelve fields, some quoted and some bare: the symbol and the eleven that
        // fieldsAfterSymbol returns.
        const QByteArray line = "\"ACME\",7.25,\"1/19/2007\",\"4:00pm\",+0.10,\"+1.40%\","
                                "7.10,7.30,7.05,7.20,7.26,1234567";
        // The quotes are gone and the volume 1234567 is grouped as "1,234,567". That grouping
        // needs the English default locale which main sets.
        const QStringList filled{"7.25", "1/19/2007", "4:00pm", "+0.10", "+1.40%",   "7.10",
                                 "7.30", "7.05",      "7.20",   "7.26",  "1,234,567"};
        QTest::newRow("quoted symbol and date") << 200 << line << "ACME"
                                                << "ACME" << filled;
        QTest::newRow("line break after the line") << 200 << line + "\r\n"
                                                   << "ACME"
                                                   << "ACME" << filled;
        QTest::newRow("fields after the twelfth ignored") << 200 << line + ",extra,more\n"
                                                          << "ACME"
                                                          << "ACME" << filled;
        // The symbol is taken over from the answer: "acme" is written and "ACME" is read back.
        QTest::newRow("symbol as the service spells it") << 200 << line << "acme"
                                                         << "ACME" << filled;
        // The service's own values equal the reset ones, so the caller sees the same fields as
        // after a failed request.
        QTest::newRow("unknown symbol keeps the service's N/A")
            << 200
            << QByteArray("\"ZZZZ\",0.00,\"N/A\",\"N/A\",N/A,N/A,N/A,N/A,N/A,N/A,N/A,N/A\r\n")
            << "ZZZZ"
            << "ZZZZ" << ResetValues;
        // "ACME" with its quotes takes the positions 0 to 5, so the cut runs from the comma at 6
        // up to the last comma and drops the volume. That leaves eleven fields, one too few, and
        // so not even the symbol XYZ is taken over.
        QTest::newRow("eleven fields keep the symbol written")
            << 200 << "\"XYZ\"" + line.mid(6, line.lastIndexOf(',') - 6) << "acme"
            << "acme" << ResetValues;
        QTest::newRow("empty answer") << 200 << QByteArray() << "ACME"
                                      << "ACME" << ResetValues;
        // The body alone would fill the fields; the status 500 is what rules it out.
        QTest::newRow("error page with a full line") << 500 << line << "acme"
                                                     << "acme" << ResetValues;
        // 71,680 blanks follow a good line. The answer is refused as a whole, and its first line
        // is not used.
        QTest::newRow("body far longer than a line")
            << 200 << line + "\r\n" + QByteArray(qsizetype(70) * 1024, ' ') << "acme"
            << "acme" << ResetValues;
        QTest::newRow("100 MB body") << 200 << line + "\r\n" + QByteArray(100 << 20, ',') << "acme"
                                     << "acme" << ResetValues;
        // The comma in the page's text splits it into two fields, far from the twelve needed.
        QTest::newRow("web page with status 200")
            << 200 << QByteArray("<html><head><title>Moved</title></head><body>a, b</body></html>")
            << "acme"
            << "acme" << ResetValues;
        // The length 13 is given because the bytes hold zeros; without it the array would end
        // before the first one, after two bytes.
        QTest::newRow("bytes that are no text")
            << 200 << QByteArray("\xff\xfe\x00\x81,\xc3\x28\x00,\xe2\x82\r\n", 13) << "acme"
            << "acme" << ResetValues;
    }
    void answerFillsTheFields() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, written);
        QFETCH(QString, symbol);
        QFETCH(QStringList, fields);
        LocalHttpServer server;
        server.answerAll({status, body});
        clsStockQuote quote(server.host(), Timeout);
        quote.SetSymbol(written);
        QCOMPARE(quote.Symbol(), symbol);
        QCOMPARE(fieldsAfterSymbol(quote), fields);
        // One write makes one request, also when the answer is refused: there is no second try.
        QCOMPARE(server.requests().size(), 1);
    }

    void volume_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("volume");
        QTest::addColumn<QString>("shown");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("grouped in English") << english << QByteArray("1234567") << "1,234,567";
        QTest::newRow("grouped in German")
            << QLocale(QLocale::German, QLocale::Germany) << QByteArray("1234567") << "1.234.567";
        QTest::newRow("unknown") << english << QByteArray("N/A") << "N/A";
        // The quotes decide, not the digits: a quoted number is taken as text and not grouped.
        QTest::newRow("quoted is text") << english << QByteArray("\"12345\"") << "12345";
    }
    void volume() {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, volume);
        QFETCH(QString, shown);
        // A QLocale made without arguments is a copy of the current default. The guard puts it
        // back on every way out, also when a failed QCOMPARE returns early; otherwise later tests
        // would run in the row's locale.
        const QLocale before;
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        QLocale::setDefault(locale);
        LocalHttpServer server;
        server.answerAll({200, "\"ACME\",7.25,\"1/19/2007\",\"4:00pm\",+0.10,\"+1.40%\",7.10,"
                               "7.30,7.05,7.20,7.26," +
                                   volume + "\r\n"});
        clsStockQuote quote(server.host(), Timeout);
        quote.SetSymbol("ACME");
        QCOMPARE(quote.Volume(), shown);
    }

    // Each write asks the service again, with the one fixed path, format and headers.
    void everyWriteFetchesAfresh() {
        LocalHttpServer server;
        int answered = 0;
        // The price tells which request was answered: 1.50 for the first and 2.50 for the second.
        // A quote that kept its answer for an unchanged symbol would show 1.50 twice.
        server.setScript([&answered](const LocalHttpServer::Request&) {
            ++answered;
            return LocalHttpServer::Answer{
                200, "\"ACME\"," + QByteArray::number(answered) +
                         ".50,\"1/19/2007\",\"4:00pm\",+0.10,\"+1.40%\",1,2,3,4,5,6\r\n"};
        });
        clsStockQuote quote(server.host(), Timeout);
        quote.SetSymbol("ACME");
        QCOMPARE(quote.Quote(), QString("1.50"));
        quote.SetSymbol("ACME");
        QCOMPARE(quote.Quote(), QString("2.50"));
        const QList<LocalHttpServer::Request> requests = server.requests();
        QCOMPARE(requests.size(), 2);
        for (const LocalHttpServer::Request& request : requests) {
            QCOMPARE(request.target, QByteArray("/d/quotes.csv?s=ACME&f=sl1d1t1c1p2ohgbav&e=.csv"));
            QVERIFY2(request.head.startsWith("GET "), request.head.constData());
            // The line breaks on both sides make the search match a whole header line and not just
            // the start of a longer value.
            for (const char* header :
                 {"\r\nUser-Agent: Orvane Tillwright\r\n", "\r\nCache-Control: no-cache\r\n",
                  "\r\nPragma: no-cache\r\n"})
                QVERIFY2(request.head.contains(header), request.head.constData());
        }
    }

    void symbolStaysOneQueryValue_data() {
        QTest::addColumn<QString>("symbol");
        // Left as it is, the ampersand would end the value after "A B" and start a second s.
        QTest::newRow("blank and ampersand") << "A B&s=X";
        // An unescaped %20 would come back as a blank.
        QTest::newRow("plus and percent") << "BRK+B%20";
        // An unescaped # would start a fragment and cut off the f and e items behind it.
        QTest::newRow("hash") << "A#B";
    }
    void symbolStaysOneQueryValue() {
        QFETCH(QString, symbol);
        LocalHttpServer server;
        // No answer is prepared, since only the request is looked at.
        clsStockQuote quote(server.host(), Timeout);
        quote.SetSymbol(symbol);
        QCOMPARE(server.requests().size(), 1);
        const QByteArray target = server.requests().at(0).target;
        QVERIFY2(target.startsWith("/d/quotes.csv?"), target.constData());
        const QUrlQuery query(QString::fromLatin1(target.mid(target.indexOf('?') + 1)));
        // allQueryItemValues returns the values of all items named s, so a second one split off
        // the symbol would show up here.
        QCOMPARE(query.allQueryItemValues("s", QUrl::FullyDecoded), QStringList{symbol});
        QCOMPARE(query.queryItemValue("f"), QString("sl1d1t1c1p2ohgbav"));
        QCOMPARE(query.queryItemValue("e"), QString(".csv"));
        QCOMPARE(query.queryItems().size(), 3);
    }

    void unreachableServiceGivesTheResetValues() {
        QString host;
        {
            // The inner block ends the server's life, so host then names an address whose server
            // is gone.
            LocalHttpServer gone;
            host = gone.host();
        }
        clsStockQuote quote(host, Timeout);
        quote.SetSymbol("ACME");
        QCOMPARE(quote.Symbol(), QString("ACME"));
        QCOMPARE(fieldsAfterSymbol(quote), ResetValues);
    }

    // A service that takes the request and never answers, or answers a byte a second,
    // does not hold the caller for good.
    void slowServiceTimesOut_data() {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent") << true;
        QTest::newRow("a byte a second") << false;
    }
    void slowServiceTimesOut() {
        QFETCH(bool, silent);
        LocalHttpServer server;
        server.setSilent(silent);
        // A full line of twelve fields that would fill the quote if it were awaited. Its 34 bytes
        // take about half a minute at one a second. A byte comes well within the 2 second limit,
        // so the limit must hold for the whole answer and not start again with each byte.
        LocalHttpServer::Answer trickling{200, "\"ACME\",7.25,1,2,3,4,5,6,7,8,9,10\r\n"};
        trickling.pauseMs = 1000;
        server.answerAll(trickling);
        clsStockQuote quote(server.host(), 2);
        quote.SetSymbol("ACME");
        // The request did arrive, so the reset values below come from the time limit and not from
        // a failed connection.
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(quote.Symbol(), QString("ACME"));
        QCOMPARE(fieldsAfterSymbol(quote), ResetValues);
    }
};

OTW_TEST(StockQuoteTest)
#include "StockQuoteTest.moc"
