#pragma once

#include "Variant.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// The row positions of a keyset row set by the value of one column, for finding rows.
class ColumnIndex {
public:
    // The key under which a value is indexed; none for a null, which no criterion finds.
    static std::optional<QString> keyOf(const Variant& value);

    void add(const Variant& value, int position);
    void remove(const Variant& value, int position);
    // The first position at or after `from` whose value has this key; -1 when none.
    int first(const QString& key, int from) const;

private:
    QHash<QString, std::vector<int>> mPositions;
};
