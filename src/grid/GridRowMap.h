#pragma once

#include "Variant.h"

#include <functional>
#include <vector>

// The lines the grid shows, in order: the new-record row, then the rows of the row set,
// grouped when a grouping column is set, each group between its caption and its footer.
// Positions count the new-record row and the data rows only, from 1.
class GridRowMap {
public:
    enum class Kind { NewRecord, Data, GroupCaption, GroupFooter };
    struct Line {
        Kind kind;
        int dataRow; // -1 unless a data row
        int group;   // -1 unless grouped

        // A group caption or footer: not a row.
        bool isGroupLine() const { return kind == Kind::GroupCaption || kind == Kind::GroupFooter; }
    };
    struct Group {
        Variant value;
        int count = 0;
        int firstDataRow = -1;
    };

    // No lines at all: nothing is bound.
    void clear();
    // The new-record row and `dataRows` rows; groupValue, when given, groups them in the
    // order in which the values first appear.
    void build(int dataRows, const std::function<Variant(int)>& groupValue = {});

    int lineCount() const { return int(mLines.size()); }
    const Line& line(int index) const { return mLines[index]; }
    int positionCount() const { return int(mLineOfPosition.size()); }
    // -1 when out of range.
    int lineOfPosition(int position) const;
    // 0 for a group caption or footer.
    int positionOfLine(int line) const;
    int lineOfDataRow(int dataRow) const;
    int positionOfDataRow(int dataRow) const { return positionOfLine(lineOfDataRow(dataRow)); }

    const std::vector<Group>& groups() const { return mGroups; }
    // The group of a data row; -1 when ungrouped or not a data row.
    int groupOfDataRow(int dataRow) const;

private:
    std::vector<Line> mLines;
    std::vector<int> mLineOfPosition; // position - 1 -> line
    std::vector<int> mPositionOfLine; // line -> position, 0 for group lines
    std::vector<int> mLineOfDataRow;
    std::vector<Group> mGroups;
};
