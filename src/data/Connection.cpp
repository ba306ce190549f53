/*
 * Owns a SQLite handle, a cache of prepared statements and a table of declared column types, and
 * reports engine errors as AppError. Statements are lent out by takeStatement and come back
 * through giveBack; both the cache and the column types are tied to the schema version and are
 * rebuilt when it changes. Transaction adds all-or-nothing steps that can be nested, rolling back
 * on destruction unless commit succeeded. A Transaction holds a reference to its Connection, so
 * the Connection must outlive it and must not be moved meanwhile.
 */
#include "Connection.h"

#include "AppError.h"
#include "Statement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <sqlite3.h>

namespace {
constexpr int MaxIdleStatements = 64;
}

Connection::Connection(const QString& path) : mPath(path) {
    const QFileInfo info(path);
    if (!info.exists())
        throw AppError(
            QCoreApplication::translate("Connection", "The database file '%1' does not exist.")
                .arg(path));
    if (!info.isFile() || !info.isReadable())
        throw AppError(
            QCoreApplication::translate("Connection", "The database file '%1' cannot be read.")
                .arg(path));
    const QByteArray name = path.toUtf8();
    // One thread uses a connection: the engine's lock around every call would be pure cost.
    const int rc = sqlite3_open_v2(name.constData(), &mDb,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually supplies a handle even when opening fails, and the reason is read from
        // it, so this has to come before close. The handle is null only when there was no memory
        // for it.
        const QString reason = mDb ? QString::fromUtf8(sqlite3_errmsg(mDb)) : QString();
        close();
        throw AppError(
            QCoreApplication::translate("Connection", "The database file '%1' cannot be opened: %2")
                .arg(path, reason),
            rc);
    }
    try {
        configure();
        // Reading the schema tells a database from any other file at once.
        execute(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    } catch (const AppError& error) {
        // No destructor runs for an object whose constructor throws, so the handle is closed by
        // hand on this path and the others.
        close();
        // Only the first line of the message is kept, which drops the "(in: ...)" line that
        // errorText adds with the SQL.
        throw AppError(
            QCoreApplication::translate("Connection", "The database file '%1' cannot be opened: %2")
                .arg(path, error.message().section(u'\n', 0, 0)),
            error.number());
    }
    // SQLite may open a file read-only although writing was asked for, so a successful open does
    // not show that the database can be changed.
    if (sqlite3_db_readonly(mDb, "main") == 1) {
        close();
        throw AppError(QCoreApplication::translate("Connection",
                                                   "The database file '%1' cannot be written to.")
                           .arg(path));
    }
}

Connection Connection::create(const QString& path) {
    if (QFileInfo::exists(path))
        throw AppError(
            QCoreApplication::translate("Connection", "The file '%1' exists already.").arg(path));
    // This object is fully constructed before anything can fail, so its destructor closes the
    // handle if a later line throws.
    Connection connection;
    connection.mPath = path;
    const QByteArray name = path.toUtf8();
    const int rc =
        sqlite3_open_v2(name.constData(), &connection.mDb,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        throw AppError(
            QCoreApplication::translate("Connection", "The database file '%1' cannot be created.")
                .arg(path),
            rc);
    connection.configure();
    return connection;
}

Connection::Connection(Connection&& other) noexcept
    : mDb(other.mDb), mPath(std::move(other.mPath)), mIdle(std::move(other.mIdle)),
      mIdleSchemaVersion(other.mIdleSchemaVersion), mSchemaVersionStmt(other.mSchemaVersionStmt),
      mColumnTypes(std::move(other.mColumnTypes)), mColumnTypesVersion(other.mColumnTypesVersion) {
    // Both objects would otherwise finalize the same statements and close the same handle. With
    // null pointers and an empty cache, the destructor of the moved-from object has nothing to
    // release.
    other.mDb = nullptr;
    other.mSchemaVersionStmt = nullptr;
    other.mIdle.clear();
}

Connection::~Connection() {
    close();
}

// A statement left prepared would keep the file open after the connection is gone, so
// every one is finalized first; a constructor that fails after preparing one needs this.
void Connection::close() {
    for (sqlite3_stmt* stmt : std::as_const(mIdle))
        sqlite3_finalize(stmt);
    mIdle.clear();
    sqlite3_finalize(mSchemaVersionStmt);
    mSchemaVersionStmt = nullptr;
    // The v2 form accepts statements that are still lent out: the engine then puts off the real
    // closing until the last of them is finalized.
    sqlite3_close_v2(mDb);
    mDb = nullptr;
}

void Connection::configure() {
    // Error codes now carry detail in their higher bits, which is why comparisons with a basic
    // code such as SQLITE_FULL mask with 0xff first.
    sqlite3_extended_result_codes(mDb, 1);
    // A lock held by another connection is waited for up to 2 seconds before the call fails as
    // busy.
    sqlite3_busy_timeout(mDb, 2000);
}

// An overflowing sum is recognised by the engine's message because its code is only the general
// error code.
QString Connection::errorText(int code, const QString& sql) const {
    QString message = QString::fromUtf8(sqlite3_errmsg(mDb));
    if ((code & 0xff) == SQLITE_FULL)
        message += QCoreApplication::translate(
                       "Connection", ": the database file '%1' could not grow, so the change was "
                                     "not stored.")
                       .arg(mPath);
    else if (message == u"integer overflow")
        message += QCoreApplication::translate(
                       "Connection", ": a sum of amounts in the database file '%1' is too large to "
                                     "be worked out.")
                       .arg(mPath);
    if (!sql.isEmpty())
        message += QCoreApplication::translate("Connection", "\n(in: %1)").arg(sql);
    return message;
}

void Connection::fail(int code, const QString& sql) const {
    // The error is built before the rollback, since that call would replace the message held by
    // the handle.
    const AppError error(errorText(code, sql), code);
    endTransactionIfFull(code);
    throw error;
}

// Calls the engine directly and ignores the result: going through execute could end in fail again,
// and a failed rollback must not hide the first error.
void Connection::endTransactionIfFull(int code) const {
    // On a full disk the engine gives up the whole transaction, except after a statement
    // that keeps a journal of its own, as one that runs triggers does; giving it up always
    // means a full disk never leaves part of a command stored.
    if ((code & 0xff) == SQLITE_FULL && sqlite3_get_autocommit(mDb) == 0)
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
}

// The statement is kept outside the cache because takeStatement itself calls this method; fetching
// it from there would recurse without end.
int Connection::schemaVersion() {
    if (!mSchemaVersionStmt &&
        sqlite3_prepare_v3(mDb, "PRAGMA schema_version", -1, SQLITE_PREPARE_PERSISTENT,
                           &mSchemaVersionStmt, nullptr) != SQLITE_OK)
        fail(sqlite3_errcode(mDb), QStringLiteral("PRAGMA schema_version"));
    const int rc = sqlite3_step(mSchemaVersionStmt);
    const int version = rc == SQLITE_ROW ? sqlite3_column_int(mSchemaVersionStmt, 0) : -1;
    // Reset at once, as a statement left on its row would keep a read transaction open.
    sqlite3_reset(mSchemaVersionStmt);
    if (rc != SQLITE_ROW)
        fail(rc, QStringLiteral("PRAGMA schema_version"));
    return version;
}

sqlite3_stmt* Connection::takeStatement(const QString& sql) {
    // A statement prepared on an older schema reports old column names until it runs.
    const int version = schemaVersion();
    if (version != mIdleSchemaVersion) {
        for (sqlite3_stmt* idle : std::as_const(mIdle))
            sqlite3_finalize(idle);
        mIdle.clear();
        mIdleSchemaVersion = version;
    }
    // A lent statement leaves the cache, so two users of the same SQL at one time get separate
    // statements and do not disturb each other's position or bindings.
    if (auto it = mIdle.find(sql); it != mIdle.end()) {
        sqlite3_stmt* stmt = it.value();
        mIdle.erase(it);
        return stmt;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(mDb, text.constData(), int(text.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    // Text holding only blanks or comments prepares without an error but gives no statement.
    if (!stmt)
        throw AppError(QCoreApplication::translate("Connection", "The statement is empty."));
    // The tail is what follows the first statement. "SELECT 1;" leaves nothing and "SELECT 1;;"
    // leaves a lone semicolon, both accepted; "SELECT 1; SELECT 2" is refused, since the second
    // part would otherwise be silently skipped.
    if (tail && QByteArray(tail).trimmed().size() > 0 && QByteArray(tail).trimmed() != ";") {
        sqlite3_finalize(stmt);
        throw AppError(QCoreApplication::translate(
                           "Connection", "Only one statement may be run at a time.\n(in: %1)")
                           .arg(sql));
    }
    return stmt;
}

void Connection::giveBack(const QString& sql, sqlite3_stmt* stmt) {
    if (!stmt)
        return;
    // Resetting ends the statement's hold on the database, and clearing the bindings keeps the
    // next user from inheriting old values, which a reset alone would leave in place.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // Happens when two copies of the same SQL were lent out: the first one back is kept and the
    // second is finalized, because the cache holds one per text.
    if (mIdle.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    // Statements with values spliced in are used once; flushing keeps the cache small and fresh.
    if (mIdle.size() >= MaxIdleStatements) {
        for (sqlite3_stmt* idle : std::as_const(mIdle))
            sqlite3_finalize(idle);
        mIdle.clear();
    }
    mIdle.insert(sql, stmt);
}

// Steps to the end, so a query that returns rows is run completely and its rows are dropped.
void Connection::execute(const QString& sql, const QList<Variant>& params) {
    Statement statement(*this, sql);
    statement.bind(params);
    while (statement.step()) {
    }
}

// Accepts several statements in one text, which takeStatement refuses, but takes no parameters.
void Connection::executeScript(const QString& sql) {
    char* error = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_exec(mDb, text.constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        // The text is copied before the engine's buffer is freed.
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw AppError(message, rc);
    }
}

bool Connection::tableExists(const QString& table) {
    Statement statement(*this, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                              "AND name = ? COLLATE NOCASE"));
    statement.bind({table});
    return statement.step();
}

// Reads the types of every table's columns in one query and keeps them until the schema version
// changes. Names are stored in lower case so that lookups ignore case as SQL does.
void Connection::loadColumnTypes() {
    const int version = schemaVersion();
    if (version == mColumnTypesVersion)
        return;
    mColumnTypes.clear();
    Statement columns(*this,
                      QStringLiteral("SELECT m.name, p.name, p.type FROM sqlite_master AS m "
                                     "JOIN pragma_table_info(m.name) AS p WHERE m.type = 'table' "
                                     "ORDER BY m.name, p.cid"));
    while (columns.step()) {
        mColumnTypes[columns.value(0, FieldType::Text).toText().toLower()].insert(
            columns.value(1, FieldType::Text).toText().toLower(),
            fieldTypeFromDeclaration(columns.value(2, FieldType::Text).toText()));
    }
    // Set last, so that a throw while reading leaves the old number and the next call reads
    // everything again.
    mColumnTypesVersion = version;
}

FieldType Connection::columnType(const QString& table, const QString& column) {
    loadColumnTypes();
    // An unknown table yields an empty inner map, so it ends in Unknown just as an unknown column
    // does.
    return mColumnTypes.value(table.toLower()).value(column.toLower(), FieldType::Unknown);
}

// The first table met that has the column decides, so the answer is dependable only where tables
// sharing the name also share the type.
FieldType Connection::columnTypeAnyTable(const QString& column) {
    loadColumnTypes();
    const QString name = column.toLower();
    for (auto it = mColumnTypes.cbegin(); it != mColumnTypes.cend(); ++it) {
        if (auto found = it.value().constFind(name); found != it.value().cend())
            return found.value();
    }
    return FieldType::Unknown;
}

bool Connection::comparesAsBytes(const QString& table, const QString& column) const {
    const char* declared = nullptr;
    const char* collation = nullptr;
    // An unknown table or column gives an error here and is answered with false.
    if (sqlite3_table_column_metadata(mDb, "main", table.toUtf8().constData(),
                                      column.toUtf8().constData(), &declared, &collation, nullptr,
                                      nullptr, nullptr) != SQLITE_OK)
        return false;
    // The engine's rules of affinity: a type naming INT is an integer's, then one naming a
    // text is a text's.
    const QByteArray type = QByteArray(declared ? declared : "").toUpper();
    // VARCHAR(20) counts as text, while a type such as CHARINT does not, because INT is tested
    // first. A text column with the NOCASE collation still fails the last test.
    const bool text = !type.contains("INT") &&
                      (type.contains("CHAR") || type.contains("CLOB") || type.contains("TEXT"));
    return text && collation && qstricmp(collation, "BINARY") == 0;
}

// With no flags the engine returns a buffer of its own making, which has to be freed here after
// copying. A null without a recorded error is reported as lack of memory.
QByteArray Connection::serialize() {
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(mDb, "main", &size, 0);
    if (!bytes)
        fail(sqlite3_errcode(mDb) != SQLITE_OK ? sqlite3_errcode(mDb) : SQLITE_NOMEM);
    QByteArray copy(reinterpret_cast<const char*>(bytes), qsizetype(size));
    sqlite3_free(bytes);
    return copy;
}

qint64 Connection::lastInsertRowid() const {
    return sqlite3_last_insert_rowid(mDb);
}

// Autocommit is off exactly while a transaction is open, which decides the kind of step. BEGIN
// IMMEDIATE takes the write lock at once, so a busy database shows up here and not after some of
// the writes. Nested steps share one savepoint name; SQLite picks the most recent, so inner steps
// must end before outer ones, as scopes do.
Transaction::Transaction(Connection& connection)
    : mConnection(connection), mNested(sqlite3_get_autocommit(connection.handle()) == 0) {
    // Inside an open transaction a savepoint gives the same all-or-nothing step.
    mConnection.execute(mNested ? QStringLiteral("SAVEPOINT otw_step")
                                : QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction() {
    if (mDone)
        return;
    try {
        if (mNested) {
            // Rolling back to a savepoint undoes the changes but leaves the savepoint in place;
            // the release then removes it, and the outer transaction goes on.
            mConnection.execute(QStringLiteral("ROLLBACK TO otw_step"));
            mConnection.execute(QStringLiteral("RELEASE otw_step"));
        } else {
            mConnection.execute(QStringLiteral("ROLLBACK"));
        }
    } catch (const AppError&) {
        // The engine may have rolled back by itself already.
    }
}

// Also false when the engine or endTransactionIfFull has already rolled back, although commit was
// not called.
bool Transaction::isOpen() const {
    return !mDone && sqlite3_get_autocommit(mConnection.handle()) == 0;
}

void Transaction::commit() {
    mConnection.execute(mNested ? QStringLiteral("RELEASE otw_step") : QStringLiteral("COMMIT"));
    // Reached only when the statement succeeded. If it throws, the step still counts as unfinished
    // and the destructor rolls it back.
    mDone = true;
}
