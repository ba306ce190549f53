/*
 * Drives the backup and restore commands of a real window on a temporary program folder and
 * compares what lands on disk, in the message list and in the status panel. The tests share the
 * static helpers: some name and write files in the backups folder, another counts rows through a
 * connection of its own, and one runs the modal restore dialog from a queued callback. The copy
 * made at start serves as the known earlier state, so most tests change the database after the
 * window has loaded and then look for the difference.
 */
#include "DatabaseBackup.h"
#include "TestMain.h"
#include "ViewColumns.h"
#include "WindowFixture.h"
#include "frmRestoreBackup.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

// The backups as the window makes them: at start, through File > Back Up Now, and
// File > Restore Backup with its dialog.
class BackupTest : public QObject {
    Q_OBJECT

    static QString backups(const WindowFixture& f) { return f.folder.path() + "/db/backups"; }
    // The day is fixed in the name, so a test has to start its window on January 15, 2007 for this
    // to be the day's copy.
    static QString todays(const WindowFixture& f) { return backups(f) + "/otw-2007-01-15.mdb"; }

    // Gives plain files in name order, and an empty list for a missing folder. Comparing the whole
    // list also catches a file that should not have been left behind.
    static QStringList namesIn(const QString& folder) {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    // A failed QVERIFY here marks the test as failed but returns from this helper alone, so the
    // caller still runs on. The file is flushed and closed when it goes out of scope, before
    // anyone reads it.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Reads through a separate connection, so it sees what is stored in the file and not what the
    // window merely shows. The -1 for a query without a row stays distinct from a true count of 0.
    static qint64 countIn(const QString& path, const QString& sql) {
        Connection db(path);
        Statement statement(db, sql);
        return statement.step() ? statement.value(0, FieldType::Long).toInt64() : -1;
    }

    // Runs File > Restore Backup; `whileOpen` acts on the dialog, which is cancelled
    // afterwards if it is still open. False when no dialog came.
    static bool restore(WindowFixture& f, const std::function<void(frmRestoreBackup&)>& whileOpen) {
        bool shown = false;
        // Has to be queued before the action is triggered: trigger() does not return while the
        // modal dialog is open, and the callback then runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<frmRestoreBackup*>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                shown = true;
                whileOpen(*dialog);
                // A dialog left open would keep trigger() from returning and hang the test. This
                // also covers a QVERIFY that fails inside the callback, since that returns from
                // the callback alone.
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        f.window->mnuF_RestoreBackup->trigger();
        return shown;
    }

    // Joins the two columns with a bar, so a row with its size compares as one string, such as
    // "Monday, January 15, 2007|500 bytes".
    static QStringList listed(const frmRestoreBackup& dialog) {
        QStringList rows;
        for (int row = 0; row < dialog.lstBackups->topLevelItemCount(); ++row)
            rows << dialog.lstBackups->topLevelItem(row)->text(0) + u'|' +
                        dialog.lstBackups->topLevelItem(row)->text(1);
        return rows;
    }

private slots:
    // The expected texts hold English day names, AM/PM times and decimal points, which would
    // otherwise follow the locale of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The start makes the day's copy and keeps as many as ovtw.ini says.
    void startKeepsTheNumberSet() {
        // The lambda fills the program folder before the start, so the settings and the old copies
        // are in place when the day's backup is made.
        WindowFixture f(QString::fromUtf8(HouseholdSql), QDate(2007, 1, 15), QString(),
                        [](const ProgramFolder& folder) {
                            writeFile(folder.path() + "/ovtw.ini", "[Backup]\nKeep=2\n");
                            QDir().mkpath(folder.path() + "/db/backups");
                            // With the day's own copy there are four, and Keep=2 leaves January 14
                            // and 15. The oldest day is written last, so choosing by file time
                            // instead of by the day in the name would keep the wrong one.
                            for (const char* day : {"2007-01-12", "2007-01-14", "2006-12-31"})
                                writeFile(folder.path() + "/db/backups/otw-" + day + ".mdb", "x");
                        });
        QVERIFY(f.loaded);
        QCOMPARE(namesIn(backups(f)), QStringList({"otw-2007-01-14.mdb", "otw-2007-01-15.mdb"}));
        // Six rows show that the day's file is a real database copy and not a placeholder like the
        // "x" files.
        QCOMPARE(countIn(todays(f), "SELECT COUNT(*) FROM Trans"), 6);
        QVERIFY(f.ui.messages.isEmpty());
    }

    // A copy that cannot be made is told, and the program starts all the same.
    void startWithoutItsBackupSaysWhy() {
        WindowFixture f(QString::fromUtf8(HouseholdSql), QDate(2007, 1, 15), QString(),
                        [](const ProgramFolder& folder) {
                            // A plain file where the folder belongs makes any write below that
                            // path fail, which gives the "Not a directory" in the message.
                            writeFile(folder.path() + "/db/backups", "a file, not a folder");
                        });
        QVERIFY(f.loaded);
        QCOMPARE(f.view().View(), ViewKind::NetWorth);
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.messages[0].text, "The database could not be backed up to '" + todays(f) +
                                            "': Not a directory.\n\nThe program goes on without "
                                            "today's backup.");
        QCOMPARE(f.ui.messages[0].icon, UiServices::Icon::Exclamation);
    }

