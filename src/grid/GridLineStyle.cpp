/*
 * Answers the style hint for a table's grid line colour from the palette in use and leaves other
 * hints to the base style.
 */
#include "GridLineStyle.h"

#include "GridColours.h"

#include <QStyleOption>
#include <QWidget>

int GridLineStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    if (hint == SH_Table_GridLineColor) {
        const QPalette& palette = option != nullptr   ? option->palette
                                  : widget != nullptr ? widget->palette()
                                                      : QPalette();
        // A style hint is an int, so the colour travels as its ARGB value.
        return int(GridColours(palette).buttonFace().rgba());
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
