#include "Recordset.h"

#include "AppError.h"
#include "Connection.h"
#include "SqlText.h"
#include "Statement.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 NoRowid = std::numeric_limits<qint64>::min();

[[noreturn]] void noCurrentRow() {
    throw AppError(QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                  "deleted. Requested operation requires a current record."),
                   3021);
}

QString quoted(const QString& identifier) {
    return u'"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The name of the column that carries the rowid of a row set's t-th origin table.
QString rowidColumn(int t) {
    return QStringLiteral("otw_rowid_%1").arg(t);
}

// The key under which a value is indexed for finding; numbers of any kind compare alike.
std::optional<QString> keyOf(const Variant& value) {
    switch (value.kind()) {
    case Variant::Kind::Null:
        return std::nullopt;
    case Variant::Kind::Text:
        return u's' + value.toText();
    case Variant::Kind::Date:
        return u'd' + value.toText();
    default:
        return u'n' + value.toText();
    }
}

int typeRank(FieldType type) {
    switch (type) {
    case FieldType::Currency:
        return 7;
    case FieldType::Double:
        return 6;
    case FieldType::Single:
        return 5;
    case FieldType::Long:
        return 4;
    case FieldType::Date:
        return 3;
    case FieldType::Boolean:
        return 2;
    case FieldType::Text:
        return 1;
    case FieldType::Unknown:
        break;
    }
    return 0;
}

// The type of a computed column, from the columns its expression uses: a sum of
// amounts is an amount, a count is a long.
FieldType inferType(Connection& connection, const QString& expression) {
    if (expression.trimmed().startsWith(u"COUNT", Qt::CaseInsensitive))
        return FieldType::Long;
    FieldType best = FieldType::Unknown;
    for (const QString& name : SqlText::identifiers(expression)) {
        const qsizetype dot = name.indexOf(u'.');
        const FieldType type = dot < 0 ? connection.columnTypeAnyTable(name)
                                       : connection.columnType(name.left(dot), name.mid(dot + 1));
        if (typeRank(type) > typeRank(best))
            best = type;
    }
    return best;
}

} // namespace

