#pragma once

#include "Variant.h"

#include <QList>
#include <QString>

class OVGrid;

// One column of the grid: a field of the bound row set, or a computed column added later.
// Sizes are in twips.
class GridColumn {
public:
    // The grid's value kinds, by the codes the program uses.
    enum DataType {
        Long = 3,
        Single = 4,
        Double = 5,
        Currency = 6,
        Date = 7,
        Text = 8,
        Boolean = 11
    };
    // Kinds of drop-down: a closed list, or a list that also takes typed text.
    enum DropDownKind { NoDropDown = 0, ComboList = 3, ClosedList = 4 };

    struct ValueItem {
        Variant value;
        QString display;
    };

    int Index() const { return mIndex; }
    QString Key() const { return mKey; }
    // The bound field's name; empty for a computed column.
    QString DataField() const { return mDataField; }
    int DataType() const { return mDataType; }

    QString Caption() const { return mCaption; }
    void SetCaption(const QString& caption);
    double Width() const;
    void SetWidth(double twips);
    // The left edge within the grid control, row-header column included.
    double Left() const;
    bool Hidden() const { return mHidden; }
    void SetHidden(bool hidden);
    bool ReadOnly() const { return mReadOnly; }
    void SetReadOnly(bool readOnly);
    // 1 for the leftmost column after the row header.
    int DisplayPosition() const;
    void SetDisplayPosition(int position);
    Qt::Alignment Alignment() const { return mAlignment; }
    // Aligns the cells and the heading.
    void SetAlignment(Qt::Alignment alignment);

    int DropDownKind() const { return mDropDownKind; }
    int DropDownRows() const { return mDropDownRows; }
    double DropDownWidth() const { return mDropDownWidth; }
    void SetDropDown(int kind, int listRows, double listWidthTwips = 0);
    const QList<ValueItem>& ValueItems() const { return mValueItems; }
    void AddValueItem(const Variant& value, const QString& display);
    void ClearValueItems();
    // The item whose value equals the given one as text; -1 when none.
    int FindValueItem(const QString& value) const;

private:
    friend class OVGrid;
    GridColumn(OVGrid* grid, int index, const QString& key, const QString& dataField, int dataType);

    OVGrid* mGrid;
    int mIndex;
    QString mKey;
    QString mDataField;
    int mDataType;
    QString mCaption;
    bool mHidden = false;
    bool mReadOnly = false;
    Qt::Alignment mAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    int mDropDownKind = NoDropDown;
    int mDropDownRows = 0;
    double mDropDownWidth = 0;
    QList<ValueItem> mValueItems;
};
