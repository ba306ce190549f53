#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <utility>

class QWidget;

// Where the main window stood when it was last closed: its size and place inside the frame
// when not maximised, in pixels, and whether it was maximised. Kept in section "Window" of
// the settings file as plain numbers (Left, Top, Width, Height, Maximized).
class WindowPlacement {
public:
    explicit WindowPlacement(QString iniPath) : mIniPath(std::move(iniPath)) {}

    // Puts a window that is not shown yet where it was, on a screen that is there now;
    // without a saved place it is left as it is. A saved size too small or too large to be
    // meant gives way to `design`.
    void Restore(QWidget& window, const QSize& design) const;
    // Writes the window's normal size and place, also while it is maximised. A file that
    // cannot be written is let go: the window closes all the same.
    void Save(const QWidget& window) const;

    // The saved place made visible, given the available area of each screen: kept when it
    // meets a screen, shrunk onto that screen when larger than it, and centred on the
    // primary screen when it meets none.
    static QRect Fit(QPoint topLeft, QSize size, const QList<QRect>& screens, const QRect& primary,
                     const QSize& design);

    // Smaller than this no window is worked in.
    static constexpr QSize MinimumSize{320, 200};
    // The largest coordinate the X protocol carries.
    static constexpr int MaximumExtent = 32767;
    // How much of a window must lie on a screen for it to be found there.
    static constexpr int MinimumVisible = 64;

private:
    QString mIniPath;
};
