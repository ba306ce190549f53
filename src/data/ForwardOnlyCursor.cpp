#include "ForwardOnlyCursor.h"

#include "RecordsetErrors.h"
#include "Statement.h"

ForwardOnlyCursor::ForwardOnlyCursor(std::unique_ptr<Statement> query, const QList<Variant>& params,
                                     const std::vector<Recordset::Field>& fields)
    : mQuery(std::move(query)), mParams(params), mFields(fields) {
    mQuery->bind(mParams);
    start();
}

ForwardOnlyCursor::~ForwardOnlyCursor() = default;

void ForwardOnlyCursor::start() {
    mAtEnd = !mQuery->step();
    mStarted = !mAtEnd;
}

void ForwardOnlyCursor::moveFirst() {
    mQuery->reset();
    mQuery->bind(mParams);
    start();
}

void ForwardOnlyCursor::moveNext() {
    if (mAtEnd)
        RecordsetErrors::noCurrentRow();
    mAtEnd = !mQuery->step();
}

Variant ForwardOnlyCursor::value(int index) const {
    if (mAtEnd)
        RecordsetErrors::noCurrentRow();
    // Read from the engine's row when asked: a reader of a few fields of a large set does not
    // pay for converting the others. The row stays until the next step.
    return mQuery->value(index, mFields[index].type);
}