    void backUpNowTellsWhereItWent() {
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        // The copy made at start still holds row 5. Finding 0 such rows in it afterwards proves
        // that the command replaced the day's file, and the single name in the folder that it
        // added no second one.
        f.window->Globals().Database->Execute("DELETE FROM Trans WHERE Sequence = 5");
        f.window->mnuF_BackUpNow->trigger();
        QCOMPARE(f.window->PanelText(), "Backed up the database to " + todays(f));
        QCOMPARE(countIn(todays(f), "SELECT COUNT(*) FROM Trans WHERE Sequence = 5"), 0);
        QCOMPARE(namesIn(backups(f)), QStringList{"otw-2007-01-15.mdb"});
        QVERIFY(f.ui.messages.isEmpty());
    }

    // A row being typed is stored before the copy is made or the dialog opens.
    void heldRowIsStoredFirst_data() {
        // The column holds the name of the action as text, which the test compares to pick its
        // branch. refusedRowStopsTheCommand takes the same two rows.
        QTest::addColumn<QString>("command");
        QTest::newRow("back up now") << "mnuF_BackUpNow";
        QTest::newRow("restore backup") << "mnuF_RestoreBackup";
    }
    void heldRowIsStoredFirst() {
        QFETCH(QString, command);
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        f.click("Checking");
        const qint32 grocer = f.positionOf(Register::Description, "Grocer");
        f.focusCell(grocer, Register::Description);
        // Changes the cell without leaving the row, so the new text is in the grid but not yet in
        // the database when the command starts.
        f.grid()->SetColumnValue(Register::Description, QStringLiteral("Greengrocer"));
        const QString stored = "SELECT COUNT(*) FROM Trans WHERE Description = 'Greengrocer'";
        if (command == u"mnuF_BackUpNow") {
            f.window->mnuF_BackUpNow->trigger();
            QCOMPARE(countIn(todays(f), stored), 1);
        } else {
            // Counted from inside the open dialog, so a row stored merely on closing it would not
            // pass. The -1 remains if the callback never ran.
            qint64 storedWhenShown = -1;
            QVERIFY(restore(f, [&](frmRestoreBackup&) {
                storedWhenShown = countIn(f.folder.databasePath(), stored);
            }));
            QCOMPARE(storedWhenShown, 1);
        }
        QVERIFY(f.ui.messages.isEmpty());
    }

    // A row the checks refuse keeps the command from acting.
    void refusedRowStopsTheCommand_data() { heldRowIsStoredFirst_data(); }
    void refusedRowStopsTheCommand() {
        QFETCH(QString, command);
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        // The bytes of the start's copy are kept because a backup made in spite of the refusal
        // would have the same file name, so the list of names could not reveal it.
        const QByteArray copy = ProgramFolder::fileBytes(todays(f));
        f.focusCell(1, NetWorth::AccountID);
        WindowFixture::type("X9");
        bool shown = false;
        // For the backup command no dialog is expected and shown simply stays false. There the
        // unchanged bytes and the panel text, still the ordinary status, prove that nothing was
        // done.
        if (command == u"mnuF_BackUpNow")
            f.window->mnuF_BackUpNow->trigger();
        else
            shown = restore(f, [](frmRestoreBackup&) {});
        QVERIFY(!shown);
        QVERIFY(!f.ui.messages.isEmpty());
        QCOMPARE(f.ui.messages.last().icon, UiServices::Icon::Critical);
        QCOMPARE(ProgramFolder::fileBytes(todays(f)), copy);
        QCOMPARE(namesIn(backups(f)), QStringList{"otw-2007-01-15.mdb"});
        QCOMPARE(f.window->PanelText(), f.window->StatusText());
    }

