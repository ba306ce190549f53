#include "UndoHistory.h"

#include "AppError.h"
#include "Connection.h"
#include "Statement.h"

#include <QScopeGuard>
#include <sqlite3.h>

namespace {

enum Operation : qint64 { Inserted = 1, Deleted = 2, Updated = 3 };

// The log entry's images: its row before the change and after it, by image number.
qint64 before(qint64 entry) {
    return entry * 2;
}
qint64 after(qint64 entry) {
    return entry * 2 + 1;
}

QString quoted(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Unqualified, as the log's own triggers must name it; no table of the file has such a name.
QString imageTable(qsizetype table) {
    return QStringLiteral("otw_undo_%1").arg(table);
}

// The file's own triggers stay out of a revert: what they did is in the log already, and
// doing it again would change rows the log puts back itself. The log's triggers still run.
class FileTriggersOff {
public:
    explicit FileTriggersOff(Connection& connection) : mDb(connection.handle()) {
        sqlite3_db_config(mDb, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    }
    ~FileTriggersOff() { sqlite3_db_config(mDb, SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, nullptr); }
    FileTriggersOff(const FileTriggersOff&) = delete;
    FileTriggersOff& operator=(const FileTriggersOff&) = delete;

private:
    sqlite3* mDb;
};

} // namespace

UndoHistory::UndoHistory(Connection& connection, const QStringList& tables)
    : mConnection(connection) {
    createLog(tables);
    mClosed = lastEntry();
}

void UndoHistory::createLog(const QStringList& tables) {
    mConnection.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS otw_undo_log "
                                       "(entry INTEGER PRIMARY KEY AUTOINCREMENT, "
                                       "tableIndex INTEGER, operation INTEGER)"));
    for (const QString& name : tables)
        follow(name);
}

void UndoHistory::follow(const QString& name) {
    QStringList columns;
    int keys = 0;
    QString aliasKey; // an INTEGER PRIMARY KEY is the rowid under another name
    {
        Statement info(mConnection, QStringLiteral("SELECT name, type, pk FROM "
                                                   "main.pragma_table_info(?) ORDER BY cid"));
        info.bind({name});
        while (info.step()) {
            const QString column = info.value(0, FieldType::Text).toText();
            if (info.value(2, FieldType::Long).toLong() != 0) {
                ++keys;
                if (info.value(1, FieldType::Text)
                        .toText()
                        .compare(u"INTEGER", Qt::CaseInsensitive) == 0)
                    aliasKey = column;
            }
            columns << column;
        }
    }
    if (columns.isEmpty())
        return;
    if (keys == 1 && !aliasKey.isEmpty())
        columns.removeOne(aliasKey);

    QStringList plain;
    QStringList oldValues;
    QStringList newValues;
    QStringList changed{QStringLiteral("OLD.rowid IS NOT NEW.rowid")};
    QStringList same;
    for (const QString& column : std::as_const(columns)) {
        const QString quotedColumn = quoted(column);
        plain << quotedColumn;
        oldValues << QStringLiteral("OLD.") + quotedColumn;
        newValues << QStringLiteral("NEW.") + quotedColumn;
        changed << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(quotedColumn);
        same << QStringLiteral("t.%1 IS i.%1").arg(quotedColumn);
    }
    const QString list = plain.join(u", ");
    const qsizetype index = mTables.size();
    const QString images = imageTable(index);
    const QString target = QStringLiteral("main.") + quoted(name);
    const QString rowOf = QStringLiteral("(SELECT rid FROM %1 WHERE image = ?)").arg(images);
    mTables << Table{
        name,
        columns,
        QStringLiteral("SELECT count(*) FROM %1 AS t, %2 AS i WHERE i.image = ? AND t.rowid = "
                       "i.rid AND %3")
            .arg(target, images, same.join(QStringLiteral(" AND "))),
        QStringLiteral("SELECT count(*) FROM %1 WHERE rowid = %2").arg(target, rowOf),
        QStringLiteral("DELETE FROM %1 WHERE rowid = %2").arg(target, rowOf),
        QStringLiteral("INSERT INTO %1 (rowid, %3) SELECT rid, %3 FROM %2 WHERE image = ?")
            .arg(target, images, list),
        QStringLiteral("UPDATE %1 SET (rowid, %3) = (SELECT rid, %3 FROM %2 WHERE image = ?) "
                       "WHERE rowid = %4")
            .arg(target, images, list, rowOf)};

    mConnection.execute(
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (image INTEGER PRIMARY KEY, rid, %2)")
            .arg(images, list));
    const QString entry = QStringLiteral("(SELECT max(entry) FROM otw_undo_log)");
    auto log = [index](Operation operation) {
        return QStringLiteral("INSERT INTO otw_undo_log (tableIndex, operation) "
                              "VALUES (%1, %2);")
            .arg(index)
            .arg(operation);
    };
    auto image = [&](const char* side, const QString& row, const QStringList& values) {
        return QStringLiteral("INSERT INTO %1 VALUES (%2 * 2 + %3, %4.rowid, %5);")
            .arg(images, entry, QLatin1String(side), row, values.join(u", "));
    };
    const QString trigger = QStringLiteral("temp.otw_undo_%1_").arg(index);
    mConnection.execute(
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1inserted AFTER INSERT ON %2 BEGIN %3 %4 END")
            .arg(trigger, target, log(Inserted), image("1", QStringLiteral("NEW"), newValues)));
    mConnection.execute(
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1deleted AFTER DELETE ON %2 BEGIN %3 %4 END")
            .arg(trigger, target, log(Deleted), image("0", QStringLiteral("OLD"), oldValues)));
    mConnection.execute(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1updated AFTER UPDATE ON %2 "
                                       "WHEN %3 BEGIN %4 %5 %6 END")
                            .arg(trigger, target, changed.join(QStringLiteral(" OR ")),
                                 log(Updated), image("0", QStringLiteral("OLD"), oldValues),
                                 image("1", QStringLiteral("NEW"), newValues)));
}

