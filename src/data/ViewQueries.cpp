#include "ViewState.h"
#include "clsDatabase.h"

QString clsDatabase::ViewQuery(const ViewState& view) {
    QString fields;
    QString table;
    QString condition;
    QString ordering;
    const QString year = QString::number(view.Year());
    const QString period = QString::number(view.Period());
    switch (view.View()) {
    case 1:
        fields = QStringLiteral("Description, Type, AccountID, OpeningBalance, (OpeningBalance + "
                                "CurrentBalance) as TotBalance, Sequence");
        table = QStringLiteral("Account");
        ordering = QStringLiteral("Type, Description");
        break;
    case 2:
        fields = QStringLiteral("Budget.Category, Budget.Amount, Budget.Sequence, Budget.Year, "
                                "Budget.Period, Budget.CategoryGroup");
        table = QStringLiteral("Budget");
        condition = QStringLiteral("Budget.Year = ") + year +
                    QStringLiteral(" AND Budget.Period = ") + period;
        ordering = QStringLiteral("Budget.CategoryGroup, Budget.Category");
        break;
    case 3:
        fields = QStringLiteral("Description, AccountID, OpeningBalance, (OpeningBalance + "
                                "CurrentBalance) as TotBalance, Sequence, Type");
        table = QStringLiteral("Account");
        condition = QStringLiteral("Type = '") + ToSqlString(view.AccountType()) + u'\'';
        ordering = QStringLiteral("Description");
        break;
    case 4:
        fields = QStringLiteral("PostDate, Description, Amount, CheckID, Category, PayeeName AS "
                                "Notes, AccountID, Year, Period, FITID, Sequence, SubSequence");
        table = QStringLiteral("Trans");
        condition = QStringLiteral("AccountID = '") + ToSqlString(view.AccountID()) +
                    QStringLiteral("' AND Period = ") + period + QStringLiteral(" AND Year = ") +
                    year;
        ordering = QStringLiteral("PostDate DESC, Sequence DESC, SubSequence");
        break;
    case 5:
        fields = QStringLiteral("StockSymbol, StockName, PurchaseDate, Quantity, PurchasePrice, "
                                "LastPrice, Total, AccountID, Sequence");
        table = QStringLiteral("Investment");
        condition = QStringLiteral("AccountID = '") + ToSqlString(view.AccountID()) + u'\'';
        ordering = QStringLiteral("PurchaseDate");
        break;
    case 6:
        fields = QStringLiteral("Description, OriginalAmount, PaidAmount, InterestRate, AccountID, "
                                "Sequence");
        table = QStringLiteral("Loan");
        condition = QStringLiteral("AccountID = '") + ToSqlString(view.AccountID()) + u'\'';
        ordering = QStringLiteral("Description");
        break;
    default:
        return QString(); // no view chosen yet: no rows
    }
    QString sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + table;
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    return sql + QStringLiteral(" ORDER BY ") + ordering;
}

Recordset& clsDatabase::GetRows() {
    const QString sql = ViewQuery(mView);
    if (mRecordset.IsOpen())
        mRecordset.Close();
    if (sql.isEmpty())
        return mRecordset;
    mRecordset.Open(sql, mConnection, Recordset::CursorType::Keyset,
                    Recordset::LockType::Pessimistic);
    return mRecordset;
}
