#pragma once

#include "Variant.h"

class KeysetCursor;

// How an open row set moves through its rows and reads the current one. A forward-only
// cursor streams its rows; a keyset cursor also scrolls, finds and writes.
class RecordsetCursor {
public:
    virtual ~RecordsetCursor() = default;

    virtual bool isEOF() const = 0;
    virtual bool isBOF() const = 0;
    virtual void moveFirst() = 0;
    virtual void moveNext() = 0;
    // -1 when the cursor cannot know before reading to the end.
    virtual int recordCount() const = 0;
    // The field must exist.
    virtual Variant value(int index) const = 0;
    // The cursor that scrolls and writes, or null for one that does neither.
    virtual KeysetCursor* keyset() { return nullptr; }
};
