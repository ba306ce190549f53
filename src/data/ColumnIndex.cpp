/*
 * Maps a column value, turned into a typed text key, to the ascending list of row positions
 * holding it. The order is what lets add, remove and first use binary search.
 */
#include "ColumnIndex.h"

#include <algorithm>

std::optional<QString> ColumnIndex::keyOf(const Variant& value) {
    // Numbers of any kind compare alike.
    switch (value.kind()) {
    case Variant::Kind::Null:
        return std::nullopt;
    case Variant::Kind::Text:
        // The leading letter keeps kinds apart: the text "5" becomes s5 and the number 5 becomes
        // n5, so neither finds the other.
        return u's' + value.toText();
    case Variant::Kind::Date:
        return u'd' + value.toText();
    default:
        return u'n' + value.toText();
    }
}

void ColumnIndex::add(const Variant& value, int position) {
    if (const auto key = keyOf(value)) {
        auto& positions = mPositions[*key];
        positions.insert(std::lower_bound(positions.begin(), positions.end(), position), position);
    }
}

// Needs the value the position was added under; with another value nothing is removed.
void ColumnIndex::remove(const Variant& value, int position) {
    if (const auto key = keyOf(value)) {
        auto it = mPositions.find(*key);
        if (it == mPositions.end())
            return;
        auto& positions = it.value();
        auto at = std::lower_bound(positions.begin(), positions.end(), position);
        if (at != positions.end() && *at == position)
            positions.erase(at);
    }
}

int ColumnIndex::first(const QString& key, int from) const {
    const auto it = mPositions.constFind(key);
    if (it == mPositions.cend())
        return -1;
    // With positions 2, 5 and 9, a search from 6 gives 9 and one from 10 gives -1.
    const auto at = std::lower_bound(it->begin(), it->end(), from);
    return at == it->end() ? -1 : *at;
}
