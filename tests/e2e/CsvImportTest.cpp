#include "E2e.h"
#include "TestMain.h"

#include <QDir>

// File > Import of a card's CSV export, answered in the real file chooser and the real
// Import CSV dialog: the person negates the amounts and creates the account; the next file
// of the layout is proposed the same, and undo takes the import back as one step.
class CsvImportTest : public QObject {
    Q_OBJECT

private slots:
    void importsThroughTheDialog();

private:
    // Two purchases of this month, shown positive as card exports do; its path.
    static QString writeStatement(const QString& folder);
    static bool answerDialog(RunningProgram& program);
};

QString CsvImportTest::writeStatement(const QString& folder) {
    const QByteArray month = QByteArray::number(RunningProgram::Period()).rightJustified(2, '0');
    const QByteArray year = QByteArray::number(RunningProgram::Year());
    const QByteArray text = "\"Merchant Name\",\"Date\",\"Amount\"\r\n\"Corner Bakery\",\"" +
                            month + "/10/" + year + "\",\"12.40\"\r\n\"Fuel Stop\",\"" + month +
                            "/11/" + year + "\",\"1,030.00\"\r\n";
    QString path = QDir(folder).filePath(QStringLiteral("card.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

bool CsvImportTest::answerDialog(RunningProgram& program) {
    return program.WaitUntil([](const QJsonObject& s) {
        return s[u"modal"][u"name"].toString() == u"frmImportCsv" &&
               s[u"active"].toString() == u"Import CSV";
    });
}

void CsvImportTest::importsThroughTheDialog() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    const QString path = writeStatement(program.Folder());
    QVERIFY(!path.isEmpty());
    const auto imported = [](const QJsonObject& s) {
        return !s.contains(u"modal") && !s[u"status"].toString().startsWith(u"Importing") &&
               !s[u"undo"].toString().isEmpty();
    };

    program.Keys(QStringLiteral("ctrl+i"));
    QVERIFY(program.ChooseFile(path));
    QVERIFY2(answerDialog(program), program.Describe().constData());
    const QJsonObject at = program.LastState()[u"modal"][u"at"].toObject();
    program.ClickAt(at[u"chkNegate"].toArray());
    program.ClickAt(at[u"optAccount0"].toArray());
    program.ClickAt(at[u"txtDescription"].toArray());
    program.Type(QStringLiteral("Visa Card"));
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program, imported);
    QVERIFY2(program.LastState()[u"status"].toString().startsWith(
                 QStringLiteral("Imported 2 transactions into Visa Card")),
             program.Describe().constData());
    const QString sum = QStringLiteral("SELECT SUM(Amount) FROM Trans JOIN Account USING "
                                       "(AccountID) WHERE Account.Description = 'Visa Card'");
    QCOMPARE(program.Scalar(sum).toLongLong(), -10424000LL);

    // Undo takes the whole import back; redo stores it again.
    program.Keys(QStringLiteral("ctrl+z"));
    E2E_WAIT(program, [](const QJsonObject& s) { return !s[u"redo"].toString().isEmpty(); });
    QCOMPARE(program.Scalar(sum).isNull(), true);
    program.Keys(QStringLiteral("ctrl+y"));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"redo"].toString().isEmpty(); });
    QCOMPARE(program.Scalar(sum).toLongLong(), -10424000LL);

    // The same layout again: the kept mapping and account are proposed, and nothing is new.
    program.Keys(QStringLiteral("ctrl+i"));
    QVERIFY(program.ChooseFile(path));
    QVERIFY2(answerDialog(program), program.Describe().constData());
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return !s.contains(u"modal") &&
               s[u"status"].toString() == u"Nothing new: all 2 transactions were already present.";
    });
    QCOMPARE(program.Scalar(sum).toLongLong(), -10424000LL);
}

OTW_TEST(CsvImportTest)
#include "CsvImportTest.moc"
