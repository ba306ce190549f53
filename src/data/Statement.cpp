/*
 * Runs one SQL statement through SQLite and translates values between Variant and the storage form
 * of each column type. A statement is taken from the connection when constructed, then bound,
 * stepped and read; reset makes it ready for another round of binding. The FieldType passed to
 * bind and value decides the translation, so writing and reading a column need the same type.
 * Failures while stepping are thrown as AppError.
 */
#include "Statement.h"

#include "AppError.h"
#include "Connection.h"

#include <sqlite3.h>

#include <cmath>

namespace {

// The program's files hold UTF-8, which Qt decodes much faster than the engine turns it
// into UTF-16.
QString columnText(sqlite3_stmt* stmt, int column) {
    // The text must be fetched before its length: fetching converts the value to UTF-8 where
    // needed, and the byte count then refers to that form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int bytes = sqlite3_column_bytes(stmt, column);
    return QString::fromUtf8(text, bytes);
}

// SQLite returns a null pointer for a name that does not exist, such as the table of a computed
// column; it becomes a null string here.
QString fromUtf8(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

Statement::Statement(Connection& connection, const QString& sql)
    : mConnection(connection), mSql(sql), mStmt(connection.takeStatement(sql)) {}

// The same SQL text that fetched the statement goes back with it, so mSql must not change during
// the object's life.
Statement::~Statement() {
    mConnection.giveBack(mSql, mStmt);
}

// SQLite numbers parameters from 1, so the first list entry goes to index 1. No column type is
// passed, so the kind of each value chooses its storage form.
void Statement::bind(const QList<Variant>& params) {
    for (int i = 0; i < params.size(); ++i)
        bind(i + 1, params.at(i));
}

void Statement::bind(int index, const Variant& value, FieldType type) {
    int rc = SQLITE_OK;
    // An empty text meant for a number, date or boolean column is stored as NULL. For a Text
    // column, or when the type is unknown, it stays an empty text.
    const bool emptyForNonText = value.kind() == Variant::Kind::Text && value.isEmpty() &&
                                 type != FieldType::Text && type != FieldType::Unknown;
    auto bindText = [&](const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; the byte array is gone when this
        // lambda returns, before the statement is stepped.
        return sqlite3_bind_text(mStmt, index, utf8.constData(), int(utf8.size()),
                                 SQLITE_TRANSIENT);
    };
    if (value.isNull() || emptyForNonText) {
        rc = sqlite3_bind_null(mStmt, index);
    } else {
        switch (type) {
        case FieldType::Currency:
            // Amounts are stored as whole units of a ten-thousandth, so 12.34 is written as the
            // integer 123400 and sums stay exact.
            rc = sqlite3_bind_int64(mStmt, index, value.toCurrency().units());
            break;
        case FieldType::Date:
            rc = bindText(Variant::isoText(value.toDateTime()));
            break;
        case FieldType::Boolean:
            rc = sqlite3_bind_int(mStmt, index, value.toBool() ? 1 : 0);
            break;
        case FieldType::Long:
            rc = sqlite3_bind_int64(mStmt, index, value.toInt64());
            break;
        case FieldType::Single:
            // Rounded to 4-byte precision first, so that the value stored or compared equals what
            // a Single column holds: 0.1 becomes about 0.1000000015.
            rc = sqlite3_bind_double(mStmt, index, double(float(value.toDouble())));
            break;
        case FieldType::Double:
            rc = sqlite3_bind_double(mStmt, index, value.toDouble());
            break;
        case FieldType::Text:
            rc = bindText(value.toText());
            break;
        case FieldType::Unknown:
            switch (value.kind()) {
            case Variant::Kind::Boolean:
                rc = sqlite3_bind_int(mStmt, index, value.toBool() ? 1 : 0);
                break;
            case Variant::Kind::Long:
                rc = sqlite3_bind_int64(mStmt, index, value.toInt64());
                break;
            case Variant::Kind::Double:
                rc = sqlite3_bind_double(mStmt, index, value.toDouble());
                break;
            case Variant::Kind::Currency:
                rc = sqlite3_bind_int64(mStmt, index, value.toCurrency().units());
                break;
            // The remaining kinds are bound by their text form; null was handled above.
            default:
                rc = bindText(value.toText());
                break;
            }
            break;
        }
    }
    if (rc != SQLITE_OK)
        mConnection.fail(rc, mSql);
}

bool Statement::step() {
    const int rc = sqlite3_step(mStmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The extended code tells more than the step's own result. Code and message are collected
    // before the reset and the connection's call below, because later calls on the same handle can
    // replace the error they are read from.
    const int code = sqlite3_extended_errcode(mConnection.handle());
    const AppError error(mConnection.errorText(code, mSql), code);
    sqlite3_reset(mStmt);
    mConnection.endTransactionIfFull(code);
    throw error;
}

void Statement::reset() {
    // SQLite refuses new bindings on a statement that is still part-way through its rows, and
    // resetting alone keeps the old values. Clearing them leaves an unbound parameter NULL rather
    // than holding a value of the previous round.
    sqlite3_reset(mStmt);
    sqlite3_clear_bindings(mStmt);
}

int Statement::columnCount() const {
    return sqlite3_column_count(mStmt);
}

QString Statement::columnName(int column) const {
    return fromUtf8(sqlite3_column_name(mStmt, column));
}

QString Statement::columnTable(int column) const {
    return fromUtf8(sqlite3_column_table_name(mStmt, column));
}

QString Statement::columnOrigin(int column) const {
    return fromUtf8(sqlite3_column_origin_name(mStmt, column));
}

FieldType Statement::columnDeclaredType(int column) const {
    return fieldTypeFromDeclaration(fromUtf8(sqlite3_column_decltype(mStmt, column)));
}

QByteArrayView Statement::bytes(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, column));
    return QByteArrayView(text, sqlite3_column_bytes(mStmt, column));
}

Variant Statement::value(int column, FieldType type) const {
    // The storage class is read before the value, since fetching a column as text may convert it.
    // SQLite types each value rather than each column, so what is stored picks the branch and the
    // requested type only shapes the result.
    const int storage = sqlite3_column_type(mStmt, column);
    switch (storage) {
    case SQLITE_NULL:
        return Variant();
    case SQLITE_INTEGER: {
        const qint64 number = sqlite3_column_int64(mStmt, column);
        switch (type) {
        case FieldType::Currency:
            // The integer already counts units: 123400 becomes 12.34, the reverse of bind.
            return Currency::fromUnits(number);
        case FieldType::Boolean:
            return number != 0;
        case FieldType::Double:
        case FieldType::Single:
            return double(number);
        case FieldType::Text:
            return QString::number(number);
        case FieldType::Date:
            return Variant(double(number)).toDateTime();
        default:
            return number;
        }
    }
    case SQLITE_FLOAT: {
        const double number = sqlite3_column_double(mStmt, column);
        switch (type) {
        case FieldType::Currency:
            // An engine calculation can give units as a floating-point number, which is rounded to
            // the nearest whole unit: 1234.5 becomes 1235.
            return Currency::fromUnits(qint64(std::llround(number)));
        case FieldType::Boolean:
            return number != 0;
        case FieldType::Text:
            return Variant(number).toText();
        default:
            return number;
        }
    }
    default: {
        const QString text = columnText(mStmt, column);
        // Text that does not read as an ISO date is returned as plain text instead of being lost.
        if (type == FieldType::Date) {
            if (const auto date = Variant::fromIsoText(text))
                return *date;
        }
        return text;
    }
    }
}
