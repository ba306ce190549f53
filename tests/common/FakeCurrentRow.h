#pragma once

#include "CurrentRow.h"
#include "Recordset.h"
#include "Variant.h"

#include <QDebug>
#include <QMap>
#include <QStringList>

using Cells = QMap<int, Variant>;

// Stands in for the grid's current row: cells by column number, a missing cell is null.
class FakeCurrentRow : public CurrentRow {
public:
    Cells cells;

    Variant ColumnValue(int columnID) const override { return cells.value(columnID); }
    void SetColumnValue(int columnID, const Variant& value) override { cells[columnID] = value; }

    // Takes the current row of a view's row set, numbered as the grid numbers it.
    void load(const Recordset& rs) {
        cells.clear();
        for (int i = 0; i < rs.FieldCount(); ++i)
            cells.insert(i + 1, rs.Value(i));
    }
};

// Cells as printable text, so that a failed comparison shows both rows.
inline QStringList describe(const Cells& cells) {
    QStringList text;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        QString cell;
        QDebug(&cell).nospace() << it.key() << '=' << it.value();
        text << cell;
    }
    return text;
}

Q_DECLARE_METATYPE(Cells)
