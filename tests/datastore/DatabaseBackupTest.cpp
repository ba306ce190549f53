/*
 * Exercises daily backups, their rotation and the restore on real files in a program folder made
 * anew for each test. init creates a current database with a few household rows, and start opens
 * it the way the program does, with the day and the number of copies to keep passed in. Opening is
 * what triggers the daily copy; MakeNow, MakeBeforeRestore and Restore are called directly.
 * Results are judged by rows as text, by raw file bytes and by the names left in the folder.
 * Blocks in the tests close a database before its file is examined, and faults are staged with
 * permissions, occupied names and a file size limit.
 */
#include "DatabaseBackup.h"
#include "DataFixture.h"
#include "SchemaAdditions.h"
#include "SchemaUpgrade.h"
#include "Statement.h"
#include "TestMain.h"
#include "clsDatabase.h"

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Expected file names spell this day out as 2024-05-03, and the rotation tables are built around
// it, so changing it means changing those literals too.
const QDate Today(2024, 5, 3);

// A few rows in every table the person edits.
const char* const HouseholdSql = R"sql(
INSERT INTO Account (AccountID, Description, Type, OpeningBalance) VALUES
  ('B1', 'Checking', 'Bank', 1000000), ('L1', 'Mortgage', 'Loan', 0);
INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, Amount, Category,
                   Year, Period)
  VALUES (1, 0, 'B1', '2024-05-01', 'Grocer', -452000, 'Food', 2024, 5),
         (2, 0, 'B1', '2024-05-02', 'Payroll', 9505000, 'Salary', 2024, 5);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount)
  VALUES (2024, 5, 'Food', 'Living', -2000000);
INSERT INTO Loan (AccountID, Description, OriginalAmount, PaidAmount, InterestRate)
  VALUES ('L1', 'House', 2500000000, 850000000, 3.25);
)sql";

