/*
 * Carries a window's place from one run to the next through the "Window" section of an INI file.
 * Save writes the geometry and the maximized state; Restore reads them back and lets Fit correct
 * them for the screens present now. Fit works on plain rectangles alone and touches neither window
 * nor screens.
 */
#include "WindowPlacement.h"

#include "clsIni.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace {

const QString Section = QStringLiteral("Window");

// A key's whole number; none when it is missing or holds anything else.
std::optional<int> number(const clsIni& ini, const QString& key) {
    bool ok = false;
    const int value = ini.GetString(Section, key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QRect WindowPlacement::Fit(QPoint topLeft, QSize size, const QList<QRect>& screens,
                           const QRect& primary, const QSize& design) {
    // One side out of range replaces both with the design size; the position is kept.
    if (size.width() < MinimumSize.width() || size.height() < MinimumSize.height() ||
        size.width() > MaximumExtent || size.height() > MaximumExtent)
        size = design;
    // Beyond the protocol's range a window is off every screen; clamped, it stays so.
    QRect rect(QPoint(std::clamp(topLeft.x(), -MaximumExtent, MaximumExtent),
                      std::clamp(topLeft.y(), -MaximumExtent, MaximumExtent)),
               size);
    const QRect* target = nullptr;
    // The screen sharing the largest area wins, the earlier one on a tie. A window 1000 wide at x
    // 1800 shares 120 columns with a screen ending at 1919 and 880 with the next, which wins if it
    // passes the test below.
    qint64 best = 0;
    for (const QRect& screen : screens) {
        const QRect common = rect.intersected(screen);
        // The smaller of the two limits applies, so a screen narrower than MinimumVisible can
        // still qualify.
        if (common.width() < std::min(MinimumVisible, screen.width()) ||
            common.height() < std::min(MinimumVisible, screen.height()))
            continue;
        const qint64 area = qint64(common.width()) * common.height();
        if (area > best) {
            best = area;
            target = &screen;
        }
    }
    if (target == nullptr) {
        // The size is set before the centre, since moveCenter works from the present size.
        rect.setSize(size.boundedTo(primary.size()));
        rect.moveCenter(primary.center());
        return rect;
    }
    // A window larger than its screen is shrunk to it and moved onto it; a smaller one
    // stays where it was put, even partly beyond the edge.
    if (size.width() > target->width()) {
        rect.setWidth(target->width());
        rect.moveLeft(target->left());
    }
    if (size.height() > target->height()) {
        rect.setHeight(target->height());
        rect.moveTop(target->top());
    }
    return rect;
}

void WindowPlacement::Restore(QWidget& window, const QSize& design) const {
    clsIni ini;
    ini.SetINIFile(mIniPath);
    const std::optional<int> left = number(ini, QStringLiteral("Left"));
    const std::optional<int> top = number(ini, QStringLiteral("Top"));
    const std::optional<int> width = number(ini, QStringLiteral("Width"));
    const std::optional<int> height = number(ini, QStringLiteral("Height"));
    const QScreen* primary = QGuiApplication::primaryScreen();
    // One missing or unreadable number leaves the window as it is, its maximized state included.
    if (!left || !top || !width || !height || primary == nullptr)
        return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    // The normal geometry goes in before the maximized state, so leaving that state later returns
    // to it.
    window.setGeometry(
        Fit({*left, *top}, {*width, *height}, screens, primary->availableGeometry(), design));
    if (number(ini, QStringLiteral("Maximized")).value_or(0) != 0)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void WindowPlacement::Save(const QWidget& window) const {
    clsIni ini;
    ini.SetINIFile(mIniPath);
    // For a maximized window this is the geometry it would return to, not the full screen. Like
    // setGeometry it leaves out the frame, so the window does not creep from run to run.
    const QRect normal = window.normalGeometry();
    ini.WriteLong(Section, QStringLiteral("Left"), normal.x());
    ini.WriteLong(Section, QStringLiteral("Top"), normal.y());
    ini.WriteLong(Section, QStringLiteral("Width"), normal.width());
    ini.WriteLong(Section, QStringLiteral("Height"), normal.height());
    ini.WriteLong(Section, QStringLiteral("Maximized"), window.isMaximized() ? 1 : 0);
}
