/*
 * Reaches the quote update, the options, the export, the web addresses and the about box by keys
 * and clicks, then checks what each leaves behind: a stored price, a settings file, an exported
 * file or an opened address. A local HTTP server stands in for the quote service, so its answer is
 * set and the settings naming it are written before the program starts. Waits on the reported
 * state separate the steps, since a key sent before a dialog is active would miss it.
 */
#include "E2e.h"
#include "LocalHttpServer.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

// The commands a person reaches from the menus and the toolbar, on the real desktop.
class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void updateQuotesStoresThePrices();
    void updateQuotesCancels();
    void optionsSetTheQuoteService();
    void exportWritesTheChosenFile();
    void addressesOpenOnTheDesktop_data();
    void addressesOpenOnTheDesktop();
    void linkWithoutAnAddressSaysSo();
    void aboutBoxOpensAndCloses();
};

void CommandsTest::updateQuotesStoresThePrices() {
    LocalHttpServer server;
    server.answerAll({200, "\"ACME\",7.25,\"1/19/2007\",\"4:00pm\",+0.10,\"+1.40%\",7.10,7.30,"
                           "7.05,7.20,7.26,1234567\r\n"});
    RunningProgram program(E2e::TheDesktop());
    E2e::WriteSettings(program, "QuoteHost=" + server.host().toLatin1() + "\n");
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(QStringLiteral("Brokerage")));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"view"].toInt() == 5; });
    program.Keys(QStringLiteral("alt+t u"));
    QVERIFY2(
        program.Answer(QStringLiteral("Updated the price of 1 holding."), QStringLiteral("Return")),
        program.Describe().constData());
    // Prices are stored as whole numbers of ten-thousandths: 7.25 becomes 72500.
    QCOMPARE(
        program
            .Scalar(QStringLiteral("SELECT LastPrice FROM Investment WHERE StockSymbol = 'ACME'"))
            .toLongLong(),
        72500LL);
    // The open Brokerage view must show the new price too, without being left and entered again.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 6, QStringLiteral("7.25")) > 0;
    });
}

// A service that takes the request and never answers: the progress window's Cancel ends
// the run, and the summary says so.
void CommandsTest::updateQuotesCancels() {
    LocalHttpServer server;
    // With no answer coming, the run stays open long enough for Cancel to be pressed.
    server.setSilent(true);
    RunningProgram program(E2e::TheDesktop());
    E2e::WriteSettings(program, "QuoteService=CsvUrl\nQuoteUrl=http://" + server.host().toLatin1() +
                                    "/q?s={symbol}\n");
    E2E_START(program, E2e::Household());
    program.Keys(QStringLiteral("alt+t u"));
    // Escape has to wait for the progress window, as it would otherwise go to the main window and
    // cancel nothing.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"modal"][u"class"].toString() == u"QProgressDialog";
    });
    program.Keys(QStringLiteral("Escape"));
    QVERIFY2(program.Answer(QStringLiteral("Cancelled before 1 holding had an answer."),
                            QStringLiteral("Return")),
             program.Describe().constData());
    QCOMPARE(server.requests().size(), 1);
    // The cancelled run leaves the stored price as it was, 65.50.
    QCOMPARE(
        program
            .Scalar(QStringLiteral("SELECT LastPrice FROM Investment WHERE StockSymbol = 'ACME'"))
            .toLongLong(),
        655000LL);
}