class Recordset::ColumnIndex {
public:
    void add(const Variant& value, int position) {
        if (const auto key = keyOf(value)) {
            auto& positions = mPositions[*key];
            positions.insert(std::lower_bound(positions.begin(), positions.end(), position),
                             position);
        }
    }
    void remove(const Variant& value, int position) {
        if (const auto key = keyOf(value)) {
            auto it = mPositions.find(*key);
            if (it == mPositions.end())
                return;
            auto& positions = it.value();
            auto at = std::lower_bound(positions.begin(), positions.end(), position);
            if (at != positions.end() && *at == position)
                positions.erase(at);
        }
    }
    // The first position at or after `from` whose value has this key; -1 when none.
    int first(const QString& key, int from) const {
        const auto it = mPositions.constFind(key);
        if (it == mPositions.cend())
            return -1;
        const auto at = std::lower_bound(it->begin(), it->end(), from);
        return at == it->end() ? -1 : *at;
    }

private:
    QHash<QString, std::vector<int>> mPositions;
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

void Recordset::Open(const QString& source, Connection& connection, CursorType cursor,
                     LockType lock, const QList<Variant>& params) {
    if (IsOpen())
        throw AppError(QStringLiteral("Operation is not allowed when the object is open."), 3705);
    mConnection = &connection;
    mSource = source;
    mParams = params;
    mCursor = cursor;
    mLock = cursor == CursorType::ForwardOnly ? LockType::ReadOnly : lock;
    try {
        load();
    } catch (...) {
        Close();
        throw;
    }
}

void Recordset::Close() {
    mStream.reset();
    mConnection = nullptr;
    mFields.clear();
    mFieldByName.clear();
    mTables.clear();
    mRows.clear();
    mIndexes.clear();
    mEditMode = EditMode::None;
    mPending = Row();
    mLastWrite = LastWrite();
    mOnDeleted = false;
    mPosition = 0;
}

Connection& Recordset::connection() const {
    if (!IsOpen())
        throw AppError(QStringLiteral("Operation is not allowed when the object is closed."), 3704);
    return *mConnection;
}

void Recordset::load() {
    mStream.reset();
    mFields.clear();
    mFieldByName.clear();
    mTables.clear();
    mRows.clear();
    mIndexes.clear();
    mEditMode = EditMode::None;
    mLastWrite = LastWrite();
    mOnDeleted = false;
    mPosition = 0;
    mHasRowids = false;
    mRowQuery.clear();

    auto plain = std::make_unique<Statement>(*mConnection, mSource);
    const int count = plain->columnCount();
    QStringList items;
    for (int i = 0; i < count; ++i) {
        Field field{plain->columnName(i), plain->columnTable(i), plain->columnOrigin(i),
                    plain->columnDeclaredType(i)};
        if (field.table.isEmpty() && field.type == FieldType::Unknown) {
            if (items.isEmpty())
                items = SqlText::selectItems(mSource);
            if (items.size() == count)
                field.type = inferType(*mConnection, items.at(i));
        }
        if (!field.table.isEmpty() && !mTables.contains(field.table))
            mTables << field.table;
        mFields.push_back(field);
    }
    // The first of two fields of the same name is the one found by name.
    for (int i = count - 1; i >= 0; --i)
        mFieldByName.insert(mFields[i].name.toLower(), i);

    if (mCursor == CursorType::ForwardOnly) {
        mTables.clear();
        mStream = std::move(plain);
        mStream->bind(mParams);
        mStreamStarted = false;
        mStreamRow.values.assign(count, Variant());
        mStreamAtEnd = !mStream->step();
        if (!mStreamAtEnd)
            readStreamRow();
        return;
    }

    std::unique_ptr<Statement> query;
    const auto start = SqlText::selectListStart(mSource);
    if (mLock != LockType::ReadOnly && !mTables.isEmpty() && start) {
        QStringList rowids;
        QStringList sameRow;
        for (int t = 0; t < int(mTables.size()); ++t) {
            rowids << quoted(mTables[t]) + QStringLiteral(".rowid AS ") + quoted(rowidColumn(t));
            sameRow << quoted(rowidColumn(t)) + QStringLiteral(" IS ?");
        }
        const QString withRowids =
            mSource.left(*start) + u' ' + rowids.join(u", ") + u',' + mSource.mid(*start);
        try {
            query = std::make_unique<Statement>(*mConnection, withRowids);
            if (query->columnCount() != count + mTables.size())
                query.reset();
        } catch (const AppError&) {
            query.reset(); // such a query can be read but not changed
        }
        const bool computed = std::any_of(mFields.begin(), mFields.end(),
                                          [](const Field& field) { return field.table.isEmpty(); });
        if (query && computed) {
            mRowQuery = QStringLiteral("SELECT * FROM (%1) WHERE %2")
                            .arg(withRowids, sameRow.join(QStringLiteral(" AND ")));
            try {
                const Statement check(*mConnection, mRowQuery);
            } catch (const AppError&) {
                mRowQuery.clear(); // the stored rows then keep what was written
            }
        }
    }
    mHasRowids = query != nullptr;
    if (!mHasRowids) {
        mTables.clear();
        query = std::move(plain);
    }
    query->bind(mParams);
    while (query->step())
        mRows.push_back(readRow(*query));
}

Recordset::Row Recordset::readRow(const Statement& query) const {
    const int tables = int(mTables.size());
    Row row;
    row.rowids.reserve(tables);
    for (int t = 0; t < tables; ++t) {
        const Variant id = query.value(t, FieldType::Long);
        row.rowids.push_back(id.isNull() ? NoRowid : id.toInt64());
    }
    row.values.reserve(FieldCount());
    for (int i = 0; i < FieldCount(); ++i)
        row.values.push_back(query.value(tables + i, mFields[i].type));
    return row;
}

void Recordset::rereadRow(int position) {
    if (mRowQuery.isEmpty())
        return;
    try {
        Statement query(*mConnection, mRowQuery);
        query.bind(mParams);
        int parameter = int(mParams.size()) + 1;
        for (const qint64 rowid : mRows[position].rowids)
            query.bind(parameter++, rowid == NoRowid ? Variant() : Variant(rowid), FieldType::Long);
        if (query.step())
            mRows[position].values = readRow(query).values;
    } catch (const AppError&) {
        // The row is stored by now; if it cannot be read back, it shows what was written.
    }
}

void Recordset::readStreamRow() {
    mStreamStarted = true;
    for (int i = 0; i < FieldCount(); ++i)
        mStreamRow.values[i] = mStream->value(i, mFields[i].type);
}

int Recordset::FieldIndex(const QString& name) const {
    return mFieldByName.value(name.toLower(), -1);
}

int Recordset::requireField(const QString& name) const {
    const int index = FieldIndex(name);
    if (index < 0)
        throw AppError(QStringLiteral("Item cannot be found in the collection corresponding to "
                                      "the requested name or ordinal: %1")
                           .arg(name),
                       3265);
    return index;
}

const Recordset::Field& Recordset::FieldInfo(int index) const {
    if (index < 0 || index >= FieldCount())
        throw AppError(QStringLiteral("Item cannot be found in the collection corresponding to "
                                      "the requested name or ordinal: %1")
                           .arg(index),
                       3265);
    return mFields[index];
}

void Recordset::requireKeyset(const char* operation) const {
    if (!IsOpen())
        throw AppError(QStringLiteral("Operation is not allowed when the object is closed."), 3704);
    if (mCursor != CursorType::Keyset)
        throw AppError(
            QStringLiteral("%1 needs a scrollable row set.").arg(QLatin1String(operation)), 3251);
}

void Recordset::requireWritable() const {
    requireKeyset("Changing rows");
    if (mLock == LockType::ReadOnly)
        throw AppError(QStringLiteral("The row set is read-only."), 3251);
}

void Recordset::requireCurrentRow() const {
    if (mOnDeleted || mPosition < 0 || mPosition >= int(mRows.size()))
        noCurrentRow();
}

bool Recordset::IsEOF() const {
    if (!IsOpen())
        throw AppError(QStringLiteral("Operation is not allowed when the object is closed."), 3704);
    if (mCursor == CursorType::ForwardOnly)
        return mStreamAtEnd;
    if (mEditMode == EditMode::Add || mOnDeleted)
        return false;
    return mPosition >= int(mRows.size());
}

bool Recordset::IsBOF() const {
    if (!IsOpen())
        throw AppError(QStringLiteral("Operation is not allowed when the object is closed."), 3704);
    if (mCursor == CursorType::ForwardOnly)
        return !mStreamStarted;
    if (mEditMode == EditMode::Add || mOnDeleted)
        return false;
    return mPosition < 0 || mRows.empty();
}

void Recordset::finishPendingEdit() {
    if (mEditMode != EditMode::None)
        Update();
}

void Recordset::MoveFirst() {
    if (mCursor == CursorType::ForwardOnly && IsOpen()) {
        mStream->reset();
        mStream->bind(mParams);
        mStreamStarted = false;
        mStreamAtEnd = !mStream->step();
        if (!mStreamAtEnd)
            readStreamRow();
        return;
    }
    requireKeyset("MoveFirst");
    finishPendingEdit();
    mOnDeleted = false;
    mPosition = 0;
}

void Recordset::MoveNext() {
    if (mCursor == CursorType::ForwardOnly && IsOpen()) {
        if (mStreamAtEnd)
            noCurrentRow();
        mStreamAtEnd = !mStream->step();
        if (!mStreamAtEnd)
            readStreamRow();
        return;
    }
    requireKeyset("MoveNext");
    finishPendingEdit();
    if (mOnDeleted) {
        mOnDeleted = false; // the next row has moved into the deleted row's place
        return;
    }
    if (mPosition >= int(mRows.size()))
        noCurrentRow();
    ++mPosition;
}

void Recordset::MovePrevious() {
    requireKeyset("MovePrevious");
    finishPendingEdit();
    if (mOnDeleted) {
        mOnDeleted = false;
        --mPosition;
        return;
    }
    if (mPosition < 0)
        noCurrentRow();
    --mPosition;
}

void Recordset::MoveLast() {
    requireKeyset("MoveLast");
    finishPendingEdit();
    mOnDeleted = false;
    mPosition = std::max(0, int(mRows.size()) - 1);
}

void Recordset::MoveTo(int position) {
    requireKeyset("MoveTo");
    if (position < 0 || position >= int(mRows.size()))
        noCurrentRow();
    finishPendingEdit();
    mOnDeleted = false;
    mPosition = position;
}

int Recordset::AbsolutePosition() const {
    requireKeyset("AbsolutePosition");
    if (mOnDeleted || mEditMode == EditMode::Add || mPosition < 0 || mPosition >= int(mRows.size()))
        return -1;
    return mPosition;
}

int Recordset::RecordCount() const {
    if (!IsOpen())
        throw AppError(QStringLiteral("Operation is not allowed when the object is closed."), 3704);
    return mCursor == CursorType::Keyset ? int(mRows.size()) : -1;
}

Variant Recordset::Value(int index) const {
    FieldInfo(index);
    if (mEditMode != EditMode::None)
        return mPending.values[index];
    if (mCursor == CursorType::ForwardOnly) {
        if (mStreamAtEnd)
            noCurrentRow();
        return mStreamRow.values[index];
    }
    requireCurrentRow();
    return mRows[mPosition].values[index];
}

Variant Recordset::ValueAt(int position, int index) const {
    requireKeyset("ValueAt");
    FieldInfo(index);
    if (position < 0 || position >= int(mRows.size()))
        noCurrentRow();
    if (mEditMode == EditMode::InProgress && position == mPosition)
        return mPending.values[index];
    return mRows[position].values[index];
}

bool Recordset::IsUpdatable(int index) const {
    if (!IsOpen() || mCursor != CursorType::Keyset || mLock == LockType::ReadOnly || !mHasRowids)
        return false;
    const Field& field = FieldInfo(index);
    if (field.table.isEmpty())
        return false;
    if (mEditMode == EditMode::Add)
        return true;
    if (mOnDeleted || mPosition < 0 || mPosition >= int(mRows.size()))
        return false;
    return mRows[mPosition].rowids[mTables.indexOf(field.table)] != NoRowid;
}

Variant Recordset::coerce(int index, const Variant& value) const {
    return coerceToField(value, mFields[index].type);
}

void Recordset::SetValue(int index, const Variant& value) {
    requireWritable();
    FieldInfo(index);
    if (mEditMode == EditMode::None)
        requireCurrentRow();
    if (!IsUpdatable(index))
        throw AppError(QStringLiteral("Field '%1' cannot be updated.").arg(mFields[index].name),
                       3640);
    const Variant converted = coerce(index, value);
    if (mEditMode == EditMode::None) {
        mPending = mRows[mPosition];
        mDirty.assign(mFields.size(), false);
        mEditMode = EditMode::InProgress;
    }
    mPending.values[index] = converted;
    mDirty[index] = true;
}

void Recordset::AddNew() {
    requireWritable();
    if (!mHasRowids)
        throw AppError(QStringLiteral("Rows cannot be added to this row set."), 3251);
    finishPendingEdit();
    mPositionBeforeAdd = mPosition;
    mPending.values.assign(mFields.size(), Variant());
    mPending.rowids.assign(mTables.size(), NoRowid);
    mDirty.assign(mFields.size(), false);
    mOnDeleted = false;
    mEditMode = EditMode::Add;
}

void Recordset::Update() {
    if (!IsOpen() || mEditMode == EditMode::None)
        return;
    if (mEditMode == EditMode::InProgress)
        storeEdit();
    else
        storeNew();
}

void Recordset::storeEdit() {
    for (int t = 0; t < int(mTables.size()); ++t) {
        QStringList assignments;
        QList<int> fields;
        for (int i = 0; i < FieldCount(); ++i) {
            if (mDirty[i] && mFields[i].table == mTables[t]) {
                assignments << quoted(mFields[i].column) + QStringLiteral(" = ?");
                fields << i;
            }
        }
        if (fields.isEmpty())
            continue;
        Statement update(*mConnection, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                           .arg(quoted(mTables[t]), assignments.join(u", ")));
        int parameter = 1;
        for (int i : std::as_const(fields))
            update.bind(parameter++, mPending.values[i], mFields[i].type);
        update.bind(parameter, mPending.rowids[t], FieldType::Long);
        update.step();
    }
    mLastWrite = {LastWrite::Kind::Edit, mPosition, mRows[mPosition]};
    const std::vector<Variant> before = std::move(mRows[mPosition].values);
    mRows[mPosition] = mPending;
    mEditMode = EditMode::None;
    rereadRow(mPosition);
    indexChanged(mPosition, before);
}

void Recordset::storeNew() {
    int table = -1;
    for (int i = 0; i < FieldCount(); ++i) {
        if (!mDirty[i])
            continue;
        const int t = int(mTables.indexOf(mFields[i].table));
        if (table >= 0 && t != table)
            throw AppError(QStringLiteral("A new row can be added to one table only."), 3251);
        table = t;
    }
    if (table < 0) {
        if (mTables.size() != 1)
            throw AppError(QStringLiteral("A new row can be added to one table only."), 3251);
        table = 0;
    }
    const QString& name = mTables[table];
    QStringList columns;
    QList<int> fields;
    for (int i = 0; i < FieldCount(); ++i) {
        if (mDirty[i]) {
            columns << quoted(mFields[i].column);
            fields << i;
        }
    }
    const QString sql =
        columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(name))
                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(quoted(name), columns.join(u", "),
                                     QStringList(columns.size(), QStringLiteral("?")).join(u", "));
    {
        Statement insert(*mConnection, sql);
        int parameter = 1;
        for (int i : std::as_const(fields))
            insert.bind(parameter++, mPending.values[i], mFields[i].type);
        insert.step();
    }
    const qint64 rowid = mConnection->lastInsertRowid();
    mPending.rowids[table] = rowid;

