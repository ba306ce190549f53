/*
 * Checks what becomes of quote requests made over real HTTP, with LocalHttpServer in the part of
 * the service. ask takes one symbol along the whole path: QuoteService builds the address,
 * QuoteTransfer fetches it, and QuoteReading turns the answer into an outcome with a price and
 * date or a reason. tableService and lineService build the two kinds of service, one answering CSV
 * under a header row, the other a bare line of fields. The last tests run QuoteFetcher over many
 * addresses, for its limit on simultaneous requests and for Cancel.
 */
#include "LocalHttpServer.h"
#include "QuoteFetcher.h"
#include "QuoteReading.h"
#include "QuoteService.h"
#include "QuoteTransfer.h"
#include "TestMain.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

// Handed to Read in place of the real date, so rows that fall back to today have a fixed
// expectation.
const QDate Today(2026, 12, 18);
const QByteArray Header = "Symbol,Date,Time,Open,High,Low,Close,Volume\r\n";

QuoteService tableService(const LocalHttpServer& server) {
    QuoteService service;
    service.kind = QuoteService::Kind::CsvUrl;
    service.urlTemplate = "http://" + server.host() + "/q/l/?s={symbol}&e=csv";
    // Short so that the tests of slow services end soon; their expected reason names these 2
    // seconds.
    service.timeoutSeconds = 2;
    return service;
}

// Leaves kind at its default, which is the line format, and sets a host instead of a URL template.
QuoteService lineService(const LocalHttpServer& server) {
    QuoteService service;
    service.host = server.host();
    service.timeoutSeconds = 2;
    return service;
}

// Blocks until the transfer has finished, failed or timed out.
QuoteReading ask(const QuoteService& service, const QString& symbol) {
    QuoteTransfer transfer(service.Address(symbol), service.timeoutSeconds);
    return QuoteReading::Read(service, transfer.Perform(), Today);
}

} // namespace

// Lets Outcome be a column type in the test data; it has to stand outside any namespace and before
// its first use.
Q_DECLARE_METATYPE(QuoteReading::Outcome)

