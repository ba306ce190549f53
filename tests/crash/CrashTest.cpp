#include "ImportFixture.h"
#include "SchemaUpgrade.h"
#include "Statement.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

// The program killed (SIGKILL) at random moments while it imports a long statement and
// while it upgrades an old database: the file stays whole, holds no half row and no row
// twice, and importing or opening again completes the work. OTW_CRASH_TRIALS sets the
// number of kills of each kind (10 by default), OTW_CRASH_SEED repeats a run; a long run
// needs QTEST_FUNCTION_TIMEOUT (in milliseconds) raised above its length.
class CrashTest : public QObject {
    Q_OBJECT

    QRandomGenerator mRandom;
    int mTrials = 10;

    static constexpr int StatementLines = 100000;
    static constexpr int HouseholdRows = 1000;
    static constexpr int UpgradeRows = 150000;

    struct Child {
        bool opened = false; // it got as far as having the database open
        bool killed = false;
        int exitCode = 0;
        qint64 elapsedMs = 0;
        QByteArray errors;
    };

    // Starts the child on a folder and kills it after the delay; a negative delay lets it end.
    static Child run(const QString& folder, const QString& statement, qint64 delayMs) {
        QElapsedTimer timer;
        timer.start();
        QProcess child;
        QStringList args{folder};
        if (!statement.isEmpty())
            args << statement;
        child.start(QStringLiteral(OTW_IMPORT_CHILD), args);
        Child result;
        if (!child.waitForStarted()) {
            result.exitCode = -1;
            result.errors = child.errorString().toUtf8();
            return result;
        }
        if (delayMs >= 0 && !child.waitForFinished(int(delayMs))) {
            child.kill();
            result.killed = true;
        }
        child.waitForFinished(-1);
        result.elapsedMs = timer.elapsed();
        result.opened = child.readAllStandardOutput().contains("opened");
        result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        result.errors = child.readAllStandardError();
        return result;
    }

    static QStringList column(Connection& db, const QString& sql) {
        QStringList values;
        Statement statement(db, sql);
        while (statement.step())
            values << statement.value(0, FieldType::Text).toText();
        return values;
    }
    static qint64 number(Connection& db, const QString& sql) {
        Statement statement(db, sql);
        return statement.step() ? statement.value(0, FieldType::Long).toInt64() : -1;
    }

    static QByteArray readBytes(const QString& path) { return ImportFixture::readBytes(path); }
    static void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // A statement as banks write it: one element per line, closing tags only for the
    // transactions, every FITID its own; about StatementLines lines. The rows it must
    // give, in the form the checks read them back.
    struct LongStatement {
        QByteArray bytes;
        QStringList rows;
    };
    static LongStatement longStatement() {
        const int transactions = (StatementLines - 26 + 7) / 8;
        LongStatement statement;
        QByteArray body;
        for (int i = 0; i < transactions; ++i) {
            const QDate posted = QDate(2020, 1, 1).addDays(i / 10);
            const qint64 cents = qint64(i) * 7919 % 200000 - 100000;
            const QByteArray fitid = "T" + QByteArray::number(i).rightJustified(5, '0');
            const QByteArray name = "Payee " + QByteArray::number(i % 50);
            const QByteArray memo = "Line " + QByteArray::number(i);
            body += stmttrn(fitid, QByteArray::number(double(cents) / 100, 'f', 2),
                            posted.toString("yyyyMMdd").toLatin1() + "120000", name,
                            "<MEMO>" + memo + "\r\n");
            statement.rows << QStringLiteral("'%1'|'%2'|%3|'%4'|'%5'|'(none)'|%6|%7|%8|0|''")
                                  .arg(QString::fromLatin1(fitid), posted.toString(Qt::ISODate))
                                  .arg(cents * 100)
                                  .arg(QString::fromLatin1(name), QString::fromLatin1(memo))
                                  .arg(posted.year())
                                  .arg(posted.month())
                                  .arg(HouseholdRows + i + 1);
        }
        statement.bytes = ofxStatement(body);
        return statement;
    }

