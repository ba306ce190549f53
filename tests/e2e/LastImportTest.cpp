#include "E2e.h"
#include "TestMain.h"

#include <QDate>
#include <QLocale>

// What an import did, as the person sees it: the summary in the status bar, the quiet
// re-import, and File > Last Import.
class LastImportTest : public QObject {
    Q_OBJECT

private slots:
    void summaryStandsUntilTheNextCommand();

private:
    static constexpr int Lines = 2500; // enough for the progress bar
    // A statement of Checking (CHK-1) with a transaction on each of the month's first 28
    // days, in turn; its path.
    static QString writeStatement(const QString& folder);
};

QString LastImportTest::writeStatement(const QString& folder) {
    const QByteArray month =
        QByteArray::number(RunningProgram::Year() * 100 + RunningProgram::Period());
    QByteArray transactions;
    for (int i = 0; i < Lines; ++i)
        transactions += "<STMTTRN><TRNTYPE>DEBIT\r\n<DTPOSTED>" + month +
                        QByteArray::number(1 + i % 28).rightJustified(2, '0') +
                        "\r\n<TRNAMT>-1.25\r\n<FITID>L" + QByteArray::number(i) +
                        "\r\n<NAME>Kiosk\r\n</STMTTRN>\r\n";
    return E2e::WriteStatement(folder, "CHK-1", transactions);
}

void LastImportTest::summaryStandsUntilTheNextCommand() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    const QString path = writeStatement(program.Folder());
    QVERIFY(!path.isEmpty());
    QCOMPARE(program.State()[u"enabled"][u"mnuF_LastImport"].toBool(), false);

    QVERIFY2(E2e::ImportFile(program, path), program.Describe().constData());
    const QDate first(RunningProgram::Year(), RunningProgram::Period(), 1);
    const QString imported =
        QStringLiteral("Imported %1 transactions into Checking; 1 %2 - 28 %2 %3")
            .arg(Lines)
            .arg(QLocale::c().monthName(first.month(), QLocale::ShortFormat))
            .arg(first.year());
    // The summary outlasts the window's coming back to life.
    QTest::qWait(500);
    QJsonObject s = program.State();
    QCOMPARE(s[u"status"].toString(), imported);
    QVERIFY2(!s.contains(u"progress"), program.Describe().constData());
    QCOMPARE(s[u"enabled"][u"mnuF_LastImport"].toBool(), true);
    // Moving in the grid is no command: the view's hint waits under the summary.
    QVERIFY(program.ClickCell(1, 1));
    E2E_WAIT(program, [](const QJsonObject& state) { return state[u"focusInGrid"].toBool(); });
    QTest::qWait(200);
    QCOMPARE(program.State()[u"status"].toString(), imported);

    // Adding nothing, the import asks nothing and says so.
    QVERIFY2(E2e::ImportFile(program, path), program.Describe().constData());
    const QString nothingNew =
        QStringLiteral("Nothing new: all %1 transactions were already present.").arg(Lines);
    E2E_WAIT(program, [&](const QJsonObject& state) { return state[u"status"] == nothingNew; });
    QCOMPARE(program.Scalar(QStringLiteral("SELECT COUNT(*) FROM Trans WHERE AccountID = 'CHK-1'"))
                 .toLongLong(),
             3LL + Lines);

    program.Keys(QStringLiteral("alt+f"));
    E2E_WAIT(program, [](const QJsonObject& state) { return state.contains(u"popup"); });
    program.Keys(QStringLiteral("l"));
    E2E_WAIT(program, [](const QJsonObject& state) {
        return state[u"modal"][u"name"].toString() == u"frmLastImport" &&
               state[u"active"].toString() == u"Last Import";
    });
    const QJsonObject dialog = program.LastState()[u"modal"].toObject();
    QCOMPARE(dialog[u"texts"][u"lblSummary"].toString(), nothingNew);
    QVERIFY(!dialog[u"texts"].toObject().contains(u"lstLines"));
    program.ClickAt(dialog[u"at"][u"btnClose"].toArray());
    E2E_WAIT(program, [](const QJsonObject& state) { return !state.contains(u"modal"); });
    QCOMPARE(program.LastState()[u"status"].toString(), nothingNew);

    // A tree selection is a command: the summary gives way to the view's hint.
    QVERIFY(program.ClickNode(QStringLiteral("Budget")));
    E2E_WAIT(program, [](const QJsonObject& state) { return state[u"view"].toInt() == 2; });
    E2E_WAIT(program, [&](const QJsonObject& state) {
        return state[u"status"].toString() == u"Select an item to work with.";
    });
}

OTW_TEST(LastImportTest)
#include "LastImportTest.moc"
