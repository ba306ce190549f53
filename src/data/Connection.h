#pragma once

#include "FieldType.h"
#include "Variant.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One open SQLite database file with a cache of prepared statements.
class Connection {
public:
    // Opens an existing file for reading and writing; never creates one.
    explicit Connection(const QString& path);
    // Creates a new, empty database file; fails if the file exists.
    static Connection create(const QString& path);
    ~Connection();
    Connection(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one statement and discards any rows it returns.
    void execute(const QString& sql, const QList<Variant>& params = {});
    // Runs several statements separated by semicolons, without parameters.
    void executeScript(const QString& sql);
    bool tableExists(const QString& table);
    // The storage type of a column, from the schema; Unknown when there is no such column.
    FieldType columnType(const QString& table, const QString& column);
    // The storage type of a column of that name in any table, the first found.
    FieldType columnTypeAnyTable(const QString& column);
    // Whether the engine compares the column's values with a bound text byte by byte: the
    // column turns what it stores into text and has no collation of its own.
    bool comparesAsBytes(const QString& table, const QString& column) const;

    // The bytes of the database file as the engine reads it, consistent also inside a
    // transaction that has not changed anything yet.
    QByteArray serialize();

    qint64 lastInsertRowid() const;
    sqlite3* handle() const { return mDb; }
    const QString& path() const { return mPath; }

    // The engine's last error for this connection; where its words mean little to a person
    // (a full disk, an overflowing sum) what happened to which file follows them. The
    // statement that caused it, if any, comes on a line of its own.
    QString errorText(int code, const QString& sql) const;
    // Throws the engine's last error for this connection, with the statement that caused it.
    [[noreturn]] void fail(int code, const QString& sql = QString()) const;
    // After a full disk: the transaction open is given up whole.
    void endTransactionIfFull(int code) const;

private:
    friend class Statement;
    Connection() = default;
    void configure();
    void close();
    sqlite3_stmt* takeStatement(const QString& sql);
    void giveBack(const QString& sql, sqlite3_stmt* stmt);
    void loadColumnTypes();
    int schemaVersion();

    sqlite3* mDb = nullptr;
    QString mPath;
    QHash<QString, sqlite3_stmt*> mIdle;
    int mIdleSchemaVersion = -1; // the schema the idle statements were prepared on
    sqlite3_stmt* mSchemaVersionStmt = nullptr;
    QHash<QString, QHash<QString, FieldType>> mColumnTypes; // lower-case table -> column -> type
    int mColumnTypesVersion = -1;
};

// Groups statements into one transaction, or a savepoint inside an open one; rolls back
// unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    // False once the engine has rolled the whole transaction back by itself, as it does
    // when the disk is full under a plain insert; there is nothing left to commit then.
    bool isOpen() const;

private:
    Connection& mConnection;
    bool mNested;
    bool mDone = false;
};
