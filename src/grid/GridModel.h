#pragma once

#include "CellText.h"
#include "GridColours.h"
#include "GridColumn.h"
#include "GridRowMap.h"
#include "GroupCaption.h"
#include "Variant.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPalette>
#include <memory>
#include <vector>

class GridEvents;
class Recordset;

// The grid's table over its row set: one line per new-record row, data row, group caption
// and group footer (GridRowMap), one model column per grid column (grid column n is model
// column n - 1). The current row's edits are held as a pending copy until stored.
// Computed cells and group footers come from the host's events and are kept until the rows
// change, so that painting asks nothing twice.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    GridModel(GridEvents* events, const QPalette& palette, QObject* parent = nullptr);
    ~GridModel() override;

    void setEventHandler(GridEvents* events);

    // Binds a row set with its columns; a null or closed set gives no lines.
    void bind(Recordset* rs, std::vector<std::unique_ptr<GridColumn>> columns);
    Recordset* recordset() const { return mRs; }
    void addColumn(std::unique_ptr<GridColumn> column);
    int gridColumnCount() const { return int(mColumns.size()); }
    // Columns from 1; throws AppError when out of range.
    GridColumn& gridColumn(int index) const;
    // The row set's field of a column; -1 for a computed column.
    int fieldOf(int column) const { return mFields[column - 1]; }
    bool isWritable(int column) const;
    // A column's caption, alignment or value list changed.
    void columnChanged(int column);

    const GridRowMap& rows() const { return mRows; }
    // Groups the rows on a bound column; 0 ungroups.
    void setGrouping(int column, const GroupCaption& caption);
    // The rows were read again from the row set.
    void reread();
    // The pending row was stored; `added` when it was the new-record row.
    void rowStored(bool added);
    void rowDeleted();
    void setCurrentDataRow(int dataRow);
    // A cell of the current row is open: its row header shows it being edited.
    void setCellOpen(bool open);

    // A cell as the grid holds it: pending, stored or computed. Data row -1 is the
    // new-record row.
    Variant value(int dataRow, int column) const;
    QString displayText(int line, int column) const;
    // The text of a group caption or footer line.
    QString groupText(int line) const;

    // Counts how often the computed cells and footers fetched were forgotten.
    quint64 fetchRound() const { return mFetchRound; }

    bool hasPending() const { return mPending.active; }
    int pendingDataRow() const { return mPending.dataRow; }
    void setPending(int dataRow, int column, const Variant& value);
    void cancelPending();
    // Empty bound cells get 0 (whole numbers, amounts) or the empty text, except "Sequence".
    void fillEmptyCells();
    // Writes the pending edit's changed cells to the row set and stores the row. On an
    // AppError the row set's edit is cancelled, the pending edit kept, and the error passed on.
    void writePending();

    // The grid's colours follow the palette; see GridColours.
    void setPalette(const QPalette& palette);
    // A line's background in other colours than the grid's own, for the printed page.
    QColor lineBackground(int line, const GridColours& colours) const;
    void setStyleBackColor(const QString& style, const QColor& color);
    QColor styleBackColor(const QString& style) const { return mStyles.value(style); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant cellData(const QModelIndex& index, int role) const;
    Qt::ItemFlags cellFlags(const QModelIndex& index) const;
    struct Pending {
        bool active = false;
        int dataRow = -1;
        std::vector<Variant> values;   // by column - 1
        std::vector<Variant> original; // the values when the edit began
    };

    Variant storedValue(int dataRow, int column) const;
    const std::vector<Variant>& computedValues(int dataRow) const;
    QString footerText(int group) const;
    void rebuildRows();
    void forgetFetched();
    void lineChanged(int line);
    void allChanged();

    GridEvents* mEvents;
    GridColours mColours;
    CellText mText;
    Recordset* mRs = nullptr;
    std::vector<std::unique_ptr<GridColumn>> mColumns;
    std::vector<int> mFields;
    std::vector<int> mComputedColumns; // in column order
    GridRowMap mRows;
    int mGroupColumn = 0;
    GroupCaption mCaption;
    Pending mPending;
    int mCurrentDataRow = -1;
    bool mCellOpen = false;
    mutable QHash<int, std::vector<Variant>> mComputed; // data row -> computed values
    mutable QHash<int, QString> mFooters;               // group -> footer text
    quint64 mFetchRound = 0;
    QHash<QString, QColor> mStyles;
};
