/*
 * Sets the palette of the whole application from a theme setting. Apply replaces the palette
 * outright on each call, so themes can be switched in any order while the program runs; it needs
 * the QApplication to exist.
 */
#include "AppTheme.h"

#include <QApplication>
#include <QStyle>

namespace AppTheme {

QPalette DarkPalette() {
    const QColor text(232, 232, 232);
    const QColor window(45, 45, 48);
    const QColor button(56, 56, 60);
    const QColor base(30, 30, 32);
    // The arguments run window text, button, light, dark, mid, text, bright text, base, window;
    // the shades of the button colour draw the edges of raised parts.
    QPalette palette(text, button, button.lighter(150), button.darker(150), button.darker(120),
                     text, QColor(255, 110, 110), base, window);
    palette.setColor(QPalette::AlternateBase, QColor(44, 46, 52));
    palette.setColor(QPalette::Highlight, QColor(42, 110, 190));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    palette.setColor(QPalette::Link, QColor(110, 170, 255));
    palette.setColor(QPalette::LinkVisited, QColor(180, 140, 255));
    const QColor disabled(130, 130, 130);
    // The constructor gives all colour groups the same colours, so without this loop disabled text
    // would look like enabled text.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

void Apply(ThemeSetting::Theme theme) {
    switch (theme) {
    case ThemeSetting::Theme::System:
        // A palette with nothing set resolves to the desktop's.
        QApplication::setPalette(QPalette());
        break;
    case ThemeSetting::Theme::Light:
        QApplication::setPalette(QApplication::style()->standardPalette());
        break;
    case ThemeSetting::Theme::Dark:
        QApplication::setPalette(DarkPalette());
        break;
    }
}

} // namespace AppTheme