    // The dialog names each backup by its day, and a copy made before a restore by its
    // moment, with its size.
    void dialogListsTheBackups() {
        ScriptedUi ui;
        // The dialog is built without a window and gets its days, times and sizes from these
        // entries. An empty time marks a daily copy, while 9:30:05 is shown as 9:30 AM. Sizes
        // count in steps of 1024: 1258291 / 1048576 gives 1.2 MB and 2048 / 1024 gives 2.0 kB.
        const QList<DatabaseBackup::Copy> copies{
            {"/b/otw-before-restore-2007-01-15-093005.mdb", {2007, 1, 15}, {9, 30, 5}, 1258291},
            {"/b/otw-2007-01-15.mdb", {2007, 1, 15}, {}, 500},
            {"/b/otw-2006-12-31.mdb", {2006, 12, 31}, {}, 2048}};
        frmRestoreBackup dialog(copies, ui);
        QCOMPARE(listed(dialog),
                 QStringList({"Monday, January 15, 2007 9:30 AM, before a restore|1.2 MB",
                              "Monday, January 15, 2007|500 bytes",
                              "Sunday, December 31, 2006|2.0 kB"}));
        // The first row is current from the beginning, so Restore can be pressed at once. The
        // restore tests below rely on this and never select a row.
        QCOMPARE(dialog.lstBackups->currentItem(), dialog.lstBackups->topLevelItem(0));
        QVERIFY(dialog.btnRestore->isEnabled());

        frmRestoreBackup none({}, ui);
        QCOMPARE(none.lblBackups->text(), QStringLiteral("There are no backups yet."));
        QVERIFY(!none.btnRestore->isEnabled());
    }

    // A restore asks first, keeps the file as it was, and shows the restored file as at
    // start, with the single-copy lock held throughout.
    void restoreBringsBackTheRows() {
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        // A foreign file in the folder must neither be listed in the dialog nor be removed by the
        // restore.
        writeFile(backups(f) + "/notes.txt", "not a backup");
        // Makes the database differ from the start's copy: row 5 is in the backup but no longer in
        // the live file. Leaving the first view and month likewise makes the later return to them
        // visible.
        f.window->Globals().Database->Execute("DELETE FROM Trans WHERE Sequence = 5");
        f.click("Checking");
        f.window->cmbPeriod->setCurrentIndex(4);
        QStringList shown;
        QStringList asked;
        QVERIFY(restore(f, [&](frmRestoreBackup& dialog) {
            shown = listed(dialog);
            // Answers are queued before each click, because the question is asked and answered
            // within click().
            f.ui.answers << UiServices::Answer::No;
            dialog.btnRestore->click();
            // Declined, the dialog stays.
            QVERIFY(dialog.isVisible());
            f.ui.answers << UiServices::Answer::Yes;
            dialog.btnRestore->click();
        }));
        // Formatted as the dialog does it, since the size of a real database file is not a fixed
        // number to write down.
        const QString size = QLocale().formattedDataSize(QFileInfo(todays(f)).size(), 1,
                                                         QLocale::DataSizeTraditionalFormat);
        QCOMPARE(shown, QStringList{"Monday, January 15, 2007|" + size});
        // One question for each click. Success brings no message of its own and is told in the
        // panel instead.
        QCOMPARE(f.ui.messages.size(), 2);
        QVERIFY2(f.ui.messages[1].text.startsWith(
                     "Restore the backup of Monday, January 15, 2007?\n\nEverything in the "
                     "database is replaced by the backup."),
                 qPrintable(f.ui.messages[1].text));
        QCOMPARE(f.ui.messages[1].buttons, UiServices::Buttons::YesNo);

        QCOMPARE(f.scalar("SELECT COUNT(*) FROM Trans WHERE Sequence = 5"), Variant(1));
        // The name order is fixed: notes.txt, then the daily copy, then the one made before the
        // restore, as a digit sorts before a letter. The six digits are the time of day, which the
        // test cannot know.
        const QStringList names = namesIn(backups(f));
        QCOMPARE(names.size(), 3);
        QVERIFY2(names[0] == "notes.txt" &&
                     QRegularExpression("^otw-before-restore-2007-01-15-\\d{6}\\.mdb$")
                         .match(names[2])
                         .hasMatch(),
                 qPrintable(names.join(u' ')));
        const QString before = backups(f) + u'/' + names[2];
        // The kept copy lacks row 5, so it was taken from the database before it was replaced and
        // not from the backup.
        QCOMPARE(countIn(before, "SELECT COUNT(*) FROM Trans WHERE Sequence = 5"), 0);
        QCOMPARE(f.window->PanelText(), "Restored the backup of Monday, January 15, 2007. The "
                                        "database as it was before is kept in " +
                                            before);
        // As at start: net worth of today's month, the tree built anew.
        QCOMPARE(f.view().View(), ViewKind::NetWorth);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Net Worth - Orvane Tillwright"));
        QCOMPARE(f.view().Period(), 1);
        QCOMPARE(f.view().Year(), 2007);
        QCOMPARE(f.window->cmbPeriod->currentIndex(), 0);
        QVERIFY(f.node("Checking"));
        QCOMPARE(f.grid()->RowCount(), 7); // six accounts and the new-record row
        FixedViewState view;
        // A second clsDatabase on the same folder is refused while the window holds the lock. If
        // the restore had let go of it, this would open without an exception.
        QVERIFY_THROWS_EXCEPTION(AppError, clsDatabase(f.folder.path(), view));
        // The window goes on working on the restored file.
        f.click("Checking");
        QVERIFY(f.positionOf(Register::Description, "Payroll") > 0);
    }