// Every row of the tables the person edits, as text.
QStringList rows(Connection& db) {
    QStringList all;
    for (const char* table : {"Account", "Trans", "Budget", "Investment", "Loan"}) {
        // A table name cannot be bound as a parameter, so it is joined into the text; it comes
        // from the fixed list above. There is no ORDER BY, so comparing two files relies on both
        // returning their rows in the same order.
        Statement statement(db, QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        while (statement.step()) {
            // Starting each line with the table name keeps equal values in different tables apart.
            QString line = QLatin1String(table);
            for (int column = 0; column < statement.columnCount(); ++column)
                line += u'|' + statement.value(column, FieldType::Unknown).toText();
            all << line;
        }
    }
    return all;
}

// Opens a connection of its own and closes it on return, so the file is not held open for the
// steps that follow.
QStringList rowsOf(const QString& path) {
    Connection db(path);
    return rows(db);
}

// The names in a folder, sorted.
QStringList namesIn(const QString& folder) {
    // Hidden entries and folders are included so that a leftover partial copy is noticed whatever
    // it is called.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // These eight bytes are not an SQLite header, so the file also serves as the copy that is not
    // a database in the failed restore.
    file.write("not ours");
}

// Keeps files from growing beyond a size while it lives, as a full disk does.
class FileSizeLimit {
public:
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with EFBIG instead, and the code under test can report it. The limit
    // holds for the whole process, so keep the object's life short.
    explicit FileSizeLimit(qint64 bytes) {
        getrlimit(RLIMIT_FSIZE, &mBefore);
        mHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so lowering that too would leave the destructor unable to undo it.
        const rlimit small{rlim_t(bytes), mBefore.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        // The limit goes first and the signal handler second; the other way round, a write in
        // between could still end the process.
        setrlimit(RLIMIT_FSIZE, &mBefore);
        std::signal(SIGXFSZ, mHandler);
    }
    // A copy would restore the limit and the handler a second time, possibly while another object
    // still relies on them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit mBefore{};
    void (*mHandler)(int) = nullptr;
};

} // namespace

class DatabaseBackupTest : public QObject {
    Q_OBJECT

    FixedViewState mView;
    // Held by pointer so that a test can replace the folder init made with one holding an older
    // database, and so that cleanup can drop it.
    std::unique_ptr<ProgramFolder> mFolder;

    QString backups() const { return mFolder->path() + "/db/backups"; }

    // Opens the program's database as the program starts, on a day.
    std::unique_ptr<clsDatabase> start(QDate day, qint32 keep = DatabaseBackup::DefaultKeep) {
        // The day comes from the caller, not the clock, which lets a test start the program today
        // and again tomorrow.
        return std::make_unique<clsDatabase>(mFolder->path(), mView, nullptr,
                                             DatabaseOpening{DatabaseBackup(backups(), keep), day});
    }

private slots:
    void init() {
        mFolder = std::make_unique<ProgramFolder>();
        mFolder->createCurrent();
        // This connection closes when init returns, before a test opens the file through start.
        Connection db(mFolder->databasePath());
        db.executeScript(QString::fromUtf8(HouseholdSql));
        // A file the program has opened before: opening it again writes nothing.
        SchemaAdditions::AddMissing(db);
    }
    void cleanup() { mFolder.reset(); }

    // The first start of a day copies the file, private as the file itself; later starts
    // that day leave that copy alone, and the next day makes its own.
    void dailyBackupIsMadeOncePerDay() {
        const QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;
        QVERIFY(QFile::setPermissions(mFolder->databasePath(), privateFile));
        const QStringList before = rowsOf(mFolder->databasePath());
        const QString todays = backups() + "/otw-2024-05-03.mdb";
        {
            // The block closes the database before the files are read. The row is deleted after
            // the copy was made, so the copy and the live file now differ, and a second copy made
            // the same day could not go unnoticed.
            auto db = start(Today);
            QCOMPARE(db->DailyBackupError(), QString());
            QCOMPARE(namesIn(backups()), QStringList{"otw-2024-05-03.mdb"});
            // The mask leaves out the digit 0x0700, which Qt uses for the current user's rights
            // and which would repeat the owner's bits.
            QCOMPARE(QFile::permissions(todays) & 0x7077, privateFile); // owner, group, others
            db->Execute("DELETE FROM Trans WHERE Sequence = 2");
        }
        QCOMPARE(rowsOf(todays), before);
        const QByteArray first = ProgramFolder::fileBytes(todays);
        { auto again = start(Today); }
        // The live file has lost a row since the first start, so a copy taken again would have
        // different bytes.
        QCOMPARE(ProgramFolder::fileBytes(todays), first);
        { auto tomorrow = start(Today.addDays(1)); }
        QCOMPARE(namesIn(backups()), QStringList({"otw-2024-05-03.mdb", "otw-2024-05-04.mdb"}));
        QCOMPARE(rowsOf(backups() + "/otw-2024-05-04.mdb"), rowsOf(mFolder->databasePath()));
    }

    // The copy holds the file as the last run left it, before the upgrade changes it.
    void dailyBackupComesBeforeTheUpgrade() {
        // Replaces the folder from init, whose database already has the current schema, with one
        // at version 1. Copy and live file must then show 1 and 2; a copy made after the upgrade
        // would show 2 as well.
        mFolder = std::make_unique<ProgramFolder>();
        mFolder->createFromScript("db/schema_v1.sql");
        { auto db = start(Today); }
        Connection copy(backups() + "/otw-2024-05-03.mdb");
        QCOMPARE(SchemaUpgrade::GetSchemaVersion(copy), 1);
        Connection upgraded(mFolder->databasePath());
        QCOMPARE(SchemaUpgrade::GetSchemaVersion(upgraded), 2);
    }

    // Back Up Now replaces the day's copy with the file as it is now.
    void backUpNowReplacesTheDaysCopy() {
        Connection db(mFolder->databasePath());
        const DatabaseBackup backup(backups(), DatabaseBackup::DefaultKeep);
        // MakeDaily returns true when it wrote the copy and false when the day already had one.
        QVERIFY(backup.MakeDaily(db, Today));
        db.execute("DELETE FROM Trans");
        QVERIFY(!backup.MakeDaily(db, Today));
        // The live file has no transactions left, so the rows still differ only if the refused
        // call really left the copy alone.
        QVERIFY(rowsOf(backup.DailyPath(Today)) != rows(db));
        QCOMPARE(backup.MakeNow(db, Today), backups() + "/otw-2024-05-03.mdb");
        QCOMPARE(rowsOf(backup.DailyPath(Today)), rows(db));
        QCOMPARE(namesIn(backups()), QStringList{"otw-2024-05-03.mdb"});
    }

    void rotationKeepsTheNewest_data() {
        QTest::addColumn<int>("keep");
        QTest::addColumn<QStringList>("earlier"); // the daily copies there before today's
        QTest::addColumn<QStringList>("kept");    // the daily copies there afterwards
        QStringList fourteen;
        // Twelve days of April and two of May make fourteen copies. Today's is the fifteenth, so
        // with a limit of 14 exactly the first one has to go.
        for (int day = 19; day <= 30; ++day)
            fourteen << QStringLiteral("2024-04-%1").arg(day);
        fourteen << "2024-05-01"
                 << "2024-05-02";
        QTest::newRow("fifteen copies: the oldest goes")
            << 14 << fourteen << QStringList(fourteen.mid(1) << "2024-05-03");
        // Today's copy makes five, given out of order; with three to keep, 2023-12-31 and
        // 2024-01-15 go.
        QTest::newRow("the number set")
            << 3 << QStringList{"2023-12-31", "2024-05-02", "2024-01-15", "2024-05-01"}
            << QStringList{"2024-05-01", "2024-05-02", "2024-05-03"};
        QTest::newRow("a number below 1 means 14")
            << 0 << fourteen << QStringList(fourteen.mid(1) << "2024-05-03");
        QTest::newRow("fewer than the number: all stay")
            << 14 << QStringList{"2020-01-01"} << QStringList{"2020-01-01", "2024-05-03"};
        QTest::newRow("by the date in the name, not the order of the names")
            << 2 << QStringList{"2024-05-02", "1999-12-31", "2000-01-01"}
            << QStringList{"2024-05-02", "2024-05-03"};
        // Today's copy takes one of the two places although later dates exist. The other goes to
        // the newest remaining date, 2099-02-01, so 2099-01-01 and 2024-05-02 are removed.
        QTest::newRow("today's copy stays whatever the dates of the others")
            << 2 << QStringList{"2099-01-01", "2099-02-01", "2024-05-02"}
            << QStringList{"2024-05-03", "2099-02-01"};
    }
    void rotationKeepsTheNewest() {
        QFETCH(int, keep);
        QFETCH(QStringList, earlier);
        QFETCH(QStringList, kept);
        QVERIFY(QDir().mkpath(backups()));
        for (const QString& day : earlier)
            touch(backups() + "/otw-" + day + ".mdb");
        // Files that only look like copies, or are no daily copy, are never touched.
        const QStringList others{"notes.txt",
                                 "otw-2001-02-30.mdb",
                                 "otw-2001-01-01.mdb.bak",
                                 "otw-1-01-01.mdb",
                                 "otw-before-restore-2001-01-01-120000.mdb",
                                 "otw.mdb"};
        // The names come close to the pattern: a 30 February, a one-digit year, an extra ending, a
        // copy made before a restore. Their dates are older than most, so a loose match would
        // delete them first.
        for (const QString& name : others)
            touch(backups() + u'/' + name);
        { auto db = start(Today, keep); }
        QStringList expected = others;
        for (const QString& day : kept)
            expected << "otw-" + day + ".mdb";
        // namesIn returns sorted names, so the joined list has to be sorted as well.
        expected.sort();
        QCOMPARE(namesIn(backups()), expected);
    }

    // A copy that cannot be written is reported with the file and the reason; the file
    // opens all the same, and nothing of the copy is left.
    void backupThatCannotBeWrittenIsReported_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        // The reason is built with strerror because the system's wording depends on platform and
        // language.
        QTest::newRow("folder refusing writes")
            << "read-only" << QString::fromLocal8Bit(std::strerror(EACCES));
        QTest::newRow("folder's name taken by a file")
            << "file" << QString::fromLocal8Bit(std::strerror(ENOTDIR));
        QTest::newRow("copy's name taken by a folder")
            << "folder" << QString::fromLocal8Bit(std::strerror(EISDIR));
        // The full disk is imitated by a file size limit, so the system reports EFBIG and not the
        // ENOSPC of a disk that is really full.
        QTest::newRow("full disk")
            << "full"
            << "disk I/O error (" + QString::fromLocal8Bit(std::strerror(EFBIG)) + u')';
    }
    void backupThatCannotBeWrittenIsReported() {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        const QString target = backups() + "/otw-2024-05-03.mdb";
        if (fault == u"read-only") {
            // Permission bits do not stop the superuser, so the copy would succeed and there would
            // be no fault to report.
            if (geteuid() == 0)
                QSKIP("the superuser writes into any folder");
            QVERIFY(QDir().mkpath(backups()));
            QVERIFY(QFile::setPermissions(backups(), QFile::ReadOwner | QFile::ExeOwner));
        } else if (fault == u"file") {
            touch(backups());
        } else if (fault == u"folder") {
            // The inner folder keeps the target from being empty, so it can be neither removed
            // like an empty folder nor replaced by renaming a file onto it.
            QVERIFY(QDir().mkpath(target + "/inside"));
        }
        const QByteArray before = mFolder->databaseBytes();
        QString message;
        {
            // Declared before the database, so it is destroyed after it and the limit still holds
            // while the database closes. Half the file's size lets the copy begin and then fail
            // midway, which tests that the partial file is removed.
            std::optional<FileSizeLimit> limit;
            if (fault == u"full")
                limit.emplace(before.size() / 2);
            auto db = start(Today);
            message = db->DailyBackupError();
            // The failed backup must not keep the household from being opened and read.
            QVERIFY(db->RowExists("Trans", "Sequence = 2"));
        }
        QFile::setPermissions(backups(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(message,
                 "The database could not be backed up to '" + target + "': " + reason + '.');
        QCOMPARE(mFolder->databaseBytes(), before);
        // The obstacle itself must survive: the file stays a file and the folder stays in place.
        // In the other cases nothing may remain, not even part of a copy.
        if (fault == u"file")
            QVERIFY(QFileInfo(backups()).isFile());
        else if (fault == u"folder")
            QCOMPARE(namesIn(backups()), QStringList{"otw-2024-05-03.mdb"});
        else
            QCOMPARE(namesIn(backups()), QStringList());
    }

    // A restore brings back the rows of the copy; the copy made before it holds the rows
    // as they were, and is listed first.
    void restoreBringsBackTheRows() {
        const DatabaseBackup backup(backups(), DatabaseBackup::DefaultKeep);
        QStringList saved;
        QString before;
        {
            Connection db(mFolder->databasePath());
            saved = rows(db);
            backup.MakeNow(db, Today);
            // One row is deleted and one added after the copy, so the restore must both bring a
            // row back and take one away. A restore that merely merged rows would fail.
            db.execute("DELETE FROM Trans WHERE Sequence = 2");
            db.execute("INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) "
                       "VALUES (2024, 5, 'Fuel', 'Car', -10)");
            // Taken after the changes, so it must hold the changed rows; 14:22:05 appears in its
            // name as 142205.
            before = backup.MakeBeforeRestore(db, QDateTime(Today, QTime(14, 22, 5)));
        }
        QCOMPARE(before, backups() + "/otw-before-restore-2024-05-03-142205.mdb");
        const QStringList changed = rowsOf(mFolder->databasePath());
        {
            Connection db(mFolder->databasePath());
            DatabaseBackup::Restore(backup.DailyPath(Today), db);
            QCOMPARE(rows(db), saved);
            // The same connection goes on with the restored file.
            db.execute("INSERT INTO Account (AccountID, Description, Type) VALUES ('C1', 'Wallet', "
                       "'Cash')");
        }
        QCOMPARE(rowsOf(before), changed);
        // SQLite treats a journal left beside the file as an unfinished transaction and may roll
        // it back at the next opening, which would undo the restore.
        QVERIFY(!QFile::exists(mFolder->databasePath() + "-journal"));
        const QList<DatabaseBackup::Copy> copies = backup.List();
        QCOMPARE(copies.size(), 2);
        // Both copies bear the same date, so this checks that the one made before the restore is
        // listed ahead of the daily one.
        QCOMPARE(copies.at(0).path, before);
        QCOMPARE(copies.at(0).time, QTime(14, 22, 5));
        QCOMPARE(copies.at(1).path, backup.DailyPath(Today));
        QCOMPARE(copies.at(1).date, Today);
        QCOMPARE(copies.at(1).size, QFileInfo(backup.DailyPath(Today)).size());
    }

    // A copy that is no sound database of the program is refused before anything is
    // written, and one that cannot be written in is rolled back.
    void failedRestoreLeavesTheDatabase_data() {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "unable to open database file";
        QTest::newRow("not a database") << "text"
                                        << "file is not a database";
        QTest::newRow("cut short") << "short"
                                   << "database disk image is malformed";
        QTest::newRow("another program's database") << "other"
                                                    << "it holds no database of Orvane Tillwright";
        QTest::newRow("full disk") << "full"
                                   << "disk I/O error";
    }
    void failedRestoreLeavesTheDatabase() {
        QFETCH(QString, copy);
        QFETCH(QString, reason);
        const QString path = backups() + "/otw-2024-05-01.mdb";
        QVERIFY(QDir().mkpath(backups()));
        if (copy == u"text") {
            touch(path);
        } else if (copy == u"other") {
            Connection::create(path).execute("CREATE TABLE Notes (Text)");
        } else if (copy != u"missing") {
            Connection db(mFolder->databasePath());
            // One transaction saves a commit for each of the 2000 inserts. It has to be committed
            // before MakeNow for the copy to contain the rows.
            Transaction filling(db);
            // 2000 names of over 200 characters make the copy more than 400000 bytes larger,
            // enough to outgrow the size limit set below. The number at the end keeps the
            // categories distinct.
            for (int i = 0; i < 2000; ++i)
                db.execute("INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) "
                           "VALUES (2024, 6, ?, 'Filler', 0)",
                           {QString(200, u'x') + QString::number(i)});
            filling.commit();
            DatabaseBackup(backups(), 1).MakeNow(db, QDate(2024, 5, 1));
            db.execute("DELETE FROM Budget WHERE Year = 2024 AND Period = 6");
            // DELETE alone leaves the emptied pages in the file. VACUUM shrinks it, so that twice
            // the live file's size is still less than the copy needs.
            db.execute("VACUUM");
        }
        if (copy == u"short") {
            // Half the file still begins with a valid header, so SQLite accepts it as a database
            // and only then finds pages missing. That gives a different reason from the text
            // file's.
            QFile file(path);
            QVERIFY(file.resize(file.size() / 2));
        }
        const QByteArray before = mFolder->databaseBytes();
        QString message;
        {
            Connection db(mFolder->databasePath());
            std::optional<FileSizeLimit> limit;
            // Twice the present size lets the restore start writing into the live file and fail
            // partway, so it is the rollback that gets tested.
            if (copy == u"full")
                limit.emplace(before.size() * 2);
            try {
                DatabaseBackup::Restore(path, db);
                // Reached only if Restore did not throw; QFAIL then ends the test.
                QFAIL("restored");
            } catch (const AppError& error) {
                message = error.message();
            }
        }
        // Only the start and the end are compared, since more detail may follow the reason, such
        // as the system's own words for a disk error.
        QVERIFY2(message.startsWith("The backup '" + path + "' could not be restored: " + reason),
                 qPrintable(message));
        QVERIFY2(message.endsWith(". The database was left as it was."), qPrintable(message));
        // Compared after the block has closed the connection. Equal bytes are a stricter demand
        // than equal rows: the rollback must put every page back and return the file to its old
        // length.
        QCOMPARE(mFolder->databaseBytes(), before);
        QVERIFY(!QFile::exists(mFolder->databasePath() + "-journal"));
    }
};

OTW_TEST(DatabaseBackupTest)
#include "DatabaseBackupTest.moc"
