/*
 * Holds all rows of a query in memory, each with the rowids of the table rows it came from, and
 * writes changes back through those rowids. Setting a value or adding a row fills a pending row;
 * update stores it, and so does a move to another row. After a write the row is read back where
 * possible, the previous state is kept so that the last write can be reverted in memory, and the
 * column indexes that find builds are adjusted or dropped.
 */
#include "KeysetCursor.h"

#include "AppError.h"
#include "Connection.h"
#include "RecordsetErrors.h"
#include "SqlText.h"
#include "Statement.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>

using EditMode = Recordset::EditMode;

namespace {

// Stands for a table that has no row here, as the unmatched side of an outer join, or any table of
// a new row before it is stored.
constexpr qint64 NoRowid = std::numeric_limits<qint64>::min();

// Doubling the inner quotes lets any table or column name stand in the SQL: a"b becomes "a""b".
QString quoted(const QString& identifier) {
    return u'"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The name of the column that carries the rowid of a row set's t-th origin table.
QString rowidColumn(int t) {
    return QStringLiteral("otw_rowid_%1").arg(t);
}

} // namespace

KeysetCursor::KeysetCursor(Connection& connection, const QString& source,
                           const QList<Variant>& params,
                           const std::vector<Recordset::Field>& fields, Recordset::LockType lock,
                           std::unique_ptr<Statement> plain)
    : mConnection(connection), mSource(source), mParams(params), mFields(fields), mLock(lock) {
    load(std::move(plain));
}

KeysetCursor::~KeysetCursor() = default;

// Reads the whole row set. For one that may be changed, the source is prepared again with a rowid
// column per origin table ahead of its own columns: SELECT Name FROM Payee becomes SELECT
// "Payee".rowid AS "otw_rowid_0", Name FROM Payee. The plain statement is run only when that is
// not wanted or not possible.
void KeysetCursor::load(std::unique_ptr<Statement> plain) {
    for (const Recordset::Field& field : mFields) {
        if (!field.table.isEmpty() && !mTables.contains(field.table))
            mTables << field.table;
    }
    const int count = int(mFields.size());
    std::unique_ptr<Statement> query;
    const auto start = SqlText::selectListStart(mSource);
    if (mLock != Recordset::LockType::ReadOnly && !mTables.isEmpty() && start) {
        QStringList rowids;
        QStringList sameRow;
        for (int t = 0; t < int(mTables.size()); ++t) {
            rowids << quoted(mTables[t]) + QStringLiteral(".rowid AS ") + quoted(rowidColumn(t));
            // IS, unlike =, also matches null with null, which a table without a row needs.
            sameRow << quoted(rowidColumn(t)) + QStringLiteral(" IS ?");
        }
        const QString withRowids =
            mSource.left(*start) + u' ' + rowids.join(u", ") + u',' + mSource.mid(*start);
        try {
            query = std::make_unique<Statement>(mConnection, withRowids);
            // readRow finds the values by their position after the rowids, so any other number of
            // columns would shift them.
            if (query->columnCount() != count + mTables.size())
                query.reset();
        } catch (const AppError&) {
            query.reset(); // such a query can be read but not changed
        }
        // Only fields without an origin table, such as expressions, need the source run again
        // after a write; the other values are known from the pending row or read back from the
        // table.
        const bool computed =
            std::any_of(mFields.begin(), mFields.end(),
                        [](const Recordset::Field& field) { return field.table.isEmpty(); });
        if (query && computed) {
            mRowQuery = QStringLiteral("SELECT * FROM (%1) WHERE %2")
                            .arg(withRowids, sameRow.join(QStringLiteral(" AND ")));
            // Preparing the query is enough to learn whether the engine accepts it; it is not run
            // here.
            try {
                const Statement check(mConnection, mRowQuery);
            } catch (const AppError&) {
                mRowQuery.clear(); // the stored rows then keep what was written
            }
        }
    }
    mHasRowids = query != nullptr;
    // The plain statement has no rowid columns. With mTables empty, readRow takes the values from
    // column 0 on, and writable turns false.
    if (!mHasRowids) {
        mTables.clear();
        query = std::move(plain);
    }
    query->bind(mParams);
    while (query->step())
        mRows.push_back(readRow(*query));
}

// Expects the columns as load arranges them: one rowid per entry of mTables, then the fields in
// order. With two tables, field 0 is column 2.
KeysetCursor::Row KeysetCursor::readRow(const Statement& query) const {
    const int tables = int(mTables.size());
    Row row;
    row.rowids.reserve(tables);
    for (int t = 0; t < tables; ++t) {
        const Variant id = query.value(t, FieldType::Long);
        row.rowids.push_back(id.isNull() ? NoRowid : id.toInt64());
    }
    row.values.reserve(mFields.size());
    for (int i = 0; i < int(mFields.size()); ++i)
        row.values.push_back(query.value(tables + i, mFields[i].type));
    return row;
}

void KeysetCursor::rereadRow(int position) {
    if (mRowQuery.isEmpty())
        return;
    try {
        Statement query(mConnection, mRowQuery);
        query.bind(mParams);
        // The source's own parameters come first in the wrapped query and the rowids follow.
        // Parameters count from 1, so after two of the source the first rowid is number 3.
        int parameter = int(mParams.size()) + 1;
        for (const qint64 rowid : mRows[position].rowids)
            query.bind(parameter++, rowid == NoRowid ? Variant() : Variant(rowid), FieldType::Long);
        // A changed row may no longer meet the source's own conditions. Then no row comes back and
        // the written values stay.
        if (query.step())
            mRows[position].values = readRow(query).values;
    } catch (const AppError&) {
        // The row is stored by now; if it cannot be read back, it shows what was written.
    }
}

// Callers index mRows right after this check, so they rely on noCurrentRow not returning.
void KeysetCursor::requireCurrentRow() const {
    if (mOnDeleted || mPosition < 0 || mPosition >= int(mRows.size()))
        RecordsetErrors::noCurrentRow();
}

// A row being added and the place of a deleted row count as neither end, whatever mPosition says.
bool KeysetCursor::isEOF() const {
    if (mEditMode == EditMode::Add || mOnDeleted)
        return false;
    return mPosition >= int(mRows.size());
}

bool KeysetCursor::isBOF() const {
    if (mEditMode == EditMode::Add || mOnDeleted)
        return false;
    // At position 0 of an empty set both this and isEOF are true.
    return mPosition < 0 || mRows.empty();
}

// Has to run before a move changes mPosition, because storeEdit writes to the row at that
// position. When storing throws, the move does not take place.
void KeysetCursor::finishPendingEdit() {
    if (mEditMode != EditMode::None)
        update();
}

void KeysetCursor::moveFirst() {
    finishPendingEdit();
    mOnDeleted = false;
    mPosition = 0;
}

void KeysetCursor::moveNext() {
    finishPendingEdit();
    if (mOnDeleted) {
        mOnDeleted = false; // the next row has moved into the deleted row's place
        return;
    }
    // Stepping past the last row is allowed once and gives the end; a further step from there is
    // an error.
    if (mPosition >= int(mRows.size()))
        RecordsetErrors::noCurrentRow();
    ++mPosition;
}

void KeysetCursor::movePrevious() {
    finishPendingEdit();
    if (mOnDeleted) {
        mOnDeleted = false;
        // The following row has taken the deleted row's index, so the previous row is one below:
        // after deleting row 3, it is row 2.
        --mPosition;
        return;
    }
    if (mPosition < 0)
        RecordsetErrors::noCurrentRow();
    --mPosition;
}

void KeysetCursor::moveLast() {
    finishPendingEdit();
    mOnDeleted = false;
    // In an empty set the position stays 0, which isEOF reports as the end.
    mPosition = std::max(0, int(mRows.size()) - 1);
}

void KeysetCursor::moveTo(int position) {
    // Checked before a pending row is stored, so the index that a row being added is about to get
    // is still refused.
    if (position < 0 || position >= int(mRows.size()))
        RecordsetErrors::noCurrentRow();
    finishPendingEdit();
    mOnDeleted = false;
    mPosition = position;
}

int KeysetCursor::absolutePosition() const {
    if (mOnDeleted || mEditMode == EditMode::Add || mPosition < 0 || mPosition >= int(mRows.size()))
        return -1;
    return mPosition;
}

// The pending row is a full copy, so during an edit the untouched fields are read from it as well.
Variant KeysetCursor::value(int index) const {
    if (mEditMode != EditMode::None)
        return mPending.values[index];
    requireCurrentRow();
    return mRows[mPosition].values[index];
}

Variant KeysetCursor::valueAt(int position, int index) const {
    if (position < 0 || position >= int(mRows.size()))
        RecordsetErrors::noCurrentRow();
    // Only an edit has a position among the rows. A row being added has none until storeNew
    // appends it.
    if (mEditMode == EditMode::InProgress && position == mPosition)
        return mPending.values[index];
    return mRows[position].values[index];
}

bool KeysetCursor::writable() const {
    return mLock != Recordset::LockType::ReadOnly && mHasRowids;
}

bool KeysetCursor::isUpdatable(int index) const {
    if (!writable())
        return false;
    const Recordset::Field& field = mFields[index];
    if (field.table.isEmpty())
        return false;
    // Which table a new row goes to is settled later, by tableOfNewRow, so here any field with an
    // origin table will do.
    if (mEditMode == EditMode::Add)
        return true;
    if (mOnDeleted || mPosition < 0 || mPosition >= int(mRows.size()))
        return false;
    // Where an outer join found no match there is no table row to update.
    return mRows[mPosition].rowids[mTables.indexOf(field.table)] != NoRowid;
}

Variant KeysetCursor::coerce(int index, const Variant& value) const {
    return coerceToField(value, mFields[index].type);
}

void KeysetCursor::setValue(int index, const Variant& value) {
    if (mEditMode == EditMode::None)
        requireCurrentRow();
    if (!isUpdatable(index))
        throw AppError(QCoreApplication::translate("KeysetCursor", "Field '%1' cannot be updated.")
                           .arg(mFields[index].name),
                       3640);
    // Converted before any state changes, so a value that does not convert neither opens an edit
    // nor alters one.
    const Variant converted = coerce(index, value);
    if (mEditMode == EditMode::None) {
        // The first value set opens the edit on a copy; the row in mRows stays untouched until
        // storeEdit has written.
        mPending = mRows[mPosition];
        mDirty.assign(mFields.size(), false);
        mEditMode = EditMode::InProgress;
    }
    mPending.values[index] = converted;
    mDirty[index] = true;
}

void KeysetCursor::addNew() {
    if (!mHasRowids)
        throw AppError(
            QCoreApplication::translate("KeysetCursor", "Rows cannot be added to this row set."),
            3251);
    finishPendingEdit();
    // Taken after finishPendingEdit, since storing an earlier new row moves the position to that
    // row.
    mPositionBeforeAdd = mPosition;
    mPending.values.assign(mFields.size(), Variant());
    mPending.rowids.assign(mTables.size(), NoRowid);
    mDirty.assign(mFields.size(), false);
    mOnDeleted = false;
    mEditMode = EditMode::Add;
}

void KeysetCursor::update() {
    if (mEditMode == EditMode::InProgress)
        storeEdit();
    else if (mEditMode == EditMode::Add)
        storeNew();
}

// Runs one UPDATE for each origin table with changed fields, so a row of a join can be changed in
// several tables at once. The row in memory is replaced only after these statements; if one
// throws, the edit stays pending.
void KeysetCursor::storeEdit() {
    for (int t = 0; t < int(mTables.size()); ++t) {
        QStringList assignments;
        QList<int> fields;
        for (int i = 0; i < int(mFields.size()); ++i) {
            if (mDirty[i] && mFields[i].table == mTables[t]) {
                assignments << quoted(mFields[i].column) + QStringLiteral(" = ?");
                fields << i;
            }
        }
        if (fields.isEmpty())
            continue;
        Statement update(mConnection, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                          .arg(quoted(mTables[t]), assignments.join(u", ")));
        int parameter = 1;
        for (int i : std::as_const(fields))
            update.bind(parameter++, mPending.values[i], mFields[i].type);
        update.bind(parameter, mPending.rowids[t], FieldType::Long);
        update.step();
    }
    // Copied before the next line moves the values out of the row, which would leave
    // revertLastWrite nothing to restore.
    mLastWrite = {LastWrite::Kind::Edit, mPosition, mRows[mPosition]};
    const std::vector<Variant> before = std::move(mRows[mPosition].values);
    mRows[mPosition] = mPending;
    mEditMode = EditMode::None;
    // Read back before the indexes are adjusted, so that they hold the values the row ends up
    // showing.
    rereadRow(mPosition);
    indexChanged(mPosition, before);
}

// The table is the one that the fields set so far belong to. Fields of two tables are refused,
// since one INSERT cannot fill both.
int KeysetCursor::tableOfNewRow() const {
    int table = -1;
    bool several = false;
    for (int i = 0; i < int(mFields.size()); ++i) {
        if (!mDirty[i])
            continue;
        const int t = int(mTables.indexOf(mFields[i].table));
        several = several || (table >= 0 && t != table);
        table = t;
    }
    // With no value set, the row goes to the one table there is.
    if (table < 0 && mTables.size() == 1)
        table = 0;
    if (several || table < 0)
        throw AppError(QCoreApplication::translate("KeysetCursor",
                                                   "A new row can be added to one table only."),
                       3251);
    return table;
}

void KeysetCursor::storeNew() {
    const int table = tableOfNewRow();
    const QString& name = mTables[table];
    QStringList columns;
    QList<int> fields;
    for (int i = 0; i < int(mFields.size()); ++i) {
        if (mDirty[i]) {
            columns << quoted(mFields[i].column);
            fields << i;
        }
    }
    // An INSERT with an empty column list is no valid SQL, so a row with no value set takes the
    // DEFAULT VALUES form.
    const QString sql =
        columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(name))
                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(quoted(name), columns.join(u", "),
                                     QStringList(columns.size(), QStringLiteral("?")).join(u", "));
    {
        Statement insert(mConnection, sql);
        int parameter = 1;
        for (int i : std::as_const(fields))
            insert.bind(parameter++, mPending.values[i], mFields[i].type);
        insert.step();
    }
    // Asked for right after the insert, as another insert on the same connection would replace it.
    const qint64 rowid = mConnection.lastInsertRowid();
    // Later edits and deletes of the row go by this rowid. The other tables keep NoRowid, so their
    // fields cannot be updated in this row.
    mPending.rowids[table] = rowid;

