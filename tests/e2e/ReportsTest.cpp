#include "E2e.h"
#include "TestMain.h"

#include <QDir>
#include <QImage>

// Tools > Reports from the keyboard, and the chart saved through the real Save As dialog.
class ReportsTest : public QObject {
    Q_OBJECT

private slots:
    void savesTheChartAsPng();
    void followsADeleteInTheMainWindow();
};

// Ctrl+R opens the Reports window in front; its Ctrl+S writes the chart as a picture of the
// chart's size with more than one colour in it.
void ReportsTest::savesTheChartAsPng() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    program.Keys(QStringLiteral("ctrl+r"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"active"].toString() == u"Reports - Orvane Tillwright" &&
               s[u"reports"][u"rows"].toInt() > 0;
    });
    const QJsonArray chart = program.LastState()[u"reports"][u"chart"].toArray();
    const QSize size(chart.at(0).toInt(), chart.at(1).toInt());
    QVERIFY(!size.isEmpty());

    program.Keys(QStringLiteral("ctrl+s"));
    const QString path = QDir(program.Folder()).filePath(QStringLiteral("net worth.png"));
    QVERIFY2(program.ChooseFile(path), program.Describe().constData());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 5000);
    E2E_WAIT(program, [](const QJsonObject& s) { return !s.contains(u"modal"); });
    const QImage image(path, "PNG");
    QCOMPARE(image.size(), size);
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; ++y)
        for (int x = 0; x < image.width() && !varied; ++x)
            varied = image.pixel(x, y) != first;
    QVERIFY(varied);
}

// A row deleted in the main window, through the real message box, shows at once in the
// open report's last month.
void ReportsTest::followsADeleteInTheMainWindow() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"view"].toInt() == 4; });
    program.Keys(QStringLiteral("ctrl+r"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"active"].toString() == u"Reports - Orvane Tillwright" &&
               s[u"reports"][u"rows"].toInt() > 0;
    });
    const QString before = program.LastState()[u"reports"][u"last"].toString();
    QVERIFY(!before.isEmpty());
    // Out of the way of the register, which the person clicks next.
    program.MoveActive(1100, 900);
    QVERIFY2(E2e::DeleteRow(program, QStringLiteral("City Apartments")),
             program.Describe().constData());
    E2E_WAIT(program,
             [&](const QJsonObject& s) { return s[u"reports"][u"last"].toString() != before; });
}

OTW_TEST(ReportsTest)
#include "ReportsTest.moc"
