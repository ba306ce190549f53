/*
 * Feeds QIF text written by the tests, and sample files, to modImport::ImportQif and compares the
 * stored transactions, budget rows and messages with the expected ones. A test usually passes its
 * text to write(), the path to import(), and reads the outcome back through transactions(),
 * budget(), scalar() and messageTexts(). These readers look at the same database and scripted user
 * interface that the import was given. init() sets up a new store, message recorder and folder
 * before each test row, so rows do not see each other's data, while several imports within one row
 * build on each other.
 */
#include "ImportQif.h"
#include "Connection.h"
#include "ScriptedUi.h"
#include "Statement.h"
#include "StoreFixture.h"
#include "TestMain.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// init() inserts this account and the account step in import() answers with it, so the imported
// rows belong to an account that exists.
const QString Account = QStringLiteral("1234-5");
// Compared word for word with the importer's message, so a change of wording there has to be
// repeated here.
const QString SkippedIntro =
    QStringLiteral("Invalid data was found while importing. The following lines were skipped:");

// OTW_TEST_DATA has to expand to a string literal, because it is joined to the rest of the path at
// compile time.
QString fixture(const QString& name) {
    return QStringLiteral(OTW_TEST_DATA "/qif/") + name;
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a slot from the one with the same
// name plus _data. The helpers stand above the slots section so that they are not run as tests
// themselves.
class ImportQifTest : public QObject, private StoreFixture {
    Q_OBJECT

    std::unique_ptr<ScriptedUi> mUi;
    // Destroying a QTemporaryDir deletes its folder, so the replacement made in init() also clears
    // away the files of the previous row.
    std::unique_ptr<QTemporaryDir> mFiles;
    QStringList mAsked; // the identifiers the account step was given
    QString mImported;  // the file of the last import
    // When false, the account step leaves the identifier alone and returns false, as if the user
    // had cancelled.
    bool mAccountChosen = true;
    // Counts the stamps handed out, not the calls of import(): it rises when the importer asks for
    // a stamp. write() also uses it to name files.
    int mImports = 0;

    // Imports with a stamp of its own per import, "batch 1", "batch 2" and so on.
    modImport::ImportReport import(const QString& path) {
        // Set before the importer runs, because skippedMessage() builds the expected "File:" line
        // from it.
        mImported = path;
        ImportContext context{*mDb, *mUi, mView, [this](QString& accountID) {
                                  // Noted before the answer overwrites it, so mAsked shows what
                                  // the importer passed in, and its length shows how often it
                                  // asked.
                                  mAsked << accountID;
                                  if (mAccountChosen)
                                      accountID = Account;
                                  return mAccountChosen;
                              }};
        // The stamp ends up in FITID. Tests expect "batch 1" on every row of a first import, so
        // the importer must fetch one stamp and share it among the records.
        return modImport::ImportQif(path, context,
                                    [this] { return QStringLiteral("batch %1").arg(++mImports); });
    }

    // A file with the text, its lines ended by CR LF as the import driver leaves them.
    QString write(const QString& text) {
        // The first file of a row is import0.qif. Two writes with no stamp taken between them get
        // the same name, and the second then replaces the first.
        QString path = mFiles->filePath(QStringLiteral("import%1.qif").arg(mImports));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        // The text must contain bare line feeds, since an existing CR LF would turn into CR CR LF.
        // The file is opened without text mode, so no platform adds its own conversion. It is
        // closed, and so flushed, when the function returns and before an import reads it.
        file.write(QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toUtf8());
        return path;
    }

    // "PostDate|Amount|Description|Notes|CheckID|Category|Year/Period|FITID" of each row.
    QStringList transactions() {
        Recordset rs;
        // The P line of a record is stored in Description and the M line in PayeeName, which is
        // why the fourth field is called notes. Sorting by Sequence lets the tests list the rows
        // in file order.
        mDb->Fill(rs,
                  QStringLiteral("SELECT PostDate, Amount, Description, PayeeName, CheckID, "
                                 "Category, Year, Period, FITID FROM Trans ORDER BY Sequence"),
                  true);
        QStringList rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << QStringList{rs.Value(0).toText(),
                                rs.Value(1).toCurrency().toPlainText(),
                                rs.Value(2).toText(),
                                rs.Value(3).toText(),
                                rs.Value(4).toText(),
                                rs.Value(5).toText(),
                                rs.Value(6).toText() + u'/' + rs.Value(7).toText(),
                                rs.Value(8).toText()}
                        .join(u'|');
        return rows;
    }

    // "Category|Group|Amount" of the budget of one month.
    QStringList budget(int year, int period) {
        // Amounts are stored in ten-thousandths and converted on reading: a stored 3000000 comes
        // back as "300".
        Recordset rs;
        mDb->Fill(rs,
                  QStringLiteral("SELECT Category, CategoryGroup, Amount FROM Budget WHERE Year "
                                 "= ? AND Period = ? ORDER BY Category"),
                  true, {year, period});
        QStringList rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << rs.Value(0).toText() + u'|' + rs.Value(1).toText() + u'|' +
                        rs.Value(2).toCurrency().toPlainText();
        return rows;
    }

    // Gives the first column of the first row. Nothing checks for an empty result, so the query
    // should be one that yields a row, such as an aggregate.
    Variant scalar(const QString& sql) {
        Recordset rs;
        mDb->Fill(rs, sql, true);
        return rs.Value(0);
    }

    // Covers all messages since init(), so after two imports it holds those of both.
    QStringList messageTexts() const {
        QStringList texts;
        for (const ScriptedUi::Message& message : mUi->messages)
            texts << message.text;
        return texts;
    }

    // The message of the last import that skipped these lines.
    QStringList skippedMessage(const QStringList& lines) const {
        // With no skipped lines the expected list is empty, meaning that no message may appear at
        // all, rather than a message with an empty list.
        return lines.isEmpty() ? QStringList()
                               : QStringList{SkippedIntro + u'\n' + lines.join(u'\n') +
                                             QStringLiteral("\n\nFile: ") + mImported};
    }

private slots:
    // Dates such as 1/2/2006 are read in the order of the default locale, so it is fixed here to
    // give the same results on any machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() {
        mView = FixedViewState();
        // The screen shows March 2006 while most test dates lie in January. A row filed under the
        // screen's month instead of its own date's month is therefore noticed.
        mView.year = 2006;
        mView.period = 3;
        openStore();
        mDb->Execute(QStringLiteral("INSERT INTO Account (AccountID, Description, Type) VALUES "
                                    "(?, 'Checking', 'Bank')"),
                     {Account});
        mUi = std::make_unique<ScriptedUi>();
        mFiles = std::make_unique<QTemporaryDir>();
        mAsked.clear();
        mAccountChosen = true;
        // Restarting the count makes the first stamp of each row "batch 1", which the expected
        // rows contain.
        mImports = 0;
    }

    // Qt Test calls this after each row, including failed ones, so the next init() can open a new
    // store.
    void cleanup() { closeStore(); }

    void storedRows_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("skipped");

        // Wraps the five middle fields in the date, period and stamp shared by most rows. It
        // returns a list, so two expected rows can be joined with +.
        const auto row = [](const QString& fields) {
            return QStringList{QStringLiteral("2006-01-25|") + fields +
                               QStringLiteral("|2006/1|batch 1")};
        };
        // The lines under test replace %1, between a valid date and the end of the record. A
        // record with no further lines that count is still stored, as amount 0, description
        // (Blank) and category (none).
        const QString record = QStringLiteral("!Type:Bank\nD1/25/2006\n%1\n^\n");
        QTest::newRow("all fields") << record.arg("T-12.5\nN1042\nPShop\nMweekly\nLFood")
                                    << row("-12.5|Shop|weekly|1042|Food") << QStringList();
        QTest::newRow("N0 stores no check number")
            << record.arg("N0") << row("0|(Blank)|||(none)") << QStringList();
        QTest::newRow("NATM") << record.arg("NATM") << row("0|(Blank)||ATM|(none)")
                              << QStringList();
        // A bad check number costs only its own line: the line is listed, yet the record is stored
        // without a number. A bad amount, as in Tabc below, costs the whole record.
        QTest::newRow("N99999999999 is skipped")
            << record.arg("N99999999999") << row("0|(Blank)|||(none)")
            << QStringList{"N99999999999"};
        // The blank after P is dropped before the cut, so the 50 characters kept are the 20 a's
        // and the first 30 b's.
        QTest::newRow("70-character payee keeps 50")
            << record.arg(QStringLiteral("P ") + QString(20, u'a') + QString(50, u'b'))
            << row(QStringLiteral("0|") + QString(20, u'a') + QString(30, u'b') +
                   QStringLiteral("|||(none)"))
            << QStringList();
        QTest::newRow("T1,234.56")
            << record.arg("T1,234.56") << row("1234.56|(Blank)|||(none)") << QStringList();
        QTest::newRow("Tabc is listed, its record left out")
            << record.arg("Tabc") << QStringList() << QStringList{"Tabc"};
        QTest::newRow("subcategory stored whole")
            << record.arg("LFood:Groceries") << row("0|(Blank)|||Food:Groceries") << QStringList();
        QTest::newRow("transfer stored whole")
            << record.arg("L[Savings]") << row("0|(Blank)|||[Savings]") << QStringList();
        QTest::newRow("single quotes in memo and check number")
            << record.arg("MO'Neil's\nN12'3\nPO'Hara") << row("0|O'Hara|O'Neil's|12'3|(none)")
            << QStringList();
        // Without a valid date the record cannot be stored, so its closing ^ is listed along with
        // the date line. T5 is not listed, and the next record is imported normally.
        QTest::newRow("D13/45/2006 is skipped, and its record")
            << "!Type:Bank\nD13/45/2006\nT5\n^\nD1/25/2006\nT6\n^\n"
            << row("6|(Blank)|||(none)") << QStringList{"D13/45/2006", "^"};
        // The check for rows already present must not compare records of the same import with each
        // other, or the second of two equal purchases would be lost.
        QTest::newRow("two identical records both stored")
            << "!Type:Bank\nD1/25/2006\nT6\nMm\n^\nD1/25/2006\nT6\nMm\n^\n"
            << row("6|(Blank)|m||(none)") + row("6|(Blank)|m||(none)") << QStringList();
        QTest::newRow("header with a trailing blank is the same header")
            << "!Type:Bank \nD1/25/2006\nT6\n^\n"
            << row("6|(Blank)|||(none)") << QStringList();
        QTest::newRow("lines before the first header ignored")
            << "D1/20/2006\nT9\n^\n!Type:Bank\nD1/25/2006\nT6\n^\n"
            << row("6|(Blank)|||(none)") << QStringList();
        // The two-digit year 05 becomes 2005, and the row is filed under 2005/12 although the
        // screen shows 2006/3.
        QTest::newRow("month of the date, not of the screen")
            << "!Type:CCard\nD12/31/05\nT-1\n^\n"
            << QStringList{"2005-12-31|-1|(Blank)|||(none)|2005/12|batch 1"} << QStringList();
    }

    void storedRows() {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, skipped);
        import(write(text));
        // One empty entry means that the account step was called exactly once and was given no
        // account to start from.
        QCOMPARE(mAsked, QStringList{QString()});
        QCOMPARE(transactions(), rows);
        QCOMPARE(messageTexts(), skippedMessage(skipped));
        for (const ScriptedUi::Message& message : mUi->messages) {
            QCOMPARE(message.icon, UiServices::Icon::Exclamation);
            QCOMPARE(message.buttons, UiServices::Buttons::Ok);
        }
    }

    void secondImport_storesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");

        QTest::newRow("records differing only in date")
            << "!Type:Bank\nD1/25/2006\nT-5\nMm\nPShop\n^\nD1/26/2006\nT-5\nMm\nPShop\n^\n"
            << 2;
        QTest::newRow("identical records") << "!Type:Bank\nD1/25/2006\nT6\n^\nD1/25/2006\nT6\n^\n"
                                           << 2;
        QTest::newRow("check numbers and quotes")
            << "!Type:Bank\nD1/25/2006\nT-5\nN101\nMO'Neil's\n^\nD1/25/2006\nT-5\nN1'2\n^\n"
            << 2;
        // Four decimals are the most the stored form holds: -1,234.5678 becomes -12345678
        // ten-thousandths. The second import has to arrive at the same number to recognise the
        // row.
        QTest::newRow("grouped amount and four decimals")
            << "!Type:Bank\nD1/25/2006\nT-1,234.5678\n^\n"
            << 1;
    }

    void secondImport_storesNothing() {
        QFETCH(QString, text);
        QFETCH(int, count);
        // Both imports read the same file, so a second row could only come from a failure to
        // recognise the stored one.
        const QString path = write(text);
        import(path);
        QCOMPARE(transactions().size(), count);
        import(path);
        QCOMPARE(transactions().size(), count);
        QCOMPARE(messageTexts(), QStringList());
        // The highest Sequence still equals the number of rows, so the records recognised as
        // present did not leave later numbers behind.
        QCOMPARE(scalar(QStringLiteral("SELECT MAX(Sequence) FROM Trans")).toLong(), count);
    }

    // Only the same memo, amount, date and check number in the same account count as present.
    void otherRows_doNotMatch() {
        import(write("!Type:Bank\nD1/25/2006\nT-5\nN7\nMm\n^\n"));
        // Without a FITID the stored row no longer counts as an imported one, so even an identical
        // record is added again.
        mDb->Execute(QStringLiteral("UPDATE Trans SET FITID = NULL"));
        import(write("!Type:Bank\nD1/25/2006\nT-5\nN7\nMm\n^\n" // FITID null: no match
                     "D1/25/2006\nT-5\nN8\nMm\n^\nD1/25/2006\nT-5\nN7\nMn\n^\n"
                     "D1/25/2006\nT-5.01\nN7\nMm\n^\n"));
        // One row from the first import plus four new ones: the same record again, then one each
        // with a different check number, memo and amount.
        QCOMPARE(transactions().size(), 5);
        // Moving all five rows to another account leaves nothing to match, so the record is stored
        // a sixth time.
        mDb->Execute(QStringLiteral("UPDATE Trans SET AccountID = 'other'"));
        import(write("!Type:Bank\nD1/25/2006\nT-5\nN7\nMm\n^\n"));
        QCOMPARE(transactions().size(), 6);
    }

    // An amount an older file holds as a real number still matches; a date with a time does not.
    void earlierRowsStoredOtherwise() {
        const QString path = write("!Type:Bank\nD1/25/2006\nT-5\nMm\n^\nD1/26/2006\nT-6\nMm\n^\n");
        import(path);
        mDb->Execute(QStringLiteral("UPDATE Trans SET Amount = Amount * 1.0"));
        mDb->Execute(QStringLiteral(
            "UPDATE Trans SET PostDate = PostDate || ' 10:00:00' WHERE PostDate = '2006-01-26'"));
        import(path);
        // The 25 January row still matches despite its real amount. The 26 January row now reads
        // "2006-01-26 10:00:00", so its record is stored again: 2 + 1 = 3.
        QCOMPARE(transactions().size(), 3);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM Trans WHERE PostDate = '2006-01-26'"))
                     .toLong(),
                 1);
    }

    void transaction_createsBudgetEntryOfItsMonth() {
        mDb->Execute(QStringLiteral("INSERT INTO Budget (Year, Period, Category, CategoryGroup, "
                                    "Amount) VALUES (2006, 1, 'Food', 'Living', 3000000)"));
        import(write("!Type:Bank\nD1/25/2006\nT-5\nLFood\n^\nD1/26/2006\nT-6\nLFuel\n^\n"));
        // The existing Food entry keeps its group and its 300, while the missing Fuel entry is
        // created with group (none) and amount 0.
        QCOMPARE(budget(2006, 1), (QStringList{"Food|Living|300", "Fuel|(none)|0"}));
        QCOMPARE(budget(2006, 3), QStringList());
    }

    void categoryList_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("budget");

        // The part before the colon becomes the group and the part after it the category. The B
        // lines of one entry are summed, 500 + 250 = 750, and stored under the month on the
        // screen, as a category list has no date.
        QTest::newRow("amounts of one entry added up") << "!Type:Cat\nNHome:Rent\nB500\nB250\n^\n"
                                                       << QStringList{"Rent|Home|750"};
        QTest::newRow("entry without colon and amount stores nothing")
            << "!Type:Cat\nNUtilities\n^\n"
            << QStringList();
        // The name Utilities is not kept: the amount goes to category (none) with an empty group.
        QTest::newRow("entry without colon with an amount goes to (none)")
            << "!Type:Cat\nNUtilities\nB40\n^\n"
            << QStringList{"(none)||40"};
        QTest::newRow("account list stores nothing") << "!Account\nNChecking\nTBank\n^\n"
                                                     << QStringList();
        // Entries are matched by category alone, so House:Rent meets the existing Rent and changes
        // neither its group nor its amount.
        QTest::newRow("existing entry of the month stays")
            << "!Type:Cat\nNHome:Rent\nB500\n^\nNHouse:Rent\nB1\n^\n"
            << QStringList{"Rent|Home|500"};
    }

    void categoryList() {
        QFETCH(QString, text);
        QFETCH(QStringList, budget);
        import(write(text));
        // The fetched column named budget hides the method of the same name, hence the this->.
        QCOMPARE(this->budget(2006, 3), budget);
        QCOMPARE(transactions(), QStringList());
        QCOMPARE(messageTexts(), QStringList());
    }

    void cancelledAccountDialog_importsNothing() {
        mAccountChosen = false;
        import(write("!Type:Bank\nD1/25/2006\nT6\n^\n!Type:Cat\nNHome:Rent\nB5\n^\nD13/45/2006\n"));
        // The file also holds a category list and an invalid date. Cancelling has to stop those
        // too, so neither a budget row nor a list of skipped lines may appear.
        QCOMPARE(mAsked, QStringList{QString()});
        QCOMPARE(transactions(), QStringList());
        QCOMPARE(budget(2006, 3), QStringList());
        QCOMPARE(mUi->messages.size(), 0);
    }

    void unopenableFile_isReported() {
        const QString path = mFiles->filePath(QStringLiteral("missing.qif"));
        import(path);
        QCOMPARE(mUi->messages.size(), 1);
        // The wording is left open, but the message has to name the file.
        QVERIFY2(mUi->messages.first().text.contains(path), qPrintable(mUi->messages.first().text));
        QCOMPARE(mUi->messages.first().icon, UiServices::Icon::Exclamation);
        QCOMPARE(transactions(), QStringList());
    }

    // The message lists what fits on a screen: the first 30 skipped lines, each cut to 200
    // characters, and how many more there were.
    void manySkippedLines_areCountedBeyondTheFirst() {
        QString text = QStringLiteral("!Type:Bank\nD") + QString(300, u'9') + u'\n';
        // The long line has 301 characters. Its first 200 are the D and 199 nines, and the dots
        // are added after the cut.
        QStringList shown{QStringLiteral("D") + QString(199, u'9') + QStringLiteral("...")};
        // Day 45 is invalid in any order, so these 34 lines and the long one make 35 skipped
        // lines: 30 are shown and 5 counted.
        for (int line = 2; line <= 35; ++line) {
            text += QStringLiteral("D%1/45/2006\n").arg(line);
            if (line <= 30)
                shown << QStringLiteral("D%1/45/2006").arg(line);
        }
        import(write(text + QStringLiteral("D1/25/2006\nT6\n^\n")));
        // The valid date that follows the bad ones still completes the record, so it is stored.
        QCOMPARE(transactions().size(), 1);
        QCOMPARE(messageTexts(),
                 QStringList{SkippedIntro + u'\n' + shown.join(u'\n') +
                             QStringLiteral("\n[5 more lines were skipped.]\n\nFile: ") +
                             mImported});
    }

    // A record the database refuses is listed and undone alone; the others are stored.
    void refusedRecord_isUndoneAlone() {
        // ABORT undoes only the failing statement in SQLite and leaves the transaction open, so
        // the importer itself has to take back what else it wrote for that record.
        mDb->Execute(QStringLiteral("CREATE TRIGGER Refuse BEFORE INSERT ON Trans WHEN "
                                    "NEW.Description = 'Refused' BEGIN SELECT RAISE(ABORT, "
                                    "'refused'); END"));
        // The second refused record's month has its budget row already.
        import(write("!Type:Bank\nD1/25/2006\nT1\nLFood\n^\nD2/25/2006\nT2\nPRefused\nLFuel\n^^\n"
                     "D1/26/2006\nT3\nLFood\n^\nD1/27/2006\nT4\nPRefused\nLFood\n^x\n"));
        QCOMPARE(transactions(), (QStringList{"2006-01-25|1|(Blank)|||Food|2006/1|batch 1",
                                              "2006-01-26|3|(Blank)|||Food|2006/1|batch 1"}));
        // The refused February record must not leave behind the budget entry for Fuel.
        QCOMPARE(budget(2006, 2), QStringList());
        // A refused record is listed by its closing line. The endings ^^ and ^x differ so that the
        // message shows which records were meant.
        QCOMPARE(messageTexts(), skippedMessage({"^^", "^x"}));
        // Stored for good: another connection sees the rows.
        Connection other(mFolder->databasePath());
        // mDb would also see its own uncommitted rows, so only a separate connection can show that
        // the import was committed.
        Statement count(other, QStringLiteral("SELECT COUNT(*) FROM Trans"));
        QVERIFY(count.step());
        QCOMPARE(count.value(0, FieldType::Long).toLong(), 2);
    }

    // A database that cannot grow ends the import with the engine's message. The engine
    // gives up the import's whole transaction then, so no record is kept half-way and no
    // later one on its own; with room again the same file is imported whole.
    void fullDatabase_endsTheImportWithTheEnginesMessage() {
        // The amounts run from 1 to 2000, so each record differs from the others and its amount
        // tells its position in the file.
        QString text = QStringLiteral("!Type:Bank\n");
        for (int i = 1; i <= 2000; ++i)
            text += QStringLiteral("D1/25/2006\nT%1\nLFood\n^\n").arg(i);
        const QString path = write(text);
        const qint64 pages = scalar(QStringLiteral("PRAGMA page_count")).toInt64();
        // The limit is set relative to the present size, so it does not depend on how large the
        // empty store is. The ten extra pages have to be too few for 2000 records.
        mDb->Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 10));
        try {
            import(path);
            QFAIL("the import went on");
        } catch (const AppError& error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("database or disk is full")),
                     qPrintable(error.message()));
        }
        const QStringList kept = transactions();
        // Whatever is kept must be an unbroken run from the first record: row 0 has amount 1, row
        // 1 has amount 2. An empty list passes as well.
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(kept[i].section(u'|', 1, 1), QString::number(i + 1));
        QVERIFY(kept.size() < 2000);

        mDb->Execute(QStringLiteral("PRAGMA max_page_count = 1000000"));
        import(path);
        // Exactly 2000 shows that nothing was missing after the failure and nothing was stored
        // twice.
        QCOMPARE(transactions().size(), 2000);
        QCOMPARE(messageTexts(), QStringList());
    }

    void realClock_stampsRows() {
        ImportContext context{*mDb, *mUi, mView, [](QString& accountID) {
                                  accountID = Account;
                                  return true;
                              }};
        // Called without the stamp argument, unlike in import(), so that the importer's own
        // default stamp is tested.
        modImport::ImportQif(write("!Type:Bank\nD1/25/2006\nT6\n^\n"), context);
        const QString stamp = scalar(QStringLiteral("SELECT FITID FROM Trans")).toText();
        const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        // The date is compared first, so back() is not reached when the stamp is empty.
        QVERIFY2(stamp.startsWith(today) && stamp.back().isDigit(), qPrintable(stamp));
    }

    void realFiles_data() {
        QTest::addColumn<QString>("path");
        const QDir kept(QStringLiteral(OTW_TEST_DATA "/qif"));
        const QStringList names = kept.entryList({"*.qif"}, QDir::Files);
        // Guards against a wrong or emptied folder, which would otherwise leave few or no rows and
        // still pass.
        QVERIFY(names.size() >= 30);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << fixture(name);
        // The shared folder's files that are not kept here, where it is present.
        const QDir shared(QStringLiteral(OTW_STATEMENT_SAMPLES "/qif"));
        // An absent folder gives an empty list and so adds no rows. Names already taken from the
        // kept folder are left out, so no file is run twice.
        for (const QString& name : shared.entryList({"*.qif"}, QDir::Files)) {
            if (!names.contains(name))
                QTest::newRow(qPrintable(name)) << shared.filePath(name);
        }
    }

    // Every file imports, perhaps listing lines, and a second import adds nothing.
    void realFiles() {
        QFETCH(QString, path);
        QVERIFY_THROWS_NO_EXCEPTION(import(path));
        const QStringList first = transactions();
        QVERIFY_THROWS_NO_EXCEPTION(import(path));
        // The rows include the stamp, so they must still carry "batch 1": the second import may
        // neither add rows nor restamp them.
        QCOMPARE(transactions(), first);
        // Lists of skipped lines are accepted, but another message, such as one about a file that
        // cannot be opened, fails the test.
        for (const QString& text : messageTexts())
            QVERIFY2(text.startsWith(SkippedIntro + u'\n'), qPrintable(text));
    }

    void realFileTotals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QStringList>("skipped");

        QTest::newRow("blank-padded dates")
            << "rb-qif__3_records_spaced.qif" << 3 << "0" << QStringList();
        QTest::newRow("day-first dates on a US computer")
            << "rb-qif__3_records_separator.qif" << 3 << "-31000" << QStringList();
        QTest::newRow("credit card, padded amounts")
            << "jgnash__bank1.qif" << 6 << "-166.74" << QStringList();
        QTest::newRow("ISO and US dates")
            << "gnucash__inconsistent-per-record-formats.qif" << 2 << "30" << QStringList();
        QTest::newRow("account list, text check numbers, UTF-8")
            << "csv2ofx__ubs-ch-fr.qif" << 3 << "30" << QStringList();
        QTest::newRow("splits") << "rb-qif__splits.qif" << 2 << "-925" << QStringList();
        QTest::newRow("header with a trailing blank")
            << "gnucash__abc.qif" << 7 << "1711" << QStringList();
        QTest::newRow("German sample, day-first dates")
            << "gnucash-docs__gnc_Sample_QIF-de.qif" << 27 << "-4109.73" << QStringList();
    }

    void realFileTotals() {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QString, sum);
        QFETCH(QStringList, skipped);
        import(fixture(name));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM Trans")).toLong(), count);
        // SUM gives null for an empty table, and COALESCE turns that into 0. The sum is in
        // ten-thousandths until toCurrency() converts it.
        QCOMPARE(scalar(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM Trans"))
                     .toCurrency()
                     .toPlainText(),
                 sum);
        QCOMPARE(messageTexts(), skippedMessage(skipped));
    }

    // A German finance program writes headers with a trailing blank, month-first dates with
    // dots under an option line and amounts with decimal commas.
    void otherProgramsExport_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_US", "de_DE", "pt_BR", "en_GB"})
            QTest::newRow(locale) << locale;
    }

    void otherProgramsExport() {
        QFETCH(QString, locale);
        // Changed for the import only. It is set back before the comparisons, because a failing
        // QCOMPARE leaves the function at once and would carry the locale into later tests.
        QLocale::setDefault(QLocale(locale));
        const modImport::ImportReport report = import(write(QString::fromUtf8(
            "!Option:MDY\n!Type:Bank \nD10.02.23\nT2.500,00\nPGehalt\n^\nD10.18.23\n"
            "T-19,78\nPB\u00e4ckerei\nMBr\u00f6tchen\n^\nD10.31.23\nT-1.234,56\nPMiete\n^\n")));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The result must not depend on the locale: 2.500,00 is 2500 under en_US too, and 10.02.23
        // is 2 October under de_DE too, because the option line says month first.
        QCOMPARE(
            transactions(),
            (QStringList{"2023-10-02|2500|Gehalt|||(none)|2023/10|batch 1",
                         QString::fromUtf8("2023-10-18|-19.78|B\u00e4ckerei|Br\u00f6tchen||(none)|"
                                           "2023/10|batch 1"),
                         "2023-10-31|-1234.56|Miete|||(none)|2023/10|batch 1"}));
        QCOMPARE(messageTexts(), QStringList());
        QCOMPARE(report.dateOrder, QStringLiteral("month/day/year"));
    }

    // The file's order of day and month goes to the import's report.
    void dateOrder_isReported_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("order");
        // 1/2/2006 fits both orders, but 25/1/2006 can only be day first, and that settles the
        // order for the whole file.
        QTest::newRow("day first") << "!Type:Bank\nD1/2/2006\n^\nD25/1/2006\n^\n"
                                   << "day/month/year";
        // Nothing in this file decides the order, so the one of the default locale is reported.
        QTest::newRow("US computer's order") << "!Type:Bank\nD1/2/2006\n^\n"
                                             << "month/day/year";
        // With the year first there is no day and month order to settle, so the report stays
        // empty.
        QTest::newRow("year first") << "!Type:Bank\nD2006-01-02\n^\n"
                                    << "";
    }

    void dateOrder_isReported() {
        QFETCH(QString, text);
        QFETCH(QString, order);
        QCOMPARE(import(write(text)).dateOrder, order);
    }

    void utf8File_keepsItsText() {
        import(fixture(QStringLiteral("csv2ofx__ubs-ch-fr.qif")));
        // Selects the row by its stored amount, where -2000000 stands for -200. Bytes read in
        // another encoding would spoil the accented letter.
        QCOMPARE(scalar(QStringLiteral("SELECT Description FROM Trans WHERE Amount = -2000000"))
                     .toText(),
                 QString::fromUtf8("Quuz-baz SàrL, CH - 1203 GENEVE, E-Banking CHF int"));
    }
};

// The .moc file has to be included after the class, because a class with Q_OBJECT defined in a
// .cpp file has its generated code compiled here.
OTW_TEST(ImportQifTest)
#include "ImportQifTest.moc"
