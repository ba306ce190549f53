/*
 * Runs one import per kind of view: a register, holdings and loans. Each row selects a node,
 * imports a small statement mapped to that same account, and then compares the view, account
 * number, tree selection, title and grid texts with what they should be after the refresh.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include <QFile>
#include <QTemporaryDir>

// An import mapped to the account on screen gives that account the statement's number;
// the refresh after it reads the account under that number and stays on it.
class ImportRefreshTest : public QObject {
    Q_OBJECT

private slots:
    void mappedAccountOnScreenKeepsItsRows_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("shown");
        // Only Corner Bakery comes from the statement; the other texts, here and in the rows
        // below, must already be in the fixture's data and survive the refresh.
        QTest::newRow("register") << "Checking" << 2
                                  << QStringList{QStringLiteral("Grocer"),
                                                 QStringLiteral("Corner Bakery")};
        QTest::newRow("holdings") << "Brokerage" << 1 << QStringList{QStringLiteral("ACME")};
        QTest::newRow("loans") << "Mortgage" << 1
                               << QStringList{QStringLiteral("Car loan"), QStringLiteral("House")};
    }

    void mappedAccountOnScreenKeepsItsRows() {
        QFETCH(QString, node);
        QFETCH(int, column);
        QFETCH(QStringList, shown);
        WindowFixture f;
        QVERIFY(f.loaded);
        QVERIFY(f.active);
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("statement.ofx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX><ACCTID>55501\r\n"
                   "<STMTTRN><TRNTYPE>DEBIT\r\n<DTPOSTED>20070110\r\n<TRNAMT>-12.40\r\n"
                   "<FITID>F1\r\n<NAME>Corner Bakery\r\n</STMTTRN>\r\n</OFX>\r\n");
        file.close();
        f.click(node);
        // Kept from before the import, to show that the refresh does not switch to another kind of
        // view.
        const ViewKind view = f.view().View();

        bool asked = false;
        // Has to be in place before the trigger. If asked stays false, the mapping question never
        // came up and the checks after it would prove nothing.
        WindowFixture::mapNextImportTo(node, asked);
        f.ui.fileChoices << UiServices::FileChoice{path, 1};
        f.window->mnuF_Import->trigger();
        QVERIFY(asked);
        QVERIFY2(f.ui.messages.isEmpty(), qPrintable(f.ui.messages.value(0).text));

        QCOMPARE(f.view().View(), view);
        // This is the ACCTID written to the statement above, so the view has moved to the new
        // number.
        QCOMPARE(f.view().AccountID(), QStringLiteral("55501"));
        QCOMPARE(f.tree()->currentItem()->text(0), node);
        QCOMPARE(f.window->windowTitle(), node + QStringLiteral(" - Orvane Tillwright"));
        // The right number alone would not show that rows were read under it, so the grid is
        // searched for the texts.
        for (const QString& text : shown)
            QVERIFY2(f.positionOf(column, text) > 0, qPrintable(text));
    }
};

OTW_TEST(ImportRefreshTest)
#include "ImportRefreshTest.moc"
