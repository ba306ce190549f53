/*
 * Follows an address from the settings file or the options dialog to the desktop's opener, and
 * checks the message box when opening or saving fails. The settings and the opener are plain files
 * in the program's own folder, so a test prepares a case by writing them and reads the result back
 * from there. Order matters: the settings are written before the start, the obstacles are put in
 * place after it.
 */
#include "E2e.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

// Addresses handed to the desktop, and settings that cannot be saved, as a person meets them.
class LinksAndSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void bankAddressWithoutASchemeOpensAsWebAddress();
    void whatTheDesktopCannotOpenIsReported_data();
    void whatTheDesktopCannotOpenIsReported();
    void addressThatCannotBeSavedIsReported();
};

void LinksAndSettingsTest::bankAddressWithoutASchemeOpensAsWebAddress() {
    RunningProgram program(E2e::TheDesktop());
    E2e::WriteSettings(program, "BankUrl=www.mybank.example\n");
    E2E_START(program, E2e::Household());
    program.ClickAt(program.State()[u"at"][u"Link"].toArray());
    // The scheme is added only to what is handed over; the file compared below has to keep its
    // bytes.
    QTRY_COMPARE_WITH_TIMEOUT(program.Opened(), QStringList{"http://www.mybank.example"}, 5000);
    QVERIFY2(!program.State().contains(QStringLiteral("modal")), program.Describe().constData());
    // The setting stays as it was typed.
    QFile ini(QDir(program.Folder()).filePath(QStringLiteral("ovtw.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), QByteArray("[Settings]\nBankUrl=www.mybank.example\n"));
}

void LinksAndSettingsTest::whatTheDesktopCannotOpenIsReported_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("named");
    // Without a help file there is nothing for F1 to hand over, so the row is left out.
    if (OTW_HELP_FILE_BUILT)
        QTest::newRow("help topics") << "F1"
                                     << "/Help/otw.chm'.";
    // The expected text ends with the closing quote and full stop, so an address with anything
    // added behind it does not match.
    QTest::newRow("bank link") << "toolbar Link"
                               << "'https://bank.example/login'.";
}

void LinksAndSettingsTest::whatTheDesktopCannotOpenIsReported() {
    QFETCH(QString, keys);
    QFETCH(QString, named);
    RunningProgram program(E2e::TheDesktop());
    E2e::WriteSettings(program, "BankUrl=https://bank.example/login\n");
    E2E_START(program, E2e::Household());
    // The desktop's opener finds no handler.
    QFile opener(QDir(program.Folder()).filePath(QStringLiteral("bin/xdg-open")));
    // The script still notes its arguments, one line for each call, but then exits with 3, which
    // reports failure to the caller. It is closed before the key or click, so that its whole text
    // is on disk when it runs.
    QVERIFY(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
    opener.write("#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/../opened\"\nexit 3\n");
    opener.close();
    if (keys == u"toolbar Link")
        program.ClickAt(program.State()[u"at"][u"Link"].toArray());
    else
        program.Keys(keys);
    // While no message is up the text is empty and fails the first test, so the wait goes on.
    E2E_WAIT(program, [&](const QJsonObject& s) {
        const QString text = s[u"modal"][u"text"].toString();
        return text.startsWith(u"The desktop could not open '") && text.endsWith(named);
    });
    QVERIFY2(program.Answer(QStringLiteral("The desktop could not open"), QStringLiteral("Return")),
             program.Describe().constData());
    // One failed call is one entry: the program must not try the address again.
    QCOMPARE(program.Opened().size(), 1);
}

void LinksAndSettingsTest::addressThatCannotBeSavedIsReported() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    // A folder where the settings file belongs.
    QVERIFY(QDir(program.Folder()).mkdir(QStringLiteral("ovtw.ini")));
    // A directory cannot be opened for writing as a file, whatever the rights of the user running
    // the test, so the save is bound to fail.
    QVERIFY2(E2e::OpenOptions(program), program.Describe().constData());
    program.Type(QStringLiteral("https://bank.example/"));
    program.Keys(QStringLiteral("Return"));
    const QString file = QDir(program.Folder()).filePath(QStringLiteral("ovtw.ini"));
    E2E_WAIT(program, [&](const QJsonObject& s) {
        return s[u"modal"][u"text"].toString() ==
               "The bank's address could not be saved in the settings file '" + file + "'.";
    });
    QVERIFY2(program.Answer(QStringLiteral("could not be saved"), QStringLiteral("Return")),
             program.Describe().constData());
    // Neither the message nor the options dialog may stay open once the message is answered.
    E2E_WAIT(program, [](const QJsonObject& s) { return !s.contains(u"modal"); });
}

OTW_TEST(LinksAndSettingsTest)
#include "LinksAndSettingsTest.moc"
