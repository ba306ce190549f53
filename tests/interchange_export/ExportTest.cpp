/*
 * Checks the OFX export from the stored transactions to the bytes on disk, and reads the result
 * back in two ways: through the program's own import and through ofxdump from libofx. The fixture
 * gives each test a fresh store, while a scripted user interface records messages and answers file
 * requests. Clock and time zone come in through the export context, so the timestamps can be
 * foretold. Most checks cut pieces out of the written file by their tags and compare them with
 * what was stored.
 */
#include "ExportOfx.h"
#include "ImportOfx.h"
#include "ScriptedUi.h"
#include "StoreFixture.h"
#include "TestMain.h"
#include "Windows1252.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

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

// The header's two lines that name the file's encoding, in its two forms.
const QByteArray Windows1252Form("ENCODING:USASCII\r\nCHARSET:1252");
const QByteArray Utf8Form("ENCODING:UTF-8\r\nCHARSET:NONE");

// The store, its folder and the view state come from StoreFixture. It is a private base because it
// serves the tests alone, while QObject has to be the first base for moc.
class ExportTest : public QObject, private StoreFixture {
    Q_OBJECT

    std::unique_ptr<ScriptedUi> mUi;
    // The moment of export. The context reads it through a callback, so a change made after the
    // context was built still counts.
    QDateTime mNow;

