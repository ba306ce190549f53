#include "UndoHistory.h"

#include "AppError.h"
#include "Connection.h"
#include "Statement.h"

#include <QCoreApplication>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <new>

#define SQLITE_ENABLE_SESSION 1
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include <sqlite3.h>

namespace {

QString quoted(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Takes a buffer the engine allocated.
QByteArray taken(void* buffer, int size) {
    QByteArray bytes(static_cast<const char*>(buffer), size);
    sqlite3_free(buffer);
    return bytes;
}

void check(Connection& connection, int rc) {
    if (rc != SQLITE_OK)
        connection.fail(rc);
}

// The file's own triggers stay out of a revert: what they did is in the change set
// already, and doing it again would change rows the change set puts back itself.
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

// The engine takes a change set through a pointer it only reads from: the step's own bytes
// go, not a copy of a set that may hold a large import.
void* engineBytes(const QByteArray& changes) {
    return const_cast<char*>(changes.constData());
}

// Walks the changes of a change set.
class Changes {
public:
    explicit Changes(const QByteArray& changes) {
        if (sqlite3changeset_start(&mIterator, int(changes.size()), engineBytes(changes)) !=
            SQLITE_OK)
            mIterator = nullptr;
    }
    ~Changes() {
        if (mIterator)
            sqlite3changeset_finalize(mIterator);
    }
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;

    bool next() { return mIterator && sqlite3changeset_next(mIterator) == SQLITE_ROW; }
    sqlite3_changeset_iter* iterator() const { return mIterator; }

private:
    sqlite3_changeset_iter* mIterator = nullptr;
};

} // namespace

UndoHistory::UndoHistory(Connection& connection, const QStringList& tables)
    : mConnection(connection) {
    for (const QString& table : tables)
        if (mConnection.tableExists(table))
            mTables << table;
    record();
}

UndoHistory::~UndoHistory() {
    sqlite3session_delete(mSession);
}

void UndoHistory::record() {
    check(mConnection, sqlite3session_create(mConnection.handle(), "main", &mSession));
    for (const QString& table : std::as_const(mTables))
        check(mConnection, sqlite3session_attach(mSession, table.toUtf8().constData()));
}

QByteArray UndoHistory::takeChanges() {
    // A change rolled back since is no change: the set holds what differs now. It is
    // written straight into the array: a large step is not held twice.
    QByteArray changes;
    check(mConnection,
          sqlite3session_changeset_strm(
              mSession,
              [](void* out, const void* bytes, int size) {
                  // Nothing may be thrown through the engine.
                  try {
                      static_cast<QByteArray*>(out)->append(static_cast<const char*>(bytes), size);
                  } catch (const std::bad_alloc&) {
                      return SQLITE_NOMEM;
                  }
                  return SQLITE_OK;
              },
              &changes));
    // Also after changes that came to nothing the recording starts anew: it would take a
    // later change of those rows by another program for one of ours.
    sqlite3session_delete(mSession);
    mSession = nullptr;
    record();
    return changes;
}

void UndoHistory::CloseStep(const QString& name) {
    QByteArray changes = takeChanges();
    if (changes.isEmpty())
        return;
    mRedo.clear();
    mUndo << Step{name, changes};
    while (mUndo.size() > MaxSteps)
        mUndo.removeFirst();
}

void UndoHistory::Undo(const std::function<void()>& settle) {
    if (!CanUndo())
        return;
    // Changes no command has claimed yet are the newest: they go back with the step.
    QByteArray pending = takeChanges();
    if (!pending.isEmpty()) {
        QByteArray& last = mUndo.last().changes;
        int size = 0;
        void* both = nullptr;
        check(mConnection,
              sqlite3changeset_concat(int(last.size()), last.data(), int(pending.size()),
                                      pending.data(), &size, &both));
        last = taken(both, size);
    }
    Step redo = revert(mUndo.last(), settle);
    mUndo.removeLast();
    mRedo << redo;
}

void UndoHistory::Redo(const std::function<void()>& settle) {
    if (!CanRedo())
        return;
    takeChanges(); // nothing once a step was undone: a change since ends the redo
    Step undo = revert(mRedo.last(), settle);
    mRedo.removeLast();
    mUndo << undo;
}

UndoHistory::Step UndoHistory::revert(const Step& step, const std::function<void()>& settle) {
    Transaction transaction(mConnection);
    QString conflict;
    {
        const FileTriggersOff triggersOff(mConnection);
        const int rc = sqlite3changeset_apply_v2(
            mConnection.handle(), int(step.changes.size()), engineBytes(step.changes), nullptr,
            [](void* context, int, sqlite3_changeset_iter* change) {
                const char* table = nullptr;
                int columns = 0;
                int operation = 0;
                sqlite3changeset_op(change, &table, &columns, &operation, nullptr);
                *static_cast<QString*>(context) = QString::fromUtf8(table);
                return SQLITE_CHANGESET_ABORT;
            },
            &conflict, nullptr, nullptr, SQLITE_CHANGESETAPPLY_INVERT);
        if (rc == SQLITE_ABORT && !conflict.isEmpty())
            throw AppError(QCoreApplication::translate(
                               "UndoHistory", "It cannot be undone: a row of the table %1 has been "
                                              "changed since, outside this program's steps. "
                                              "Nothing was changed.")
                               .arg(conflict));
        check(mConnection, rc);
    }
    if (settle) {
        mReverting = &step;
        const auto done = qScopeGuard([this] { mReverting = nullptr; });
        settle();
    }
    transaction.commit();
    return Step{step.name, takeChanges()};
}

QStringList UndoHistory::ValuesReverted(const QString& column, const QStringList& tables) {
    QStringList values;
    if (!mReverting)
        return values;
    // A set beside the list: a large step names many thousand keys.
    QSet<QString> seen;
    auto add = [&values, &seen](sqlite3_value* value) {
        if (value && sqlite3_value_type(value) != SQLITE_NULL) {
            const QString text =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                  sqlite3_value_bytes(value));
            if (!seen.contains(text)) {
                seen.insert(text);
                values << text;
            }
        }
    };
    // Of each table: where the column is, and the name of its key.
    QHash<QString, std::pair<int, QString>> layouts;
    auto layoutOf = [&](const QString& table) {
        auto found = layouts.constFind(table);
        if (found != layouts.constEnd())
            return *found;
        std::pair<int, QString> layout{-1, QString()};
        Statement info(mConnection,
                       QStringLiteral("SELECT cid, name, pk FROM pragma_table_info(?)"));
        info.bind({table});
        while (info.step()) {
            const QString name = info.value(1, FieldType::Text).toText();
            if (name.compare(column, Qt::CaseInsensitive) == 0)
                layout.first = info.value(0, FieldType::Long).toLong();
            if (info.value(2, FieldType::Long).toLong() != 0)
                layout.second = name;
        }
        layouts.insert(table, layout);
        return layout;
    };
    Changes walk(mReverting->changes);
    while (walk.next()) {
        const char* table = nullptr;
        int count = 0;
        int operation = 0;
        sqlite3changeset_op(walk.iterator(), &table, &count, &operation, nullptr);
        if (!tables.contains(QString::fromUtf8(table), Qt::CaseInsensitive))
            continue;
        const auto [index, key] = layoutOf(QString::fromUtf8(table));
        if (index < 0)
            continue;
        sqlite3_value* before = nullptr;
        sqlite3_value* after = nullptr;
        if (operation != SQLITE_INSERT)
            sqlite3changeset_old(walk.iterator(), index, &before);
        if (operation != SQLITE_DELETE)
            sqlite3changeset_new(walk.iterator(), index, &after);
        add(before);
        add(after);
        // A change of other columns names only the key: the row itself says the rest.
        if (operation == SQLITE_UPDATE && !before && !after && !key.isEmpty()) {
            unsigned char* keys = nullptr;
            sqlite3changeset_pk(walk.iterator(), &keys, &count);
            for (int keyIndex = 0; keyIndex < count; ++keyIndex) {
                sqlite3_value* keyValue = nullptr;
                if (!keys[keyIndex] ||
                    sqlite3changeset_old(walk.iterator(), keyIndex, &keyValue) != SQLITE_OK)
                    continue;
                Statement row(mConnection, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                               .arg(quoted(column),
                                                    quoted(QString::fromUtf8(table)), quoted(key)));
                row.bind({Variant(qint64(sqlite3_value_int64(keyValue)))});
                if (row.step())
                    add(sqlite3_column_value(row.handle(), 0));
            }
        }
    }
    return values;
}

void UndoHistory::Clear() {
    takeChanges();
    mUndo.clear();
    mRedo.clear();
}
