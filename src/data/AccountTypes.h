#pragma once

#include "ViewColumns.h"

#include <QString>

// The view that shows an account of a type: the register for "Bank", "Cash" and
// "Credit Card", and none for a type it does not know (the comparison is exact).
inline ViewKind ViewFromAccountType(const QString& AccountType) {
    if (AccountType == u"Bank" || AccountType == u"Cash" || AccountType == u"Credit Card")
        return ViewKind::Register;
    if (AccountType == u"Investment")
        return ViewKind::Investment;
    if (AccountType == u"Loan")
        return ViewKind::Loan;
    return ViewKind::None;
}
