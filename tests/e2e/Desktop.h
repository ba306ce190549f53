#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// An X display of the tests' own (Xvfb) with a real window manager (openbox) on it, so that
// dialogs take and give back the focus as they do on a person's desktop.
class Desktop {
public:
    Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    // False, with the reason in Error(), when no display could be started.
    bool Start();
    void Stop();
    // ":N"
    QString Display() const { return mDisplay; }
    QString Error() const { return mError; }
    // The environment for a program on this display.
    QProcessEnvironment Environment() const;
    // Makes a process of the tests end when the tests do, however they end.
    static void Tie(QProcess& process);

private:
    bool startServer();
    bool waitForWindowManager();

    QTemporaryDir mRuntime; // XDG_RUNTIME_DIR of the programs
    QProcess mServer;
    QProcess mWindowManager;
    QString mDisplay;
    QString mError;
};
