#include "GridColumn.h"

#include "OVGrid.h"

GridColumn::GridColumn(OVGrid* grid, int index, const QString& key, const QString& dataField,
                       int dataType)
    : mGrid(grid), mIndex(index), mKey(key), mDataField(dataField), mDataType(dataType),
      mCaption(dataField) {}

void GridColumn::SetCaption(const QString& caption) {
    mCaption = caption;
    mGrid->columnChanged(mIndex);
}

double GridColumn::Width() const {
    return mGrid->columnWidth(mIndex);
}

void GridColumn::SetWidth(double twips) {
    mGrid->setColumnWidth(mIndex, twips);
}

double GridColumn::Left() const {
    return mGrid->columnLeft(mIndex);
}

void GridColumn::SetHidden(bool hidden) {
    mHidden = hidden;
    mGrid->setColumnHidden(mIndex, hidden);
}

void GridColumn::SetReadOnly(bool readOnly) {
    mReadOnly = readOnly;
}

int GridColumn::DisplayPosition() const {
    return mGrid->columnDisplayPosition(mIndex);
}

void GridColumn::SetDisplayPosition(int position) {
    mGrid->setColumnDisplayPosition(mIndex, position);
}

void GridColumn::SetAlignment(Qt::Alignment alignment) {
    mAlignment = alignment;
    mGrid->columnChanged(mIndex);
}

void GridColumn::SetDropDown(int kind, int listRows, double listWidthTwips) {
    mDropDownKind = kind;
    mDropDownRows = listRows;
    mDropDownWidth = listWidthTwips;
}

void GridColumn::AddValueItem(const Variant& value, const QString& display) {
    mValueItems.append({value, display});
    mGrid->columnChanged(mIndex);
}

void GridColumn::ClearValueItems() {
    mValueItems.clear();
    mGrid->columnChanged(mIndex);
}

int GridColumn::FindValueItem(const QString& value) const {
    for (qsizetype i = 0; i < mValueItems.size(); ++i)
        if (mValueItems.at(i).value.toText() == value)
            return int(i);
    return -1;
}
