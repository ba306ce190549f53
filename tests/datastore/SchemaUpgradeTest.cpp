/*
 * Opens database files of older, current, newer and unreadable schema versions through
 * clsDatabase, whose constructor brings a file up to version 2 or refuses it, and checks the file,
 * its backup and the error message. A test builds its own ProgramFolder, prepares the file over a
 * bare Connection, which upgrades nothing, and closes that before taking the file's bytes. After
 * the opening those bytes must be found again in the backup, or in the file itself where nothing
 * may be written. Connections and databases therefore live in inner blocks, so that they are
 * closed before bytes are read.
 */
#include "SchemaUpgrade.h"
#include "DataFixture.h"
#include "Statement.h"
#include "TableDump.h"
#include "TestMain.h"
#include "clsDatabase.h"

#include <csignal>
#include <cstring>
#include <sys/resource.h>

class SchemaUpgradeTest : public QObject {
    Q_OBJECT

    FixedViewState mView;

    // Steps through the whole result but keeps just the first field of a row, as text. No rows
    // give an empty list, so comparing with a list checks the number of rows as well as their
    // values. A query that returns several different values needs an ORDER BY, since SQLite
    // promises no order without one.
    static QStringList column(Connection& db, const QString& sql) {
        Statement statement(db, sql);
        QStringList values;
        while (statement.step())
            values << statement.value(0, FieldType::Unknown).toText();
        return values;
    }