    // Read the stored row back, so that defaults and auto numbers show.
    QStringList stored;
    QList<int> readBack;
    for (int i = 0; i < int(mFields.size()); ++i) {
        if (mFields[i].table == name) {
            stored << quoted(mFields[i].column);
            readBack << i;
        }
    }
    Statement select(
        mConnection,
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(stored.join(u", "), quoted(name)));
    select.bind(1, rowid, FieldType::Long);
    if (select.step()) {
        for (int k = 0; k < readBack.size(); ++k)
            mPending.values[readBack[k]] = select.value(k, mFields[readBack[k]].type);
    }
    // A new row goes to the end whatever order the source asks for, which leaves the positions of
    // the others, and so the indexes, valid.
    mRows.push_back(std::move(mPending));
    mPending = Row();
    mPosition = int(mRows.size()) - 1;
    // Reverting an added row only removes it, so there is no earlier row to keep.
    mLastWrite = {LastWrite::Kind::Add, mPosition, Row()};
    mEditMode = EditMode::None;
    rereadRow(mPosition);
    for (auto it = mIndexes.begin(); it != mIndexes.end(); ++it)
        it.value()->add(mRows[mPosition].values[it.key()], mPosition);
}

void KeysetCursor::cancelUpdate() {
    if (mEditMode == EditMode::Add)
        mPosition = mPositionBeforeAdd;
    mEditMode = EditMode::None;
    mPending = Row();
}

