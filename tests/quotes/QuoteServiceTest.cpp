/*
 * Checks how the quote service's settings are read from and written to an ini file, which settings
 * are refused with which message, and how the request address and host name are formed. The ini
 * object and its folder are shared by the whole class, so init deletes the file before a test
 * function or data row runs, and nothing stored by one reaches the next. The problem and address
 * tests build a QuoteService in memory and do not use the ini.
 */
#include "QuoteService.h"
#include "TestMain.h"
#include "clsIni.h"

#include <QFile>
#include <QTemporaryDir>

class QuoteServiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    clsIni ini;

private slots:
    void init() {
        ini.SetINIFile(folder.filePath("ovtw.ini"));
        // Needs the path set just above. On the first run there is no file yet, and the failed
        // removal is ignored.
        QFile::remove(ini.INIFile());
    }

    // A file without the keys gives the one-line service of the first releases; a written
    // service reads back as written, and only what differs from the file is written.
    void settingsReadBack() {
        const QuoteService defaults = QuoteService::Read(ini);
        QCOMPARE(defaults.kind, QuoteService::Kind::Line);
        QCOMPARE(defaults.host, QString("download.finance.yahoo.com"));
        QCOMPARE(defaults.urlTemplate, QuoteService::PresetUrl);
        QCOMPARE(defaults.timeoutSeconds, 30);
        // True here does not mean that a file was made: these values equal what the missing file
        // already reads as, so there is nothing to store.
        QVERIFY(defaults.Write(ini));
        QVERIFY(!QFile::exists(ini.INIFile()));

        QuoteService table = defaults;
        table.kind = QuoteService::Kind::CsvUrl;
        table.urlTemplate = "https://quotes.example/{symbol}.csv";
        table.priceColumn = "Last";
        QVERIFY(table.Write(ini));
        const QuoteService read = QuoteService::Read(ini);
        QCOMPARE(read.kind, QuoteService::Kind::CsvUrl);
        QCOMPARE(read.urlTemplate, table.urlTemplate);
        QCOMPARE(read.priceColumn, QString("Last"));
        // dateColumn was not changed, so this value comes from the default and not from the file.
        QCOMPARE(read.dateColumn, QString("Date"));
        QFile file(ini.INIFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The raw bytes are searched because Read gives the same value for a stored default and
        // for a missing key.
        QVERIFY(!text.contains("QuoteHost"));
        QVERIFY(!text.contains("QuoteDateColumn"));
    }

    void timeoutOfNoneIsTheDefault() {
        // A stored 0 is not the same case as a missing key: the key is found, but its value is
        // replaced on reading.
        ini.WriteLong("Settings", "QuoteTimeout", 0);
        QCOMPARE(QuoteService::Read(ini).timeoutSeconds, QuoteService::DefaultTimeout);
    }

    void problemOfTheSettings_data() {
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("problem");
        // Problem's text is compared whole, so a change of its wording must be made here as well.
        const QString host = "The quote service's host must be a name such as "
                             "quotes.example.com, with a port if needed.";
        const QString scheme = "The quote service's address must start with http:// or "
                               "https:// and name a host.";
        QTest::newRow("host") << false << "127.0.0.1:8080"
                              << "Close"
                              << "";
        // A host of one blank counts as empty.
        QTest::newRow("host empty") << false << " "
                                    << "Close" << host;
        QTest::newRow("host with a path") << false << "example.com/q"
                                          << "Close" << host;
        QTest::newRow("host with a user") << false << "me@example.com"
                                          << "Close" << host;
        QTest::newRow("host with a query") << false << "example.com?s="
                                           << "Close" << host;
        QTest::newRow("preset") << true << QuoteService::PresetUrl << "Close"
                                << "";
        QTest::newRow("file address") << true << "file:///etc/{symbol}"
                                      << "Close" << scheme;
        QTest::newRow("no host") << true << "https:///{symbol}"
                                 << "Close" << scheme;
        QTest::newRow("no symbol") << true << "https://quotes.example/q.csv"
                                   << "Close"
                                   << "The quote service's address must hold {symbol} where "
                                      "the stock symbol goes.";
        // The address is a valid one, so the blank column name is all that is left to report.
        QTest::newRow("no price column")
            << true << QuoteService::PresetUrl << " "
            << "Name the column of the service's answer that holds the price.";
    }
    void problemOfTheSettings() {
        QFETCH(bool, table);
        QFETCH(QString, address);
        QFETCH(QString, price);
        QFETCH(QString, problem);
        QuoteService service;
        // The row's address goes into the field its kind uses, urlTemplate for CsvUrl and host for
        // Line; the other field keeps its default.
        service.kind = table ? QuoteService::Kind::CsvUrl : QuoteService::Kind::Line;
        (table ? service.urlTemplate : service.host) = address;
        service.priceColumn = price;
        QCOMPARE(service.Problem(), problem);
    }

    void addressAndHostName() {
        QuoteService service;
        service.kind = QuoteService::Kind::CsvUrl;
        // Both {symbol} marks are replaced, and the blank is percent-encoded: "BRK B" goes in as
        // BRK%20B.
        service.urlTemplate = "https://quotes.example:8443/d?s={symbol}&t={symbol}";
        QCOMPARE(service.Address("BRK B"),
                 QString("https://quotes.example:8443/d?s=BRK%20B&t=BRK%20B"));
        QCOMPARE(service.HostName(), QString("quotes.example:8443"));
        // urlTemplate stays filled while the kind changes, so the second host name shows that the
        // kind decides where it is taken from.
        service.kind = QuoteService::Kind::Line;
        service.host = "127.0.0.1:99";
        QCOMPARE(service.HostName(), QString("127.0.0.1:99"));
    }
};

OTW_TEST(QuoteServiceTest)
#include "QuoteServiceTest.moc"
