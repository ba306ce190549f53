#include "E2e.h"
#include "PrintedPdf.h"
#include "TestMain.h"

#include <QDir>
#include <QMap>

// File > Print from a wide window, answered in the real print dialog with a PDF file.
class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printsEveryShownColumn_data();
    void printsEveryShownColumn();
};

namespace {

// The captions of the grid's shown columns, in display order.
QStringList shownCaptions(const QJsonObject& state) {
    QMap<int, QString> byPosition;
    for (const QJsonValue column :
         state[QStringLiteral("grid")][QStringLiteral("columns")].toArray())
        if (!column[QStringLiteral("hidden")].toBool())
            byPosition.insert(column[QStringLiteral("visual")].toInt(),
                              column[QStringLiteral("caption")].toString());
    return byPosition.values();
}

bool printDialogShows(const QJsonObject& state) {
    return state[QStringLiteral("modal")][QStringLiteral("class")].toString() == u"QPrintDialog" &&
           state[QStringLiteral("active")].toString() == u"Print";
}

} // namespace

void PrintTest::initTestCase() {
    if (!PrintedPdf::ToolsFound())
        QFAIL("pdftotext and pdfinfo (Debian package poppler-utils) are needed to read the "
              "printed pages");
}

void PrintTest::printsEveryShownColumn_data() {
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("budget") << "Budget" << true;
    QTest::newRow("register") << "Checking" << false;
    QTest::newRow("investment") << "Brokerage" << true;
    QTest::newRow("loan") << "Home Loans" << true;
}

// Every column of a wide window is on the printed page, which turns to landscape when an
// upright one would print the table too small; no print file stays behind.
void PrintTest::printsEveryShownColumn() {
    QFETCH(QString, node);
    QFETCH(bool, landscape);
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    program.ResizeActive(1200, 800);
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[QStringLiteral("size")].toArray().at(0).toInt() == 1200;
    });
    QVERIFY(program.ClickNode(node));
    E2E_WAIT(program, [&](const QJsonObject& s) {
        return s[QStringLiteral("tree")][QStringLiteral("current")].toString() == node;
    });
    const QStringList captions = shownCaptions(program.LastState());

    program.Keys(QStringLiteral("alt+f p"));
    E2E_WAIT(program, printDialogShows);
    // The dialog's printer is "Print to File (PDF)"; its Output file box takes the name.
    const QString pdf = QDir(program.Folder()).filePath(QStringLiteral("pages.pdf"));
    program.Keys(QStringLiteral("alt+f ctrl+a"));
    program.Type(pdf);
    E2E_WAIT(program, [&](const QJsonObject& s) {
        return s[QStringLiteral("editorText")].toString() == pdf &&
               !s.contains(QStringLiteral("popup"));
    });
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program, [](const QJsonObject& s) { return !s.contains(QStringLiteral("modal")); });

    const PrintedPdf printed(pdf);
    const QString missing = printed.MissingHeading(captions);
    QVERIFY2(missing.isEmpty(), qPrintable(missing + " missing in:\n" + printed.text));
    QCOMPARE(printed.Landscape(), landscape);
    QCOMPARE(QDir(program.Folder()).entryList({QStringLiteral("print.*")}, QDir::Files),
             QStringList());
}

OTW_TEST(PrintTest)
#include "PrintTest.moc"
