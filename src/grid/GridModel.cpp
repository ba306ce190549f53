/*
 * Presents a row set to Qt's table view, with group lines between the rows and one row's unsaved
 * entry laid over the stored values. mRows translates a table line into a data row or group; value
 * then picks the pending, stored or host-computed value, and displayText formats it for data.
 * setPending begins an entry, fillEmptyCells and writePending work on it, and rowStored, reread or
 * cancelPending ends it. Values and footers fetched from the host are kept until forgetFetched,
 * which has to run when rows or columns change.
 */
#include "GridModel.h"

#include "AppError.h"
#include "GridAccessibility.h"
#include "GridEvents.h"
#include "Recordset.h"

#include <QBrush>
#include <algorithm>

namespace {

const QString CurrentGlyph = QStringLiteral("\u25B6");
const QString EditingGlyph = QStringLiteral("\u270E");
const QString NewRecordGlyph = QStringLiteral("*");

// The row's number, which the database or the host gives: never filled or written empty.
bool isSequence(const GridColumn& column) {
    return column.DataField().compare(u"Sequence", Qt::CaseInsensitive) == 0;
}

} // namespace

GridModel::GridModel(GridEvents* events, const QPalette& palette, QObject* parent)
    : QAbstractTableModel(parent), mEvents(events), mColours(palette) {
    // lineBackground looks the group colours up under these two names.
    mStyles.insert(QStringLiteral("GroupHeader"), mColours.groupHeader());
    mStyles.insert(QStringLiteral("GroupFooter"), mColours.groupFooter());
}

GridModel::~GridModel() = default;

void GridModel::setEventHandler(GridEvents* events) {
    mEvents = events;
}

void GridModel::bind(Recordset* rs, std::vector<std::unique_ptr<GridColumn>> columns) {
    beginResetModel();
    // A closed row set counts as none, and rebuildRows then leaves the grid without lines.
    mRs = rs != nullptr && rs->IsOpen() ? rs : nullptr;
    mText = CellText();
    mColumns = std::move(columns);
    mFields.clear();
    // Bound columns follow the row set's fields one for one.
    for (std::size_t field = 0; field < mColumns.size(); ++field)
        mFields.push_back(int(field));
    mComputedColumns.clear();
    mGroupColumn = 0;
    mCaption = GroupCaption();
    mPending = Pending();
    mCurrentDataRow = -1;
    forgetFetched();
    rebuildRows();
    endResetModel();
}

void GridModel::addColumn(std::unique_ptr<GridColumn> column) {
    const int index = gridColumnCount();
    beginInsertColumns(QModelIndex(), index, index);
    mColumns.push_back(std::move(column));
    // Field -1 marks the column as unbound: its values come from the host through FetchColumnData
    // and are not written to the row set.
    mFields.push_back(-1);
    mComputedColumns.push_back(index + 1);
    // The pending vectors hold one entry for each column, so an open entry has to grow with the
    // grid or the new column would index past their end.
    if (mPending.active) {
        mPending.values.emplace_back();
        mPending.original.emplace_back();
    }
    // Rows fetched earlier have no slot for the new column, so they are dropped and asked for
    // again.
    forgetFetched();
    endInsertColumns();
}

// Columns count from 1 here, so column 1 is mColumns[0]. Several methods call this just for its
// range check.
GridColumn& GridModel::gridColumn(int index) const {
    if (index < 1 || index > gridColumnCount())
        throw AppError(tr("The grid has no column %1.").arg(index), 9);
    return *mColumns[index - 1];
}

bool GridModel::isWritable(int column) const {
    const int field = fieldOf(column);
    // A field that names no table cannot be edited, nor can an unbound column. The field test
    // comes first because FieldInfo needs a real field number.
    return field >= 0 && !mRs->FieldInfo(field).table.isEmpty() && !gridColumn(column).ReadOnly();
}

void GridModel::columnChanged(int column) {
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    if (mRows.lineCount() > 0)
        emit dataChanged(index(0, column - 1), index(mRows.lineCount() - 1, column - 1));
}

void GridModel::setGrouping(int column, const GroupCaption& caption) {
    // Column 0 turns grouping off. The check precedes beginResetModel, so a refused column leaves
    // no reset half done, and rebuildRows can rely on a real field number.
    if (column != 0 && gridColumn(column).DataField().isEmpty())
        throw AppError(tr("Rows can be grouped on a bound column only."), 5);
    beginResetModel();
    mGroupColumn = column;
    mCaption = caption;
    forgetFetched();
    rebuildRows();
    endResetModel();
}

