#include "E2e.h"
#include "TestMain.h"

#include <QDir>

// File > Export of an account whose rows came from one QIF import, and File > Import of
// that file in another household.
class ExportSharedIdTest : public QObject {
    Q_OBJECT

private slots:
    void everyRowArrivesElsewhere();
};

// One QIF import stamps all its rows with one FITID; the export must not hand that id on,
// or the other household keeps only the first of the rows.
void ExportSharedIdTest::everyRowArrivesElsewhere() {
    const QStringList descriptions{QStringLiteral("Payroll"), QStringLiteral("City Apartments"),
                                   QStringLiteral("Green Grocer")};
    RunningProgram exporter(E2e::TheDesktop());
    E2E_START(exporter, E2e::Household() + QStringLiteral("UPDATE Trans SET FITID = '12/18/26 "
                                                          "10:15 AM4711';"));
    QVERIFY(exporter.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(exporter, [](const QJsonObject& s) { return s[u"enabled"][u"mnuF_Export"].toBool(); });
    exporter.Keys(QStringLiteral("ctrl+e"));
    const QString path = QDir(exporter.Folder()).filePath(QStringLiteral("checking.ofx"));
    QVERIFY2(exporter.ChooseFile(path), exporter.Describe().constData());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 5000);
    exporter.Stop();

    RunningProgram importer(E2e::TheDesktop());
    E2E_START(importer, E2e::Household() + QStringLiteral("DELETE FROM Trans;"));
    QVERIFY(importer.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(importer, [](const QJsonObject& s) { return s[u"view"].toInt() == 4; });
    importer.Keys(QStringLiteral("ctrl+i"));
    QVERIFY2(importer.ChooseFile(path), importer.Describe().constData());
    const bool shown = importer.WaitUntil([&](const QJsonObject& s) {
        if (s.contains(u"modal") || s[u"status"].toString().startsWith(u"Importing"))
            return false;
        for (const QString& description : descriptions)
            if (RunningProgram::LineOf(s, 2, description) < 0)
                return false;
        return true;
    });
    QVERIFY2(shown, importer.Describe().constData());
    QCOMPARE(importer.Scalar(QStringLiteral("SELECT COUNT(*) FROM Trans")).toLongLong(), 3);
}

OTW_TEST(ExportSharedIdTest)
#include "ExportSharedIdTest.moc"