    // Gives the CREATE statement as SQLite keeps it, so comparing the text before and after shows
    // whether the table's definition was changed. value(0) turns a missing table into an empty
    // string instead of reading past the end of the list. The name goes into the SQL as it is and
    // must hold no quote.
    static QString tableSql(Connection& db, const QString& table) {
        return column(db, "SELECT sql FROM sqlite_master WHERE name = '" + table + "'").value(0);
    }

private slots:
    // Qt Test runs upgrade() once for each row added here. loanRebuilt says whether the text of
    // Loan's definition must differ afterwards: from version 0 it must, from version 1 it must
    // stay the same to the letter.
    void upgrade_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("versionBefore");
        QTest::addColumn<bool>("loanRebuilt");
        QTest::newRow("version 0") << "db/schema_v0.sql" << 0 << true;
        QTest::newRow("version 1") << "db/schema_v1.sql" << 1 << false;
    }
    void upgrade() {
        QFETCH(QString, fixture);
        QFETCH(int, versionBefore);
        QFETCH(bool, loanRebuilt);
        ProgramFolder folder;
        folder.createFromScript(fixture);
        QString loanBefore;
        {
            Connection db(folder.databasePath());
            loanBefore = tableSql(db, "Loan");
            // A version 0 file has no _SchemaVersion table, as the look into its backup further
            // down confirms, so the version is asked for only when there is one to read.
            if (versionBefore > 0)
                QCOMPARE(SchemaUpgrade::GetSchemaVersion(db), versionBefore);
        }
        const QByteArray old = folder.databaseBytes();
        // A backup of the same version from an earlier attempt gives way to the file as it is.
        const QString backup = folder.databasePath() + ".bak-v" + QString::number(versionBefore);
        {
            QFile earlier(backup);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier backup");
        }
        // A private file stays private in its copy.
        const QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;
        QVERIFY(QFile::setPermissions(folder.databasePath(), privateFile));
        {
            clsDatabase database(folder.path(), mView);
            Connection& db = database.connection();
            QCOMPARE(SchemaUpgrade::GetSchemaVersion(db), 2);
            // The version is kept as the name of the table's one column, not as a value in a row,
            // so it is read from the table's description.
            QCOMPARE(column(db, "SELECT name FROM pragma_table_info('_SchemaVersion')"),
                     QStringList{"2"});
            QCOMPARE(db.columnType("Loan", "InterestRate"), FieldType::Single);
            QCOMPARE(tableSql(db, "Loan") != loanBefore, loanRebuilt);
            // Rows, their numbers and their rates as singles survive.
            QCOMPARE(column(db, "SELECT Sequence || ':' || Description || ':' || OriginalAmount "
                                "FROM Loan ORDER BY Sequence"),
                     QStringList({"7:House:1500000000", "9:Car:200000000"}));
            // 5.1 has no exact binary form: held as a single and widened to a double it reads
            // 5.099999904632568, so the expected text is worked out the same way. 3.125 is 25/8,
            // exact in both widths, and can stand as plain text. A rate that had become the double
            // 5.1 on the way would read "5.1" and fail.
            QCOMPARE(
                column(db, "SELECT InterestRate FROM Loan ORDER BY Sequence"),
                QStringList(
                    {QString::number(double(5.1f), 'g', QLocale::FloatingPointShortest), "3.125"}));
            QCOMPARE(column(db, "SELECT BudgetInclude FROM Account"), QStringList({"1", "1"}));
            // The insert does not name BudgetInclude, so the 1 read back has to be supplied by the
            // database.
            database.Execute(
                "INSERT INTO Account (AccountID, Description, Type) VALUES ('300', 'New', 'Cash')");
            QCOMPARE(column(db, "SELECT BudgetInclude FROM Account WHERE AccountID = '300'"),
                     QStringList{"1"});
            // No Sequence is given either. The highest one kept is 9, so numbering that carries on
            // after the upgrade gives 10, while numbering by the count of rows would give 3.
            database.Execute("INSERT INTO Loan (AccountID) VALUES ('200')");
            QCOMPARE(column(db, "SELECT MAX(Sequence) FROM Loan"), QStringList{"10"});
            QVERIFY(!column(db, "SELECT name FROM sqlite_master WHERE name = 'TransByAccountMonth'")
                         .isEmpty());
            // The tables the program adds beside the schema's own come with the first opening.
            QCOMPARE(column(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                "NOT LIKE 'sqlite%' ORDER BY name"),
                     QStringLiteral("Account AccountMonth Budget CsvMapping Investment Loan "
                                    "PriceHistory SampleAccount SampleBudget Schedule Trans "
                                    "TransSearch "
                                    "TransSearchPending TransSearch_config TransSearch_content "
                                    "TransSearch_data TransSearch_docsize TransSearch_idx "
                                    "TransState TransferLink _SchemaVersion")
                         .split(u' '));
            QCOMPARE(column(db, "SELECT COUNT(*) FROM CsvMapping"), QStringList{"0"});
        }
        // The file as it was lies beside it, and opens at the old version.
        QCOMPARE(ProgramFolder::fileBytes(backup), old);
        // Qt also reports the rights of the user running the test, in the digit the mask leaves
        // out. A private file owned by that user reads 0x6600, and the mask makes it 0x6000, which
        // is ReadOwner and WriteOwner.
        QCOMPARE(QFile::permissions(backup) & 0x7077, privateFile); // owner, group, others
        QVERIFY(!QFile::exists(backup + ".new"));
        {
            // Opened with a bare Connection, because clsDatabase would upgrade the backup while
            // opening it.
            Connection db(backup);
            QCOMPARE(db.tableExists("_SchemaVersion"), versionBefore > 0);
            QCOMPARE(tableSql(db, "Loan"), loanBefore);
        }
        // A second start finds version 2 and changes nothing.
        QFile::remove(backup);
        // The backup has been removed by now, so if it exists after the second start, that start
        // wrote it.
        const QByteArray upgraded = folder.databaseBytes();
        { clsDatabase again(folder.path(), mView); }
        QCOMPARE(folder.databaseBytes(), upgraded);
        QVERIFY(!QFile::exists(backup));
    }

    // Past the first opening, which gives Trans its key, a file of the current version is
    // not written to.
    void currentVersionIsLeftAlone() {
        ProgramFolder folder;
        folder.createCurrent();
        { clsDatabase database(folder.path(), mView); }
        const QByteArray before = folder.databaseBytes();
        { clsDatabase database(folder.path(), mView); }
        QCOMPARE(folder.databaseBytes(), before);
        // The pattern matches a finished backup and one still under its ".new" name, and
        // AllEntries counts folders too, so an empty list rules out any of them.
        QCOMPARE(QDir(folder.path() + "/db").entryList({"otw.mdb.bak*"}, QDir::AllEntries),
                 QStringList());
    }

    // The key is each row's number under a name: gaps stay, and so does every index.
    void transGetsItsKeyKeepingRowNumbers() {
        ProgramFolder folder;
        folder.createCurrent();
        QStringList indexes;
        {
            Connection db(folder.databasePath());
            // Deleting row 2 leaves the row numbers 1 and 3. Rows copied without their numbers
            // would be counted afresh, and C would turn up under 2 instead of 3.
            db.executeScript("INSERT INTO Trans (Sequence, AccountID) VALUES (1, 'A'), (2, 'B'), "
                             "(3, 'C'); DELETE FROM Trans WHERE Sequence = 2");
            // Sorted by name here and in the second query, so the lists can be compared place by
            // place even if the indexes were made again in another order.
            indexes = column(db, "SELECT sql FROM sqlite_master WHERE tbl_name = 'Trans' AND "
                                 "type = 'index' ORDER BY name");
        }
        clsDatabase database(folder.path(), mView);
        Connection& db = database.connection();
        QCOMPARE(column(db, "SELECT TransID || ':' || rowid || ':' || AccountID FROM Trans "
                            "ORDER BY rowid"),
                 QStringList({"1:1:A", "3:3:C"}));
        QCOMPARE(column(db, "SELECT sql FROM sqlite_master WHERE tbl_name = 'Trans' AND type = "
                            "'index' ORDER BY name"),
                 indexes);
        // A new row is numbered after the last, as before the key.
        database.Execute("INSERT INTO Trans (Sequence, AccountID) VALUES (4, 'D')");
        QCOMPARE(column(db, "SELECT TransID FROM Trans WHERE AccountID = 'D'"), QStringList{"4"});
        // The account number's carry-over still reaches the rows.
        database.Execute("INSERT INTO Account (AccountID) VALUES ('A')");
        // The statement names only Account, so row 1 of Trans shows 'Z' only if the database or
        // the program carries the change over.
        database.Execute("UPDATE Account SET AccountID = 'Z' WHERE AccountID = 'A'");
        QCOMPARE(column(db, "SELECT AccountID FROM Trans WHERE TransID = 1"), QStringList{"Z"});
    }

    // The month sums start from the rows a file holds, follow every change to them, and are
    // made afresh when a trigger that keeps them has gone.
    void monthSumsFollowTheRows() {
        ProgramFolder folder;
        folder.createCurrent();
        {
            Connection db(folder.databasePath());
            db.executeScript(
                "INSERT INTO Trans (Sequence, AccountID, Amount, Year, Period) VALUES "
                "(1, 'A', 10000, 2026, 1), (2, 'A', -2500, 2026, 1), (3, 'A', NULL, 2026, 2), "
                "(4, 'B', 7, 2025, 12), (5, NULL, 9, 2026, 1), (6, 'B', 5, NULL, NULL)");
        }
        {
            clsDatabase database(folder.path(), mView);
            Connection& db = database.connection();
            // Rows 1 and 2 make 10000 - 2500 = 7500 for A. Row 3 has no amount, row 5 no account
            // and row 6 no year or period, so none of them brings a sum of its own: A has no line
            // for 2026-2.
            QCOMPARE(MonthSumRows(db, true), QStringList({"A 2026-1 7500", "B 2025-12 7"}));
            db.executeScript("UPDATE Trans SET Amount = 1 WHERE Sequence = 3; "
                             "UPDATE Trans SET Year = 2026, Period = 1 WHERE Sequence IN (4, 6); "
                             "UPDATE Trans SET AccountID = 'C' WHERE Sequence = 5; "
                             "DELETE FROM Trans WHERE Sequence = 1; "
                             "INSERT INTO Trans (Sequence, AccountID, Amount, Year, Period) VALUES "
                             "(7, 'A', 3, 2026, 2), (8, NULL, 1, 2026, 2), (9, 'A', 1, NULL, 2)");
            QCOMPARE(MonthSumRows(db, true), MonthSumRows(db, false));
            // A keeps row 2 in period 1 and has 1 + 3 = 4 from rows 3 and 7 in period 2; B has 7 +
            // 5 = 12 from rows 4 and 6; C has row 5. B's line for 2025-12 goes away with its last
            // row instead of staying as zero. The figures are written out because two readings
            // that agree could still both be wrong.
            QCOMPARE(MonthSumRows(db, true),
                     QStringList({"A 2026-1 -2500", "A 2026-2 4", "B 2026-1 12", "C 2026-1 9"}));
            // An account's new number carries its sums along with its rows.
            database.Execute("INSERT INTO Account (AccountID) VALUES ('A')");
            database.Execute("UPDATE Account SET AccountID = 'Z' WHERE AccountID = 'A'");
            QCOMPARE(MonthSumRows(db, true), MonthSumRows(db, false));
            // With the trigger gone, deleting row 7 no longer takes its 3 off the kept sum, which
            // stays at 4 while the rows add up to 1. The check that follows makes sure the sums
            // really are out of step before the file is opened again.
            db.executeScript("DROP TRIGGER AccountMonthRemove; DELETE FROM Trans WHERE Sequence = "
                             "7");
            QVERIFY(MonthSumRows(db, true) != MonthSumRows(db, false));
        }
        clsDatabase database(folder.path(), mView);
        Connection& db = database.connection();
        QCOMPARE(MonthSumRows(db, true),
                 QStringList({"B 2026-1 12", "C 2026-1 9", "Z 2026-1 -2500", "Z 2026-2 1"}));
        // Shows that the opening put back the trigger as well as the sums: without it, the 1 of
        // the deleted row would stay in the sum for Z.
        database.Execute("DELETE FROM Trans WHERE Sequence = 3");
        QCOMPARE(MonthSumRows(db, true), MonthSumRows(db, false));
    }

    // Without its backup the file is not upgraded: it stays as it was, and the user is told.
    void backupThatCannotBeWrittenStopsTheUpgrade_data() {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("backup's name taken by a folder") << "otw.mdb.bak-v1";
        QTest::newRow("name it is written under taken by a folder") << "otw.mdb.bak-v1.new";
    }
    void backupThatCannotBeWrittenStopsTheUpgrade() {
        QFETCH(QString, folderName);
        ProgramFolder folder;
        folder.createFromScript("db/schema_v1.sql");
        // The fixture is of version 1, so the backup's name ends in ".bak-v1". A folder cannot be
        // opened for writing or replaced by a file, which makes the copy fail whichever of the two
        // names it holds.
        QVERIFY(QDir(folder.path() + "/db").mkdir(folderName));
        const QByteArray before = folder.databaseBytes();
        try {
            clsDatabase database(folder.path(), mView);
            QFAIL("upgraded without a backup");
        } catch (const AppError& error) {
            // The message names the backup's final name in both cases, even when the folder sits
            // on the ".new" one. The reason in brackets is the system's own text for the error, in
            // English.
            QCOMPARE(error.message(),
                     "The database file '" + folder.databasePath() +
                         "' could not be brought up to date: a copy of it could not be written "
                         "to '" +
                         folder.databasePath() +
                         ".bak-v1' (Is a directory), so it was left as it was.");
        }
        QCOMPARE(folder.databaseBytes(), before);
        QVERIFY(QFileInfo(folder.path() + "/db/" + folderName).isDir());
        // The test's folder must be the only match, so a ".new" copy left beside a folder on the
        // final name would show up here.
        QCOMPARE(QDir(folder.path() + "/db").entryList({"otw.mdb.bak*"}, QDir::AllEntries),
                 QStringList{folderName});
    }

    // A disk that fills up while the copy is written: the reason is the system's, and
    // neither the copy nor a part of it is left.
    void backupOnAFullDiskSaysWhy() {
        ProgramFolder folder;
        folder.createFromScript("db/schema_v1.sql");
        const QByteArray before = folder.databaseBytes();
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Half the file's size lets the copy begin and then fail partway, as on a full disk. The
        // hard limit is passed on unchanged, because a process without special rights could not
        // raise it again afterwards.
        const rlimit small{rlim_t(before.size() / 2), limit.rlim_max};
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with EFBIG instead, so it has to be set before the limit is lowered.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString message;
        try {
            clsDatabase database(folder.path(), mView);
        } catch (const AppError& error) {
            // The message is only stored here: a failed check returns from the function at once
            // and would leave the small limit in force for the tests that follow. If nothing is
            // thrown the message stays empty and fails the check below.
            message = error.message();
        }
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY2(message.endsWith(".bak-v1' (" + QString::fromLocal8Bit(std::strerror(EFBIG)) +
                                  "), so it was left as it was."),
                 qPrintable(message));
        QCOMPARE(folder.databaseBytes(), before);
        QCOMPARE(QDir(folder.path() + "/db").entryList({"otw.mdb.bak*"}, QDir::AllEntries),
                 QStringList());
    }

    // A file written by a newer program is refused before anything is written to it.
    void newerVersionIsRefused() {
        ProgramFolder folder;
        folder.createCurrent();
        {
            Connection db(folder.databasePath());
            db.execute("DROP TABLE _SchemaVersion");
            // A file of version 3 is made by naming the column 3. The quotes are needed because a
            // bare number is no identifier in SQL.
            db.execute("CREATE TABLE _SchemaVersion (\"3\" LONG)");
        }
        const QByteArray before = folder.databaseBytes();
        try {
            clsDatabase database(folder.path(), mView);
            QFAIL("opened a file of a newer version");
        } catch (const AppError& error) {
            QCOMPARE(error.message(),
                     "The database file '" + folder.databasePath() +
                         "' could not be brought up to date: it is of schema version 3, which "
                         "a newer version of the program "
                         "wrote; this one reads versions up to 2, so it left the file as it "
                         "was.");
        }
        QCOMPARE(folder.databaseBytes(), before);
        QCOMPARE(QDir(folder.path() + "/db").entryList({"otw.mdb.bak*"}, QDir::AllEntries),
                 QStringList());
    }

    // A step that fails leaves the whole file as it was, old version column included.
    void failedUpgradeLeavesTheFileUnchanged_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("version 0") << "db/schema_v0.sql";
        QTest::newRow("version 1") << "db/schema_v1.sql";
    }
    void failedUpgradeLeavesTheFileUnchanged() {
        QFETCH(QString, fixture);
        ProgramFolder folder;
        folder.createFromScript(fixture);
        {
            Connection db(folder.databasePath());
            // This succeeds only because the fixtures have no such column. With it already there,
            // the upgrade fails at the step that brings BudgetInclude in.
            db.execute("ALTER TABLE Account ADD COLUMN BudgetInclude YESNO");
        }
        const QByteArray before = folder.databaseBytes();
        QVERIFY_THROWS_EXCEPTION(AppError, clsDatabase(folder.path(), mView));
        QCOMPARE(folder.databaseBytes(), before);
        // A rollback journal left behind would mean a transaction that never ended, which SQLite
        // would roll back at the next opening.
        QVERIFY(!QFile::exists(folder.databasePath() + "-journal"));
        // The file is as it was, so no copy of it is left either.
        QCOMPARE(QDir(folder.path() + "/db").entryList({"otw.mdb.bak*"}, QDir::AllEntries),
                 QStringList());
    }

    void versionThatIsNoNumberReachesTheCaller() {
        ProgramFolder folder;
        folder.createCurrent();
        {
            Connection db(folder.databasePath());
            db.execute("DROP TABLE _SchemaVersion");
            db.execute("CREATE TABLE _SchemaVersion (abc LONG)");
        }
        try {
            clsDatabase database(folder.path(), mView);
            QFAIL("opened a file with an unreadable version");
        } catch (const AppError& error) {
            // The message has to carry both the text that could not be read as a version and the
            // path of the file, so that the user can tell which file is meant.
            QVERIFY2(error.message().contains("'abc'"), qPrintable(error.message()));
            QVERIFY2(error.message().contains(folder.databasePath()), qPrintable(error.message()));
        }
    }

    void emptyFileIsRefused() {
        ProgramFolder folder;
        QFile file(folder.databasePath());
        // Opening for writing is enough to create the file with no bytes. SQLite itself accepts
        // such a file as an empty database, so the refusal has to come from the program.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY_THROWS_EXCEPTION(AppError, clsDatabase(folder.path(), mView));
        QCOMPARE(QFileInfo(folder.databasePath()).size(), 0);
        QCOMPARE(QDir(folder.path() + "/db").entryList({"otw.mdb.bak*"}, QDir::AllEntries),
                 QStringList());
    }
};

OTW_TEST(SchemaUpgradeTest)
#include "SchemaUpgradeTest.moc"