void GridModel::reread() {
    beginResetModel();
    mPending = Pending();
    forgetFetched();
    rebuildRows();
    endResetModel();
}

void GridModel::rowStored(bool added) {
    if (mGroupColumn != 0) {
        // A changed group value can move the row to another group.
        reread();
        return;
    }
    mPending = Pending();
    forgetFetched();
    if (added) {
        // The view is told of one new line at the end, and the rows are counted anew between the
        // begin and end calls, as Qt requires of an insertion. A changed row leaves the count
        // alone and just needs repainting.
        const int line = mRows.lineCount();
        beginInsertRows(QModelIndex(), line, line);
        rebuildRows();
        endInsertRows();
    }
    allChanged();
}

void GridModel::rowDeleted() {
    // The row set has dropped the row already, so the old lines cannot be read any more.
    reread();
}

void GridModel::setCurrentDataRow(int dataRow) {
    const int before = mRows.lineOfDataRow(mCurrentDataRow);
    mCurrentDataRow = dataRow;
    const int now = mRows.lineOfDataRow(dataRow);
    // Both headers are repainted: the old line loses its glyph and the new one gains it. A
    // negative line means that the row is not shown.
    for (int line : {before, now})
        if (line >= 0)
            emit headerDataChanged(Qt::Vertical, line, line);
}

void GridModel::setCellOpen(bool open) {
    mCellOpen = open;
    const int line = mRows.lineOfDataRow(mCurrentDataRow);
    if (line >= 0)
        emit headerDataChanged(Qt::Vertical, line, line);
}

Variant GridModel::storedValue(int dataRow, int column) const {
    const int field = fieldOf(column);
    // An unbound column and the new record, whose data row is negative, have nothing stored and
    // give null.
    if (field < 0 || dataRow < 0)
        return Variant();
    return mRs->ValueAt(dataRow, field);
}

Variant GridModel::value(int dataRow, int column) const {
    gridColumn(column);
    const bool pending = mPending.active && mPending.dataRow == dataRow;
    if (fieldOf(column) >= 0)
        return pending ? mPending.values[column - 1] : storedValue(dataRow, column);
    // In an unbound column a null pending value means nothing was entered, because setPending
    // copies null there from storedValue. The host's value then shows through; in a bound column a
    // pending null counts as the entry itself.
    if (pending && !mPending.values[column - 1].isNull())
        return mPending.values[column - 1];
    if (dataRow < 0)
        return Variant();
    const auto& computed = computedValues(dataRow);
    // A column's place in mComputedColumns is also its slot in the fetched row: with computed
    // columns 5 and 6, column 6 is slot 1.
    const auto at = std::find(mComputedColumns.begin(), mComputedColumns.end(), column);
    return computed[at - mComputedColumns.begin()];
}

const std::vector<Variant>& GridModel::computedValues(int dataRow) const {
    auto found = mComputed.find(dataRow);
    if (found != mComputed.end())
        return *found;
    // Entered before the host is asked, so that a handler reading the row meets no loop.
    found = mComputed.insert(dataRow, std::vector<Variant>(mComputedColumns.size()));
    // The host gets the row's position as the key and the data row as the bookmark. The computed
    // columns of a row are fetched together, and a value that the host leaves null is kept as
    // empty text.
    const qint32 rowKey = mRows.positionOfDataRow(dataRow);
    for (std::size_t i = 0; i < mComputedColumns.size(); ++i) {
        Variant fetched;
        mEvents->FetchColumnData(rowKey, mComputedColumns[i], Variant(dataRow), fetched);
        (*found)[i] = fetched.isNull() ? Variant(QStringLiteral("")) : fetched;
    }
    return *found;
}

QString GridModel::footerText(int group) const {
    auto found = mFooters.find(group);
    if (found != mFooters.end())
        return *found;
    // The empty entry goes in before the host is asked, so a handler that reads this footer again
    // gets empty text instead of a second event. Groups count from 0 here and from 1 for the host.
    found = mFooters.insert(group, QString());
    const qint32 rowKey = mRows.positionOfDataRow(mRows.groups()[group].firstDataRow);
    QString text;
    mEvents->FetchGroupFooterText(qint16(group + 1), rowKey, text);
    *found = text;
    return text;
}

QString GridModel::displayText(int line, int column) const {
    const GridRowMap::Line& at = mRows.line(line);
    if (at.isGroupLine())
        return groupText(line);
    const Variant cell = value(at.dataRow, column);
    const GridColumn& settings = gridColumn(column);
    // A value found in the column's list shows that item's display text; a value missing from the
    // list falls through to plain formatting by data type.
    if (!cell.isNull() && !settings.ValueItems().isEmpty()) {
        const int item = settings.FindValueItem(cell.toText());
        if (item >= 0)
            return settings.ValueItems().at(item).display;
    }
    return mText.display(cell, settings.DataType());
}

