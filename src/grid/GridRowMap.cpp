/*
 * Lays out the lines of the grid and the lookups between lines, positions and data rows. A build
 * collects the groups if there are any, appends the lines in order, and then numbers the rows
 * among them in a last pass. The lookups are filled from the finished lines, so they hold until
 * the next build or clear.
 */
#include "GridRowMap.h"

#include <QHash>

namespace {

// Values of one column compare by kind and text; case counts.
QString groupKey(const Variant& value) {
    // The kind in front keeps values of different kinds apart even when their texts are the same.
    return QString::number(int(value.kind())) + u':' + value.toText();
}

} // namespace

void GridRowMap::clear() {
    mLines.clear();
    mLineOfPosition.clear();
    mPositionOfLine.clear();
    mLineOfDataRow.clear();
    mGroups.clear();
}

void GridRowMap::build(int dataRows, const std::function<Variant(int)>& groupValue) {
    clear();
    mLines.push_back({Kind::NewRecord, -1, -1});
    mLineOfDataRow.assign(dataRows, -1);
    if (!groupValue) {
        for (int row = 0; row < dataRows; ++row)
            mLines.push_back({Kind::Data, row, -1});
    } else {
        std::vector<std::vector<int>> members;
        QHash<QString, int> groupOfKey;
        for (int row = 0; row < dataRows; ++row) {
            const Variant value = groupValue(row);
            const QString key = groupKey(value);
            auto found = groupOfKey.constFind(key);
            if (found == groupOfKey.cend()) {
                // The size before the push is the new group's index; mGroups and members grow
                // together, so one index serves both.
                found = groupOfKey.insert(key, int(mGroups.size()));
                mGroups.push_back({value, 0, row});
                members.emplace_back();
            }
            ++mGroups[*found].count;
            members[*found].push_back(row);
        }
        for (int group = 0; group < int(mGroups.size()); ++group) {
            mLines.push_back({Kind::GroupCaption, -1, group});
            for (int row : members[group])
                mLines.push_back({Kind::Data, row, group});
            mLines.push_back({Kind::GroupFooter, -1, group});
        }
    }
    mPositionOfLine.assign(mLines.size(), 0);
    for (int index = 0; index < int(mLines.size()); ++index) {
        const Line& line = mLines[index];
        if (line.kind != Kind::NewRecord && line.kind != Kind::Data)
            continue;
        mLineOfPosition.push_back(index);
        mPositionOfLine[index] = int(mLineOfPosition.size());
        if (line.dataRow >= 0)
            mLineOfDataRow[line.dataRow] = index;
    }
}

int GridRowMap::lineOfPosition(int position) const {
    if (position < 1 || position > positionCount())
        return -1;
    return mLineOfPosition[position - 1];
}

int GridRowMap::positionOfLine(int line) const {
    if (line < 0 || line >= lineCount())
        return 0;
    return mPositionOfLine[line];
}

int GridRowMap::lineOfDataRow(int dataRow) const {
    if (mLines.empty())
        return -1;
    if (dataRow < 0)
        return 0;
    return dataRow < int(mLineOfDataRow.size()) ? mLineOfDataRow[dataRow] : -1;
}

int GridRowMap::groupOfDataRow(int dataRow) const {
    const int line = lineOfDataRow(dataRow);
    return line < 0 ? -1 : mLines[line].group;
}
