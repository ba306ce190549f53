#pragma once

#include <QList>
#include <QStringList>

class QAbstractBarSeries;
class QAreaSeries;
class QXYSeries;

// Tooltips that show a chart's figures while the pointer rests on a bar or a point.
namespace ChartHover {

// texts[set][index] for the bars of each set of the series, in the series' order of sets.
void Bars(QAbstractBarSeries& series, const QList<QStringList>& texts);
// texts[i] near the ith point of a line, or of an area's upper line.
void Points(QXYSeries& series, const QStringList& texts);
void Points(QAreaSeries& series, const QStringList& texts);

} // namespace ChartHover