// The text is the same for each column of a group line. A caption is made from the group's value,
// formatted as in its own column, and its row count.
QString GridModel::groupText(int line) const {
    const GridRowMap::Line& at = mRows.line(line);
    if (at.kind == GridRowMap::Kind::GroupFooter)
        return footerText(at.group);
    const GridRowMap::Group& group = mRows.groups()[at.group];
    return mCaption.text(mText.display(group.value, gridColumn(mGroupColumn).DataType()),
                         group.count);
}

void GridModel::setPending(int dataRow, int column, const Variant& value) {
    gridColumn(column);
    if (!mPending.active) {
        mPending.active = true;
        mPending.dataRow = dataRow;
        mPending.original.clear();
        // The stored values are copied when the entry begins. writePending compares against this
        // copy to find the changed cells, so later calls alter values and leave original alone.
        for (int c = 1; c <= gridColumnCount(); ++c)
            mPending.original.push_back(storedValue(dataRow, c));
        mPending.values = mPending.original;
    }
    // One row at a time can be pending; an entry has to be stored or cancelled before another row
    // is edited.
    Q_ASSERT(mPending.dataRow == dataRow);
    mPending.values[column - 1] = value;
    lineChanged(mRows.lineOfDataRow(dataRow));
}

void GridModel::cancelPending() {
    if (!mPending.active)
        return;
    // The line is looked up first, because clearing the entry also forgets its data row.
    const int line = mRows.lineOfDataRow(mPending.dataRow);
    mPending = Pending();
    lineChanged(line);
}

// Needs an active entry, since it writes straight into its values. Empty bound cells become 0,
// zero currency or empty text according to their type; other types stay empty.
void GridModel::fillEmptyCells() {
    for (int column = 1; column <= gridColumnCount(); ++column) {
        const GridColumn& settings = gridColumn(column);
        Variant& cell = mPending.values[column - 1];
        if (fieldOf(column) < 0 || !cell.isEmpty() || isSequence(settings))
            continue;
        switch (settings.DataType()) {
        case GridColumn::Long:
            cell = Variant(0);
            break;
        case GridColumn::Currency:
            cell = Variant(Currency());
            break;
        case GridColumn::Text:
            cell = Variant(QStringLiteral(""));
            break;
        default:
            break;
        }
    }
    lineChanged(mRows.lineOfDataRow(mPending.dataRow));
}

void GridModel::writePending() {
    try {
        // A negative data row is the new record, which is added; otherwise the row set moves to
        // the stored row.
        if (mPending.dataRow < 0)
            mRs->AddNew();
        else
            mRs->MoveTo(mPending.dataRow);
        for (int column = 1; column <= gridColumnCount(); ++column) {
            const int field = fieldOf(column);
            const Variant& cell = mPending.values[column - 1];
            // Unchanged cells are skipped: a cell that was 5 and was typed as 5 again is not
            // written. An empty row number is left out as well, so that it can be given elsewhere.
            if (field < 0 || cell == mPending.original[column - 1] || !mRs->IsUpdatable(field) ||
                (cell.isEmpty() && isSequence(gridColumn(column))))
                continue;
            mRs->SetValue(field, cell);
        }
        mRs->Update();
    } catch (const AppError&) {
        // The row set's half-made change is taken back and the error passed on, while mPending
        // keeps what was typed. Success does not clear it either; rowStored does.
        mRs->CancelUpdate();
        throw;
    }
}

void GridModel::setPalette(const QPalette& palette) {
    // The old colours are copied before they are replaced, since counterpart needs both sets to
    // match a style's colour to its successor.
    const GridColours previous = mColours;
    mColours = GridColours(palette);
    // A style given one of the palette's colours keeps following the palette.
    for (QColor& colour : mStyles)
        colour = mColours.counterpart(colour, previous);
    allChanged();
}

QColor GridModel::lineBackground(int line, const GridColours& colours) const {
    const GridRowMap::Line& at = mRows.line(line);
    // Rows alternate by their position, with 0, 2 and 4 in one colour and 1, 3 and 5 in the other.
    // A group line's style colour belongs to mColours, so it is translated into the set that the
    // caller passes.
    if (!at.isGroupLine())
        return colours.row(mRows.positionOfLine(line) % 2 == 0);
    return colours.counterpart(styleBackColor(at.kind == GridRowMap::Kind::GroupCaption
                                                  ? QStringLiteral("GroupHeader")
                                                  : QStringLiteral("GroupFooter")),
                               mColours);
}

