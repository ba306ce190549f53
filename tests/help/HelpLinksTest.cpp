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
        QTest::newRow("blanks and a hash in the name") << "my copy #2";
    }
    void helpTopicsOpensTheFileBelowTheProgramFolder() {
        QFETCH(QString, folderName);
        QTemporaryDir base;
        QVERIFY(QDir(base.path()).mkdir(folderName));
        const QString programFolder = base.filePath(folderName);
        ScriptedUi ui;
        modHelp::HelpTopics(ui, programFolder);
        QCOMPARE(ui.opened, QStringList{programFolder + "/Help/otw.chm"});
    }

    void webLinks_data() {
        QTest::addColumn<QByteArray>("ini"); // empty: no settings file
        QTest::addColumn<QString>("home");
        QTest::newRow("no settings file") << QByteArray() << "http://www.orvane.com";
        QTest::newRow("address set")
            << QByteArray("[Settings]\nBankUrl=http://bank.test\nHomeUrl=http://example.test\n")
            << "http://example.test";
        QTest::newRow("closing slash")
            << QByteArray("[Settings]\nHomeUrl=http://example.test/\n") << "http://example.test";
        QTest::newRow("empty value")
            << QByteArray("[Settings]\nHomeUrl=\n") << "http://www.orvane.com";
        QTest::newRow("key in another section")
            << QByteArray("[Bank]\nHomeUrl=http://example.test\n") << "http://www.orvane.com";
    }
    void webLinks() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, home);
        QTemporaryDir folder;
        if (!ini.isEmpty()) {
            QFile file(folder.filePath("ovtw.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        ScriptedUi ui;
        modHelp::OnTheWeb(ui, folder.path());
        modHelp::OnlineTutorial(ui, folder.path());
        QCOMPARE(ui.opened, (QStringList{home, home + "/tillwright/tutorial"}));
    }
};

OTW_TEST(HelpLinksTest)
#include "HelpLinksTest.moc"
