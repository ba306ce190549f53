#include "TestMain.h"
#include "WindowFixture.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

class PrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir out;

    // The print dialog answered with a PDF file.
    static void printTo(ScriptedUi& ui, const QString& pdf) {
        ui.printDialog = [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
    }
    static QString pdfText(const QString& pdf) {
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!reader.waitForFinished() || reader.exitCode() != 0)
            return QString();
        return QString::fromUtf8(reader.readAllStandardOutput());
    }
    static QStringList printFiles(const WindowFixture& f) {
        return QDir(f.folder.path()).entryList({QStringLiteral("print.*")}, QDir::AllEntries);
    }

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (Debian package poppler-utils) is needed to read the printed pages");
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
        stale.close();

        f.window->mnuF_Print->trigger();

        QCOMPARE(f.ui.printDialogs, 1);
        QCOMPARE(f.ui.busy, 0);
        QVERIFY(f.ui.messages.isEmpty());
        const QString text = pdfText(pdf);
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
        QVERIFY(!text.contains("Deli")); // another account's row
        QCOMPARE(printFiles(f), QStringList());
    }

    void cancelledPrintLeavesNoFile() {
        WindowFixture f;
        QVERIFY(f.loaded);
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
        printTo(f.ui, out.filePath("missing folder/out.pdf"));
        f.window->mnuF_Print->trigger();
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
        QVERIFY(QDir(f.folder.path()).mkdir("print.html"));
        f.window->mnuF_Print->trigger();
        QTRY_COMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.messages[0].text.startsWith("Unable to write the print file "));
        QCOMPARE(f.ui.printDialogs, 0);
    }
};

OTW_TEST(PrintTest)
#include "PrintTest.moc"
