/*
 * Runs a query as a set of described fields and passes each move, read and write on to the cursor
 * that load() picks for the cursor type. Operations reach the cursor through one of four helpers,
 * which decide what happens when it does not fit: cursor(), keyset() and writableKeyset() throw,
 * while keysetOrNull() lets the operation do nothing or give a default. Field indexes are checked
 * here, because the cursors expect them to exist. The cursor refers to the field list, so the list
 * is filled before the cursor is made and cleared after it is gone.
 */
#include "Recordset.h"

#include "AppError.h"
#include "Connection.h"
#include "ForwardOnlyCursor.h"
#include "KeysetCursor.h"
#include "RecordsetErrors.h"
#include "SqlText.h"
#include "Statement.h"

#include <QCoreApplication>

namespace {

// Ranks the types for inferType, where the highest rank among an expression's columns wins.
// Unknown ranks 0 and so never replaces a type already found.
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
    // Tested before the columns are looked at, since COUNT(Amount) would otherwise take the type
    // of Amount.
    if (expression.trimmed().startsWith(u"COUNT", Qt::CaseInsensitive))
        return FieldType::Long;
    FieldType best = FieldType::Unknown;
    for (const QString& name : SqlText::identifiers(expression)) {
        // A name such as Trans.Amount is split at its first dot into table and column; a bare name
        // is looked up without a table.
        const qsizetype dot = name.indexOf(u'.');
        const FieldType type = dot < 0 ? connection.columnTypeAnyTable(name)
                                       : connection.columnType(name.left(dot), name.mid(dot + 1));
        // For Amount * Rate with a Currency and a Double column, 7 beats 6 and the result is
        // Currency, in whichever order they appear. Columns of equal rank keep the first.
        if (typeRank(type) > typeRank(best))
            best = type;
    }
    return best;
}

} // namespace

// Defined here, where the cursor classes are complete: the header only declares RecordsetCursor,
// and a unique_ptr needs the whole type to delete it.
Recordset::Recordset() = default;
Recordset::~Recordset() = default;

void Recordset::Open(const QString& source, Connection& connection, CursorType cursor,
                     LockType lock, const QList<Variant>& params) {
    if (IsOpen())
        throw AppError(QCoreApplication::translate(
                           "Recordset", "Operation is not allowed when the object is open."),
                       3705);
    // Set before load(), which prepares the query on it. IsOpen() tests this pointer too, so a
    // failing load() has to clear it again through Close().
    mConnection = &connection;
    mSource = source;
    mParams = params;
    mCursorType = cursor;
    // A forward-only set is read-only whatever lock the caller asks for.
    mLock = cursor == CursorType::ForwardOnly ? LockType::ReadOnly : lock;
    load();
}

void Recordset::Close() {
    // The cursor goes before the fields, to which a keyset cursor holds a reference.
    mCursor.reset();
    mConnection = nullptr;
    mFields.clear();
    mFieldByName.clear();
}

Connection& Recordset::connection() const {
    if (!IsOpen())
        RecordsetErrors::objectClosed();
    return *mConnection;
}

// A set whose query cannot be run is closed.
void Recordset::load() {
    mCursor.reset();
    mFields.clear();
    mFieldByName.clear();
    try {
        // The columns are described from the prepared statement before any row is read, and the
        // same statement then moves into the cursor, so the query is not prepared a second time
        // for it.
        auto plain = std::make_unique<Statement>(*mConnection, mSource);
        const int count = plain->columnCount();
        QStringList items;
        for (int i = 0; i < count; ++i) {
            Field field{plain->columnName(i), plain->columnTable(i), plain->columnOrigin(i),
                        plain->columnDeclaredType(i)};
            // Only a column with neither an origin table nor a declared type has its type
            // inferred.
            if (field.table.isEmpty() && field.type == FieldType::Unknown) {
                // The SELECT list is split when the first computed column turns up, and the result
                // serves the later ones.
                if (items.isEmpty())
                    items = SqlText::selectItems(mSource);
                // Items match columns by position only when their numbers agree. A * in the list
                // is one item but may stand for several columns; the type then stays Unknown.
                if (items.size() == count)
                    field.type = inferType(*mConnection, items.at(i));
            }
            mFields.push_back(field);
        }
        // The first of two fields of the same name is the one found by name.
        for (int i = count - 1; i >= 0; --i)
            mFieldByName.insert(mFields[i].name.toLower(), i);

        // Made last, because the keyset cursor keeps a reference to mFields and must find it
        // filled.
        if (mCursorType == CursorType::ForwardOnly)
            mCursor = std::make_unique<ForwardOnlyCursor>(std::move(plain), mParams, mFields);
        else
            mCursor = std::make_unique<KeysetCursor>(*mConnection, mSource, mParams, mFields, mLock,
                                                     std::move(plain));
    } catch (...) {
        // Applies to Requery as well: when its query fails, the set ends up closed and the caller
        // gets the original exception.
        Close();
        throw;
    }
}

RecordsetCursor& Recordset::cursor() const {
    if (!mCursor)
        RecordsetErrors::objectClosed();
    return *mCursor;
}

