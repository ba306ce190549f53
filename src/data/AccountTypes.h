#pragma once

#include <QString>

// The view that shows an account of a type: 4 for "Bank", "Cash" and "Credit Card",
// 5 for "Investment", 6 for "Loan", 0 for anything else (the comparison is exact).
inline qint32 ViewFromAccountType(const QString& AccountType) {
    if (AccountType == u"Bank" || AccountType == u"Cash" || AccountType == u"Credit Card")
        return 4;
    if (AccountType == u"Investment")
        return 5;
    if (AccountType == u"Loan")
        return 6;
    return 0;
}
