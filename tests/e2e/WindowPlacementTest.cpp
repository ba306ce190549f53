#include "E2e.h"
#include "TestMain.h"

#include <QJsonArray>

namespace {

// How far the window manager's frame may shift a window that it places again.
constexpr int Decoration = 40;

QString settingsText(const RunningProgram& program) {
    QFile ini(QDir(program.Folder()).filePath(QStringLiteral("ovtw.ini")));
    return ini.open(QIODevice::ReadOnly) ? QString::fromUtf8(ini.readAll()) : QString();
}

QByteArray describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toUtf8();
}

} // namespace

// The window's size and place between runs, on a desktop with a window manager.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void comesBackWhereItWasLeft();
    void startsMaximisedAndKeepsItsNormalPlace();
};

// Moved and resized through the window manager, closed with File > Exit and started again,
// the window has the same size and, within the frame's width, the same place.
void WindowPlacementTest::comesBackWhereItWasLeft() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    program.MoveActive(150, 120);
    program.ResizeActive(900, 640);
    const QJsonArray size{900, 640};
    E2E_WAIT(program,
             [&size](const QJsonObject& s) { return s[QStringLiteral("size")].toArray() == size; });
    const QRect before = program.ActiveGeometry();
    QCOMPARE(before.size(), QSize(900, 640));
    program.Keys(QStringLiteral("alt+f x"));
    int exitCode = -1;
    QVERIFY(program.WaitForExit(exitCode));
    QCOMPARE(exitCode, 0);
    const QString ini = settingsText(program);
    QVERIFY2(ini.contains(QStringLiteral("[Window]\n")) &&
                 ini.contains(QStringLiteral("\nWidth=900\nHeight=640\nMaximized=0\n")),
             qPrintable(ini));

    QVERIFY2(program.Restart(), qPrintable(program.Error()));
    const QRect after = program.ActiveGeometry();
    QCOMPARE(after.size(), before.size());
    QVERIFY2((after.topLeft() - before.topLeft()).manhattanLength() <= Decoration,
             describe(before) + " then " + describe(after));
    // Closed again unmoved, it saves the same place: the frame does not creep in each run.
    program.Keys(QStringLiteral("alt+f x"));
    QVERIFY(program.WaitForExit(exitCode));
    QCOMPARE(settingsText(program), ini);
}

// A window that was closed maximised opens maximised, and closing it again keeps the size
// and place it has when it is not.
void WindowPlacementTest::startsMaximisedAndKeepsItsNormalPlace() {
    RunningProgram program(E2e::TheDesktop());
    const QByteArray saved("[Window]\nLeft=200\nTop=150\nWidth=700\nHeight=500\nMaximized=1\n");
    QFile ini(QDir(program.Folder()).filePath(QStringLiteral("ovtw.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly) && ini.write(saved) == saved.size());
    ini.close();
    E2E_START(program, E2e::Household());
    // The screen is 1280 by 1024.
    const QRect maximised = program.ActiveGeometry();
    QVERIFY2(maximised.width() > 1200 && maximised.height() > 900, describe(maximised));
    program.Keys(QStringLiteral("alt+f x"));
    int exitCode = -1;
    QVERIFY(program.WaitForExit(exitCode));
    QCOMPARE(settingsText(program), QString::fromLatin1(saved));
}

OTW_TEST(WindowPlacementTest)
#include "WindowPlacementTest.moc"
