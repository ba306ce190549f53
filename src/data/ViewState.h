#pragma once

#include "ViewColumns.h"

#include <QString>

// What the window shows, as the data store reads it to build queries and totals.
class ViewState {
public:
    virtual ~ViewState() = default;
    virtual ViewKind View() const = 0;
    virtual qint32 Year() const = 0;
    virtual qint32 Period() const = 0;
    virtual QString AccountType() const = 0;
    virtual QString AccountID() const = 0;
};