    // Read the stored row back, so that defaults and auto numbers show.
    QStringList stored;
    QList<int> readBack;
    for (int i = 0; i < FieldCount(); ++i) {
        if (mFields[i].table == name) {
            stored << quoted(mFields[i].column);
            readBack << i;
        }
    }
    Statement select(
        *mConnection,
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(stored.join(u", "), quoted(name)));
    select.bind(1, rowid, FieldType::Long);
    if (select.step()) {
        for (int k = 0; k < readBack.size(); ++k)
            mPending.values[readBack[k]] = select.value(k, mFields[readBack[k]].type);
    }
    mRows.push_back(std::move(mPending));
    mPending = Row();
    mPosition = int(mRows.size()) - 1;
    mLastWrite = {LastWrite::Kind::Add, mPosition, Row()};
    mEditMode = EditMode::None;
    rereadRow(mPosition);
    for (auto it = mIndexes.begin(); it != mIndexes.end(); ++it)
        it.value()->add(mRows[mPosition].values[it.key()], mPosition);
}

void Recordset::CancelUpdate() {
    if (mEditMode == EditMode::Add)
        mPosition = mPositionBeforeAdd;
    mEditMode = EditMode::None;
    mPending = Row();
}

void Recordset::Delete() {
    requireWritable();
    // Deleting a row not yet added only gives it up.
    if (mEditMode == EditMode::Add) {
        CancelUpdate();
        return;
    }
    if (mEditMode != EditMode::None)
        CancelUpdate();
    requireCurrentRow();
    if (mTables.size() != 1)
        throw AppError(QStringLiteral("A row of this row set cannot be deleted."), 3251);
    const qint64 rowid = mRows[mPosition].rowids[0];
    if (rowid == NoRowid)
        throw AppError(QStringLiteral("A row of this row set cannot be deleted."), 3251);
    Statement remove(*mConnection,
                     QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(mTables[0])));
    remove.bind(1, rowid, FieldType::Long);
    remove.step();
    mLastWrite = {LastWrite::Kind::Delete, mPosition, std::move(mRows[mPosition])};
    mRows.erase(mRows.begin() + mPosition);
    mOnDeleted = true;
    dropIndexes();
}

