/*
 * Drives the running program through a backup, two deletions and a restore, then checks both the
 * database and the screen. The order carries the test: Green Grocer is deleted before the second
 * backup and City Apartments after it, so only the latter may return. Each command is followed by
 * a wait on the program's reported state, because the next keys or clicks depend on the window the
 * last one left.
 */
#include "E2e.h"
#include "TestMain.h"

#include <QDate>
#include <QDir>

// File > Back Up Now and File > Restore Backup on the real desktop: a row deleted after
// the backup comes back, one deleted before it stays deleted.
class BackupTest : public QObject {
    Q_OBJECT

private slots:
    void restoreBringsBackWhatTheBackupHeld();

private:
    static qlonglong count(const RunningProgram& program, const QString& description);
};

qlonglong BackupTest::count(const RunningProgram& program, const QString& description) {
    // COUNT(*) yields a row even when nothing matches, so a deleted description gives 0 rather
    // than no result.
    return program
        .Scalar(
            QStringLiteral("SELECT COUNT(*) FROM Trans WHERE Description = '%1'").arg(description))
        .toLongLong();
}

void BackupTest::restoreBringsBackWhatTheBackupHeld() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    const QString backups = QDir(program.Folder()).filePath(QStringLiteral("db/backups"));
    const QString todays =
        backups + QStringLiteral("/otw-") + QDate::currentDate().toString(u"yyyy-MM-dd") + ".mdb";
    // The start made the day's backup.
    QVERIFY(QFile::exists(todays));

    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"view"].toInt() == 4; });
    QVERIFY2(E2e::DeleteRow(program, QStringLiteral("Green Grocer")),
             program.Describe().constData());
    program.Keys(QStringLiteral("alt+f n"));
    // The status names the finished file. Deleting the next row before this shows could let the
    // backup miss or include the wrong rows.
    E2E_WAIT(program, [&](const QJsonObject& s) {
        return s[u"status"].toString() == QStringLiteral("Backed up the database to ") + todays;
    });
    QVERIFY2(E2e::DeleteRow(program, QStringLiteral("City Apartments")),
             program.Describe().constData());
    QCOMPARE(count(program, QStringLiteral("City Apartments")), 0);

    program.Keys(QStringLiteral("alt+f r"));
    // The dialog must also be the active window, or the input that follows could go to the main
    // window.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"modal"][u"name"].toString() == u"frmRestoreBackup" &&
               s[u"active"].toString() == u"Restore Backup";
    });
    const QJsonObject dialog = program.LastState()[u"modal"].toObject();
    const QJsonArray listed = dialog[u"texts"][u"lstBackups"].toArray();
    // The file name holds only the date, so the backup made at the start and the one made by the
    // menu share one file and one entry.
    QCOMPARE(listed.size(), 1);
    QVERIFY2(listed.at(0).toString().startsWith(
                 QLocale::c().toString(QDate::currentDate(), QLocale::LongFormat) + u'|'),
             qPrintable(listed.at(0).toString()));
    program.ClickAt(dialog[u"at"][u"btnRestore"].toArray());
    QVERIFY2(program.Answer(QStringLiteral("Restore the backup of"), QStringLiteral("Return")),
             program.Describe().constData());
    // A restore ends in the Net Worth view, which is why Checking has to be clicked again further
    // down.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"status"].toString().startsWith(u"Restored the backup of") &&
               s[u"view"].toInt() == 1 &&
               s[u"title"].toString() == u"Net Worth - Orvane Tillwright";
    });
    QCOMPARE(count(program, QStringLiteral("City Apartments")), 1);
    QCOMPARE(count(program, QStringLiteral("Green Grocer")), 0);
    // The file as it was before the restore is kept beside the backups.
    const QStringList before =
        QDir(backups).entryList({QStringLiteral("otw-before-restore-*.mdb")}, QDir::Files);
    QCOMPARE(before.size(), 1);

    // The window goes on with the restored rows.
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) {
        // LineOf gives a negative number for a text that is not in the column, here column 2, the
        // description.
        return RunningProgram::LineOf(s, 2, QStringLiteral("City Apartments")) > 0 &&
               RunningProgram::LineOf(s, 2, QStringLiteral("Green Grocer")) < 0;
    });
}

OTW_TEST(BackupTest)
#include "BackupTest.moc"
