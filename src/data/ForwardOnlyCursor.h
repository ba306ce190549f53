#pragma once

#include "Recordset.h"
#include "RecordsetCursor.h"

#include <memory>
#include <vector>

class Statement;

// Streams the rows of a query once from the first; moving first runs it again.
class ForwardOnlyCursor : public RecordsetCursor {
public:
    // The fields belong to the row set, which outlives its cursor.
    ForwardOnlyCursor(std::unique_ptr<Statement> query, const QList<Variant>& params,
                      const std::vector<Recordset::Field>& fields);
    ~ForwardOnlyCursor() override;

    bool isEOF() const override { return mAtEnd; }
    bool isBOF() const override { return !mStarted; }
    void moveFirst() override;
    void moveNext() override;
    int recordCount() const override { return -1; }
    Variant value(int index) const override;

private:
    void start();

    std::unique_ptr<Statement> mQuery;
    QList<Variant> mParams;
    const std::vector<Recordset::Field>& mFields;
    bool mAtEnd = true;
    bool mStarted = false;
};
