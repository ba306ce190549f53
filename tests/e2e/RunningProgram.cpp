/*
 * Runs the real binary in a temporary folder, sends it input through xdotool and reads its window
 * back as JSON over a local socket. Start and StartLinked lay out the folder and its database,
 * then launch starts the process and connects the socket that State reads. State replaces mLast at
 * each call, and Describe prints that copy, so it shows what the latest poll saw. Input calls
 * return once xdotool is done, not once the program has reacted, so callers follow them with a
 * wait. Scalar and Opened read files in the folder without asking the program.
 */
#include "RunningProgram.h"

#include "Desktop.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMap>
#include <QThread>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Pauses between a person's actions, long enough for the window manager to act.
constexpr int SettleMs = 150;

// Blocks the test's thread and runs no event loop, which is why the socket and process calls here
// use their waitFor... forms.
void pause(int ms) {
    QThread::msleep(ms);
}

} // namespace

RunningProgram::RunningProgram(const Desktop& desktop) : mDesktop(desktop) {}

// Stopping in the body ends the process before the members go, so mFolder is deleted after the
// program that works in it.
RunningProgram::~RunningProgram() {
    Stop();
}

int RunningProgram::Year() {
    return QDate::currentDate().year();
}

int RunningProgram::Period() {
    return QDate::currentDate().month();
}

bool RunningProgram::Start(const QString& sql) {
    const QDir folder(mFolder.path());
    const QString database = folder.filePath(QStringLiteral("db/otw.mdb"));
    // makeFolder comes first because it creates db/, where the database is made. QProcess::execute
    // gives a negative number when the tool cannot run or crashes, so the test against 0 covers
    // that too.
    if (!makeFolder() || QProcess::execute(QStringLiteral(OTW_MAKEDB), {database}) != 0) {
        mError = QStringLiteral("cannot make the program folder");
        return false;
    }
    QString script = sql;
    // Plain text replacement, also inside quoted SQL strings. The numbers are not padded: in March
    // %PERIOD% becomes 3, not 03.
    script.replace(QStringLiteral("%YEAR%"), QString::number(Year()));
    script.replace(QStringLiteral("%PERIOD%"), QString::number(Period()));
    sqlite3* db = nullptr;
    char* message = nullptr;
    // sqlite3_exec stops at the first statement that fails. When the open itself fails, message
    // stays null and the error ends after its colon.
    const bool filled =
        sqlite3_open(database.toUtf8().constData(), &db) == SQLITE_OK &&
        sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!filled)
        mError = QStringLiteral("the fixture failed: ") + QString::fromUtf8(message);
    sqlite3_free(message);
    // SQLite hands out a handle even for most failed opens, so it is closed on both paths, and
    // before launch lets the program at the file.
    sqlite3_close(db);
    return filled && launch() && waitForWindow();
}

bool RunningProgram::Restart() {
    // The old connection is dropped first, because connectProbe cannot connect a socket that is
    // still open.
    mProbe.abort();
    return launch() && waitForWindow();
}

bool RunningProgram::waitForWindow() {
    // The leading " - " matters: a message box titled just "Orvane Tillwright" does not count as
    // the main window.
    if (!WaitUntil([](const QJsonObject& s) {
            return s.value(QStringLiteral("active")).toString().endsWith(u" - Orvane Tillwright");
        })) {
        mError = QStringLiteral("the window did not get the focus");
        return false;
    }
    // The window manager may still move the window it has just placed: the positions the
    // cases click at are read once they stay put.
    QJsonValue placed;
    // Passes when two readings in a row agree, about 250 ms apart: 200 from the pause here and 50
    // from WaitUntil. As placed starts out null, the first set of positions cannot pass by itself.
    if (!WaitUntil([&placed](const QJsonObject& s) {
            const QJsonValue at = s.value(QStringLiteral("at"));
            const bool still = at == placed;
            placed = at;
            pause(200);
            return still;
        })) {
        mError = QStringLiteral("the window did not come to rest");
        return false;
    }
    return true;
}

