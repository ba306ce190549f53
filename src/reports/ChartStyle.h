#pragma once

#include <QColor>
#include <QPalette>
#include <QStringList>
#include <Qt>

class QChart;

// Charts in the desktop's colours: the light or dark theme by the window's lightness, the
// background and texts from the palette, series colours that read on either.
namespace ChartStyle {

// Sets the theme, background, title, legend and axis colours, and rounds the amount axes'
// steps; call once the series are attached to their axes.
void Apply(QChart& chart, const QPalette& palette);

// A category axis of the labels along one side and an amount axis along the other, both
// attached to every series the chart holds.
void AddAxes(QChart& chart, const QStringList& labels, Qt::Alignment labelSide = Qt::AlignBottom);

// The colour of a chart's nth series.
QColor Series(const QPalette& palette, int index);
// What marks an amount beyond its budget.
QColor Overrun(const QPalette& palette);

} // namespace ChartStyle