    // A backup that cannot be restored leaves the database and the window as they were,
    // and keeps no copy of a file that did not change.
    void failedRestoreSaysWhy() {
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        // Dated a day after the start's copy, so it stands first in the dialog and is the row that
        // Restore takes.
        const QString damaged = backups(f) + "/otw-2007-01-16.mdb";
        writeFile(damaged, "not a database at all");
        const QString before = f.dump();
        QVERIFY(restore(f, [&](frmRestoreBackup& dialog) {
            f.ui.answers << UiServices::Answer::Yes;
            dialog.btnRestore->click();
        }));
        // The first message is the question, the second the failure.
        QCOMPARE(f.ui.messages.size(), 2);
        QCOMPARE(f.ui.messages[1].text, "The backup '" + damaged +
                                            "' could not be restored: file is not a database. "
                                            "The database was left as it was.");
        QCOMPARE(f.ui.messages[1].icon, UiServices::Icon::Critical);
        // The window must have an open database again after the failure. The equal dump then shows
        // that its content did not change.
        QVERIFY(f.window->Globals().Database);
        QCOMPARE(f.dump(), before);
        QCOMPARE(namesIn(backups(f)), QStringList({"otw-2007-01-15.mdb", "otw-2007-01-16.mdb"}));
    }

    // A backup that opens no more once restored (one of a newer program here) gives way to
    // the file as it was, which the window shows again, the lock held.
    void backupThatDoesNotOpenIsPutBack() {
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        const QString newer = backups(f) + "/otw-2007-01-16.mdb";
        {
            // The inner block closes the connection before the dialog uses the file.
            Connection copy = Connection::create(newer);
            Schema::createCurrent(copy);
            // The version is carried by the name of the table's column, here "3". The file is a
            // readable database, unlike the damaged one above, so it fails later, when the program
            // opens it after the replacement.
            copy.executeScript(
                "DROP TABLE _SchemaVersion; CREATE TABLE _SchemaVersion (\"3\" LONG)");
        }
        const QString before = f.dump();
        QVERIFY(restore(f, [&](frmRestoreBackup& dialog) {
            f.ui.answers << UiServices::Answer::Yes;
            dialog.btnRestore->click();
        }));
        // Three messages in order: the question, the reason why the restored file does not open,
        // and the notice that the old one is back.
        QCOMPARE(f.ui.messages.size(), 3);
        QVERIFY2(f.ui.messages[1].text.contains("it is of schema version 3"),
                 qPrintable(f.ui.messages[1].text));
        QCOMPARE(f.ui.messages[2].text, "The backup " + newer +
                                            " could not be opened, so the database was put back "
                                            "as it was.");
        QCOMPARE(f.ui.messages[2].icon, UiServices::Icon::Exclamation);
        QVERIFY(f.window->Globals().Database);
        QCOMPARE(f.view().View(), ViewKind::NetWorth);
        QCOMPARE(f.dump(), before);
        // The copy made before the restore is gone too, since the database ended up as it began.
        QCOMPARE(namesIn(backups(f)), QStringList({"otw-2007-01-15.mdb", "otw-2007-01-16.mdb"}));
        FixedViewState view;
        QVERIFY_THROWS_EXCEPTION(AppError, clsDatabase(f.folder.path(), view));
    }
};

// Q_OBJECT in a .cpp file needs moc's output included after the class. Without that include the
// class's meta-object code would be missing at link time.
OTW_TEST(BackupTest)
#include "BackupTest.moc"
