/*
 * Follows one lower-case currency code from the options dialog to its two effects, the upper-case
 * code in the settings file and the CURDEF of an exported statement.
 */
#include "E2e.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

// Tools > Options' currency as a person sets it, and the statement File > Export writes.
class CurrencyTest : public QObject {
    Q_OBJECT

private slots:
    void chosenCurrencyNamesTheExport();
};

void CurrencyTest::chosenCurrencyNamesTheExport() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY2(E2e::OpenOptions(program), program.Describe().constData());
    // OpenOptions leaves the focus in txtBankUrl; one Tab moves on to the currency, and ctrl+a
    // lets the typed code replace the old one.
    program.Keys(QStringLiteral("Tab ctrl+a"));
    program.Type(QStringLiteral("nok"));
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program, [](const QJsonObject& s) { return !s.contains(u"modal"); });
    QFile ini(QDir(program.Folder()).filePath(QStringLiteral("ovtw.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The line breaks on both sides make this match a whole line, so a longer value such as NOKX
    // would not pass.
    QVERIFY2(ini.readAll().contains("\nCurrency=NOK\n"), program.Describe().constData());

    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"enabled"][u"mnuF_Export"].toBool(); });
    program.Keys(QStringLiteral("ctrl+e"));
    const QString path = QDir(program.Folder()).filePath(QStringLiteral("checking.ofx"));
    QVERIFY2(program.ChooseFile(path), program.Describe().constData());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 5000);
    QFile statement(path);
    QVERIFY(statement.open(QIODevice::ReadOnly));
    QVERIFY(statement.readAll().contains("<CURDEF>NOK<BANKACCTFROM>"));
}

OTW_TEST(CurrencyTest)
#include "CurrencyTest.moc"
