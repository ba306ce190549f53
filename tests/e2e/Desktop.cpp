#include "Desktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace {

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
    // Display numbers far from the ones people and xvfb-run use; a taken one is skipped.
    for (int number = 140; number < 240; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        if (startServer(number))
            break;
    }
    if (mDisplay.isEmpty()) {
        mError = QStringLiteral("Xvfb did not start: ") + mServer.readAllStandardError();
        return false;
    }
    mWindowManager.setProcessEnvironment(Environment());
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

bool Desktop::startServer(int number) {
    const QString display = QStringLiteral(":%1").arg(number);
    Tie(mServer);
    mServer.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("1280x1024x24"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!mServer.waitForStarted(5000))
        return false;
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && mServer.state() == QProcess::Running) {
        if (QFile::exists(socket)) {
            mDisplay = display;
            return true;
        }
        QThread::msleep(50);
    }
    end(mServer);
    return false;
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
        if (probe.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(100);
    }
    return false;
}

void Desktop::Stop() {
    end(mWindowManager);
    end(mServer);
    mDisplay.clear();
}

void Desktop::Tie(QProcess& process) {
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

QProcessEnvironment Desktop::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), mDisplay);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), mRuntime.path());
    return environment;
}
