#include "ExportOfx.h"
#include "ImportOfx.h"
#include "ScriptedUi.h"
#include "StoreFixture.h"
#include "TestMain.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

// Six rows of one account, listed in the order the database returns them (by month, then
// amount), and one row of another account that must stay out of the export.
const QString SmallAccount = QStringLiteral(R"sql(
INSERT INTO Trans (Sequence, AccountID, PostDate, Year, Period, Amount, CheckID, FITID,
                   Description, PayeeName) VALUES
  (1, 'O''Hare & Co', '2006-02-27', 2006, 2, -500000, '1001', NULL, 'Rent', NULL),
  (2, 'O''Hare & Co', '2006-03-02', 2006, 3, -452000, '', 'A&B<1>', 'Groceries', 'Tom & <Tim>'),
  (3, 'O''Hare & Co', '2006-03-31 23:59:58', 2006, 3, 0, NULL, '', NULL, 'Monthly fee'),
  (4, 'O''Hare & Co', '2006-03-10', 2006, 3, 500, NULL, NULL, 'Interest', NULL),
  (5, 'O''Hare & Co', '2006-03-12', 2006, 3, 125000, NULL, NULL, 'Refund', NULL),
  (6, 'O''Hare & Co', '2006-03-20', 2006, 3, 1000000, NULL, 'DEP-7', 'Deposit', NULL),
  (7, 'other', '2006-03-05', 2006, 3, 990000, NULL, 'X', 'Elsewhere', NULL);
)sql");

class ExportTest : public QObject, private StoreFixture {
    Q_OBJECT

    std::unique_ptr<ScriptedUi> mUi;
    QDateTime mNow;

    ExportContext context() {
        return ExportContext{*mDb, *mUi, mView, QTimeZone("America/New_York"),
                             [this] { return mNow; }};
    }
    QString target(const QString& name) const { return QDir(mFolder->path()).filePath(name); }
    QStringList folderContents() const {
        QStringList entries;
        QDirIterator it(mFolder->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << it.next();
        entries.sort();
        return entries;
    }
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray exportAccount(const ExportContext& exportContext) {
        const QString path = target(QStringLiteral("out.ofx"));
        modExport::ExportOfx(path, exportContext);
        return readAll(path);
    }
    static QByteArray between(const QByteArray& text, const char* from, const char* to) {
        const qsizetype start = text.indexOf(from) + qsizetype(qstrlen(from));
        return text.mid(start, text.indexOf(to, start) - start);
    }
    // The columns a statement carries, with the empty values an import stores for nulls.
    QStringList rows(const QString& account, const QString& column = {}) {
        Recordset rs;
        mDb->Fill(rs,
                  column.isEmpty()
                      ? QStringLiteral("SELECT date(PostDate), Amount, COALESCE(CheckID, ''), "
                                       "COALESCE(NULLIF(Description, ''), '(blank)'), "
                                       "COALESCE(PayeeName, ''), Year, Period FROM Trans "
                                       "WHERE AccountID = ? ORDER BY Sequence")
                      : QStringLiteral("SELECT ") + column +
                            QStringLiteral(" FROM Trans WHERE AccountID = ? ORDER BY Sequence"),
                  true, {account});
        QStringList result;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList values;
            for (int field = 0; field < rs.FieldCount(); ++field)
                values << rs.Value(field).toText();
            result << values.join(u'|');
        }
        return result;
    }
    // Exports the view's account and imports the file into the given account.
    void exportAndImportInto(const QString& account) {
        const QString path = target(QStringLiteral("out.ofx"));
        modExport::ExportOfx(path, context());
        QString statementAccount;
        ImportContext importContext{*mDb, *mUi, mView, [&](QString& accountID) {
                                        statementAccount = accountID;
                                        accountID = account;
                                        return true;
                                    }};
        // The import reads amounts as the user's locale writes numbers; the file has a point.
        const QLocale userLocale;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        modImport::ImportOfx(path, importContext);
        QLocale::setDefault(userLocale);
        QCOMPARE(statementAccount, mView.accountID);
        QVERIFY2(mUi->messages.isEmpty(), qPrintable(mUi->messages.value(0).text));
    }

private slots:
    void init() {
        mView = FixedViewState();
        mView.view = ViewKind::Register;
        mView.accountType = QStringLiteral("Bank");
        mView.accountID = QStringLiteral("O'Hare & Co");
        openStore();
        mUi = std::make_unique<ScriptedUi>();
        mNow = QDateTime(QDate(2006, 3, 15), QTime(14, 30, 5), Qt::UTC);
    }
    void cleanup() { closeStore(); }

