/*
 * Brings up the X server first, because openbox needs the display number the server reports, and
 * then waits until openbox manages the screen. The waits have time limits, so a program that is
 * not installed gives an error text and not a hang. A failed Start cleans up through Stop, which
 * the destructor calls again without harm.
 */
#include "Desktop.h"

#include <QDeadlineTimer>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace {

// Asks with SIGTERM first and kills after 3 seconds. A process that is not running returns at
// once, which is what lets Stop run twice.
void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

Desktop::~Desktop() {
    Stop();
}

bool Desktop::Start() {
    if (!startServer()) {
        mError = QStringLiteral("Xvfb did not start: ") + mServer.readAllStandardError();
        Stop();
        return false;
    }
    mWindowManager.setProcessEnvironment(Environment());
    // Must come before start, because the modifier runs in the child between fork and exec.
    Tie(mWindowManager);
    mWindowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mWindowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!mWindowManager.waitForStarted(5000) || !waitForWindowManager()) {
        mError = QStringLiteral("openbox did not start");
        Stop();
        return false;
    }
    return true;
}

// The server picks a free display itself and writes its number, so that test runs side by
// side never meet on one display.
bool Desktop::startServer() {
    Tie(mServer);
    mServer.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    if (!mServer.waitForStarted(5000))
        return false;
    QByteArray number;
    const QDeadlineTimer deadline(15000);
    // The number can arrive in pieces, so only the newline ends it: "99\n" becomes ":99". A server
    // that exits early ends the loop too, without using up the 15 seconds.
    while (!number.endsWith('\n') && !deadline.hasExpired() &&
           mServer.state() == QProcess::Running) {
        if (mServer.waitForReadyRead(int(deadline.remainingTime())))
            number += mServer.readAllStandardOutput();
    }
    if (!number.endsWith('\n'))
        return false;
    mDisplay = u':' + QString::fromLatin1(number.trimmed());
    return true;
}

// openbox announces itself on the root window once it manages the screen.
bool Desktop::waitForWindowManager() {
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && mWindowManager.state() == QProcess::Running) {
        QProcess probe;
        probe.setProcessEnvironment(Environment());
        probe.start(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        probe.waitForFinished(3000);
        // The output is tested because xprop also runs to its end when the property is not set.
        if (probe.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(100);
    }
    return false;
}

void Desktop::Stop() {
    // The window manager goes first, as it is a client of the server.
    end(mWindowManager);
    end(mServer);
    mDisplay.clear();
}

void Desktop::Tie(QProcess& process) {
    // The kernel sends the signal when the thread that started the process ends, so even a crash
    // that runs no destructor leaves nothing behind.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

QProcessEnvironment Desktop::Environment() const {
    // Valid only once startServer has set mDisplay. An inherited Qt platform or Wayland display
    // could send a program to another screen, so both variables are removed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), mDisplay);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), mRuntime.path());
    return environment;
}
