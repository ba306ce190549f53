#include "LocalHttpServer.h"
#include "TestMain.h"
#include "WindowFixture.h"
#include "clsIni.h"

#include <QDir>
#include <QLabel>
#include <QThread>
#include <QUrlQuery>
#include <atomic>
#include <memory>

namespace {

// Beside the household's ACME in Brokerage: ACME again in a second account, and a symbol
// the service does not know.
const char* const MoreHoldingsSql = R"sql(
INSERT INTO Account (AccountID, Description, Type, OpeningBalance, CurrentBalance, BudgetInclude)
  VALUES ('I2', 'Pension', 'Investment', 0, 0, 1);
INSERT INTO Investment (AccountID, StockSymbol, StockName, PurchaseDate, Quantity,
                        PurchasePrice, LastPrice, Total)
  VALUES ('I2', 'ACME', 'Acme Corporation', '2006-02-01', 20, 500000, 655000, 13100000),
         ('I1', 'ZZZZ', 'Unknown Ltd', '2006-05-01', 5, 100000, 120000, 600000);
)sql";

// A holding whose symbol stops the walk, and one after it that is never reached.
const char* const StoppingHoldingSql = R"sql(
INSERT INTO Investment (AccountID, StockSymbol, StockName, PurchaseDate, Quantity,
                        PurchasePrice, LastPrice, Total)
  VALUES ('I1', %1, 'Stopper', '2006-02-01', 1, 100000, 120000, 120000),
         ('I1', 'ACME', 'Never reached', '2006-03-01', 1, 100000, 120000, 120000);
)sql";

// Twelve holdings of one symbol, for a run that is cancelled half-way.
const char* const ManyHoldingsSql = R"sql(
DELETE FROM Investment;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
INSERT INTO Investment (AccountID, StockSymbol, StockName, PurchaseDate, Quantity,
                        PurchasePrice, LastPrice, Total)
  SELECT 'I1', 'ACME', 'Lot ' || i, '2006-02-01', 1, 100000, 120000, 120000 FROM n;
)sql";

QString symbolOf(const LocalHttpServer::Request& request) {
    const QByteArray& target = request.target;
    return QUrlQuery(QString::fromLatin1(target.mid(target.indexOf('?') + 1)))
        .queryItemValue(QStringLiteral("s"), QUrl::FullyDecoded);
}

// The quote service: ACME at 7.25, BAD with a price that is no number, and the service's
// line of "N/A" fields for any other symbol.
LocalHttpServer::Answer quoteService(const LocalHttpServer::Request& request) {
    const QByteArray symbol = symbolOf(request).toLatin1();
    QByteArray fields = "7.25,\"1/19/2007\",\"4:00pm\",+0.10,\"+1.40%\",7.10,7.30,7.05,7.20,"
                        "7.26,1234567";
    if (symbol == "BAD")
        fields = "abc" + fields.mid(4);
    else if (symbol != "ACME")
        fields = "0.00,\"N/A\",\"N/A\",N/A,N/A,N/A,N/A,N/A,N/A,N/A,N/A";
    return {200, '"' + symbol + "\"," + fields + "\r\n"};
}

// A service of daily CSV tables, as the preset's: ACME at 7.25 on 18 Dec 2026, no data
// for any other symbol.
LocalHttpServer::Answer tableService(const LocalHttpServer::Request& request) {
    const QByteArray symbol = symbolOf(request).toLatin1();
    const QByteArray values = symbol == "ACME.US" ? "2026-12-18,22:00:09,7.1,7.3,7.0,7.25,12345"
                                                  : "N/D,N/D,N/D,N/D,N/D,N/D,N/D";
    return {200,
            "Symbol,Date,Time,Open,High,Low,Close,Volume\r\n" + symbol + ',' + values + "\r\n"};
}

} // namespace

class UpdateQuotesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<WindowFixture> f;

    void open(const QString& moreSql, const QString& host, const QString& moreSettings = {}) {
        f = std::make_unique<WindowFixture>(QString::fromUtf8(HouseholdSql) + moreSql);
        QVERIFY(f->loaded);
        QVERIFY(f->active);
        clsIni ini;
        ini.SetINIFile(QDir(f->folder.path()).filePath("ovtw.ini"));
        ini.WriteString("Settings", "QuoteHost", host);
        ini.WriteLong("Settings", "QuoteTimeout", 10);
        for (const QString& line : moreSettings.split(u'\n', Qt::SkipEmptyParts))
            ini.WriteString("Settings", line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    // The one message after the run: its text and its icon.
    void saidOnce(const QString& text, UiServices::Icon icon) {
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages[0].text, text);
        QCOMPARE(f->ui.messages[0].icon, icon);
    }
    // Runs the command from the menu; the status text and the pointer are back afterwards.
    void updateQuotes() {
        const QString before = f->window->statusText->text();
        QString whileBusy;
        f->ui.onBusy = [this, &whileBusy](bool busy) {
            if (busy)
                whileBusy = f->window->statusText->text();
        };
        f->window->mnuT_UpdateQuotes->trigger();
        f->ui.onBusy = nullptr;
        QCOMPARE(whileBusy, QString("Updating quotes..."));
        QCOMPARE(f->window->statusText->text(), before);
        QCOMPARE(f->ui.busy, 0);
    }
    QStringList values(const QString& sql) const {
        Recordset rs;
        f->window->Globals().Database->Fill(rs, sql, true);
        QStringList texts;
        for (; !rs.IsEOF(); rs.MoveNext())
            texts << rs.Value(0).toText();
        return texts;
    }
    QStringList column(const QString& name) const {
        return values("SELECT " + name + " FROM Investment ORDER BY Sequence");
    }
    QStringList balances() const {
        return values("SELECT CurrentBalance FROM Account ORDER BY AccountID");
    }
    // In the order of their names: a few are asked at a time.
    QStringList requestedSymbols() const {
        QStringList symbols;
        for (const LocalHttpServer::Request& request : server->requests())
            symbols << symbolOf(request);
        symbols.sort();
        return symbols;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() {
        server = std::make_unique<LocalHttpServer>();
        server->setScript(quoteService);
    }
    void cleanup() {
        f.reset();
        server.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void noHoldingsSaysSo() {
        open("DELETE FROM Investment;", server->host());
        updateQuotes();
        QVERIFY(server->requests().isEmpty());
        QVERIFY(f->ui.progress.isEmpty());
        saidOnce("No price was updated: there are no stock holdings.",
                 UiServices::Icon::Exclamation);
    }

    // Every row asks for its own quote, also when a symbol repeats; only the price changes.
    void everyHoldingGetsItsPrice_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English locale")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "7.25";
        // The service's "7.25" is no grouped 725 here.
        QTest::newRow("German locale") << QLocale(QLocale::German, QLocale::Germany) << "7,25";
    }
    void everyHoldingGetsItsPrice() {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        open(MoreHoldingsSql, server->host());
        f->click("Brokerage");
        const QStringList balancesBefore = balances();
        const QStringList totals = column("Total");
        updateQuotes();
        QCOMPARE(requestedSymbols(), QStringList({"ACME", "ACME", "ZZZZ"}));
        QCOMPARE(column("LastPrice"), QStringList({"7.25", "7.25", "12"}));
        QCOMPARE(f->cellText(f->positionOf(1, "ACME"), 6), shown);
        QCOMPARE(column("Total"), totals);
        QCOMPARE(balances(), balancesBefore);
        QCOMPARE(f->ui.progress.size(), 1);
        QCOMPARE(f->ui.progress[0].total, 3);
        QCOMPARE(f->ui.progress[0].done, 3);
        saidOnce("Updated the price of 2 holdings.\n"
                 "The quote service did not know 1 symbol: ZZZZ.",
                 UiServices::Icon::Information);
        // The day of the answer's trade, once for the symbol.
        QCOMPARE(values("SELECT StockSymbol || ' ' || PriceDate || ' ' || Price FROM PriceHistory"),
                 QStringList{"ACME 2007-01-19 72500"});
    }

    // The other kind of service: an address from a template, a CSV table with a header.
    void tableServiceGivesThePrices() {
        server->setScript(tableService);
        open(MoreHoldingsSql + QStringLiteral("UPDATE Investment SET StockSymbol = StockSymbol "
                                              "|| '.US';"),
             "unused:1",
             "QuoteService=CsvUrl\nQuoteUrl=http://" + server->host() +
                 "/q/l/?s={symbol}&f=sd2t2ohlcv&h&e=csv\nQuotePriceColumn=close\n"
                 "QuoteDateColumn=Date");
        updateQuotes();
        QCOMPARE(requestedSymbols(), QStringList({"ACME.US", "ACME.US", "ZZZZ.US"}));
        QCOMPARE(server->requests().at(0).target.left(11), QByteArray("/q/l/?s=ACM"));
        QCOMPARE(column("LastPrice"), QStringList({"7.25", "7.25", "12"}));
        QCOMPARE(values("SELECT PriceDate FROM PriceHistory"), QStringList{"2026-12-18"});
        saidOnce("Updated the price of 2 holdings.\n"
                 "The quote service did not know 1 symbol: ZZZZ.US.",
                 UiServices::Icon::Information);
    }

    // Cancel keeps the prices that came before it, and says how many were left.
    void cancelKeepsWhatCame() {
        // The first four answer at once; the rest take long enough for Cancel to come first.
        auto answered = std::make_shared<std::atomic<int>>(0);
        server->setScript([answered](const LocalHttpServer::Request& request) {
            if (++*answered > 4)
                QThread::msleep(2000);
            return quoteService(request);
        });
        open(ManyHoldingsSql, server->host());
        f->ui.cancelAt = 2;
        updateQuotes();
        const int updated = int(column("LastPrice").count("7.25"));
        QVERIFY2(updated >= 2 && updated <= 4, QByteArray::number(updated).constData());
        QCOMPARE(column("LastPrice").count("12"), 12 - updated);
        QVERIFY(server->requests().size() <= 8);
        saidOnce(QString("Updated the price of %1 holdings.\nCancelled before %2 holdings had "
                         "an answer.")
                     .arg(updated)
                     .arg(12 - updated),
                 UiServices::Icon::Information);
    }

    void unreachableServiceChangesNothing() {
        const QString host = server->host();
        server.reset();
        open(MoreHoldingsSql, host);
        const QString before = f->dump();
        updateQuotes();
        QCOMPARE(f->dump(), before);
        saidOnce("No price was updated: the quote service at " + host + " refused the connection.",
                 UiServices::Icon::Exclamation);
    }

    // The walk stops at the failing row; the prices written before it stay written, those
    // after it are not (a row past a price that is no number may have been asked already).
    void failureStopsTheWalk_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("requested");
        QTest::newRow("null symbol") << "NULL" << QStringList{"ACME"};
        QTest::newRow("price that is no number") << "'BAD'" << QStringList{"ACME", "ACME", "BAD"};
    }
    void failureStopsTheWalk() {
        QFETCH(QString, symbol);
        QFETCH(QStringList, requested);
        open(QString::fromUtf8(StoppingHoldingSql).arg(symbol), server->host());
        f->click("Brokerage");
        updateQuotes();
        saidOnce("Unable to update quotes.", UiServices::Icon::Exclamation);
        QCOMPARE(requestedSymbols(), requested);
        QCOMPARE(column("LastPrice"), QStringList({"7.25", "12", "12"}));
        QCOMPARE(f->cellText(f->positionOf(2, "Acme Corporation"), 6), QString("7.25"));
    }
};

OTW_TEST(UpdateQuotesTest)
#include "UpdateQuotesTest.moc"
