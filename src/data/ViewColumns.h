#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>

// The kinds of view the window shows. The values are the view ids that the navigation
// tree's tags carry, so they never change.
enum class ViewKind : qint32 {
    Current = -1, // not a view: asks UpdateBalance for the one shown
    None = 0,     // before the first selection
    NetWorth = 1,
    Budget = 2,
    AccountsOfType = 3,
    Register = 4,
    Investment = 5,
    Loan = 6,
};

// The views whose rows are accounts.
constexpr bool ListsAccounts(ViewKind view) {
    return view == ViewKind::NetWorth || view == ViewKind::AccountsOfType;
}

// The views that show what one account holds.
constexpr bool ShowsOneAccount(ViewKind view) {
    return view == ViewKind::Register || view == ViewKind::Investment || view == ViewKind::Loan;
}

// One grid column of a view: the field its query reads, or no field for a column that the
// window computes.
struct ViewField {
    int column;
    const char* expression;
};

// A view's table lists its columns in grid order (1 to the end) with the computed ones
// after every field of the query, since the grid numbers the query's fields first.
template <std::size_t N> constexpr bool IsColumnTable(const ViewField (&fields)[N], int end) {
    if (int(N) != end - 1)
        return false;
    bool computed = false;
    for (std::size_t i = 0; i < N; ++i) {
        if (fields[i].column != int(i) + 1 || (computed && fields[i].expression))
            return false;
        computed = !fields[i].expression;
    }
    return true;
}

// The query's field list of a view's table, in column order.
template <std::size_t N> QString FieldList(const ViewField (&fields)[N]) {
    QStringList list;
    for (const ViewField& field : fields) {
        if (field.expression)
            list << QLatin1String(field.expression);
    }
    return list.join(QStringLiteral(", "));
}

// Each view's grid columns, named after the query's fields; End follows the last column.

namespace NetWorth {
enum Column : int { Description = 1, Type, AccountID, OpeningBalance, TotBalance, Sequence, End };
inline constexpr ViewField Fields[] = {
    {Description, "Description"},
    {Type, "Type"},
    {AccountID, "AccountID"},
    {OpeningBalance, "OpeningBalance"},
    {TotBalance, "(OpeningBalance + CurrentBalance) as TotBalance"},
    {Sequence, "Sequence"},
};
static_assert(IsColumnTable(Fields, End));
} // namespace NetWorth

namespace Budget {
enum Column : int {
    Category = 1,
    Amount,
    Sequence,
    Year,
    Period,
    CategoryGroup,
    Actual,
    Difference,
    End
};
inline constexpr ViewField Fields[] = {
    {Category, "Budget.Category"},
    {Amount, "Budget.Amount"},
    {Sequence, "Budget.Sequence"},
    {Year, "Budget.Year"},
    {Period, "Budget.Period"},
    {CategoryGroup, "Budget.CategoryGroup"},
    {Actual, nullptr},
    {Difference, nullptr},
};
static_assert(IsColumnTable(Fields, End));
} // namespace Budget

namespace AccountsOfType {
enum Column : int { Description = 1, AccountID, OpeningBalance, TotBalance, Sequence, Type, End };
inline constexpr ViewField Fields[] = {
    {Description, "Description"},
    {AccountID, "AccountID"},
    {OpeningBalance, "OpeningBalance"},
    {TotBalance, "(OpeningBalance + CurrentBalance) as TotBalance"},
    {Sequence, "Sequence"},
    {Type, "Type"},
};
static_assert(IsColumnTable(Fields, End));
} // namespace AccountsOfType

namespace Register {
enum Column : int {
    PostDate = 1,
    Description,
    Amount,
    CheckID,
    Category,
    Notes,
    AccountID,
    Year,
    Period,
    FITID,
    Sequence,
    SubSequence,
    End
};
inline constexpr ViewField Fields[] = {
    {PostDate, "PostDate"},   {Description, "Description"},
    {Amount, "Amount"},       {CheckID, "CheckID"},
    {Category, "Category"},   {Notes, "PayeeName AS Notes"},
    {AccountID, "AccountID"}, {Year, "Year"},
    {Period, "Period"},       {FITID, "FITID"},
    {Sequence, "Sequence"},   {SubSequence, "SubSequence"},
};
static_assert(IsColumnTable(Fields, End));
} // namespace Register

namespace Investment {
enum Column : int {
    StockSymbol = 1,
    StockName,
    PurchaseDate,
    Quantity,
    PurchasePrice,
    LastPrice,
    Total,
    AccountID,
    Sequence,
    End
};
inline constexpr ViewField Fields[] = {
    {StockSymbol, "StockSymbol"},
    {StockName, "StockName"},
    {PurchaseDate, "PurchaseDate"},
    {Quantity, "Quantity"},
    {PurchasePrice, "PurchasePrice"},
    {LastPrice, "LastPrice"},
    {Total, "Total"},
    {AccountID, "AccountID"},
    {Sequence, "Sequence"},
};
static_assert(IsColumnTable(Fields, End));
} // namespace Investment

namespace Loan {
enum Column : int {
    Description = 1,
    OriginalAmount,
    PaidAmount,
    InterestRate,
    AccountID,
    Sequence,
    Balance,
    End
};
inline constexpr ViewField Fields[] = {
    {Description, "Description"}, {OriginalAmount, "OriginalAmount"},
    {PaidAmount, "PaidAmount"},   {InterestRate, "InterestRate"},
    {AccountID, "AccountID"},     {Sequence, "Sequence"},
    {Balance, nullptr},
};
static_assert(IsColumnTable(Fields, End));
} // namespace Loan
