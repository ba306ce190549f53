#pragma once

#include "CurrentRow.h"
#include "GridColumn.h"
#include "Variant.h"

#include <QColor>
#include <QWidget>
#include <memory>
#include <vector>

class GridEvents;
class QTableView;
class Recordset;
class UiServices;

// A row of the grid as its events and the window address it. Position 1 is the
// new-record row at the top; the rows of the bound row set follow from position 2.
// Group captions and footers are not rows.
struct GridRow {
    qint32 Key = 0;
    qint32 Position = 0;
    // The row of the bound row set, counted from 0; -1 for the new-record row.
    int DataRow = -1;
};

// The program's grid control: a table view named "Grid" bound to a row set, with a
// new-record row, drop-down columns, computed columns, row groups, cell tips and an
// HTML export of what it shows. Its events reach the host through GridEvents.
class OVGrid : public QWidget, public CurrentRow {
    Q_OBJECT

public:
    explicit OVGrid(QWidget* parent = nullptr);
    ~OVGrid() override;

    void SetEventHandler(GridEvents* handler);
    // Where a typed value that cannot be read is reported.
    void SetUiServices(UiServices* ui);

    // The cells of the current row, columns numbered from 1; a cell without a value is null.
    Variant ColumnValue(int columnID) const override;
    void SetColumnValue(int columnID, const Variant& value) override;

    void ShowToolTips(bool on);
    // Re-reads the rows from the bound row set and keeps the user's place, moved down by
    // reposToRow rows.
    void Refetch(int reposToRow = 0);
    // Stores the pending edit of the current row, in one transaction with what the host's
    // WriteDerived writes; false when BeforeUpdate cancelled it.
    bool Update();
    void RedrawEnabled(bool on);
    // Discards the pending edit of the current cell and row.
    void CancelEdit();
    // Binds the grid to an open row set (one column per field); a null or closed set
    // leaves the grid with no columns and no rows.
    void DataSource(Recordset* rs);
    // The control's width and left edge within its window, in twips.
    double Width() const;
    double Left() const;
    double TwipsPerPixel() const;

    // Columns 1 to Count; computed columns are added after the bound ones.
    int ColumnCount() const;
    GridColumn& Column(int index);
    GridColumn& AddColumn();

    // Row groups on one column, each with a caption such as "Food (4 items)" from the
    // expression "GroupingValue & ' (' & TotalChildCount & ' items)'" and a footer line
    // whose text comes from FetchGroupFooterText.
    void AddGroup(int column, const QString& captionExpression);
    void ClearGroups();
    int GroupCount() const;
    // The grouping value of the group that holds a row.
    Variant GroupValue(qint32 rowKey) const;

    // The background of a named style: "GroupHeader", "GroupFooter".
    void SetStyleBackColor(const QString& style, const QColor& color);
    QColor StyleBackColor(const QString& style) const;

    GridRow Current() const;
    GridRow RowAt(qint32 position) const;
    // A row's key is its position at the time of the call.
    GridRow RowByKey(qint32 key) const;
    // Rows including the new-record row.
    qint32 RowCount() const;

    // A cell is open, or about to open while BeforeEdit runs.
    bool Editing() const;
    // The current row holds changes that are not stored yet.
    bool EditPending() const;
    void SetEditing(bool editing);
    // Makes a column current; ignored while a row is being stored.
    void Col(int column);
    int CurrentColumn() const;

    // The bound data of any row and column, as stored or as pending in the current row.
    Variant DBArrayValue(int dataRow, int column) const;
    // Changes whenever the grid forgets the computed values it fetched (new rows, a row
    // stored or deleted, rows read again): a host that works out a computed column for
    // every row at once starts again then.
    quint64 FetchRound() const;

    // Deletes the current row: BeforeDelete, then the delete and WriteDerived in one
    // transaction, then AfterDelete.
    void Delete();
    void MoveToRowKey(qint32 rowKey);

    // Writes what the grid shows as an HTML page; false when the file cannot be written.
    bool ExportHtml(const QString& path) const;
    // Prints what the grid shows through the print dialog, by way of the HTML export to
    // "print.html" in the program's folder; every "print.*" file there is deleted afterwards.
    void PrintMe();
    void SetProgramFolder(const QString& folder);

    QTableView* InnerGrid() const;

private:
    class Private;
    friend class GridColumn;
    // The settings of a column that live in the view.
    void columnChanged(int index);
    double columnWidth(int index) const;
    void setColumnWidth(int index, double twips);
    double columnLeft(int index) const;
    void setColumnHidden(int index, bool hidden);
    int columnDisplayPosition(int index) const;
    void setColumnDisplayPosition(int index, int position);

    std::unique_ptr<Private> d;
};