    // What the household held before the import: another account with its transactions
    // and budget, every column quoted.
    static QStringList householdRows(Connection& db) {
        return column(db, "SELECT quote(AccountID) || quote(Description) || quote(Type) || "
                          "quote(OpeningBalance) || quote(CurrentBalance) FROM Account WHERE "
                          "AccountID <> '12345' ORDER BY rowid") +
               column(db, "SELECT quote(Sequence) || quote(SubSequence) || quote(AccountID) || "
                          "quote(PostDate) || quote(Description) || quote(Amount) || "
                          "quote(Category) || quote(Year) || quote(Period) FROM Trans WHERE "
                          "AccountID <> '12345' ORDER BY rowid") +
               column(db, "SELECT quote(Year) || quote(Period) || quote(Category) || "
                          "quote(CategoryGroup) || quote(Amount) FROM Budget WHERE Year < 2020 "
                          "ORDER BY rowid");
    }

    // The account's rows as stored, every column quoted, so that a missing value shows.
    static QStringList storedRows(Connection& db) {
        return column(db, "SELECT quote(FITID) || '|' || quote(PostDate) || '|' || quote(Amount) "
                          "|| '|' || quote(Description) || '|' || quote(PayeeName) || '|' || "
                          "quote(Category) || '|' || quote(Year) || '|' || quote(Period) || '|' "
                          "|| quote(Sequence) || '|' || quote(SubSequence) || '|' || "
                          "quote(CheckID) FROM Trans WHERE AccountID = '12345' ORDER BY rowid");
    }

    // What must hold after every kill: a sound file, the household's rows as they were,
    // whole rows in the statement's order (a first part of it), no transaction number
    // twice, no budget row twice.
    static void checkDatabase(const QString& path, const QStringList& household,
                              const QStringList& expected, int& stored) {
        Connection db(path);
        QCOMPARE(column(db, "PRAGMA integrity_check"), QStringList{"ok"});
        QCOMPARE(householdRows(db), household);
        const QStringList rows = storedRows(db);
        stored = int(rows.size());
        QVERIFY2(rows.size() <= expected.size(), "more rows than the statement has");
        QCOMPARE(rows, expected.mid(0, rows.size()));
        QCOMPARE(number(db, "SELECT COUNT(*) FROM (SELECT 1 FROM Trans GROUP BY Sequence, "
                            "SubSequence HAVING COUNT(*) > 1)"),
                 0);
        QCOMPARE(number(db, "SELECT COUNT(*) FROM (SELECT 1 FROM Budget GROUP BY Year, Period, "
                            "Category HAVING COUNT(*) > 1)"),
                 0);
    }

    // The statement is under its name, as it was or rewritten with CR LF; a kept original
    // is the original.
    static void checkStatement(const QString& path, const QByteArray& original) {
        const QByteArray now = readBytes(path);
        QVERIFY2(now == original || now == QByteArray(original).replace("\n", "\r\n") + "\r\n",
                 "the statement file is not whole");
        const QFileInfo info(path);
        for (const QFileInfo& kept :
             info.dir().entryInfoList({info.fileName() + "*.org"}, QDir::Files))
            QCOMPARE(readBytes(kept.filePath()), original);
    }

    // File > Import once more, in this process: it completes what the killed one began.
    static void importAgain(const QString& folder, const QString& statement) {
        FixedViewState view;
        clsDatabase database(folder, view);
        ScriptedUi ui;
        ui.fileChoices << UiServices::FileChoice{statement, 1};
        RecordingHost host(ui);
        ImportContext context{database, ui, view, {}};
        modImport::ImportFile(host, context);
        QCOMPARE(ui.messages.size(), 0);
    }

    // Names the trial that failed, so that it can be looked into.
    static bool failedIn(int trial, qint64 delayMs) {
        if (QTest::currentTestFailed())
            qWarning("trial %d, killed after %lld ms", trial, delayMs);
        return QTest::currentTestFailed();
    }