void Recordset::RevertLastWrite() {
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
    mLastWrite = LastWrite();
    dropIndexes();
}

void Recordset::Requery() {
    if (!IsOpen())
        throw AppError(QStringLiteral("Operation is not allowed when the object is closed."), 3704);
    load();
}

bool Recordset::Find(const QString& criteria) {
    requireKeyset("Find");
    finishPendingEdit();
    const auto criterion = SqlText::parseCriterion(criteria);
    if (!criterion)
        throw AppError(
            QStringLiteral("The criterion '%1' cannot be used to find a row.").arg(criteria), 3001);
    const int field = requireField(criterion->column);
    Variant target;
    switch (criterion->kind) {
    case SqlText::Criterion::Kind::Text:
        target = criterion->value;
        break;
    case SqlText::Criterion::Kind::Number:
        if (const auto amount = Currency::fromPlainText(criterion->value))
            target = *amount;
        else
            target = criterion->value.toDouble();
        break;
    case SqlText::Criterion::Kind::Date:
        target = Variant(criterion->value).toDateTime();
        break;
    }
    std::optional<QString> key;
    try {
        key = keyOf(coerce(field, target));
    } catch (const AppError&) {
        key.reset(); // a value the column cannot hold matches no row
    }
    const int from = std::max(0, mPosition);
    mOnDeleted = false;
    int found = -1;
    if (key) {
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

void Recordset::indexChanged(int position, const std::vector<Variant>& before) {
    for (auto it = mIndexes.begin(); it != mIndexes.end(); ++it) {
        const Variant& old = before[it.key()];
        const Variant& now = mRows[position].values[it.key()];
        if (keyOf(old) != keyOf(now)) {
            it.value()->remove(old, position);
            it.value()->add(now, position);
        }
    }
}

void Recordset::dropIndexes() {
    mIndexes.clear();
}