// Needs exactly one origin table, as in a join it would be unclear which row to delete. Pending
// changes to the row are given up first.
void KeysetCursor::deleteRow() {
    // Deleting a row not yet added only gives it up.
    if (mEditMode == EditMode::Add) {
        cancelUpdate();
        return;
    }
    if (mEditMode != EditMode::None)
        cancelUpdate();
    requireCurrentRow();
    if (mTables.size() != 1 || mRows[mPosition].rowids[0] == NoRowid)
        throw AppError(
            QCoreApplication::translate("KeysetCursor", "A row of this row set cannot be deleted."),
            3251);
    const qint64 rowid = mRows[mPosition].rowids[0];
    Statement remove(mConnection,
                     QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(mTables[0])));
    remove.bind(1, rowid, FieldType::Long);
    remove.step();
    mLastWrite = {LastWrite::Kind::Delete, mPosition, std::move(mRows[mPosition])};
    mRows.erase(mRows.begin() + mPosition);
    // mPosition now points at the row that followed. The flag keeps that one from being taken as
    // current until the next move.
    mOnDeleted = true;
    // Every later row has moved down by one, so the positions in the indexes no longer hold. The
    // next find builds its index anew.
    mIndexes.clear();
}

// Puts the rows in memory back as they were before the last write and returns to the row
// concerned. It runs no statement, so the database itself is not changed here.
void KeysetCursor::revertLastWrite() {
    const int position = mLastWrite.position;
    switch (mLastWrite.kind) {
    case LastWrite::Kind::None:
        return;
    case LastWrite::Kind::Edit:
        mRows[position] = std::move(mLastWrite.row);
        mPosition = position;
        break;
    case LastWrite::Kind::Add:
        mRows.erase(mRows.begin() + position);
        mPosition = mPositionBeforeAdd;
        break;
    case LastWrite::Kind::Delete:
        mRows.insert(mRows.begin() + position, std::move(mLastWrite.row));
        mPosition = position;
        break;
    }
    mOnDeleted = false;
    // Only one write is remembered; a second call in a row does nothing.
    mLastWrite = LastWrite();
    mIndexes.clear();
}