    void writesStatementOfAccount() {
        mDb->connection().executeScript(SmallAccount);
        QByteArray expected = readAll(QStringLiteral(OTW_TEST_DATA "/export/statement.ofx"));
        expected.replace('\r', "").replace('\n', "\r\n");
        QCOMPARE(exportAccount(context()), expected);
        QVERIFY(mUi->messages.isEmpty());
    }

    void emptyAccountGivesZeroDates() {
        const QByteArray file = exportAccount(context());
        QVERIFY(file.contains("<BANKTRANLIST><DTSTART>18991230000000[-5]<DTEND>18991230000000[-5]"
                              "</BANKTRANLIST><LEDGERBAL><BALAMT>0<DTASOF>"));
    }

    void zoneSuffix_data() {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QByteArray>("serverTime");
        const QDateTime january(QDate(2006, 1, 15), QTime(17, 0), Qt::UTC);
        const QDateTime july(QDate(2006, 7, 15), QTime(17, 0), Qt::UTC);
        QTest::newRow("standard time five hours behind")
            << QByteArray("America/New_York") << january << QByteArray("20060115120000[-5]");
        QTest::newRow("daylight time four hours behind")
            << QByteArray("America/New_York") << july << QByteArray("20060715130000[-4]");
        QTest::newRow("UTC") << QByteArray("UTC") << july << QByteArray("20060715170000[0]");
        QTest::newRow("east of UTC without a plus sign")
            << QByteArray("Europe/Berlin") << january << QByteArray("20060115180000[1]");
    }
    // The zone is the system's unless a caller gives another; every timestamp carries the
    // suffix of the moment of export, also the PostDates of the other season.
    void zoneSuffix() {
        QFETCH(QByteArray, tz);
        QFETCH(QDateTime, now);
        QFETCH(QByteArray, serverTime);
        const QByteArray savedTz = qgetenv("TZ");
        qputenv("TZ", tz);
        mDb->connection().executeScript(SmallAccount);
        const QByteArray file = exportAccount(
            ExportContext{.database = *mDb, .ui = *mUi, .view = mView, .now = [&] { return now; }});
        savedTz.isNull() ? qunsetenv("TZ") : qputenv("TZ", savedTz);

        QCOMPARE(between(file, "<DTSERVER>", "<"), serverTime);
        const QByteArray suffix = serverTime.mid(serverTime.indexOf('['));
        QCOMPARE(between(file, "<DTASOF>", "<"), serverTime);
        QStringList suffixes;
        for (const auto& match : QRegularExpression(QStringLiteral("\\[[^]]*\\]"))
                                     .globalMatch(QString::fromLatin1(file)))
            suffixes << match.captured();
        // DTSERVER, DTSTART, DTEND, six DTPOSTED and DTASOF.
        QCOMPARE(suffixes, QStringList(10, QString::fromLatin1(suffix)));
    }