void GridModel::setStyleBackColor(const QString& style, const QColor& color) {
    mStyles.insert(style, color);
    allChanged();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gives 0, as Qt expects of a flat model.
    return parent.isValid() ? 0 : mRows.lineCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : gridColumnCount();
}

// Painting asks for cells; a row set that failed under the grid shows empty cells rather
// than letting the error unwind through the paint.
QVariant GridModel::data(const QModelIndex& index, int role) const {
    try {
        return cellData(index, role);
    } catch (const AppError&) {
        return QVariant();
    }
}

QVariant GridModel::cellData(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    const GridRowMap::Line& line = mRows.line(index.row());
    const int column = index.column() + 1;
    const bool groupLine = line.isGroupLine();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.row(), column);
    case Qt::EditRole:
        if (groupLine)
            return QVariant();
        // This is the text that the delegate loads into a line edit, made from the value itself
        // and not from a list item's display text.
        return mText.editText(value(line.dataRow, column), gridColumn(column).DataType());
    case Qt::TextAlignmentRole:
        if (groupLine)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(gridColumn(column).Alignment());
    case Qt::BackgroundRole:
        return QBrush(lineBackground(index.row(), mColours));
    case Qt::AccessibleDescriptionRole:
        if (groupLine)
            return displayText(index.row(), column);
        return GridAccessibility::CellDescription(gridColumn(column).Caption(),
                                                  displayText(index.row(), column),
                                                  line.kind == GridRowMap::Kind::NewRecord);
    case Qt::ForegroundRole:
        if (groupLine)
            return QBrush(mColours.buttonText());
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= gridColumnCount())
            return QVariant();
        const GridColumn& column = *mColumns[section];
        if (role == Qt::DisplayRole)
            return column.Caption();
        if (role == Qt::TextAlignmentRole)
            return int(column.Alignment());
        return QVariant();
    }
    if (role != Qt::DisplayRole || section < 0 || section >= mRows.lineCount())
        return QVariant();
    const GridRowMap::Line& line = mRows.line(section);
    // Group lines have a blank header. Among the others the current row's glyph comes first, so
    // the new record shows its star just while it is not current.
    if (line.kind != GridRowMap::Kind::NewRecord && line.kind != GridRowMap::Kind::Data)
        return QString();
    if (line.dataRow == mCurrentDataRow)
        return mPending.active || mCellOpen ? EditingGlyph : CurrentGlyph;
    return line.kind == GridRowMap::Kind::NewRecord ? NewRecordGlyph : QString();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    try {
        // Working out the flags asks the row set about its fields, which can throw; such a cell is
        // then shown as disabled.
        return cellFlags(index);
    } catch (const AppError&) {
        return Qt::NoItemFlags;
    }
}

Qt::ItemFlags GridModel::cellFlags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without flags a group line can be neither selected nor edited.
    if (mRows.line(index.row()).isGroupLine())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isWritable(index.column() + 1))
        flags |= Qt::ItemIsEditable;
    return flags;
}

void GridModel::rebuildRows() {
    if (mRs == nullptr) {
        mRows.clear();
        return;
    }
    // A negative record count is treated as an empty row set.
    const int count = std::max(0, mRs->RecordCount());
    if (mGroupColumn == 0) {
        mRows.build(count);
        return;
    }
    const int field = fieldOf(mGroupColumn);
    // Grouping reads the group field of the stored rows, so a pending change of that field moves
    // no row until it is stored.
    mRows.build(count, [this, field](int row) { return mRs->ValueAt(row, field); });
}

// The fetched values are filed by data row and the footers by group number; both would belong to
// the wrong rows once the rows are rebuilt.
void GridModel::forgetFetched() {
    mComputed.clear();
    mFooters.clear();
    ++mFetchRound;
}

void GridModel::lineChanged(int line) {
    // Callers pass the result of lineOfDataRow unchecked, so a row without a line ends here. With
    // no columns there is no last index to report.
    if (line < 0 || line >= mRows.lineCount() || gridColumnCount() == 0)
        return;
    emit dataChanged(index(line, 0), index(line, gridColumnCount() - 1));
    emit headerDataChanged(Qt::Vertical, line, line);
}

void GridModel::allChanged() {
    // An empty grid has no corner cells, and the signal would carry invalid indexes.
    if (mRows.lineCount() == 0 || gridColumnCount() == 0)
        return;
    emit dataChanged(index(0, 0), index(mRows.lineCount() - 1, gridColumnCount() - 1));
    emit headerDataChanged(Qt::Vertical, 0, mRows.lineCount() - 1);
}
