#include "GridColumnLayout.h"

#include "GridModel.h"

#include <QHeaderView>
#include <QTableView>

namespace {

constexpr double RowHeaderTwips = 330;
constexpr double DefaultColumnTwips = 1440;

} // namespace

GridColumnLayout::GridColumnLayout(QTableView& view, const GridModel& model)
    : mView(view), mModel(model) {
    mView.horizontalHeader()->setDefaultSectionSize(toPixels(DefaultColumnTwips));
    mView.verticalHeader()->setFixedWidth(toPixels(RowHeaderTwips));
}

double GridColumnLayout::twipsPerPixel() const {
    const int dpi = mView.logicalDpiX();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

int GridColumnLayout::toPixels(double twips) const {
    return qRound(twips / twipsPerPixel());
}

void GridColumnLayout::reset() {
    QHeaderView* header = mView.horizontalHeader();
    for (int logical = 0; logical < header->count(); ++logical) {
        header->moveSection(header->visualIndex(logical), logical);
        mView.setColumnHidden(logical, false);
        mView.setColumnWidth(logical, toPixels(DefaultColumnTwips));
    }
    mZeroWidth.assign(header->count(), false);
}

void GridColumnLayout::columnAdded(int index) {
    mZeroWidth.push_back(false);
    mView.setColumnWidth(index - 1, toPixels(DefaultColumnTwips));
    applyFill();
}

double GridColumnLayout::width(int index) const {
    return toTwips(mView.columnWidth(index - 1));
}

void GridColumnLayout::setWidth(int index, double twips) {
    mZeroWidth[index - 1] = twips <= 0;
    mView.setColumnWidth(index - 1, std::max(0, toPixels(twips)));
    applyFill();
}

double GridColumnLayout::left(int index) const {
    const int pixels = mView.x() + mView.frameWidth() + mView.verticalHeader()->width() +
                       mView.horizontalHeader()->sectionPosition(index - 1);
    return toTwips(pixels);
}

void GridColumnLayout::setHidden(int index, bool hidden) {
    mView.setColumnHidden(index - 1, hidden);
    applySpans();
    applyFill();
}

int GridColumnLayout::displayPosition(int index) const {
    return mView.horizontalHeader()->visualIndex(index - 1) + 1;
}

void GridColumnLayout::setDisplayPosition(int index, int position) {
    QHeaderView* header = mView.horizontalHeader();
    header->moveSection(header->visualIndex(index - 1),
                        std::clamp(position - 1, 0, header->count() - 1));
    applySpans();
    applyFill();
}

// Group captions and footers span every column, from the first one shown.
void GridColumnLayout::applySpans() {
    mView.clearSpans();
    const GridRowMap& rows = mModel.rows();
    if (rows.groups().empty())
        return;
    const QHeaderView* header = mView.horizontalHeader();
    int first = 0;
    while (first < header->count() && header->isSectionHidden(header->logicalIndex(first)))
        ++first;
    const int span = header->count() - first;
    if (span < 2)
        return;
    const int anchor = header->logicalIndex(first);
    for (int line = 0; line < rows.lineCount(); ++line)
        if (rows.line(line).isGroupLine())
            mView.setSpan(line, anchor, 1, span);
}

// Any other column set to 0 shows nothing.
void GridColumnLayout::applyFill() {
    QHeaderView* header = mView.horizontalHeader();
    int last = -1;
    for (int visual = header->count() - 1; visual >= 0 && last < 0; --visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            last = header->logicalIndex(visual);
    int others = 0;
    for (int logical = 0; logical < int(mZeroWidth.size()) && logical < header->count();
         ++logical) {
        if (logical == last || header->isSectionHidden(logical))
            continue;
        if (mZeroWidth[logical])
            header->resizeSection(logical, 0);
        others += header->sectionSize(logical);
    }
    if (last >= 0 && last < int(mZeroWidth.size()) && mZeroWidth[last])
        header->resizeSection(
            last, std::max(mView.viewport()->width() - others, header->minimumSectionSize()));
}
