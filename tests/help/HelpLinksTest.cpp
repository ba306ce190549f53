/*
 * Checks what the help commands in modHelp hand to the desktop and what they tell the user when
 * that does not work. ScriptedUi stands in for the desktop: it records the opened addresses and
 * the messages, and desktopOpens = false makes opening fail. The program folder is a temporary
 * one, so each test decides whether a settings file is there.
 */
#include "ScriptedUi.h"
#include "TestMain.h"
#include "modHelp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class HelpLinksTest : public QObject {
    Q_OBJECT

private slots:
    void helpTopicsOpensTheFileBelowTheProgramFolder_data() {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain folder") << "copy";
        // In a web address a hash starts a fragment and blanks are escaped; the path has to come
        // through with both unchanged.
        QTest::newRow("blanks and a hash in the name") << "my copy #2";
    }
    void helpTopicsOpensTheFileBelowTheProgramFolder() {
        QFETCH(QString, folderName);
        QTemporaryDir base;
        QVERIFY(QDir(base.path()).mkdir(folderName));
        const QString programFolder = base.filePath(folderName);
        ScriptedUi ui;
        // Only the program folder exists here, without a Help folder inside. The last argument,
        // not a look at the disk, decides whether the file is opened.
        modHelp::HelpTopics(ui, programFolder, true);
        QCOMPARE(ui.opened, QStringList{programFolder + "/Help/otw.chm"});
    }

    void helpTopicsWithoutTheHelpFileSaysSo() {
        QTemporaryDir folder;
        ScriptedUi ui;
        modHelp::HelpTopics(ui, folder.path(), false);
        QVERIFY(ui.opened.isEmpty());
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].text, QString("This copy of Orvane Tillwright was built without "
                                              "its help file, so there is no help to show."));
        QCOMPARE(ui.messages[0].icon, UiServices::Icon::Information);
    }

    void webLinks_data() {
        QTest::addColumn<QByteArray>("ini"); // empty: no settings file
        QTest::addColumn<QString>("home");
        QTest::newRow("no settings file") << QByteArray() << "http://www.orvane.com";
        // BankUrl comes first in the section, so the key must be matched by name, not by place.
        QTest::newRow("address set")
            << QByteArray("[Settings]\nBankUrl=http://bank.test\nHomeUrl=http://example.test\n")
            << "http://example.test";
        // The slash is dropped, so that adding "/tillwright/tutorial" does not give two in a row.
        QTest::newRow("closing slash")
            << QByteArray("[Settings]\nHomeUrl=http://example.test/\n") << "http://example.test";
        // An empty value counts as none and gives the built-in address.
        QTest::newRow("empty value")
            << QByteArray("[Settings]\nHomeUrl=\n") << "http://www.orvane.com";
        QTest::newRow("key in another section")
            << QByteArray("[Bank]\nHomeUrl=http://example.test\n") << "http://www.orvane.com";
    }
    void webLinks() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, home);
        QTemporaryDir folder;
        // The file object closes at the end of this block, so its text is on disk before modHelp
        // reads it.
        if (!ini.isEmpty()) {
            QFile file(folder.filePath("ovtw.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        ScriptedUi ui;
        modHelp::OnTheWeb(ui, folder.path());
        modHelp::OnlineTutorial(ui, folder.path());
        // The outer parentheses are needed because the macro would otherwise split its arguments
        // at the comma inside the braces.
        QCOMPARE(ui.opened, (QStringList{home, home + "/tillwright/tutorial"}));
    }

    // An address typed without a scheme is opened as a web address; files and addresses
    // with a scheme go as they are.
    void addressWithoutASchemeOpensAsWebAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");
        QTest::newRow("host only") << "www.mybank.example"
                                   << "http://www.mybank.example";
        QTest::newRow("host and port") << "bank.example:8443/login"
                                       << "http://bank.example:8443/login";
        QTest::newRow("secure address") << "https://bank.example"
                                        << "https://bank.example";
        // A scheme need not be followed by two slashes, so looking for "://" would not be enough.
        QTest::newRow("other scheme") << "mailto:help@bank.example"
                                      << "mailto:help@bank.example";
        QTest::newRow("file") << "/opt/otw/Help/otw.chm"
                              << "/opt/otw/Help/otw.chm";
    }
    void addressWithoutASchemeOpensAsWebAddress() {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        ScriptedUi ui;
        modHelp::OpenAddress(ui, address);
        QCOMPARE(ui.opened, QStringList{opened});
        QVERIFY(ui.messages.isEmpty());
    }

    // What the desktop cannot open is named in a message; the program goes on.
    void whatCannotBeOpenedIsReported() {
        QTemporaryDir folder;
        ScriptedUi ui;
        ui.desktopOpens = false;
        modHelp::HelpTopics(ui, folder.path(), true);
        modHelp::OnlineTutorial(ui, folder.path());
        // One message for each call, in order; the second shows that the first failure did not
        // stop later calls. The folder has no settings file, hence the built-in address.
        QCOMPARE(ui.messages.size(), 2);
        QCOMPARE(ui.messages[0].text,
                 "The desktop could not open '" + folder.path() + "/Help/otw.chm'.");
        QCOMPARE(
            ui.messages[1].text,
            QString("The desktop could not open 'http://www.orvane.com/tillwright/tutorial'."));
        // A failed opening is a warning, unlike the plain information shown when the program was
        // built without help.
        QCOMPARE(ui.messages[1].icon, UiServices::Icon::Exclamation);
    }
};

OTW_TEST(HelpLinksTest)
#include "HelpLinksTest.moc"
