/*
 * Gives charts their theme, colours and axes from a palette. The window colour's lightness decides
 * between dark and light, and the theme, the series colours and the overrun colour all follow that
 * one test. The steps depend on order: series go into the chart first, then the axes are added and
 * attached, and then the style is applied, because it rounds the range the axes have by then.
 */
#include "ChartStyle.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QValueAxis>

namespace {

bool isDark(const QPalette& palette) {
    // Lightness runs from 0 to 255, so this splits it in the middle.
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

void ChartStyle::Apply(QChart& chart, const QPalette& palette) {
    // The theme resets the series' colours, so it comes first.
    const QChart::ChartTheme theme =
        isDark(palette) ? QChart::ChartThemeDark : QChart::ChartThemeLight;
    if (chart.theme() != theme)
        chart.setTheme(theme);
    chart.setBackgroundBrush(palette.brush(QPalette::Base));
    chart.setPlotAreaBackgroundVisible(false);
    const QColor text = palette.color(QPalette::Text);
    chart.setTitleBrush(text);
    chart.legend()->setLabelColor(text);
    for (QAbstractAxis* axis : chart.axes()) {
        // Round steps for amounts; a chart of zeros still gets a scale around them.
        auto* values = qobject_cast<QValueAxis*>(axis);
        // A QCategoryAxis is a QValueAxis too, so the first cast alone would also round a month
        // axis and shift the range its report has set.
        if (values && !qobject_cast<QCategoryAxis*>(axis)) {
            // Equal ends give no span to divide into steps: 0 to 0 becomes -1 to 1 before
            // rounding.
            if (values->min() == values->max())
                values->setRange(values->min() - 1, values->max() + 1);
            values->applyNiceNumbers();
        }
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        QColor grid = palette.color(QPalette::Mid);
        grid.setAlpha(110);
        axis->setGridLineColor(grid);
        axis->setLinePenColor(palette.color(QPalette::Mid));
    }
}

QColor ChartStyle::Series(const QPalette& palette, int index) {
    // The selection colour first, then hues spread away from it at the same strength.
    const QColor base = palette.color(QPalette::Highlight);
    // A grey has no hue and reports -1, so a fixed one stands in.
    const int hue = base.hslHue() < 0 ? 210 : base.hslHue();
    const int lightness = isDark(palette) ? 150 : 105;
    // From hue 210 the first three series get 210, 347 and 124; the remainder keeps the hue below
    // 360.
    return QColor::fromHsl((hue + index * 137) % 360, 160, lightness);
}

QColor ChartStyle::Overrun(const QPalette& palette) {
    return isDark(palette) ? QColor(0xff, 0x6b, 0x6b) : QColor(0xc6, 0x28, 0x28);
}

void ChartStyle::AddAxes(QChart& chart, const QStringList& labels, Qt::Alignment labelSide) {
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    auto* amounts = new QValueAxis;
    amounts->setLabelFormat(QStringLiteral("%.0f"));
    chart.addAxis(categories, labelSide);
    chart.addAxis(amounts, labelSide == Qt::AlignBottom ? Qt::AlignLeft : Qt::AlignBottom);
    // Series added to the chart later are not attached and need their own attachAxis calls.
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(categories);
        series->attachAxis(amounts);
    }
}