// The other program's database must exist already, since a hard link needs its target. Both link
// calls return 0 on success, so one comparison serves either kind.
bool RunningProgram::StartLinked(const RunningProgram& other, bool symbolic) {
    const QByteArray target =
        QFile::encodeName(QDir(other.Folder()).filePath(QStringLiteral("db/otw.mdb")));
    const QByteArray link =
        QFile::encodeName(QDir(mFolder.path()).filePath(QStringLiteral("db/otw.mdb")));
    if (!makeFolder() || (symbolic ? ::symlink(target.constData(), link.constData())
                                   : ::link(target.constData(), link.constData())) != 0) {
        mError = QStringLiteral("cannot make the linked program folder");
        return false;
    }
    return launch();
}

bool RunningProgram::WaitForExit(int& exitCode) {
    if (!mProgram.waitForFinished(5000))
        return false;
    // Written only after a successful wait; on false the caller's value is untouched.
    exitCode = mProgram.exitCode();
    return true;
}

bool RunningProgram::makeFolder() {
    const QDir folder(mFolder.path());
    folder.mkpath(QStringLiteral("db"));
    // QFile::copy does not overwrite, so a folder can be filled once: a second Start or
    // StartLinked on the same object fails here. It copies the permissions too, which keeps the
    // binary executable.
    if (!QFile::copy(QStringLiteral(OTW_PROGRAM), folder.filePath(QStringLiteral("tillwright"))))
        return false;
    // The desktop's handler of addresses and files records what it was asked to open.
    folder.mkpath(QStringLiteral("bin"));
    QFile opener(folder.filePath(QStringLiteral("bin/xdg-open")));
    // The script appends its arguments to "opened" in the folder above bin, the file that Opened
    // reads. Without the execute bit a search of PATH would pass it over.
    return opener.open(QIODevice::WriteOnly) &&
           opener.write("#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/../opened\"\n") >= 0 &&
           opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
}

bool RunningProgram::launch() {
    const QDir folder(mFolder.path());
    QProcessEnvironment environment = mDesktop.Environment();
    // The folder's bin goes in front, so that the xdg-open written by makeFolder is found before a
    // system one.
    environment.insert(QStringLiteral("PATH"), folder.filePath(QStringLiteral("bin")) + u':' +
                                                   environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("OTW_E2E_PROBE"), folder.filePath(QStringLiteral("probe")));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // LC_ALL and LANGUAGE would override LANG, so they are taken out for the C.UTF-8 setting to
    // count.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LANGUAGE"));
    // Applied last, so a value from SetEnvironment wins over everything set above, PATH included.
    for (auto it = mEnvironment.cbegin(); it != mEnvironment.cend(); ++it)
        environment.insert(it.key(), it.value());
    mProgram.setProcessEnvironment(environment);
    mProgram.setWorkingDirectory(folder.path());
    mProgram.setProcessChannelMode(QProcess::ForwardedChannels);
    Desktop::Tie(mProgram);
    mProgram.start(folder.filePath(QStringLiteral("tillwright")), {});
    if (!mProgram.waitForStarted(5000) || !connectProbe()) {
        mError = QStringLiteral("the program did not start");
        return false;
    }
    return true;
}

bool RunningProgram::connectProbe() {
    const QString name = QDir(mFolder.path()).filePath(QStringLiteral("probe"));
    const QDeadlineTimer deadline(15000);
    // The process runs before it listens, so failed connects are retried for up to 15 seconds; a
    // process no longer marked Running ends the loop sooner. The pause keeps connects that fail at
    // once from spinning.
    while (!deadline.hasExpired() && mProgram.state() == QProcess::Running) {
        mProbe.connectToServer(name);
        if (mProbe.waitForConnected(500))
            return true;
        pause(100);
    }
    return false;
}

void RunningProgram::Stop() {
    mProbe.abort();
    if (mProgram.state() == QProcess::NotRunning)
        return;
    // kill cannot be caught, so the program asks nothing and stores nothing on its way out.
    mProgram.kill();
    mProgram.waitForFinished(5000);
}