KeysetCursor& Recordset::keyset(const char* operation) const {
    // A forward-only cursor answers null here, which becomes an error naming the operation.
    KeysetCursor* keyset = cursor().keyset();
    if (!keyset)
        RecordsetErrors::notScrollable(operation);
    return *keyset;
}

KeysetCursor& Recordset::writableKeyset() const {
    // The cursor kind is checked before the lock, so a forward-only set is reported as not
    // scrollable rather than as read-only.
    KeysetCursor& writable = keyset("Changing rows");
    if (mLock == LockType::ReadOnly)
        throw AppError(QCoreApplication::translate("Recordset", "The row set is read-only."), 3251);
    return writable;
}

// Null for a closed set as well as for a forward-only one, so Update, CancelUpdate and
// RevertLastWrite do nothing on either instead of throwing.
KeysetCursor* Recordset::keysetOrNull() const {
    return mCursor ? mCursor->keyset() : nullptr;
}

int Recordset::FieldIndex(const QString& name) const {
    return mFieldByName.value(name.toLower(), -1);
}

int Recordset::requireField(const QString& name) const {
    const int index = FieldIndex(name);
    if (index < 0)
        RecordsetErrors::noSuchField(name);
    return index;
}

const Recordset::Field& Recordset::FieldInfo(int index) const {
    if (index < 0 || index >= FieldCount())
        RecordsetErrors::noSuchField(QString::number(index));
    return mFields[index];
}

bool Recordset::IsEOF() const {
    return cursor().isEOF();
}

bool Recordset::IsBOF() const {
    return cursor().isBOF();
}

void Recordset::MoveFirst() {
    cursor().moveFirst();
}

void Recordset::MoveNext() {
    cursor().moveNext();
}

void Recordset::MovePrevious() {
    keyset("MovePrevious").movePrevious();
}

void Recordset::MoveLast() {
    keyset("MoveLast").moveLast();
}

void Recordset::MoveTo(int position) {
    keyset("MoveTo").moveTo(position);
}

int Recordset::AbsolutePosition() const {
    return keyset("AbsolutePosition").absolutePosition();
}

int Recordset::RecordCount() const {
    return cursor().recordCount();
}

Variant Recordset::Value(int index) const {
    // Called for its range check alone; the cursor expects an existing field.
    FieldInfo(index);
    return cursor().value(index);
}

Variant Recordset::ValueAt(int position, int index) const {
    // Fetched before the index is checked, so a closed set, whose field list is empty, is reported
    // as closed and not as lacking the field.
    KeysetCursor& rows = keyset("ValueAt");
    FieldInfo(index);
    return rows.valueAt(position, index);
}

void Recordset::SetValue(int index, const Variant& value) {
    KeysetCursor& rows = writableKeyset();
    FieldInfo(index);
    rows.setValue(index, value);
}

bool Recordset::IsUpdatable(int index) const {
    // A closed, forward-only or read-only set answers false without looking at the index; on a
    // writable set an index out of range throws.
    const KeysetCursor* rows = keysetOrNull();
    if (!rows || !rows->writable())
        return false;
    FieldInfo(index);
    return rows->isUpdatable(index);
}

void Recordset::AddNew() {
    writableKeyset().addNew();
}

void Recordset::Update() {
    if (KeysetCursor* rows = keysetOrNull())
        rows->update();
}

void Recordset::CancelUpdate() {
    if (KeysetCursor* rows = keysetOrNull())
        rows->cancelUpdate();
}

Recordset::EditMode Recordset::Mode() const {
    const KeysetCursor* rows = keysetOrNull();
    return rows ? rows->mode() : EditMode::None;
}

void Recordset::Delete() {
    writableKeyset().deleteRow();
}

void Recordset::RevertLastWrite() {
    if (KeysetCursor* rows = keysetOrNull())
        rows->revertLastWrite();
}

void Recordset::Requery() {
    // load() drops the old cursor and builds the fields again from the stored source, parameters,
    // cursor type and lock.
    cursor(); // only an open set runs its query again
    load();
}

bool Recordset::Find(const QString& criteria) {
    KeysetCursor& rows = keyset("Find");
    // Done before the criterion is parsed, so a pending edit is stored even when the criterion is
    // then refused.
    rows.finishPendingEdit();
    const auto criterion = SqlText::parseCriterion(criteria);
    if (!criterion)
        throw AppError(QCoreApplication::translate(
                           "Recordset", "The criterion '%1' cannot be used to find a row.")
                           .arg(criteria),
                       3001);
    // An unknown column throws here, before the search moves the set.
    const int field = requireField(criterion->column);
    Variant target;
    switch (criterion->kind) {
    case SqlText::Criterion::Kind::Text:
        target = criterion->value;
        break;
    case SqlText::Criterion::Kind::Number:
        // An amount is preferred to a double, so that a decimal number is compared exactly where
        // it can be held as Currency.
        if (const auto amount = Currency::fromPlainText(criterion->value))
            target = *amount;
        else
            target = criterion->value.toDouble();
        break;
    case SqlText::Criterion::Kind::Date:
        target = Variant(criterion->value).toDateTime();
        break;
    }
    return rows.find(field, target);
}
