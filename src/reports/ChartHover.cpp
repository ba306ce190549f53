/*
 * Shows and hides tooltips as the pointer enters and leaves parts of a chart. Each function
 * connects a series' hover signal to a handler that holds its own copy of the texts, so the
 * caller's lists may go. The series is also the connection's context, which ends the connection
 * with it. Bars are found by set and index, lines and areas by the nearest point.
 */
#include "ChartHover.h"

#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarSet>
#include <QCursor>
#include <QLineSeries>
#include <QToolTip>

namespace {

// The text of the point nearest to where the pointer touched the line.
void showNearest(const QList<QPointF>& points, const QStringList& texts, QPointF at, bool inside) {
    // Only the horizontal distance counts: with points at 0, 1 and 2, a pointer at 1.6 picks 2. On
    // a tie the earlier point stays, and without points the index remains -1 and the tooltip is
    // hidden.
    qsizetype nearest = -1;
    for (qsizetype i = 0; i < points.size(); ++i)
        if (nearest < 0 || qAbs(points.at(i).x() - at.x()) < qAbs(points.at(nearest).x() - at.x()))
            nearest = i;
    if (inside && nearest >= 0 && nearest < texts.size())
        QToolTip::showText(QCursor::pos(), texts.at(nearest));
    else
        QToolTip::hideText();
}

} // namespace

void ChartHover::Bars(QAbstractBarSeries& series, const QList<QStringList>& texts) {
    QObject::connect(&series, &QAbstractBarSeries::hovered, &series,
                     [&series, texts](bool inside, int index, QBarSet* set) {
                         // The signal names the set by pointer, so its place in the series gives
                         // the outer index. For a set without texts, value() yields an empty list
                         // and the test fails before at() is reached.
                         const qsizetype at = series.barSets().indexOf(set);
                         if (inside && at >= 0 && index < texts.value(at).size())
                             QToolTip::showText(QCursor::pos(), texts.at(at).at(index));
                         else
                             QToolTip::hideText();
                     });
}

void ChartHover::Points(QXYSeries& series, const QStringList& texts) {
    // The points are copied now, so the series must be filled before this call.
    QObject::connect(&series, &QXYSeries::hovered, &series,
                     [points = series.points(), texts](const QPointF& at, bool inside) {
                         showNearest(points, texts, at, inside);
                     });
}

void ChartHover::Points(QAreaSeries& series, const QStringList& texts) {
    QObject::connect(
        &series, &QAreaSeries::hovered, &series,
        [points = series.upperSeries()->points(), texts](const QPointF& at, bool inside) {
            showNearest(points, texts, at, inside);
        });
}
