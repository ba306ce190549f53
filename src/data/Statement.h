#pragma once

#include "FieldType.h"
#include "Variant.h"

#include <QByteArrayView>
#include <QList>

struct sqlite3;
struct sqlite3_stmt;
class Connection;

// One prepared statement, borrowed from the connection's cache and given back when destroyed.
class Statement {
public:
    Statement(Connection& connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const QList<Variant>& params);
    // Binds one value converted to the storage form of a column of the given type.
    void bind(int index, const Variant& value, FieldType type = FieldType::Unknown);
    // Steps once: true while a row is available.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    QString columnTable(int column) const;
    QString columnOrigin(int column) const;
    FieldType columnDeclaredType(int column) const;
    Variant value(int column, FieldType type) const;
    // The column's value as the engine's text, byte for byte, for comparing as it does;
    // valid until the next step.
    QByteArrayView bytes(int column) const;

    const QString& sql() const { return mSql; }
    sqlite3_stmt* handle() const { return mStmt; }

private:
    Connection& mConnection;
    QString mSql;
    sqlite3_stmt* mStmt = nullptr;
};
