#include "GridColours.h"

#include <cmath>

namespace {

const QColor AlternateRowColor(214, 219, 231);
const QColor FooterColor(224, 224, 224);

// WCAG 2's relative luminance and the ratio that body text needs.
double luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double ReadableContrast = 4.5;

QColor mixed(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// Moves the background away from the text, toward black behind light text and toward
// white behind dark text, until the text reads on it.
QColor readable(QColor background, const QColor& text) {
    const QColor away = luminance(text) > luminance(background) ? Qt::black : Qt::white;
    for (int step = 0; step < 20 && contrast(background, text) < ReadableContrast; ++step)
        background = mixed(background, away, 0.1);
    return contrast(background, text) < ReadableContrast ? away : background;
}

} // namespace

bool GridColours::isDark(const QPalette& palette) {
    return luminance(palette.color(QPalette::Window)) <
           luminance(palette.color(QPalette::WindowText));
}

GridColours::GridColours(const QPalette& palette)
    : mButtonText(palette.color(QPalette::ButtonText)),
      mButtonFace(palette.color(QPalette::Button)) {
    if (!isDark(palette)) {
        mRow = Qt::white;
        mAlternateRow = AlternateRowColor;
        mGroupHeader = mButtonFace;
        mGroupFooter = FooterColor;
        return;
    }
    // The light form's pale blue tint becomes a touch of the selection colour, and its
    // grey footers a shade between the button face and its darker edge.
    const QColor text = palette.color(QPalette::Text);
    mRow = readable(palette.color(QPalette::Base), text);
    mAlternateRow = readable(
        mixed(palette.color(QPalette::AlternateBase), palette.color(QPalette::Highlight), 0.2),
        text);
    mGroupHeader = readable(mButtonFace, mButtonText);
    mGroupFooter = readable(mixed(mButtonFace, palette.color(QPalette::Mid), 0.5), mButtonText);
}

QColor GridColours::counterpart(const QColor& colour, const GridColours& previous) const {
    if (colour == previous.mGroupFooter)
        return mGroupFooter;
    if (colour == previous.mGroupHeader)
        return mGroupHeader;
    if (colour == previous.mButtonFace)
        return mButtonFace;
    return colour;
}
