#pragma once

#include "ColumnIndex.h"
#include "Recordset.h"
#include "RecordsetCursor.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

class Connection;
class Statement;

// Captures the rows of a query (and each origin table's rowid) when opened, so that its
// membership is fixed, and writes changes back to each field's origin table and column
// by rowid. Field indexes given to it exist.
class KeysetCursor : public RecordsetCursor {
public:
    // The fields belong to the row set, which outlives its cursor; `plain` is the query
    // as prepared for them.
    KeysetCursor(Connection& connection, const QString& source, const QList<Variant>& params,
                 const std::vector<Recordset::Field>& fields, Recordset::LockType lock,
                 std::unique_ptr<Statement> plain);
    ~KeysetCursor() override;

    bool isEOF() const override;
    bool isBOF() const override;
    void moveFirst() override;
    void moveNext() override;
    int recordCount() const override { return int(mRows.size()); }
    Variant value(int index) const override;
    KeysetCursor* keyset() override { return this; }

    void movePrevious();
    void moveLast();
    void moveTo(int position);
    int absolutePosition() const;
    Variant valueAt(int position, int index) const;
    // Whether any field can be written: the lock allows it and the rowids are known.
    bool writable() const;
    bool isUpdatable(int index) const;

    void setValue(int index, const Variant& value);
    void addNew();
    void update();
    // Stores a pending edit or new row, as moving does.
    void finishPendingEdit();
    void cancelUpdate();
    void deleteRow();
    void revertLastWrite();
    Recordset::EditMode mode() const { return mEditMode; }
    // Searches forward from the current row for the first row whose field equals the
    // value; stays at the end when none does.
    bool find(int field, const Variant& target);

private:
    struct Row {
        std::vector<Variant> values;
        std::vector<qint64> rowids; // one per origin table
    };
    // What revertLastWrite puts back: the row as it was before an edit or a delete.
    struct LastWrite {
        enum class Kind { None, Edit, Add, Delete } kind = Kind::None;
        int position = 0;
        Row row;
    };

    void load(std::unique_ptr<Statement> plain);
    // A row of the query with its origin tables' rowids in front.
    Row readRow(const Statement& query) const;
    // Reads a stored row again, so that its computed fields follow the columns they are
    // computed from; a row that the query no longer selects keeps its values.
    void rereadRow(int position);
    void requireCurrentRow() const;
    void storeEdit();
    void storeNew();
    // The one origin table a new row's values go to.
    int tableOfNewRow() const;
    Variant coerce(int index, const Variant& value) const;
    void indexChanged(int position, const std::vector<Variant>& before);

    Connection& mConnection;
    QString mSource;
    QList<Variant> mParams;
    const std::vector<Recordset::Field>& mFields;
    Recordset::LockType mLock;

    QStringList mTables; // origin tables whose rowids are captured
    bool mHasRowids = false;
    QString mRowQuery; // one row by its rowids; empty when no field is computed

    std::vector<Row> mRows;
    int mPosition = 0;
    bool mOnDeleted = false;

    Recordset::EditMode mEditMode = Recordset::EditMode::None;
    Row mPending;
    std::vector<bool> mDirty;
    int mPositionBeforeAdd = 0;
    LastWrite mLastWrite;

    QHash<int, std::shared_ptr<ColumnIndex>> mIndexes; // field -> index of its values
};
