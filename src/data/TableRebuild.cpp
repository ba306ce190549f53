/*
 * Changes a table's definition by building a second table, copying the rows over and giving it the
 * old name. A caller takes the columns from ColumnsOf, edits the definition or value of those that
 * should change and passes the list to Rebuild, as the interest rate step of the schema upgrade
 * does. No transaction is opened here, so only the caller's can undo a rebuild that fails between
 * its steps.
 */
#include "TableRebuild.h"

#include "AppError.h"
#include "Connection.h"
#include "Statement.h"

#include <QStringList>
#include <algorithm>

namespace TableRebuild {

namespace {

// Doubles inner quotes, so a name with spaces, quotes or a reserved word still works as an
// identifier.
QString quoted(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Holds SQLite's older rename behaviour for one scope. The destructor switches it off even when a
// statement of the rebuild throws; otherwise it would stay on for the connection.
struct LegacyRename {
    explicit LegacyRename(Connection& connection) : mConnection(connection) {
        mConnection.execute(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    }
    ~LegacyRename() {
        try {
            mConnection.execute(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
        } catch (const AppError&) {
            // Only a closed connection refuses this, and then nothing is renamed any more.
        }
    }
    LegacyRename(const LegacyRename&) = delete;
    LegacyRename& operator=(const LegacyRename&) = delete;
    Connection& mConnection;
};

} // namespace

QList<Column> ColumnsOf(Connection& connection, const QString& table) {
    QList<Column> columns;
    Statement info(connection, QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk "
                                              "FROM pragma_table_info(?) ORDER BY cid"));
    info.bind({table});
    while (info.step()) {
        Column column;
        column.name = info.value(0, FieldType::Text).toText();
        column.quoted = quoted(column.name);
        column.type = info.value(1, FieldType::Text).toText();
        // Callers find and replace this exact beginning, quoted name, space and type, to change a
        // column's type, so its form must stay as it is.
        column.definition = column.quoted + u' ' + column.type;
        if (info.value(4, FieldType::Long).toLong() != 0) {
            // Only a key declared exactly INTEGER is another name for the row number in SQLite,
            // and AUTOINCREMENT is allowed on no other type.
            column.rowNumber = column.type.compare(u"INTEGER", Qt::CaseInsensitive) == 0;
            column.definition += column.rowNumber ? QStringLiteral(" PRIMARY KEY AUTOINCREMENT")
                                                  : QStringLiteral(" PRIMARY KEY");
        }
        if (info.value(2, FieldType::Long).toLong() != 0)
            column.definition += QStringLiteral(" NOT NULL");
        const Variant defaultValue = info.value(3, FieldType::Text);
        // The engine reports the default as SQL source, quotes included, so it goes back
        // unchanged. A null means that none was declared, unlike DEFAULT NULL.
        if (!defaultValue.isNull())
            column.definition += QStringLiteral(" DEFAULT ") + defaultValue.toText();
        column.value = column.quoted;
        columns << column;
    }
    return columns;
}

void Rebuild(Connection& connection, const QString& table, const QList<Column>& columns) {
    // Collected first, because dropping the table deletes its indexes. Those SQLite makes itself
    // for keys and unique columns have no SQL and return with the table definition.
    QStringList indexes;
    {
        Statement list(connection, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = "
                                                  "'index' AND tbl_name = ? AND sql IS NOT NULL"));
        list.bind({table});
        while (list.step())
            indexes << list.value(0, FieldType::Text).toText();
    }
    QStringList definitions;
    QStringList names;
    QStringList values;
    // The row numbers go along, under a name of their own where the table has one.
    if (std::none_of(columns.begin(), columns.end(),
                     [](const Column& column) { return column.rowNumber; })) {
        // Without this SQLite would number the copied rows afresh: rows 1 and 3 would become 1 and
        // 2, and references by row number would point to the wrong row.
        names << QStringLiteral("rowid");
        values << QStringLiteral("rowid");
    }
    for (const Column& column : columns) {
        definitions << column.definition;
        names << column.quoted;
        values << column.value;
    }
    const QString name = quoted(table);
    const QString rebuilt = quoted(table + QStringLiteral("_rebuilt"));
    // Triggers of other tables name this one; the rename must leave them as written.
    const LegacyRename legacyRename(connection);
    connection.execute(
        QStringLiteral("CREATE TABLE %1 (%2)").arg(rebuilt, definitions.join(u", ")));
    // All parts go in by one arg call, so a %1 inside a name is not taken for a placeholder. For
    // Loan each InterestRate passes through its conversion expression here, while the other
    // columns copy themselves.
    connection.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                           .arg(rebuilt, names.join(u", "), values.join(u", "), name));
    // The old table goes only after its rows are copied, which frees its name for the rename. Its
    // own triggers go with it and are not made again here; UpgradeSchema creates them afterwards.
    connection.execute(QStringLiteral("DROP TABLE %1").arg(name));
    connection.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(rebuilt, name));
    // The saved statements name the original table, so they can run only after the rename.
    for (const QString& index : std::as_const(indexes))
        connection.execute(index);
}

} // namespace TableRebuild