    static QString schemaVersion(Connection& db) {
        if (!db.tableExists("_SchemaVersion"))
            return "0";
        return column(db, "SELECT name FROM pragma_table_info('_SchemaVersion')").value(0);
    }

private slots:
    void initTestCase() {
        bool ok = false;
        quint32 seed = qEnvironmentVariable("OTW_CRASH_SEED").toUInt(&ok);
        if (!ok)
            seed = QRandomGenerator::global()->generate();
        mRandom.seed(seed);
        const int trials = qEnvironmentVariableIntValue("OTW_CRASH_TRIALS", &ok);
        if (ok && trials > 0)
            mTrials = trials;
        qInfo("seed %u (OTW_CRASH_SEED=%u repeats it), %d kills of each kind", seed, seed, mTrials);
    }

    void importSurvivesKills() {
        const LongStatement statement = longStatement();
        ProgramFolder base;
        base.createCurrent();
        QStringList household;
        {
            Connection db(base.databasePath());
            db.executeScript(QStringLiteral(R"sql(
INSERT INTO Account (AccountID, Description, Type) VALUES ('12345', 'Checking', 'Bank');
INSERT INTO Account (AccountID, Description, Type, OpeningBalance) VALUES ('S1', 'Savings', 'Bank', 1000000);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
  INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, Amount, CheckID,
                     Category, PayeeName, Year, Period)
  SELECT i, 0, 'S1', date('2006-01-01', '+' || (i / 3) || ' days'), 'Deposit ' || i, i * 100, '',
         'Savings', '', CAST(strftime('%Y', date('2006-01-01', '+' || (i / 3) || ' days')) AS INTEGER),
         CAST(strftime('%m', date('2006-01-01', '+' || (i / 3) || ' days')) AS INTEGER) FROM n;
UPDATE Account SET CurrentBalance = (SELECT SUM(Amount) FROM Trans WHERE AccountID = 'S1')
  WHERE AccountID = 'S1';
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount)
  SELECT DISTINCT Year, Period, 'Savings', 'Savings', 500000 FROM Trans;
)sql")
                                 .arg(HouseholdRows));
            household = householdRows(db);
        }
        const QByteArray empty = base.databaseBytes();

        // A trial's own program folder and statement; every other trial has bare LF
        // endings, so that the kill may also meet the statement being rewritten.
        auto prepare = [&](int trial, ProgramFolder& folder, QByteArray& original) {
            writeBytes(folder.databasePath(), empty);
            original = trial % 2 == 0 ? statement.bytes
                                      : QByteArray(statement.bytes).replace("\r\n", "\n");
            QString path = folder.path() + "/statement.ofx";
            writeBytes(path, original);
            return path;
        };

        // A run to the end tells how long one takes, and the kills fall within that time.
        qint64 full = 0;
        {
            ProgramFolder folder;
            QByteArray original;
            const QString path = prepare(1, folder, original);
            const Child child = run(folder.path(), path, -1);
            full = child.elapsedMs;
            QVERIFY2(child.exitCode == 0, child.errors.constData());
            int stored = 0;
            checkDatabase(folder.databasePath(), household, statement.rows, stored);
            QCOMPARE(stored, statement.rows.size());
        }

        int kills = 0, beforeOpen = 0, nothingStored = 0, allStored = 0, finished = 0;
        for (int trial = 0; kills < mTrials; ++trial) {
            ProgramFolder folder;
            QByteArray original;
            const QString path = prepare(trial, folder, original);
            const qint64 delay = qint64(mRandom.bounded(quint32(qMax<qint64>(full, 1))));
            const Child child = run(folder.path(), path, delay);
            int stored = 0;
            checkDatabase(folder.databasePath(), household, statement.rows, stored);
            checkStatement(path, original);
            if (failedIn(trial, delay))
                return;
            if (!child.killed) {
                QVERIFY2(child.exitCode == 0, child.errors.constData());
                ++finished;
                full = child.elapsedMs;
            } else if (!child.opened)
                ++beforeOpen;
            else if (stored == 0)
                ++nothingStored;
            else if (stored == statement.rows.size())
                ++allStored;
            kills += child.killed ? 1 : 0;

            importAgain(folder.path(), path);
            if (failedIn(trial, delay))
                return;
            Connection db(folder.databasePath());
            QCOMPARE(column(db, "PRAGMA integrity_check"), QStringList{"ok"});
            QCOMPARE(householdRows(db), household);
            QCOMPARE(storedRows(db), statement.rows);
            // The balance pass that the kill may have cut short has run.
            QCOMPARE(number(db, "SELECT CurrentBalance FROM Account WHERE AccountID = '12345'"),
                     number(db, "SELECT SUM(Amount) FROM Trans WHERE AccountID = '12345'"));
        }
        qInfo("import of %lld rows (%lld ms): %d kills survived, 0 rows lost; killed before the "
              "database was open %d, during the import %d, after it was stored %d; ended "
              "before the kill %d",
              qint64(statement.rows.size()), full, kills, beforeOpen, nothingStored, allStored,
              finished);
    }

    void balancesCommitWithTheRows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("statement");
        QTest::newRow("OFX") << "statement.ofx"
                             << ofxStatement(stmttrn("A1", "-12.50") + stmttrn("A2", "100.00"));
        QTest::newRow("QIF") << "statement.qif"
                             << QByteArray("!Type:Bank\r\nD3/5/2006\r\nT-12.50\r\nPShop\r\n^\r\n"
                                           "D3/6/2006\r\nT100.00\r\nPPay\r\n^\r\n");
    }
    // Killed the moment an import's rows are committed, the account's stored balance is
    // already the sum of its rows: the two are one commit, and a restart has nothing to mend.
    void balancesCommitWithTheRows() {
        QFETCH(QString, name);
        QFETCH(QByteArray, statement);
        ProgramFolder folder;
        folder.createCurrent();
        {
            Connection db(folder.databasePath());
            db.execute("INSERT INTO Account (AccountID, Description, Type) VALUES ('12345', "
                       "'Checking', 'Bank')");
        }
        const QString path = folder.path() + "/" + name;
        writeBytes(path, statement);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("OTW_KILL_AFTER_COMMIT", "1");
        environment.insert("OTW_IMPORT_ACCOUNT", "12345");
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(OTW_IMPORT_CHILD), {folder.path(), path});
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        Connection db(folder.databasePath());
        QCOMPARE(number(db, "SELECT COUNT(*) FROM Trans"), 2);
        QCOMPARE(number(db, "SELECT CurrentBalance FROM Account WHERE AccountID = '12345'"),
                 875000);
    }

    // The lock holds between processes: another process is refused while this one has the
    // database, this one while another has it, and killing that one sets the database free.
    void lockHoldsBetweenProcesses() {
        ProgramFolder folder;
        folder.createCurrent();
        const QString inUse = "The database " + QDir::toNativeSeparators(folder.databasePath()) +
                              " is in use by another copy of Orvane Tillwright.";
        FixedViewState view;
        {
            clsDatabase database(folder.path(), view);
            const Child child = run(folder.path(), QString(), -1);
            QCOMPARE(child.exitCode, 1);
            QCOMPARE(QString::fromUtf8(child.errors).trimmed(), inUse);
            database.Execute("INSERT INTO Account (AccountID, Description, Type) VALUES ('1', "
                             "'Wallet', 'Cash')");
        }

        QProcess holder;
        holder.start(QStringLiteral(OTW_IMPORT_CHILD), {folder.path(), "--hold"});
        QVERIFY(holder.waitForReadyRead());
        QCOMPARE(holder.readAllStandardOutput(), QByteArray("opened\n"));
        try {
            clsDatabase refused(folder.path(), view);
            QFAIL("opened a database that another process has");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), inUse);
        }
        holder.kill();
        QVERIFY(holder.waitForFinished());
        clsDatabase database(folder.path(), view);
        QVERIFY(database.RowExists("Account", "AccountID = '1'"));
    }

    void upgradeSurvivesKills_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("oldVersion");
        QTest::newRow("version 0") << "db/schema_v0.sql"
                                   << "0";
        QTest::newRow("version 1") << "db/schema_v1.sql"
                                   << "1";
    }
    void upgradeSurvivesKills() {
        QFETCH(QString, fixture);
        QFETCH(QString, oldVersion);
        // Years of transactions, so that the upgrade's indexes take a while to build.
        ProgramFolder base;
        base.createFromScript(fixture);
        {
            Connection db(base.databasePath());
            db.execute(
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < %1) INSERT INTO Trans (Sequence, AccountID, PostDate, "
                               "Description, Amount, CheckID, Category, PayeeName, Year, Period, "
                               "FITID) SELECT i, '100', date('2000-01-01', '+' || (i / 50) || "
                               "' days'), 'Shop ' || (i % 97), (i % 1000) * 100 - 50000, '', "
                               "'Food', '', 2000 + i / 18000, 1 + i / 1500 % 12, 'F' || i FROM n")
                    .arg(UpgradeRows));
        }
        const QByteArray old = base.databaseBytes();
        const QString backup = "/db/otw.mdb.bak-v" + oldVersion;

        qint64 full = 0;
        {
            ProgramFolder folder;
            writeBytes(folder.databasePath(), old);
            const Child child = run(folder.path(), QString(), -1);
            full = child.elapsedMs;
            QVERIFY2(child.exitCode == 0, child.errors.constData());
            QCOMPARE(readBytes(folder.path() + backup), old);
        }

        int kills = 0, intact = 0, upgraded = 0, backedUp = 0;
        for (int trial = 0; kills < mTrials; ++trial) {
            ProgramFolder folder;
            writeBytes(folder.databasePath(), old);
            const qint64 delay = qint64(mRandom.bounded(quint32(qMax<qint64>(full, 1))));
            const Child child = run(folder.path(), QString(), delay);
            if (child.killed) {
                ++kills;
            } else {
                QVERIFY2(child.exitCode == 0, child.errors.constData());
                full = child.elapsedMs;
            }
            {
                // Opening rolls back what the killed upgrade left half done.
                Connection db(folder.databasePath());
                QCOMPARE(column(db, "PRAGMA integrity_check"), QStringList{"ok"});
                const QString version = schemaVersion(db);
                if (version == oldVersion) {
                    QCOMPARE(folder.databaseBytes(), old);
                    intact += child.killed ? 1 : 0;
                } else {
                    QCOMPARE(version, QString("2"));
                    QCOMPARE(number(db, "SELECT COUNT(*) FROM Trans"), qint64(UpgradeRows));
                    QCOMPARE(number(db, "SELECT COUNT(*) FROM Account WHERE BudgetInclude = 1"), 2);
                    upgraded += child.killed ? 1 : 0;
                }
            }
            if (QFileInfo::exists(folder.path() + backup)) {
                QCOMPARE(readBytes(folder.path() + backup), old);
                backedUp += child.killed ? 1 : 0;
            }
            if (failedIn(trial, delay))
                return;

            // The next start upgrades, or finds the upgrade done, and has a backup.
            FixedViewState view;
            {
                clsDatabase database(folder.path(), view);
                QCOMPARE(SchemaUpgrade::GetSchemaVersion(database.connection()), 2);
                QCOMPARE(number(database.connection(), "SELECT COUNT(*) FROM Trans"),
                         qint64(UpgradeRows));
            }
            QCOMPARE(readBytes(folder.path() + backup), old);
            QVERIFY(!QFileInfo::exists(folder.path() + backup + ".new"));
        }
        qInfo("upgrade from version %s of %d rows (%lld ms): %d kills survived; after them the "
              "file was at the old version %d times and upgraded %d times, with its backup "
              "beside it %d times",
              qPrintable(oldVersion), UpgradeRows, full, kills, intact, upgraded, backedUp);
    }
};

OTW_TEST(CrashTest)
#include "CrashTest.moc"