class QuoteAnswerTest : public QObject {
    Q_OBJECT

private slots:
    // What each kind of service may answer, and what the run makes of it.
    void answerReadsAs_data() {
        QTest::addColumn<bool>("table");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QuoteReading::Outcome>("outcome");
        // Prices are compared in ten-thousandths: 7.25 is 72500 and 1234.5 is 12345000.
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("reason");
        using O = QuoteReading::Outcome;
        const QByteArray line = "\"ACME\",7.25,\"1/19/2007\",\"4:00pm\",+0.10,\"+1.40%\",7.10,"
                                "7.30,7.05,7.20,7.26,1234567\r\n";
        QTest::newRow("line: price and trade date")
            << false << 200 << line << O::Price << 72500LL << QDate(2007, 1, 19) << "";
        // A price of 0.00 among N/A fields means an unknown symbol, not a price of zero.
        QTest::newRow("line: unknown symbol")
            << false << 200
            << QByteArray("\"ZZZZ\",0.00,\"N/A\",\"N/A\",N/A,N/A,N/A,N/A,N/A,N/A,N/A,N/A\r\n")
            << O::Unknown << 0LL << QDate() << "";
        // mid(11) drops the leading "ACME",7.25 with its quotes, so the line stays whole except
        // for abc in the price field.
        QTest::newRow("line: price no number")
            << false << 200 << QByteArray("\"ACME\",abc" + line.mid(11)) << O::NotANumber << 0LL
            << QDate() << "";
        // An unreadable date does not cost the price; the date passed to Read is used instead.
        QTest::newRow("line: date unreadable, today")
            << false << 200 << QByteArray(line).replace("1/19/2007", "soon") << O::Price << 72500LL
            << Today << "";
        QTest::newRow("line: short line")
            << false << 200 << QByteArray("\"ACME\",7.25\r\n") << O::Failed << 0LL << QDate()
            << "sent an answer that is no quote";
        // The body is a good quote, but the status decides before it is read.
        QTest::newRow("line: error page") << false << 503 << line << O::Failed << 0LL << QDate()
                                          << "answered with HTTP status 503";
        QTest::newRow("table: price and date")
            << true << 200 << Header + "ACME.US,2026-12-17,22:00:09,7.1,7.3,7.0,7.25,12345\r\n"
            << O::Price << 72500LL << QDate(2026, 12, 17) << "";
        QTest::newRow("table: quoted fields, LF only")
            << true << 200
            << QByteArray("\"Symbol\",\"Date\",\"Close\"\n\"ACME.US\",\"12/17/2026\",\"1234.5\"\n")
            << O::Price << 12345000LL << QDate(2026, 12, 17) << "";
        // The latest row stands in the middle, so it has to be found by its date and not by its
        // position.
        QTest::newRow("table: history oldest first, the latest row")
            << true << 200
            << QByteArray("Date,Open,Close\n2026-12-15,7,7.05\n2026-12-17,7,7.25\n"
                          "2026-12-16,7,7.15\n")
            << O::Price << 72500LL << QDate(2026, 12, 17) << "";
        // Once other rows have dates, the one dated "soon" is passed over and its 9.99 must not
        // win.
        QTest::newRow("table: history newest first, undated rows left out")
            << true << 200
            << QByteArray("Date,Close\n12/17/2026,7.25\nsoon,9.99\n12/16/2026,7.15\n") << O::Price
            << 72500LL << QDate(2026, 12, 17) << "";
        QTest::newRow("table: no date column, today")
            << true << 200 << QByteArray("Symbol,Close\r\nACME,7.25\r\n") << O::Price << 72500LL
            << Today << "";
        QTest::newRow("table: no data")
            << true << 200 << Header + "ACME.US,N/D,N/D,N/D,N/D,N/D,N/D,N/D\r\n"
            << O::Unknown << 0LL << QDate() << "";
        QTest::newRow("table: header only")
            << true << 200 << Header << O::Unknown << 0LL << QDate() << "";
        // The Close field starts with digits, but has to be a number as a whole; reading just the
        // 12 would be wrong.
        QTest::newRow("table: price no number")
            << true << 200 << Header + "ACME.US,2026-12-17,22:00:09,1,2,3,12;DROP TABLE,5\r\n"
            << O::NotANumber << 0LL << QDate() << "";
        // The price column is found by its name, and "Last" does not stand in for "Close".
        QTest::newRow("table: no price column")
            << true << 200 << QByteArray("Symbol,Date,Last\r\nACME,2026-12-17,7.25\r\n")
            << O::Failed << 0LL << QDate() << "sent an answer without a column \"Close\"";
        QTest::newRow("table: web page")
            << true << 200 << QByteArray("<html><body>Moved, see elsewhere</body></html>")
            << O::Failed << 0LL << QDate() << "sent an answer without a column \"Close\"";
        QTest::newRow("table: empty") << true << 200 << QByteArray() << O::Failed << 0LL << QDate()
                                      << "sent an answer without a column \"Close\"";
        // The length is given because the bytes contain zeros, where a plain C string would end.
        QTest::newRow("table: bytes that are no text")
            << true << 200 << QByteArray("\xff\xfe\x00\x81,\xc3\x28\x00\r\n\xe2\x82,\x00", 15)
            << O::Failed << 0LL << QDate() << "sent an answer without a column \"Close\"";
        QTest::newRow("table: not found") << true << 404 << Header << O::Failed << 0LL << QDate()
                                          << "answered with HTTP status 404";
        // A good quote followed by 71,680 spaces: the length alone makes it fail, and the price
        // before the padding is not used.
        QTest::newRow("table: far longer than a quote")
            << true << 200
            << Header + "ACME,2026-12-17,1,1,1,1,7.25,1\r\n" + QByteArray(70 << 10, ' ')
            << O::Failed << 0LL << QDate() << "sent an answer too long for a quote";
        // 104,857,600 commas. The reason must be the length and not the 2-second timeout, so
        // reading has to stop early.
        QTest::newRow("table: 100 MB")
            << true << 200 << Header + QByteArray(100 << 20, ',') << O::Failed << 0LL << QDate()
            << "sent an answer too long for a quote";
    }
    void answerReadsAs() {
        QFETCH(bool, table);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QuoteReading::Outcome, outcome);
        QFETCH(qint64, units);
        QFETCH(QDate, date);
        QFETCH(QString, reason);
        LocalHttpServer server;
        server.answerAll({status, body});
        const QuoteService service = table ? tableService(server) : lineService(server);
        const QuoteReading reading = ask(service, "ACME");
        QCOMPARE(reading.outcome, outcome);
        QCOMPARE(reading.reason, reason);
        // Price and date are compared only for an outcome that has them; the other rows carry
        // fillers there.
        if (outcome == QuoteReading::Outcome::Price) {
            QCOMPARE(reading.price.units(), units);
            QCOMPARE(reading.date, date);
        }
        // One request even after a failure: nothing is tried again.
        QCOMPARE(server.requests().size(), 1);
    }

    // A redirect is a failure and is not followed, to another host or the same.
    void redirectIsNotFollowed() {
        LocalHttpServer elsewhere;
        // Holds a good quote, so following the redirect would show up as a price and not just as a
        // request.
        elsewhere.answerAll({200, Header + "ACME,2026-12-17,1,1,1,1,7.25,1\r\n"});
        LocalHttpServer server;
        server.setScript([&elsewhere](const LocalHttpServer::Request&) {
            LocalHttpServer::Answer moved{301, {}};
            moved.headers = "Location: http://" + elsewhere.host().toLatin1() + "/\r\n";
            return moved;
        });
        const QuoteReading reading = ask(tableService(server), "ACME");
        QCOMPARE(reading.outcome, QuoteReading::Outcome::Failed);
        QCOMPARE(reading.reason, QString("answered with HTTP status 301"));
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void unreachableAndSlowServices() {
        // The inner block destroys the server after noting its address, so nothing listens there
        // any more and a connection is refused.
        QString gone;
        {
            LocalHttpServer server;
            gone = server.host();
        }
        QuoteService service;
        service.host = gone;
        QCOMPARE(ask(service, "ACME").reason, QString("refused the connection"));
        service.kind = QuoteService::Kind::CsvUrl;
        service.urlTemplate = "http://" + gone + "/q?s={symbol}";
        QCOMPARE(ask(service, "ACME").reason, QString("refused the connection"));
        LocalHttpServer silent;
        silent.setSilent(true);
        service = tableService(silent);
        QCOMPARE(ask(service, "ACME").reason, QString("did not answer within 2 seconds"));
        LocalHttpServer trickling;
        LocalHttpServer::Answer slow{200, Header + "ACME,2026-12-17,1,1,1,1,7.25,1\r\n"};
        // The pause is shorter than the 2-second timeout and the answer still counts as late, so
        // the limit covers the transfer as a whole.
        slow.pauseMs = 1000;
        trickling.answerAll(slow);
        service = tableService(trickling);
        QCOMPARE(ask(service, "ACME").reason, QString("did not answer within 2 seconds"));
    }

    // A symbol with the characters of an address stays one value of the query.
    void symbolIsEncoded() {
        LocalHttpServer server;
        const QuoteService service = tableService(server);
        // The reading is dropped, as only the request matters. & becomes %26, = becomes %3D, and
        // the % of the typed %20 becomes %25, giving %2520, so the service gets the symbol back as
        // it was typed.
        ask(service, "A B&s=X#/../+%20");
        QCOMPARE(server.requests().at(0).target,
                 QByteArray("/q/l/?s=A%20B%26s%3DX%23%2F..%2F%2B%2520&e=csv"));
    }

    // Never more requests at a time than the fetcher's limit, every address answered once.
    void fetcherKeepsItsLimit() {
        LocalHttpServer server;
        server.setScript([](const LocalHttpServer::Request& request) {
            // Holds requests long enough to overlap, so that mostAtOnce can reach the limit.
            QThread::msleep(150);
            // Sends the path back as the body, so index 3 must come with "/3" and a mixed-up
            // answer is noticed.
            return LocalHttpServer::Answer{200, request.target};
        });
        QStringList addresses;
        for (int i = 0; i < 13; ++i)
            addresses << "http://" + server.host() + "/" + QString::number(i);
        QuoteFetcher fetcher(addresses, 5);
        QList<int> answered;
        QEventLoop loop;
        fetcher.Start([&](int index, const QuoteFetch& fetch) {
            QCOMPARE(fetch.failure, QuoteFetch::Failure::None);
            QCOMPARE(fetch.body, "/" + QByteArray::number(index));
            answered << index;
            if (answered.size() == addresses.size())
                loop.quit();
        });
        // Ends the wait if answers are missing; the comparison below then fails instead of the
        // test hanging.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        // Answers may arrive in any order. Sorted, they must equal 0 to 12, which shows up a
        // missing index as well as a repeated one.
        std::sort(answered.begin(), answered.end());
        QList<int> all(addresses.size());
        std::iota(all.begin(), all.end(), 0);
        QCOMPARE(answered, all);
        // Equal and not merely at most: the fetcher has to use its limit fully too.
        QCOMPARE(server.mostAtOnce(), QuoteFetcher::Concurrent);
    }

    // After Cancel nothing more comes, and the fetcher ends at once with requests held.
    void fetcherCancels() {
        LocalHttpServer server;
        server.setSilent(true);
        // The 30-second timeout is far longer than the test, so no request can end by itself and
        // be taken for the effect of Cancel.
        QuoteFetcher fetcher(QStringList(10, "http://" + server.host() + "/"), 30);
        int answered = 0;
        fetcher.Start([&](int, const QuoteFetch&) { ++answered; });
        // Waits until the limit is used up, so Cancel meets requests that are really under way.
        QTRY_COMPARE(server.requests().size(), QuoteFetcher::Concurrent);
        QElapsedTimer clock;
        clock.start();
        fetcher.Cancel();
        // Runs the event loop for a while, so that a callback still queued would be delivered and
        // counted.
        QTest::qWait(100);
        QCOMPARE(answered, 0);
        QVERIFY(clock.elapsed() < 5000);
        // Cancel must not start the addresses still waiting in place of the ones it ended.
        QCOMPARE(server.requests().size(), QuoteFetcher::Concurrent);
    }
};

OTW_TEST(QuoteAnswerTest)
#include "QuoteAnswerTest.moc"