    // Names the zone outright, so that the results do not depend on the machine's own zone.
    ExportContext context() {
        return ExportContext{*mDb, *mUi, mView, QTimeZone("America/New_York"),
                             [this] { return mNow; }};
    }
    QString target(const QString& name) const { return QDir(mFolder->path()).filePath(name); }
    // Lists the whole folder tree with hidden entries, so that a temporary file left behind would
    // show up. The result is sorted because a directory iterator promises no order.
    QStringList folderContents() const {
        QStringList entries;
        QDirIterator it(mFolder->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << it.next();
        entries.sort();
        return entries;
    }
    // A file that cannot be opened gives empty bytes, which then fail the comparison in the
    // calling test.
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Writes to the same name each time, so a second export within a test replaces the first.
    QByteArray exportAccount(const ExportContext& exportContext) {
        const QString path = target(QStringLiteral("out.ofx"));
        modExport::ExportOfx(path, exportContext);
        return readAll(path);
    }
    // Returns what lies after the first "from" and before the next "to": with "<CURDEF>" and "<",
    // the text "<CURDEF>EUR<" gives EUR. Both marks have to occur in the text.
    static QByteArray between(const QByteArray& text, const char* from, const char* to) {
        const qsizetype start = text.indexOf(from) + qsizetype(qstrlen(from));
        return text.mid(start, text.indexOf(to, start) - start);
    }
    // Cuts out the two header lines that name the encoding, without their last line end, which is
    // the shape of the two constants above.
    static QByteArray form(const QByteArray& file) {
        return between(file, "\r\nSECURITY:NONE\r\n", "\r\nCOMPRESSION:");
    }
    // The columns a statement carries, with the empty values an import stores for nulls.
    QStringList rows(const QString& account, const QString& column = {}) {
        Recordset rs;
        // date() drops the time of day, since row 3 is stored with 23:59:58 and a statement gives
        // back the day. A given column is pasted into the SQL, so it has to be a plain name
        // written in the test; the account is bound as a parameter. Ordering by Sequence puts
        // imported rows after the older ones.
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
        // The import asks this callback which account to use. It notes the account that the file
        // names, puts the wanted one in its place and returns true to go on.
        ImportContext importContext{*mDb, *mUi, mView, [&](QString& accountID) {
                                        statementAccount = accountID;
                                        accountID = account;
                                        return true;
                                    }};
        // The import reads amounts as the user's locale writes numbers; the file has a point.
        const QLocale userLocale;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        modImport::ImportOfx(path, importContext);
        // The locale is set back before the checks, because a failed check returns at once and
        // would leave the changed locale to the tests that follow.
        QLocale::setDefault(userLocale);
        QCOMPARE(statementAccount, mView.accountID);
        // The import reports trouble as messages, so an empty list means that it went through.
        QVERIFY2(mUi->messages.isEmpty(), qPrintable(mUi->messages.value(0).text));
    }

private slots:
    // Runs before each test and each row of its data. The account has an apostrophe and an
    // ampersand, which would upset SQL put together by hand and have to be escaped in the file.
    void init() {
        mView = FixedViewState();
        mView.view = ViewKind::Register;
        mView.accountType = QStringLiteral("Bank");
        mView.accountID = QStringLiteral("O'Hare & Co");
        openStore();
        // A new object for each run, so that no messages or file requests carry over.
        mUi = std::make_unique<ScriptedUi>();
        // 14:30:05 UTC is 09:30:05 in New York, where daylight time had not yet begun on this day.
        mNow = QDateTime(QDate(2006, 3, 15), QTime(14, 30, 5), Qt::UTC);
    }
    void cleanup() { closeStore(); }

    void writesStatementOfAccount() {
        mDb->connection().executeScript(SmallAccount);
        QByteArray expected = readAll(QStringLiteral(OTW_TEST_DATA "/export/statement.ofx"));
        // Removes the carriage returns and then puts one before each line feed. The expected file
        // may thus be stored with either line end, while the export has to write CR LF.
        expected.replace('\r', "").replace('\n', "\r\n");
        QCOMPARE(exportAccount(context()), expected);
        QVERIFY(mUi->messages.isEmpty());
    }

    // With no transactions there is no first or last day, so both dates fall back to the zero of
    // the database's date type, 30 December 1899. The balance is 0.
    void emptyAccountGivesZeroDates() {
        const QByteArray file = exportAccount(context());
        QVERIFY(file.contains("<BANKTRANLIST><DTSTART>18991230000000[-5]<DTEND>18991230000000[-5]"
                              "</BANKTRANLIST><LEDGERBAL><BALAMT>0<DTASOF>"));
    }

    // The statement names the household's currency.
    void currencyIsNamed() {
        mDb->connection().executeScript(SmallAccount);
        ExportContext euros = context();
        euros.currency = QStringLiteral("EUR");
        const QByteArray file = exportAccount(euros);
        QCOMPARE(between(file, "<CURDEF>", "<"), QByteArray("EUR"));
        // The usual currency must not be left standing anywhere else in the file.
        QCOMPARE(file.count("USD"), 0);
    }

    void zoneSuffix_data() {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QByteArray>("serverTime");
        // The same hour in winter and in summer: 17:00 UTC is 12:00 in New York in January and
        // 13:00 in July, and 18:00 in Berlin in January.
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
        // The variable belongs to the whole process, so its value is kept and put back for the
        // tests that follow.
        const QByteArray savedTz = qgetenv("TZ");
        qputenv("TZ", tz);
        mDb->connection().executeScript(SmallAccount);
        // Leaves the zone out of the context, so the export falls back on the system's zone, which
        // TZ has just set.
        const QByteArray file = exportAccount(
            ExportContext{.database = *mDb, .ui = *mUi, .view = mView, .now = [&] { return now; }});
        // Comes before the checks, as a failed one returns from the test. A null value means that
        // the variable was not set, so it is removed and not set to an empty text.
        savedTz.isNull() ? qunsetenv("TZ") : qputenv("TZ", savedTz);

        QCOMPARE(between(file, "<DTSERVER>", "<"), serverTime);
        // Cuts "[-5]" out of "20060115120000[-5]".
        const QByteArray suffix = serverTime.mid(serverTime.indexOf('['));
        QCOMPARE(between(file, "<DTASOF>", "<"), serverTime);
        QStringList suffixes;
        // Collects whatever stands in square brackets, which works as long as the texts in
        // SmallAccount contain none.
        for (const auto& match : QRegularExpression(QStringLiteral("\\[[^]]*\\]"))
                                     .globalMatch(QString::fromLatin1(file)))
            suffixes << match.captured();
        // DTSERVER, DTSTART, DTEND, six DTPOSTED and DTASOF.
        QCOMPARE(suffixes, QStringList(10, QString::fromLatin1(suffix)));
    }

    void formFollowsText_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("form");
        const QString plain = QStringLiteral("A1");
        QTest::newRow("Latin-1 letters")
            << plain << QStringList({"Caf\u00e9", "M\u00fcller"}) << Windows1252Form;
        // These characters have bytes between 0x80 and 0x9F in Windows-1252, where Latin-1 has
        // control codes.
        QTest::newRow("the code page's own letters and signs")
            << plain << QStringList({"\u20ac5", "\u201equoted\u201c \u2013 \u0160"})
            << Windows1252Form;
        // Below 0x80 the code page agrees with ASCII, so even control codes keep their byte.
        QTest::newRow("control codes below 0x80")
            << plain << QStringList({"a\tb\u0007", "\u007f"}) << Windows1252Form;
        QTest::newRow("a character outside the code page after one inside it")
            << plain << QStringList({"Caf\u00e9", "\u6771\u4eac\u96fb\u529b"}) << Utf8Form;
        // The first character takes two UTF-16 units, so a test of single units has to refuse both
        // halves.
        QTest::newRow("outside the basic plane, then the code page")
            << plain << QStringList({"\U0001F600", "Caf\u00e9 \u20ac"}) << Utf8Form;
        // Written as the byte 0x80, this control code would be read back as a euro sign, so it
        // counts as outside the code page.
        QTest::newRow("control code whose byte is a sign of the code page")
            << plain << QStringList({"\u0080"}) << Utf8Form;
        // The code page gives no character to the bytes 81, 8D, 8F, 90 and 9D, so these codes do
        // not fit it either.
        QTest::newRow("control codes whose bytes the code page leaves unused")
            << plain << QStringList({"\u0081", "\u008d\u008f\u0090\u009d"}) << Utf8Form;
        // The account ID is written to the file too, so it takes part in the choice even when the
        // names would fit.
        QTest::newRow("only the account outside the code page")
            << QStringLiteral("\u53e3\u5ea7 \u00e9") << QStringList({"Caf\u00e9"}) << Utf8Form;
    }
    // A file that every stored character fits is Windows-1252; any other is UTF-8 throughout,
    // never a mix, and no character becomes an entity.
    void formFollowsText() {
        QFETCH(QString, account);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, form);
        const bool utf8 = form == Utf8Form;
        mView.accountID = account;
        // The rows share one day and an amount of 0; the texts are what differs.
        for (qsizetype i = 0; i < names.size(); ++i)
            mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, PostDate, "
                                        "Amount, Description) VALUES (?, ?, '2006-03-01', 0, ?)"),
                         {qint32(i + 1), account, names.at(i)});
        const QByteArray file = exportAccount(context());

        // The class name is needed because the local variable of the same name hides the function.
        QCOMPARE(ExportTest::form(file), form);
        QStringDecoder fromUtf8(QStringConverter::Utf8);
        const auto decode = [&](const QByteArray& bytes) {
            return utf8 ? QString(fromUtf8(bytes)) : Windows1252::Decode(bytes);
        };
        // The end mark is the tag that follows and not a bare "<", so the whole value is compared,
        // whatever is in it.
        QCOMPARE(decode(between(file, "<ACCTID>", "<ACCTTYPE>")), account);
        QStringList written;
        // Searching again from one past the last hit moves on to the next transaction; from the
        // same place it would find the same tag for ever.
        for (qsizetype at = file.indexOf("<NAME>"); at >= 0; at = file.indexOf("<NAME>", at + 1))
            written << decode(between(file.mid(at), "<NAME>", "<MEMO>"));
        QCOMPARE(written, names);
        if (utf8) {
            QStringDecoder whole(QStringConverter::Utf8);
            // The decoder works when its result is turned into a QString, so this line has to come
            // before hasError, even though the text is not used. A Windows-1252 letter among the
            // UTF-8 would set the error.
            [[maybe_unused]] const QString text = whole(file);
            QVERIFY(!whole.hasError());
        }
        // A numeric entity would begin with these two characters.
        QVERIFY(!file.contains("&#"));
    }

    // A name typed without an extension is used as typed.
    void exportsToChosenFile() {
        const QString path = target(QStringLiteral("statement"));
        // Queues the answer that the scripted interface gives to the file request.
        mUi->fileChoices << UiServices::FileChoice{path, 1};
        modExport::ExportFile(context());

        QCOMPARE(mUi->fileRequests.size(), 1);
        const UiServices::FileRequest& request = mUi->fileRequests.first();
        QVERIFY(request.save);
        QCOMPARE(request.title, QStringLiteral("Export"));
        QCOMPARE(request.filter, QStringLiteral("Open Financial Exchange|*.ofx"));
        // With no default suffix the dialog adds nothing, so the file keeps the name "statement".
        QCOMPARE(request.defaultSuffix, QString());
        QVERIFY(readAll(path).startsWith("OFXHEADER:100\r\n"));
        QVERIFY(mUi->messages.isEmpty());
    }

    void cancelWritesNothing() {
        // No answer is queued, which the scripted interface takes as a cancelled dialog. The
        // request is still counted, so the test shows that the user was asked.
        const QStringList before = folderContents();
        modExport::ExportFile(context());
        QCOMPARE(mUi->fileRequests.size(), 1);
        QCOMPARE(folderContents(), before);
        QVERIFY(mUi->messages.isEmpty());
    }

    void unwritableTargetLeavesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder missing") << QStringLiteral("missing/out.ofx");
        // The database file stands where the path needs a folder.
        QTest::newRow("folder is a file") << QStringLiteral("db/otw.mdb/out.ofx");
        QTest::newRow("target is a folder") << QStringLiteral("db");
    }
    void unwritableTargetLeavesNothing() {
        QFETCH(QString, name);
        const QStringList before = folderContents();
        modExport::ExportOfx(target(name), context());
        // Compares the whole tree, so neither a part of the export nor a temporary file may
        // remain.
        QCOMPARE(folderContents(), before);
        QCOMPARE(mUi->messages.size(), 1);
        QCOMPARE(mUi->messages.first().icon, UiServices::Icon::Exclamation);
        // The message has to name the path, so that the user knows which file was not written.
        QVERIFY2(mUi->messages.first().text.contains(target(name)),
                 qPrintable(mUi->messages.first().text));
    }

    void databaseErrorKeepsExistingFile() {
        const QString path = target(QStringLiteral("out.ofx"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Stands for an earlier export under the same name, which a failed one must not destroy.
        old.write("last month's statement");
        old.close();
        // Without the table the query fails, while the target itself could be written.
        mDb->Execute(QStringLiteral("DROP TABLE Trans"));

        modExport::ExportOfx(path, context());
        QCOMPARE(readAll(path), QByteArray("last month's statement"));
        QCOMPARE(mUi->messages.size(), 1);
        QVERIFY(mUi->messages.first().text.contains(path));
    }

    void importsBackIntoFreshAccount_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QByteArray>("form");
        const QString account = QStringLiteral("O'Hare & Co");
        QTest::newRow("Windows-1252") << account << QStringLiteral("Caf\u00e9 \u20ac")
                                      << QStringLiteral("M\u00fcller \u2013 x") << Windows1252Form;
        QTest::newRow("UTF-8") << account << QStringLiteral("\u6771\u4eac\u96fb\u529b")
                               << QStringLiteral("Caf\u00e9 \u20ac\u2603") << Utf8Form;
        QTest::newRow("UTF-8 for the account alone")
            << QStringLiteral("\u53e3\u5ea7 & Co") << QStringLiteral("Caf\u00e9")
            << QStringLiteral("x") << Utf8Form;
    }
    void importsBackIntoFreshAccount() {
        QFETCH(QString, account);
        QFETCH(QString, description);
        QFETCH(QString, payee);
        QFETCH(QByteArray, form);
        mDb->connection().executeScript(SmallAccount);
        // Moves the small account to the row's account ID. Where the two are the same, nothing
        // changes.
        mDb->Execute(QStringLiteral("UPDATE Trans SET AccountID = ? WHERE AccountID = ?"),
                     {account, mView.accountID});
        mView.accountID = account;
        // The amount is stored in ten-thousandths, so -199900 is -19.99. Description and payee
        // hold the characters that decide the encoding.
        mDb->Execute(
            QStringLiteral("INSERT INTO Trans (Sequence, AccountID, PostDate, Year, Period, "
                           "Amount, Description, PayeeName) VALUES "
                           "(8, ?, '2006-04-01', 2006, 4, -199900, ?, ?)"),
            {account, description, payee});
        exportAndImportInto(QStringLiteral("fresh"));
        QCOMPARE(ExportTest::form(readAll(target(QStringLiteral("out.ofx")))), form);
        // The comparison takes in dates, amounts, check numbers and texts, with nulls and empty
        // texts counted as equal.
        QCOMPARE(rows(QStringLiteral("fresh")), rows(account));
        // A row without a FITID gets OVTW and its place in the statement. Rows 2 and 6 bring their
        // own, so the numbers 2 and 6 are missing.
        QCOMPARE(rows(QStringLiteral("fresh"), QStringLiteral("FITID")),
                 QStringList({"OVTW1", "A&B<1>", "OVTW3", "OVTW4", "OVTW5", "DEP-7", "OVTW7"}));
    }

    // Rows that carry a FITID are known to the account; the others come back as new rows.
    void importsBackIntoSameAccount() {
        mDb->connection().executeScript(SmallAccount);
        exportAndImportInto(mView.accountID);
        // The six old rows stay as they were, without a FITID written back to them. Then come the
        // four that had none; "A&B<1>" and "DEP-7" are recognised and not added again.
        QCOMPARE(
            rows(mView.accountID, QStringLiteral("FITID")),
            QStringList({"", "A&B<1>", "", "", "", "DEP-7", "OVTW1", "OVTW3", "OVTW4", "OVTW5"}));
    }

    // Rows of one QIF import share their FITID: written as if they had none, each comes
    // back as a row of its own, and into the same account as a new row.
    void sharedFitidIsWrittenAsAnEmptyOne() {
        // The space at the end of the second ID does not make it different, but the capital B of
        // the third does. The same ID in another account does not count as shared.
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
        // "Batch 7" is unique within the account and is kept. The other three count as shared and
        // take their place in the statement as a number.
        QCOMPARE(written, QStringList({"OVTW1", "OVTW2", "Batch 7", "OVTW4"}));
        exportAndImportInto(QStringLiteral("fresh"));
        QCOMPARE(rows(QStringLiteral("fresh")), rows(mView.accountID));
        // Just "Batch 7" is known to the account, so three rows are added to the four.
        exportAndImportInto(mView.accountID);
        QCOMPARE(
            rows(mView.accountID, QStringLiteral("FITID")),
            QStringList({"batch 7", "batch 7 ", "Batch 7", "batch 7", "OVTW1", "OVTW2", "OVTW4"}));
    }

    // A reader that nobody here wrote takes every transaction as it was stored.
    void libofxReadsExport_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QByteArray>("form");
        QTest::newRow("Windows-1252")
            << QStringLiteral("Caf\u00e9 M\u00fcller")
            << QStringLiteral("\u20ac5 \u2013 Stra\u00dfe") << Windows1252Form;
        QTest::newRow("UTF-8") << QStringLiteral("\u6771\u4eac\u96fb\u529b")
                               << QStringLiteral("Caf\u00e9 M\u00fcller") << Utf8Form;
        // One such control code is enough to turn the whole file to UTF-8, though the other
        // letters would fit the code page.
        QTest::newRow("control code whose byte the code page leaves unused")
            << QStringLiteral("a\u0081b") << QStringLiteral("Interest") << Utf8Form;
    }
    void libofxReadsExport() {
        QFETCH(QString, name);
        QFETCH(QString, memo);
        QFETCH(QByteArray, form);
        // The tool comes from outside the program, so the test is skipped, and does not fail,
        // where it is missing.
        const QString ofxdump = QStandardPaths::findExecutable(QStringLiteral("ofxdump"));
        if (ofxdump.isEmpty())
            QSKIP("ofxdump (Debian package ofx) is not installed");
        mDb->connection().executeScript(SmallAccount);
        // Puts the row's texts into the fourth transaction, the interest of 0.05. The description
        // is exported as the name and the payee as the memo.
        mDb->Execute(
            QStringLiteral("UPDATE Trans SET Description = ?, PayeeName = ? WHERE Sequence = 4"),
            {name, memo});
        const QString path = target(QStringLiteral("out.ofx"));
        modExport::ExportOfx(path, context());
        QCOMPARE(ExportTest::form(readAll(path)), form);

        QProcess dump;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Makes ofxdump print its times in UTC, which the pattern below expects, whatever the
        // machine's zone.
        environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        dump.setProcessEnvironment(environment);
        dump.start(ofxdump, {path});
        QVERIFY(dump.waitForFinished(60000));
        QCOMPARE(dump.exitCode(), 0);
        const QString output = QString::fromUtf8(dump.readAllStandardOutput());

        QStringList read;
        QStringList names;
        // Captures the date, amount, ID and name of a transaction. The dot also matches line ends,
        // and the short form ".*?" stops at the next label, so a match does not run on into later
        // transactions. The check number and name lines are optional; without a name the fourth
        // capture is empty.
        const QRegularExpression transaction(
            QStringLiteral("ofx_proc_transaction\\(\\):.*?Date posted: ([^\n]*) UTC.*?"
                           "Total money amount: ([^\n]*)\n.*?transaction: ([^\n]*)\n"
                           "(?:    Check number: [^\n]*\n)?"
                           "(?:    Name of payee or transaction description: ([^\n]*)\n)?"),
            QRegularExpression::DotMatchesEverythingOption);
        // The date is simplified first, since the format has single spaces and a day of one digit
        // may be padded with a second one.
        for (const auto& match : transaction.globalMatch(output)) {
            // ofxdump moves a midnight to later that day; the day in the export's zone stays.
            const QDateTime posted = QDateTime::fromString(
                match.captured(1).simplified(), QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
            QVERIFY2(posted.isValid(), qPrintable(match.captured(1)));
            QDateTime utc = posted;
            // The parsed time counts as local. This keeps its digits and declares them to be UTC;
            // a conversion would shift them by the machine's zone. Five hours are then taken off
            // to get the day in New York: 05:00 UTC on 2 March is midnight of that day there.
            utc.setTimeSpec(Qt::UTC);
            read << utc.toOffsetFromUtc(-5 * 3600).date().toString(Qt::ISODate) + u' ' +
                        match.captured(2) + u' ' + match.captured(3);
            names << match.captured(4);
        }
        // The amounts show the scale of the database: -452000 comes out as -45.20 and 500 as 0.05.
        QCOMPARE(read, QStringList({"2006-02-27 -50.00 OVTW1", "2006-03-02 -45.20 A&B<1>",
                                    "2006-03-31 0.00 OVTW3", "2006-03-10 0.05 OVTW4",
                                    "2006-03-12 12.50 OVTW5", "2006-03-20 100.00 DEP-7"}));
        QCOMPARE(names, QStringList({"Rent", "Groceries", "", name, "Refund", "Deposit"}));
        QVERIFY(output.contains(QStringLiteral("Account #: O'Hare & Co\n")));
        // The sum of the six rows: -500000 - 452000 + 0 + 500 + 125000 + 1000000 is 173500, or
        // 17.35. The row of the other account would add 99.00.
        QVERIFY(output.contains(QStringLiteral("Ledger balance: 17.35\n")));
        // The first memo has characters that are markup in OFX, so it shows that a foreign reader
        // undoes the escaping and gets the stored text.
        for (const QString& text : {QStringLiteral("Tom & <Tim>"), memo})
            QVERIFY2(output.contains(QStringLiteral("Extra transaction information (memo): ") +
                                     text + u'\n'),
                     qPrintable(text));
    }
};

OTW_TEST(ExportTest)
#include "ExportTest.moc"