QJsonObject RunningProgram::State() {
    // Cleared first, so that a lost connection or a timeout leaves an empty object and not the
    // previous answer.
    mLast = QJsonObject();
    if (mProbe.state() != QLocalSocket::ConnectedState)
        return mLast;
    // A reply that came too late for an earlier question is not taken for this one.
    mProbe.readAll();
    mProbe.write("state\n");
    mProbe.flush();
    QByteArray line;
    const QDeadlineTimer deadline(5000);
    while (!line.endsWith('\n') && !deadline.hasExpired()) {
        // Data already buffered raises no new ready signal, hence canReadLine before the wait. A
        // reply may come in pieces, which are joined until the newline ends it.
        if (!mProbe.canReadLine() && !mProbe.waitForReadyRead(int(deadline.remainingTime())))
            break;
        line += mProbe.readLine();
    }
    // A reply cut off midway does not parse and becomes an empty object.
    mLast = QJsonDocument::fromJson(line).object();
    return mLast;
}

bool RunningProgram::WaitUntil(const std::function<bool(const QJsonObject&)>& test, int ms) {
    const QDeadlineTimer deadline(ms);
    for (;;) {
        // Tested before the deadline is checked, so the test runs at least once even with ms at 0.
        // One State call may itself take 5 seconds, so the whole wait can outlast ms.
        if (test(State()))
            return true;
        if (deadline.hasExpired())
            return false;
        pause(50);
    }
}

QByteArray RunningProgram::Describe() const {
    // Trimmed in a copy: LastState must keep the positions.
    QJsonObject brief = mLast;
    brief.remove(QStringLiteral("at"));
    brief.remove(QStringLiteral("enabled"));
    return QJsonDocument(brief).toJson(QJsonDocument::Compact);
}

void RunningProgram::xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(mDesktop.Environment());
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    pause(SettleMs);
}

// Each chord is an xdotool call of its own, followed by SettleMs. "alt+v b" thus leaves the menu
// 150 ms to open before b arrives.
void RunningProgram::Keys(const QString& keys) {
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts))
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
}

void RunningProgram::Type(const QString& text) {
    // "--" keeps a text such as "-50" from being read as an option.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
             QStringLiteral("--"), text});
}

// Screen coordinates as x, y. A position missing from the state reads as 0, 0.
void RunningProgram::ClickAt(const QJsonArray& point) {
    click(point.at(0).toInt(), point.at(1).toInt(), 1);
}

// The pointer comes from beside the point: a window that appeared under a resting pointer
// does not take a click without a move first. No "--sync": Debian 12's xdotool then stalls
// when the pointer is already there, and the server takes the moves and clicks in order.
void RunningProgram::click(int x, int y, int times) {
    xdotool({QStringLiteral("mousemove"), QString::number(x + 3), QString::number(y + 3)});
    xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y),
             QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times),
             QStringLiteral("1")});
}

void RunningProgram::ResizeActive(int width, int height) {
    xdotool({QStringLiteral("getactivewindow"), QStringLiteral("windowsize"),
             QString::number(width), QString::number(height)});
}

void RunningProgram::MoveActive(int x, int y) {
    xdotool({QStringLiteral("getactivewindow"), QStringLiteral("windowmove"), QString::number(x),
             QString::number(y)});
}

QRect RunningProgram::ActiveGeometry() const {
    QProcess tool;
    tool.setProcessEnvironment(mDesktop.Environment());
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("getactivewindow"), QStringLiteral("getwindowgeometry"),
                QStringLiteral("--shell")});
    tool.waitForFinished(10000);
    // Lines of NAME=value.
    QMap<QString, int> values;
    // "X=120" is stored as 120 under X. If xdotool prints nothing, the map stays empty and the
    // result is a rectangle of zeros.
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values[QString::fromLatin1(line.left(equals))] = line.mid(equals + 1).toInt();
    }
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                 values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

// Reads a fresh state, so the node's position is current; of nodes with the same text the first is
// clicked. True means the click was sent, not that the view has changed.
bool RunningProgram::ClickNode(const QString& text) {
    for (const QJsonValue node :
         State().value(QStringLiteral("tree"))[QStringLiteral("nodes")].toArray()) {
        if (node[QStringLiteral("text")].toString() == text) {
            ClickAt(node[QStringLiteral("at")].toArray());
            return true;
        }
    }
    return false;
}

