/*
 * Builds one parameterised INSERT for a table when constructed and runs it again for each row. The
 * type of each column is looked up once, before the first row, and decides how that column's
 * values are converted and bound.
 */
#include "RowInserter.h"

#include "AppError.h"
#include "Connection.h"
#include "Statement.h"

#include <QCoreApplication>

RowInserter::RowInserter(Connection& connection, const QString& table, const QStringList& columns) {
    QStringList quoted;
    for (const QString& column : columns) {
        mTypes.push_back(connection.columnType(table, column));
        quoted << u'"' + column + u'"';
    }
    mInsert = std::make_unique<Statement>(
        connection, QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                        .arg(table, quoted.join(QStringLiteral(", ")),
                             QStringList(columns.size(), QStringLiteral("?")).join(u", ")));
}

// Defined here, where Statement is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
RowInserter::~RowInserter() = default;

void RowInserter::Insert(const QList<Variant>& values) {
    if (values.size() != qsizetype(mTypes.size()))
        throw AppError(
            QCoreApplication::translate("RowInserter", "A row of %1 values for %2 columns.")
                .arg(values.size())
                .arg(mTypes.size()));
    // Every parameter is bound anew; the statement was reset after its last step.
    for (int i = 0; i < int(mTypes.size()); ++i)
        mInsert->bind(i + 1, coerceToField(values.at(i), mTypes[i]), mTypes[i]);
    mInsert->step();
    mInsert->reset();
}
