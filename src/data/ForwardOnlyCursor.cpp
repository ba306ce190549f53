#include "ForwardOnlyCursor.h"

#include "RecordsetErrors.h"
#include "Statement.h"

ForwardOnlyCursor::ForwardOnlyCursor(std::unique_ptr<Statement> query, const QList<Variant>& params,
                                     const std::vector<Recordset::Field>& fields)
    : mQuery(std::move(query)), mParams(params), mFields(fields), mValues(fields.size()) {
    mQuery->bind(mParams);
    start();
}

ForwardOnlyCursor::~ForwardOnlyCursor() = default;

void ForwardOnlyCursor::start() {
    mStarted = false;
    mAtEnd = !mQuery->step();
    if (!mAtEnd)
        readRow();
}

void ForwardOnlyCursor::readRow() {
    mStarted = true;
    for (int i = 0; i < int(mFields.size()); ++i)
        mValues[i] = mQuery->value(i, mFields[i].type);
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
    if (!mAtEnd)
        readRow();
}

Variant ForwardOnlyCursor::value(int index) const {
    if (mAtEnd)
        RecordsetErrors::noCurrentRow();
    return mValues[index];
}
