#pragma once

#include <QColor>
#include <QPalette>

class QChart;

// Charts in the desktop's colours: the light or dark theme by the window's lightness, the
// background and texts from the palette, series colours that read on either.
namespace ChartStyle {

// Sets the theme, background, title, legend and axis colours, and rounds the amount axes'
// steps; call once the series are attached to their axes.
void Apply(QChart& chart, const QPalette& palette);

// The colour of a chart's nth series.
QColor Series(const QPalette& palette, int index);
// What marks an amount beyond its budget.
QColor Overrun(const QPalette& palette);

} // namespace ChartStyle
