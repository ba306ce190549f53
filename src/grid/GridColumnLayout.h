#pragma once

#include <vector>

class GridModel;
class QTableView;

// How the grid's columns lie in its view: widths in twips, the columns hidden, their
// order, the last column that takes the remaining width, and the group lines that span
// every column shown. Columns count from 1.
class GridColumnLayout {
public:
    // Gives the view its default column width and the width of its row headers.
    GridColumnLayout(QTableView& view, const GridModel& model);

    double twipsPerPixel() const;
    int toPixels(double twips) const;
    double toTwips(int pixels) const { return pixels * twipsPerPixel(); }

    // A new row set starts from plain columns: in field order, shown, of the default width.
    void reset();
    // A computed column was added after the others.
    void columnAdded(int index);

    double width(int index) const;
    // A width of 0 asks the last column shown to take the remaining width.
    void setWidth(int index, double twips);
    // The left edge within the grid control, row headers included.
    double left(int index) const;
    void setHidden(int index, bool hidden);
    int displayPosition(int index) const;
    void setDisplayPosition(int index, int position);

    // Lays the spans of the group lines anew, as a span belongs to a line number and not
    // to what the line shows.
    void applySpans();
    // Gives the last column shown the remaining width when its width was set to 0.
    void applyFill();

private:
    QTableView& mView;
    const GridModel& mModel;
    std::vector<bool> mZeroWidth; // by column - 1
};
