#pragma once

#include "FieldType.h"
#include "Variant.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class Connection;
class KeysetCursor;
class RecordsetCursor;

// A row set over one query: its fields, and a cursor of the kind it was opened with that
// moves through the rows. Forward-only sets stream their rows; keyset sets capture their
// rows when opened and write changes back by rowid.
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
    EditMode Mode() const;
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
    void load();
    RecordsetCursor& cursor() const;
    // The cursor of an open set that scrolls, or the error that the operation needs one.
    KeysetCursor& keyset(const char* operation) const;
    KeysetCursor& writableKeyset() const;
    // The keyset cursor of an open set, or null.
    KeysetCursor* keysetOrNull() const;
    int requireField(const QString& name) const;

    Connection* mConnection = nullptr;
    QString mSource;
    QList<Variant> mParams;
    CursorType mCursorType = CursorType::ForwardOnly;
    LockType mLock = LockType::ReadOnly;

    std::vector<Field> mFields;
    QHash<QString, int> mFieldByName; // lower-case name -> index
    std::unique_ptr<RecordsetCursor> mCursor;
};