bool RunningProgram::ClickCell(int line, int column, bool twice) {
    const QJsonObject grid = State().value(QStringLiteral("grid")).toObject();
    const QJsonArray lines = grid[QStringLiteral("lines")].toArray();
    const QJsonArray columns = grid[QStringLiteral("columns")].toArray();
    // A LineOf result of -1 ends here, before a click is sent.
    if (line < 0 || line >= lines.size() || column < 1 || column > columns.size())
        return false;
    // The column gives x and the line gives y: cell (4, 2) takes x from columns[1] and y from
    // lines[4].
    const int x = columns.at(column - 1)[QStringLiteral("at")].toArray().at(0).toInt();
    const int y = lines.at(line)[QStringLiteral("y")].toInt();
    click(x, y, twice ? 2 : 1);
    return true;
}

bool RunningProgram::Answer(const QString& text, const QString& keys) {
    // The text alone is not enough: xdotool's keys go to the window with the focus, so the box
    // must have it first.
    const bool shown = WaitUntil([&text](const QJsonObject& s) {
        const QJsonObject modal = s.value(QStringLiteral("modal")).toObject();
        return modal.value(QStringLiteral("text")).toString().contains(text) &&
               s.value(QStringLiteral("active")).toString() == u"Orvane Tillwright";
    });
    if (!shown)
        return false;
    Keys(keys);
    return WaitUntil([](const QJsonObject& s) { return !s.contains(QStringLiteral("modal")); });
}

bool RunningProgram::ChooseFile(const QString& path) {
    const bool shown = WaitUntil([](const QJsonObject& s) {
        return s[u"modal"][u"class"].toString() == u"QFileDialog" &&
               s[u"focus"].toString().endsWith(u"fileNameEdit");
    });
    if (!shown)
        return false;
    // Selects what the name field holds, so that the typed path replaces it.
    Keys(QStringLiteral("ctrl+a"));
    Type(path);
    Keys(QStringLiteral("Return"));
    // Waits for the chooser to go, not for every dialog, since another may follow it.
    return WaitUntil(
        [](const QJsonObject& s) { return s[u"modal"][u"class"].toString() != u"QFileDialog"; });
}

QStringList RunningProgram::Opened() const {
    QFile file(QDir(mFolder.path()).filePath(QStringLiteral("opened")));
    // The file appears with the first request, so without it the list is empty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Gives the first column of the first row. NULL, no row and SQL that fails all give an invalid
// QVariant, which converts to 0 or an empty string.
QVariant RunningProgram::Scalar(const QString& sql) const {
    const QString path = QDir(mFolder.path()).filePath(QStringLiteral("db/otw.mdb"));
    sqlite3* db = nullptr;
    QVariant value;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        // Lets the query wait up to 2 seconds while the program holds a lock.
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            switch (sqlite3_column_type(statement, 0)) {
            case SQLITE_INTEGER:
                value = qlonglong(sqlite3_column_int64(statement, 0));
                break;
            case SQLITE_NULL:
                break;
            // Real numbers arrive as text too.
            default:
                value = QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
                break;
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

// Columns count from 1 and the cells from 0, so column 2 reads cells[1]. Out of range gives an
// empty string.
QString RunningProgram::Cell(const QJsonObject& state, int line, int column) {
    const QJsonArray lines = state[QStringLiteral("grid")][QStringLiteral("lines")].toArray();
    return lines.at(line)[QStringLiteral("cells")].toArray().at(column - 1).toString();
}

// Compares the whole text and returns the topmost match. Callers test for > 0, which rules out
// both -1 and the new-record row at 0.
int RunningProgram::LineOf(const QJsonObject& state, int column, const QString& text) {
    const QJsonArray lines = state[QStringLiteral("grid")][QStringLiteral("lines")].toArray();
    for (int line = 0; line < lines.size(); ++line)
        if (Cell(state, line, column) == text)
            return line;
    return -1;
}
