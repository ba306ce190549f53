#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>

class Desktop;

// The real program binary in a program folder of its own, on the tests' desktop. It is
// driven through the X server as a person would (xdotool), and its window is read back
// through the program's test probe.
class RunningProgram {
public:
    explicit RunningProgram(const Desktop& desktop);
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram();

    // The program starts with the variable set so, over the desktop's and LANG=C.UTF-8.
    void SetEnvironment(const QString& name, const QString& value) { mEnvironment[name] = value; }
    // Makes the folder and the database, runs the SQL on it (%YEAR% and %PERIOD% stand for
    // this month), starts the program and waits until its window has the focus.
    bool Start(const QString& sql);
    // Starts the program again in its folder, once it has ended, and waits as Start does.
    bool Restart();
    // Starts the program in a folder of its own whose database is a link (symbolic or
    // hard) to the other program's, and connects to its probe; waits for no window.
    bool StartLinked(const RunningProgram& other, bool symbolic);
    // Waits until the program has ended by itself; false when it still runs.
    bool WaitForExit(int& exitCode);
    // Ends the program by its process id.
    void Stop();
    QString Error() const { return mError; }
    QString Folder() const { return mFolder.path(); }

    QJsonObject State();
    // Waits until the window's state passes the test; the last state read is kept.
    bool WaitUntil(const std::function<bool(const QJsonObject&)>& test, int ms = 5000);
    const QJsonObject& LastState() const { return mLast; }
    // The last state, for a failure message.
    QByteArray Describe() const;

    // Keys as xdotool names them ("ctrl+n", "Return", "alt+e d").
    void Keys(const QString& keys);
    void Type(const QString& text);
    void ClickAt(const QJsonArray& point);
    // Resizes the window that has the focus, through the window manager.
    void ResizeActive(int width, int height);
    void MoveActive(int x, int y);
    // Where the window that has the focus is on the screen, as the X server says.
    QRect ActiveGeometry() const;
    // Clicks a visible tree node by its text; false when none shows it.
    bool ClickNode(const QString& text);
    // Clicks a grid cell: line 0 is the new-record row, grid columns count from 1.
    bool ClickCell(int line, int column, bool twice = false);
    // Waits for a message box that has the focus and whose text holds `text`, then
    // answers it with the keys; false when none came or it did not close.
    bool Answer(const QString& text, const QString& keys);

    // Waits for the real file chooser and chooses the file by typing its full path.
    bool ChooseFile(const QString& path);
    // What the program asked the desktop to open, one line each.
    QStringList Opened() const;
    // One value from the program's database.
    QVariant Scalar(const QString& sql) const;
    // The text of a grid cell as the window shows it.
    static QString Cell(const QJsonObject& state, int line, int column);
    // The grid's line showing a text in a column; -1 when none.
    static int LineOf(const QJsonObject& state, int column, const QString& text);

    // Today's month and year, as the program starts on them.
    static int Year();
    static int Period();

private:
    // The program folder with the program and the desktop's opener, without a database.
    bool makeFolder();
    bool launch();
    bool connectProbe();
    // Until the window has the focus and the window manager has stopped moving it.
    bool waitForWindow();
    void click(int x, int y, int times);
    void xdotool(const QStringList& arguments);

    const Desktop& mDesktop;
    QTemporaryDir mFolder;
    QProcess mProgram;
    QLocalSocket mProbe;
    QJsonObject mLast;
    QString mError;
    QMap<QString, QString> mEnvironment;
};
