#pragma once

#include "Variant.h"

// The grid's current row as the data store reads and completes it: columns numbered
// from 1 in the order of the view query's fields.
class CurrentRow {
public:
    virtual ~CurrentRow() = default;
    virtual Variant ColumnValue(int columnID) const = 0;
    virtual void SetColumnValue(int columnID, const Variant& value) = 0;
};