    void textOutsideCodePage_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("Latin-1 letter") << QStringLiteral("Caf\u00e9") << QByteArray("Caf\xe9");
        QTest::newRow("euro sign in the code page's own range") << QStringLiteral("\u20ac5")
                                                                << QByteArray("\x80"
                                                                              "5");
        QTest::newRow("outside the code page") << QStringLiteral("\u2603") << QByteArray("&#9731;");
        QTest::newRow("outside the basic plane")
            << QStringLiteral("\U0001F600") << QByteArray("&#128512;");
        QTest::newRow("control character with no byte of its own")
            << QStringLiteral("\u0081") << QByteArray("&#129;");
    }
    void textOutsideCodePage() {
        QFETCH(QString, description);
        QFETCH(QByteArray, written);
        mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, PostDate, Amount, "
                                    "Description) VALUES (1, ?, '2006-03-01', 0, ?)"),
                     {mView.accountID, description});
        QCOMPARE(between(exportAccount(context()), "<NAME>", "<MEMO>"), written);
    }

    // A name typed without an extension is used as typed.
    void exportsToChosenFile() {
        const QString path = target(QStringLiteral("statement"));
        mUi->fileChoices << UiServices::FileChoice{path, 1};
        modExport::ExportFile(context());

        QCOMPARE(mUi->fileRequests.size(), 1);
        const UiServices::FileRequest& request = mUi->fileRequests.first();
        QVERIFY(request.save);
        QCOMPARE(request.title, QStringLiteral("Export"));
        QCOMPARE(request.filter, QStringLiteral("Open Financial Exchange|*.ofx"));
        QCOMPARE(request.defaultSuffix, QString());
        QVERIFY(readAll(path).startsWith("OFXHEADER:100\r\n"));
        QVERIFY(mUi->messages.isEmpty());
    }

    void cancelWritesNothing() {
        const QStringList before = folderContents();
        modExport::ExportFile(context());
        QCOMPARE(mUi->fileRequests.size(), 1);
        QCOMPARE(folderContents(), before);
        QVERIFY(mUi->messages.isEmpty());
    }

    void unwritableTargetLeavesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder missing") << QStringLiteral("missing/out.ofx");
        QTest::newRow("folder is a file") << QStringLiteral("db/otw.mdb/out.ofx");
        QTest::newRow("target is a folder") << QStringLiteral("db");
    }
    void unwritableTargetLeavesNothing() {
        QFETCH(QString, name);
        const QStringList before = folderContents();
        modExport::ExportOfx(target(name), context());
        QCOMPARE(folderContents(), before);
        QCOMPARE(mUi->messages.size(), 1);
        QCOMPARE(mUi->messages.first().icon, UiServices::Icon::Exclamation);
        QVERIFY2(mUi->messages.first().text.contains(target(name)),
                 qPrintable(mUi->messages.first().text));
    }

    void databaseErrorKeepsExistingFile() {
        const QString path = target(QStringLiteral("out.ofx"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("last month's statement");
        old.close();
        mDb->Execute(QStringLiteral("DROP TABLE Trans"));

        modExport::ExportOfx(path, context());
        QCOMPARE(readAll(path), QByteArray("last month's statement"));
        QCOMPARE(mUi->messages.size(), 1);
        QVERIFY(mUi->messages.first().text.contains(path));
    }

    void importsBackIntoFreshAccount() {
        mDb->connection().executeScript(SmallAccount);
        mDb->Execute(
            QStringLiteral("INSERT INTO Trans (Sequence, AccountID, PostDate, Year, Period, "
                           "Amount, Description, PayeeName) VALUES "
                           "(8, ?, '2006-04-01', 2006, 4, -199900, ?, 'x')"),
            {mView.accountID, QStringLiteral("Caf\u00e9 \u20ac\u2603")});
        exportAndImportInto(QStringLiteral("fresh"));
        QCOMPARE(rows(QStringLiteral("fresh")), rows(mView.accountID));
        QCOMPARE(rows(QStringLiteral("fresh"), QStringLiteral("FITID")),
                 QStringList({"OVTW1", "A&B<1>", "OVTW3", "OVTW4", "OVTW5", "DEP-7", "OVTW7"}));
    }

    // Rows that carry a FITID are known to the account; the others come back as new rows.
    void importsBackIntoSameAccount() {
        mDb->connection().executeScript(SmallAccount);
        exportAndImportInto(mView.accountID);
        QCOMPARE(
            rows(mView.accountID, QStringLiteral("FITID")),
            QStringList({"", "A&B<1>", "", "", "", "DEP-7", "OVTW1", "OVTW3", "OVTW4", "OVTW5"}));
    }

    // Rows of one QIF import share their FITID: written as if they had none, each comes
    // back as a row of its own, and into the same account as a new row.
    void sharedFitidIsWrittenAsAnEmptyOne() {
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Trans (Sequence, AccountID, PostDate, Year, Period, Amount, FITID, Description)
VALUES (1, 'O''Hare & Co', '2006-03-01', 2006, 3, 10000, 'batch 7', 'First'),
       (2, 'O''Hare & Co', '2006-03-02', 2006, 3, 20000, 'batch 7 ', 'Second'),
       (3, 'O''Hare & Co', '2006-03-03', 2006, 3, 30000, 'Batch 7', 'Own case'),
       (4, 'O''Hare & Co', '2006-03-04', 2006, 3, 40000, 'batch 7', 'Third'),
       (5, 'other', '2006-03-05', 2006, 3, 50000, 'Batch 7', 'Elsewhere');
)sql"));
        const QByteArray file = exportAccount(context());
        QStringList written;
        for (qsizetype at = file.indexOf("<FITID>"); at >= 0; at = file.indexOf("<FITID>", at + 1))
            written << QString::fromLatin1(between(file.mid(at), "<FITID>", "<"));
        QCOMPARE(written, QStringList({"OVTW1", "OVTW2", "Batch 7", "OVTW4"}));
        exportAndImportInto(QStringLiteral("fresh"));
        QCOMPARE(rows(QStringLiteral("fresh")), rows(mView.accountID));
        exportAndImportInto(mView.accountID);
        QCOMPARE(
            rows(mView.accountID, QStringLiteral("FITID")),
            QStringList({"batch 7", "batch 7 ", "Batch 7", "batch 7", "OVTW1", "OVTW2", "OVTW4"}));
    }

    // A reader that nobody here wrote takes every transaction as it was stored.
    void libofxReadsExport() {
        const QString ofxdump = QStandardPaths::findExecutable(QStringLiteral("ofxdump"));
        if (ofxdump.isEmpty())
            QSKIP("ofxdump (Debian package ofx) is not installed");
        mDb->connection().executeScript(SmallAccount);
        const QString path = target(QStringLiteral("out.ofx"));
        modExport::ExportOfx(path, context());

        QProcess dump;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        dump.setProcessEnvironment(environment);
        dump.start(ofxdump, {path});
        QVERIFY(dump.waitForFinished(60000));
        QCOMPARE(dump.exitCode(), 0);
        const QString output = QString::fromUtf8(dump.readAllStandardOutput());

        QStringList read;
        const QRegularExpression transaction(
            QStringLiteral("ofx_proc_transaction\\(\\):.*?Date posted: ([^\n]*) UTC.*?"
                           "Total money amount: ([^\n]*)\n.*?transaction: ([^\n]*)\n"),
            QRegularExpression::DotMatchesEverythingOption);
        for (const auto& match : transaction.globalMatch(output)) {
            // ofxdump moves a midnight to later that day; the day in the export's zone stays.
            const QDateTime posted = QDateTime::fromString(
                match.captured(1).simplified(), QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
            QVERIFY2(posted.isValid(), qPrintable(match.captured(1)));
            QDateTime utc = posted;
            utc.setTimeSpec(Qt::UTC);
            read << utc.toOffsetFromUtc(-5 * 3600).date().toString(Qt::ISODate) + u' ' +
                        match.captured(2) + u' ' + match.captured(3);
        }
        QCOMPARE(read, QStringList({"2006-02-27 -50.00 OVTW1", "2006-03-02 -45.20 A&B<1>",
                                    "2006-03-31 0.00 OVTW3", "2006-03-10 0.05 OVTW4",
                                    "2006-03-12 12.50 OVTW5", "2006-03-20 100.00 DEP-7"}));
        QVERIFY(output.contains(QStringLiteral("Account #: O'Hare & Co\n")));
        QVERIFY(output.contains(QStringLiteral("Ledger balance: 17.35\n")));
        QVERIFY(
            output.contains(QStringLiteral("Extra transaction information (memo): Tom & <Tim>")));
    }
};

OTW_TEST(ExportTest)
#include "ExportTest.moc"