qint64 UndoHistory::lastEntry() {
    Statement last(mConnection,
                   QStringLiteral("SELECT coalesce(max(entry), 0) FROM temp.otw_undo_log"));
    last.step();
    return last.value(0, FieldType::Long).toInt64();
}

void UndoHistory::CloseStep(const QString& name) {
    const qint64 last = lastEntry();
    if (last <= mClosed)
        return;
    forget(mRedo);
    mUndo << Step{name, mClosed + 1, last};
    mClosed = last;
    while (mUndo.size() > MaxSteps)
        forget(mUndo.takeFirst());
}

void UndoHistory::Undo(const std::function<void()>& settle) {
    // Changes no command has claimed yet are the newest: they go back first, with the step.
    const qint64 last = lastEntry();
    if (last > mClosed && CanUndo()) {
        mUndo.last().last = last;
        mClosed = last;
    }
    if (!CanUndo())
        return;
    const Step redo = revert(mUndo.last(), settle);
    forget(mUndo.takeLast());
    mRedo << redo;
}

void UndoHistory::Redo(const std::function<void()>& settle) {
    if (!CanRedo())
        return;
    const Step undo = revert(mRedo.last(), settle);
    forget(mRedo.takeLast());
    mUndo << undo;
}

UndoHistory::Step UndoHistory::revert(const Step& step, const std::function<void()>& settle) {
    Transaction transaction(mConnection);
    const qint64 start = lastEntry();
    {
        const FileTriggersOff triggersOff(mConnection);
        for (qint64 entry = step.last; entry >= step.first; --entry)
            revertEntry(entry);
    }
    if (settle) {
        mReverting = &step;
        const auto done = qScopeGuard([this] { mReverting = nullptr; });
        settle();
    }
    transaction.commit();
    mClosed = lastEntry();
    return Step{step.name, start + 1, mClosed};
}

void UndoHistory::revertEntry(qint64 entry) {
    qsizetype index = 0;
    qint64 operation = 0;
    {
        Statement read(mConnection, QStringLiteral("SELECT tableIndex, operation FROM "
                                                   "temp.otw_undo_log WHERE entry = ?"));
        read.bind({Variant(entry)});
        if (!read.step())
            return; // an entry a rolled-back change took with it
        index = read.value(0, FieldType::Long).toLong();
        operation = read.value(1, FieldType::Long).toInt64();
    }
    const Table& table = mTables.at(index);
    auto count = [this](const QString& sql, qint64 image) {
        Statement statement(mConnection, sql);
        statement.bind({Variant(image)});
        statement.step();
        return statement.value(0, FieldType::Long).toInt64();
    };
    // Each row must be as the step left it, or putting it back would lose a later change.
    const bool asLeft = operation == Deleted ? count(table.isGone, before(entry)) == 0
                                             : count(table.isAsLeft, after(entry)) == 1;
    if (!asLeft)
        throw AppError(
            QStringLiteral("It cannot be undone: a row of the table %1 has been changed since, "
                           "outside this program's steps. Nothing was changed.")
                .arg(table.name));
    switch (operation) {
    case Inserted:
        mConnection.execute(table.removeRow, {Variant(after(entry))});
        break;
    case Deleted:
        mConnection.execute(table.restoreRow, {Variant(before(entry))});
        break;
    default:
        mConnection.execute(table.putBack, {Variant(before(entry)), Variant(after(entry))});
        break;
    }
}

QStringList UndoHistory::ValuesReverted(const QString& column) {
    QStringList values;
    if (!mReverting)
        return values;
    for (qsizetype index = 0; index < mTables.size(); ++index) {
        if (!mTables.at(index).columns.contains(column, Qt::CaseInsensitive))
            continue;
        Statement distinct(mConnection,
                           QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE image BETWEEN ? * 2 "
                                          "AND ? * 2 + 1 AND %1 IS NOT NULL")
                               .arg(quoted(column), imageTable(index)));
        distinct.bind({Variant(mReverting->first), Variant(mReverting->last)});
        while (distinct.step()) {
            const QString value = distinct.value(0, FieldType::Text).toText();
            if (!values.contains(value))
                values << value;
        }
    }
    return values;
}

void UndoHistory::Clear() {
    forget(mUndo);
    forget(mRedo);
    mClosed = lastEntry();
}

void UndoHistory::forget(const Step& step) {
    const QList<Variant> range{Variant(step.first), Variant(step.last)};
    mConnection.execute(QStringLiteral("DELETE FROM temp.otw_undo_log WHERE entry BETWEEN ? AND ?"),
                        range);
    for (qsizetype index = 0; index < mTables.size(); ++index)
        mConnection.execute(QStringLiteral("DELETE FROM %1 WHERE image BETWEEN ? * 2 AND ? * 2 + 1")
                                .arg(imageTable(index)),
                            range);
}

void UndoHistory::forget(QList<Step>& steps) {
    for (const Step& step : std::as_const(steps))
        forget(step);
    steps.clear();
}
