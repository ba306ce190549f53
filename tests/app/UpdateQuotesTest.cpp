#include "LocalHttpServer.h"
#include "TestMain.h"
#include "WindowFixture.h"
#include "clsIni.h"

#include <QDir>
#include <QLabel>
#include <QUrlQuery>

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

} // namespace

class UpdateQuotesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<WindowFixture> f;

    void open(const QString& moreSql, const QString& host) {
        f = std::make_unique<WindowFixture>(QString::fromUtf8(HouseholdSql) + moreSql);
        QVERIFY(f->loaded);
        QVERIFY(f->active);
        clsIni ini;
        ini.SetINIFile(QDir(f->folder.path()).filePath("ovtw.ini"));
        ini.WriteString("Settings", "QuoteHost", host);
        ini.WriteLong("Settings", "QuoteTimeout", 10);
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
    QStringList requestedSymbols() const {
        QStringList symbols;
        for (const LocalHttpServer::Request& request : server->requests())
            symbols << symbolOf(request);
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

    void noHoldingsOnlyShowsTheStatus() {
        open("DELETE FROM Investment;", server->host());
        updateQuotes();
        QVERIFY(server->requests().isEmpty());
        QVERIFY(f->ui.messages.isEmpty());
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
        QVERIFY(f->ui.messages.isEmpty());
    }

    void unreachableServiceChangesNothing() {
        const QString host = server->host();
        server.reset();
        open(MoreHoldingsSql, host);
        const QString before = f->dump();
        updateQuotes();
        QCOMPARE(f->dump(), before);
        QVERIFY(f->ui.messages.isEmpty());
    }

    // The walk stops at the failing row; the prices written before it stay written.
    void failureStopsTheWalk_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("requested");
        QTest::newRow("null symbol") << "NULL" << QStringList{"ACME"};
        QTest::newRow("price that is no number") << "'BAD'" << QStringList{"ACME", "BAD"};
    }
    void failureStopsTheWalk() {
        QFETCH(QString, symbol);
        QFETCH(QStringList, requested);
        open(QString::fromUtf8(StoppingHoldingSql).arg(symbol), server->host());
        f->click("Brokerage");
        updateQuotes();
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages[0].text, QString("Unable to update quotes."));
        QCOMPARE(f->ui.messages[0].icon, UiServices::Icon::Exclamation);
        QCOMPARE(requestedSymbols(), requested);
        QCOMPARE(column("LastPrice"), QStringList({"7.25", "12", "12"}));
        QCOMPARE(f->cellText(f->positionOf(2, "Acme Corporation"), 6), QString("7.25"));
    }
};

OTW_TEST(UpdateQuotesTest)
#include "UpdateQuotesTest.moc"
