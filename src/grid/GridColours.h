#pragma once

#include <QColor>
#include <QPalette>

// The colours the grid and the totals boxes paint with, taken from a palette. A light
// palette gives the grid's own colours: white and pale blue rows, grey group footers.
// A dark palette (a window darker than its text) gets colours made from its own, each
// background kept far enough from its text to read.
class GridColours {
public:
    explicit GridColours(const QPalette& palette);

    static bool isDark(const QPalette& palette);

    // Rows alternate by position: odd positions plain, even ones tinted.
    QColor row(bool alternate) const { return alternate ? mAlternateRow : mRow; }
    QColor groupHeader() const { return mGroupHeader; }
    QColor groupFooter() const { return mGroupFooter; }
    // The text of group lines, headings and totals.
    QColor buttonText() const { return mButtonText; }
    // Headings, totals boxes and grid lines.
    QColor buttonFace() const { return mButtonFace; }

    // What a colour taken from `previous` is in this palette; any other colour stays.
    QColor counterpart(const QColor& colour, const GridColours& previous) const;

private:
    QColor mRow;
    QColor mAlternateRow;
    QColor mGroupHeader;
    QColor mGroupFooter;
    QColor mButtonText;
    QColor mButtonFace;
};
