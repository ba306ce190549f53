#pragma once

#include "FieldType.h"
#include "Variant.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

class Connection;
class Statement;

// Adds rows to one table through one prepared INSERT, each value stored the way a row
// set stores it in a column of that type; for imports, which add many rows and read
// none of them back.
class RowInserter {
public:
    RowInserter(Connection& connection, const QString& table, const QStringList& columns);
    ~RowInserter();
    RowInserter(const RowInserter&) = delete;
    RowInserter& operator=(const RowInserter&) = delete;

    // One value per column, in the order given; throws AppError when the engine refuses
    // the row or a value does not convert.
    void Insert(const QList<Variant>& values);

private:
    std::vector<FieldType> mTypes;
    std::unique_ptr<Statement> mInsert;
};