// The table kind chosen and its address typed by keyboard, Ask answered by a local
// service, and OK keeping it in the settings file.
void CommandsTest::optionsSetTheQuoteService() {
    LocalHttpServer server;
    server.answerAll({200, "Symbol,Date,Time,Open,High,Low,Close,Volume\r\n"
                           "ACME.US,2026-12-17,22:00:09,7.1,7.3,7.0,7.25,12345\r\n"});
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY2(E2e::OpenOptions(program), program.Describe().constData());
    program.Keys(QStringLiteral("alt+s Down"));
    // ctrl+a selects the address already in the field, so the typed one replaces it instead of
    // being added to it.
    program.Keys(QStringLiteral("alt+d ctrl+a"));
    const QString address = "http://" + server.host() + "/q?s={symbol}";
    program.Type(address);
    program.Keys(QStringLiteral("alt+y"));
    program.Type(QStringLiteral("ACME.US"));
    program.Keys(QStringLiteral("alt+a"));
    // The label shows the price only after the server's answer has been read; 7.25 is the Close
    // column of the line above, not Open or Low.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"modal"][u"texts"][u"lblQuoteTest"].toString().startsWith(u"ACME.US is at 7.25");
    });
    QCOMPARE(server.requests().size(), 1);
    // The focus returns to the symbol field first, so that Return is not pressed on Ask, which
    // alt+a used last.
    program.Keys(QStringLiteral("alt+y Return"));
    E2E_WAIT(program, [](const QJsonObject& s) { return !s.contains(u"modal"); });
    // Read only after the dialog has closed, since OK is what writes the choice to the file.
    QFile ini(QDir(program.Folder()).filePath(QStringLiteral("ovtw.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    // The line end is part of the text looked for, so a longer value beginning the same way would
    // not pass.
    QVERIFY2(settings.contains("QuoteService=CsvUrl\n"), settings.constData());
    QVERIFY2(settings.contains("QuoteUrl=" + address.toLatin1() + '\n'), settings.constData());
}

void CommandsTest::exportWritesTheChosenFile() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    // The shortcut does nothing useful until the register has enabled the export command.
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"enabled"][u"mnuF_Export"].toBool(); });
    program.Keys(QStringLiteral("ctrl+e"));
    const QString path = QDir(program.Folder()).filePath(QStringLiteral("checking.ofx"));
    QVERIFY2(program.ChooseFile(path), program.Describe().constData());
    // The file is written by the other process, so its appearance is polled for up to five seconds
    // before it is opened.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 5000);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray statement = file.readAll();
    QVERIFY(statement.contains("<ACCTID>CHK-1"));
    QVERIFY(statement.contains("<NAME>Green Grocer"));
}

void CommandsTest::addressesOpenOnTheDesktop_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("address");
    // "toolbar Link" is no key sequence but a mark that makes the test click the toolbar button
    // instead.
    QTest::newRow("bank link") << "toolbar Link"
                               << "https://bank.example/login";
    // The home address is set with a closing slash but opens without it, and the tutorial's path
    // is joined to it with a single slash.
    QTest::newRow("on the web") << "alt+h w"
                                << "https://maker.example";
    QTest::newRow("online tutorial") << "alt+h o"
                                     << "https://maker.example/tillwright/tutorial";
}

void CommandsTest::addressesOpenOnTheDesktop() {
    QFETCH(QString, keys);
    QFETCH(QString, address);
    RunningProgram program(E2e::TheDesktop());
    E2e::WriteSettings(program,
                       "BankUrl=https://bank.example/login\nHomeUrl=https://maker.example/\n");
    E2E_START(program, E2e::Household());
    if (keys == u"toolbar Link")
        program.ClickAt(program.State()[u"at"][u"Link"].toArray());
    else
        program.Keys(keys);
    // The whole list is compared, so opening a second address or the same one twice fails as well.
    QTRY_COMPARE_WITH_TIMEOUT(program.Opened(), QStringList{address}, 5000);
}

void CommandsTest::linkWithoutAnAddressSaysSo() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    // No settings were written here, so there is no bank address and the click must bring a
    // message and open nothing.
    program.ClickAt(program.State()[u"at"][u"Link"].toArray());
    QVERIFY2(program.Answer(QStringLiteral("You have not yet set your bank's URL"),
                            QStringLiteral("Return")),
             program.Describe().constData());
    QVERIFY(program.Opened().isEmpty());
}

void CommandsTest::aboutBoxOpensAndCloses() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    program.Keys(QStringLiteral("alt+h a"));
    // The box must be the active window as well as open, or Escape would not reach it.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"modal"][u"class"].toString() == u"frmAbout" &&
               s[u"active"].toString() == s[u"modal"][u"title"].toString();
    });
    program.Keys(QStringLiteral("Escape"));
    // The box being gone is not enough: the main window must have become active again.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return !s.contains(u"modal") && s[u"active"].toString().endsWith(u"Orvane Tillwright");
    });
}

OTW_TEST(CommandsTest)
#include "CommandsTest.moc"
