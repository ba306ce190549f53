#include "PageFit.h"

#include "GridHtml.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPrinter>
#include <QTextFrame>
#include <algorithm>

namespace {

// The smallest text worth printing; below it an upright page turns to landscape.
constexpr double SmallestPoints = 8;

} // namespace

PageFit::PageFit(const QString& html, double screenDpi) : mScreenDpi(screenDpi) {
    mDocument.setHtml(html);
    // Cells that do not wrap may widen their column beyond its screen width, so the
    // width comes from the laid-out table, not from the widths asked for.
    double right = 0;
    for (QTextFrame* frame : mDocument.rootFrame()->childFrames())
        right = std::max(right, mDocument.documentLayout()->frameBoundingRect(frame).right());
    mWidth = right + mDocument.documentMargin();
}

double PageFit::scaleOn(const QPageLayout& layout) const {
    return std::min(1.0, layout.paintRect(QPageLayout::Inch).width() * mScreenDpi / mWidth);
}

void PageFit::ChooseOrientation(QPrinter& printer) const {
    QPageLayout upright = printer.pageLayout();
    upright.setOrientation(QPageLayout::Portrait);
    const bool readable = scaleOn(upright) * GridHtml::TextPoints >= SmallestPoints;
    printer.setPageOrientation(readable ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void PageFit::Print(QPrinter& printer) {
    // A document with a page size of its own prints each of its pages onto one printed
    // page, scaled to fit; its page is the printed page, widened to the table if narrower.
    const QRectF page = printer.pageLayout().paintRect(QPageLayout::Inch);
    const double width = std::max(mWidth, page.width() * mScreenDpi);
    mDocument.setPageSize(QSizeF(width, width * page.height() / page.width()));
    mDocument.print(&printer);
}