// Looks from the current row on, that row included, so a caller wanting the next match has to move
// on first. Without a match the position goes to the end: with five rows it becomes 5 and isEOF is
// true.
bool KeysetCursor::find(int field, const Variant& target) {
    std::optional<QString> key;
    try {
        key = ColumnIndex::keyOf(coerce(field, target));
    } catch (const AppError&) {
        key.reset(); // a value the column cannot hold matches no row
    }
    // Before the first row the position is -1, and the search then starts at 0.
    const int from = std::max(0, mPosition);
    mOnDeleted = false;
    int found = -1;
    if (key) {
        // Built from all rows at the first search on a field and reused afterwards; storeEdit and
        // storeNew keep it up to date.
        auto& index = mIndexes[field];
        if (!index) {
            index = std::make_shared<ColumnIndex>();
            for (int r = 0; r < int(mRows.size()); ++r)
                index->add(mRows[r].values[field], r);
        }
        found = index->first(*key, from);
    }
    mPosition = found < 0 ? int(mRows.size()) : found;
    return found >= 0;
}

// Moves the row at this position to its new key in each index built so far. The old values are
// needed because an entry is removed by the value it was added under.
void KeysetCursor::indexChanged(int position, const std::vector<Variant>& before) {
    for (auto it = mIndexes.begin(); it != mIndexes.end(); ++it) {
        const Variant& old = before[it.key()];
        const Variant& now = mRows[position].values[it.key()];
        // Compared by key, as the index does, so a change that leaves the key the same needs no
        // work.
        if (ColumnIndex::keyOf(old) != ColumnIndex::keyOf(now)) {
            it.value()->remove(old, position);
            it.value()->add(now, position);
        }
    }
}
