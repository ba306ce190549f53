#pragma once

#include "FieldType.h"
#include "Variant.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class Connection;
class Statement;

// A row set over one query. Forward-only sets stream their rows; keyset sets capture
// their rows (and each origin table's rowid) when opened, so their membership is fixed,
// and write changes back to each field's origin table and column by rowid.
class Recordset {
public:
    enum class CursorType { ForwardOnly, Keyset };
    enum class LockType { ReadOnly, Optimistic, Pessimistic };
    enum class EditMode { None, InProgress, Add };

    struct Field {
        QString name;
        QString table;  // origin table, empty for a computed column
        QString column; // origin column, differs from name for an alias
        FieldType type = FieldType::Unknown;
    };

    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    void Open(const QString& source, Connection& connection, CursorType cursor, LockType lock,
              const QList<Variant>& params = {});
    // Closes the set; a pending edit is discarded.
    void Close();
    bool IsOpen() const { return mConnection != nullptr; }
    // The connection the set reads and writes through; the set must be open.
    Connection& connection() const;

    bool IsEOF() const;
    bool IsBOF() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    // Row positions count from 0; keyset sets only.
    void MoveTo(int position);
    int AbsolutePosition() const;
    // The number of rows; -1 for a forward-only set.
    int RecordCount() const;

    int FieldCount() const { return int(mFields.size()); }
    const Field& FieldInfo(int index) const;
    QString FieldName(int index) const { return FieldInfo(index).name; }
    // The position of a field by name, ignoring case; -1 when there is none.
    int FieldIndex(const QString& name) const;

    Variant Value(int index) const;
    Variant Value(const QString& name) const { return Value(requireField(name)); }
    // A value of any row of a keyset set without moving to it.
    Variant ValueAt(int position, int index) const;
    void SetValue(int index, const Variant& value);
    void SetValue(const QString& name, const Variant& value) {
        SetValue(requireField(name), value);
    }
    bool IsUpdatable(int index) const;

    void AddNew();
    // Stores the pending edit or new row; does nothing when none is pending.
    void Update();
    void CancelUpdate();
    EditMode Mode() const { return mEditMode; }
    // Deletes the current row only; the set stays on its place until the next move.
    void Delete();
    // Takes back in memory the last row stored or deleted, after the transaction that
    // wrote it was rolled back; the set is where it was before that write.
    void RevertLastWrite();
    // Runs the query again in place; the set is on its first row afterwards.
    void Requery();
    // Searches forward from the current row for the first row meeting a one-column
    // criterion such as "Category = 'Food'"; stays at the end when none does.
    bool Find(const QString& criteria);

private:
    struct Row {
        std::vector<Variant> values;
        std::vector<qint64> rowids; // one per origin table
    };
    // What RevertLastWrite puts back: the row as it was before an edit or a delete.
    struct LastWrite {
        enum class Kind { None, Edit, Add, Delete } kind = Kind::None;
        int position = 0;
        Row row;
    };
    class ColumnIndex;

    void load();
    // A row of the query with its origin tables' rowids in front.
    Row readRow(const Statement& query) const;
    // Reads a stored row again, so that its computed fields follow the columns they are
    // computed from; a row that the query no longer selects keeps its values.
    void rereadRow(int position);
    void readStreamRow();
    int requireField(const QString& name) const;
    void requireKeyset(const char* operation) const;
    void requireWritable() const;
    void requireCurrentRow() const;
    void finishPendingEdit();
    void storeEdit();
    void storeNew();
    Variant coerce(int index, const Variant& value) const;
    void indexChanged(int position, const std::vector<Variant>& before);
    void dropIndexes();

    Connection* mConnection = nullptr;
    QString mSource;
    QList<Variant> mParams;
    CursorType mCursor = CursorType::ForwardOnly;
    LockType mLock = LockType::ReadOnly;

    std::vector<Field> mFields;
    QHash<QString, int> mFieldByName; // lower-case name -> index
    QStringList mTables;              // origin tables whose rowids are captured
    bool mHasRowids = false;
    QString mRowQuery; // one row by its rowids; empty when no field is computed

    std::vector<Row> mRows;
    int mPosition = 0;
    bool mOnDeleted = false;

    std::unique_ptr<Statement> mStream;
    Row mStreamRow;
    bool mStreamAtEnd = true;
    bool mStreamStarted = false;

    EditMode mEditMode = EditMode::None;
    Row mPending;
    std::vector<bool> mDirty;
    int mPositionBeforeAdd = 0;
    LastWrite mLastWrite;

    QHash<int, std::shared_ptr<ColumnIndex>> mIndexes; // field -> index of its values
};
