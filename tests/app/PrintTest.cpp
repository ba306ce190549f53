/*
 * Triggers the main window's print command in a fixture window and reads the resulting PDF back as
 * text, page count and orientation through PrintedPdf. The scripted UI stands in for the print
 * dialog: printTo installs an answer that points the printer at a PDF file and accepts. That
 * answer has to be in place before mnuF_Print is triggered, because it is called while the command
 * runs. Besides the pages, the tests check the messages the UI recorded and whether print.*
 * entries stay behind in the fixture's folder.
 */
#include "PrintedPdf.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QDir>
#include <QHeaderView>
#include <QPrinter>
#include <QTemporaryDir>

// The folder in out lives as long as the test object, so the PDFs of different tests lie side by
// side in it. Their names come from the data row tags or are fixed, and they differ, so a test
// cannot read pages left by another.
class PrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir out;

    // The print dialog answered with a PDF file.
    static void printTo(ScriptedUi& ui, const QString& pdf) {
        // The path is captured by copy because the answer runs later, after printTo has returned.
        // Returning true counts as the person accepting the dialog.
        ui.printDialog = [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
    }
    // AllEntries makes a folder named print.something count as well as a file. An empty list means
    // nothing was left behind.
    static QStringList printFiles(const WindowFixture& f) {
        return QDir(f.folder.path()).entryList({QStringLiteral("print.*")}, QDir::AllEntries);
    }

private slots:
    // A failure in initTestCase makes Qt Test skip the test functions, so missing tools show up as
    // one clear message instead of a failure per test.
    void initTestCase() {
        if (!PrintedPdf::ToolsFound())
            QFAIL("pdftotext and pdfinfo (Debian package poppler-utils) are needed to read the "
                  "printed pages");
    }

    // Prints a view to PDF: the page holds its heading, captions, rows, group lines and
    // totals, and no print file is left behind.
    void printsWhatTheGridShows_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("register")
            << "Checking" << QString()
            << QStringList{"January 2007 - Checking", "Description", "Grocer", "Payroll", "-45.20",
                           "Balance: 895.30"};
        QTest::newRow("budget") << "Budget" << QString()
                                << QStringList{"Category", "Food (1 items)",
                                               "Total (budgeted/actual)", "Utilities", "Salary"};
        QTest::newRow("investment")
            << "Brokerage" << QString()
            << QStringList{"Acme Corporation", "65.50", "Total Investment: 6,550.00"};
        // One text is enough here, as the row is about paths: the blanks are in the subfolder
        // given to the fixture and, through the tag, in the PDF's own name.
        QTest::newRow("folder with blanks")
            << "Checking"
            << "Program Files/Orvane Tillwright" << QStringList{"Grocer"};
    }
    void printsWhatTheGridShows() {
        QFETCH(QString, node);
        QFETCH(QString, subfolder);
        QFETCH(QStringList, texts);
        WindowFixture f(QString::fromUtf8(HouseholdSql), QDate(2007, 1, 15), subfolder);
        QVERIFY(f.loaded);
        f.click(node);
        const QString pdf = out.filePath(QString::fromUtf8(QTest::currentDataTag()) + ".pdf");
        printTo(f.ui, pdf);
        // A companion file of an earlier print goes too.
        QFile stale(f.folder.path() + "/print.css");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // Closed before printing, since a file still held open can refuse deletion on some
        // platforms. If the print left it there, printFiles would list print.css below.
        stale.close();

        f.window->mnuF_Print->trigger();

        QCOMPARE(f.ui.printDialogs, 1);
        // The busy count has to be back at 0 by the time the command returns.
        QCOMPARE(f.ui.busy, 0);
        QVERIFY(f.ui.messages.isEmpty());
        const QString text = PrintedPdf(pdf).text;
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
        QVERIFY(!text.contains("Deli")); // another account's row
        QCOMPARE(printFiles(f), QStringList());
    }

    // Every column the grid shows is printed, at any window width: a table too wide for an
    // upright page to print readably turns the page, and one the person keeps upright shrinks.
    void printsEveryShownColumn_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("keptUpright"); // the person turns the page back in the dialog
        QTest::addColumn<bool>("landscape");
        QTest::newRow("budget, wide window") << "Budget" << 1200 << false << true;
        QTest::newRow("register, wide window") << "Checking" << 1200 << false << false;
        QTest::newRow("investment, wide window") << "Brokerage" << 1200 << false << true;
        QTest::newRow("loan, wide window") << "Mortgage" << 1200 << false << true;
        QTest::newRow("loan, kept upright") << "Mortgage" << 1200 << true << false;
        // A width of 0 skips the resize. The table that turns the page at a width of 1200 then
        // prints upright.
        QTest::newRow("loan, window of the first start") << "Mortgage" << 0 << false << false;
    }
    void printsEveryShownColumn() {
        QFETCH(QString, node);
        QFETCH(int, windowWidth);
        QFETCH(bool, keptUpright);
        QFETCH(bool, landscape);
        WindowFixture f;
        QVERIFY(f.loaded);
        if (windowWidth > 0)
            f.window->resize(windowWidth, f.window->height());
        f.click(node);
        const QString pdf = out.filePath(QString::fromUtf8(QTest::currentDataTag()) + ".pdf");
        printTo(f.ui, pdf);
        // The handler printTo installed is copied into answer before the assignment replaces it,
        // so the wrapper calls that handler and not itself.
        if (keptUpright)
            f.ui.printDialog = [answer = f.ui.printDialog](QPrinter& printer) {
                printer.setPageOrientation(QPageLayout::Portrait);
                return answer(printer);
            };

        f.window->mnuF_Print->trigger();

        QVERIFY(f.ui.messages.isEmpty());
        const PrintedPdf printed(pdf);
        // The expected captions come from the grid at its present width, so the check follows
        // whatever columns are shown.
        const QString missing = printed.MissingHeading(f.shownCaptions());
        QVERIFY2(missing.isEmpty(), qPrintable(missing + " missing in:\n" + printed.text));
        QCOMPARE(printed.Landscape(), landscape);
    }

    // A grid longer than a page goes on over further pages, and no row is lost at a break.
    void longGridPrintsEveryRow() {
        // Pads to three digits, so 7 gives "Item 007". Without the padding "Item 1" would also be
        // found inside "Item 10" and "Item 100".
        const auto numbered = [](const char* word, int i) {
            return QStringLiteral("%1 %2").arg(QLatin1String(word)).arg(i, 3, 10, QLatin1Char('0'));
        };
        QString sql = QString::fromUtf8(HouseholdSql);
        // The rows get sequences 101 to 250. They must be in the script before the fixture is
        // built from it.
        for (int i = 1; i <= 150; ++i)
            sql += QStringLiteral("INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, "
                                  "Description, Amount, CheckID, Category, PayeeName, Year, "
                                  "Period) VALUES (%1, 0, 'B1', '2007-01-20', '%2', -10000, '', "
                                  "'Food', '%3', 2007, 1);\n")
                       .arg(QString::number(100 + i), numbered("Item", i), numbered("Note", i));
        WindowFixture f(sql);
        QVERIFY(f.loaded);
        f.window->resize(1200, f.window->height());
        f.click("Checking");
        const QString pdf = out.filePath("long.pdf");
        printTo(f.ui, pdf);

        f.window->mnuF_Print->trigger();

        const PrintedPdf printed(pdf);
        QVERIFY2(printed.pages > 1, qPrintable(printed.text));
        // Item and Note carry the same number, so a row passes only if its description and its
        // note come out on one printed line.
        for (int i = 1; i <= 150; ++i)
            QVERIFY2(printed.LineWith(numbered("Item", i)).contains(numbered("Note", i)),
                     qPrintable(numbered("row", i) + " missing in:\n" + printed.text));
        QVERIFY(printed.text.contains("Balance: "));
    }

    void cancelledPrintLeavesNoFile() {
        WindowFixture f;
        QVERIFY(f.loaded);
        // No dialog answer is installed in this test; the scripted dialog is still counted, and
        // the command ends without a PDF.
        f.click("Checking");
        f.window->mnuF_Print->trigger();
        QCOMPARE(f.ui.printDialogs, 1);
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(printFiles(f), QStringList());
    }

    // A PDF file that cannot be made is reported, and the print files still go.
    void unwritablePdfIsReported() {
        WindowFixture f;
        QVERIFY(f.loaded);
        // The folder in this path is not created, so the PDF cannot be opened for writing.
        printTo(f.ui, out.filePath("missing folder/out.pdf"));
        f.window->mnuF_Print->trigger();
        // Waits, because the message may come after the trigger has returned. A failed wait leaves
        // the test, so messages[0] is read only when it exists.
        QTRY_COMPARE(f.ui.messages.size(), 1);
        QVERIFY2(f.ui.messages[0].text.startsWith("Unable to print to the file "),
                 qPrintable(f.ui.messages[0].text));
        QCOMPARE(f.ui.busy, 0);
        QCOMPARE(printFiles(f), QStringList());
    }

    // The print file cannot be written: the user is told, and the dialog never shows.
    void unwritablePrintFileIsReported() {
        WindowFixture f;
        QVERIFY(f.loaded);
        // A folder of that name keeps a file print.html from being created, even for a user whom
        // file permissions would not stop. printFiles is not checked here, as it would list this
        // folder.
        QVERIFY(QDir(f.folder.path()).mkdir("print.html"));
        f.window->mnuF_Print->trigger();
        QTRY_COMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.messages[0].text.startsWith("Unable to write the print file "));
        QCOMPARE(f.ui.printDialogs, 0);
    }
};

OTW_TEST(PrintTest)
#include "PrintTest.moc"
