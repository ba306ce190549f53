/*
 * Builds the SELECT statement for the view being shown and reopens the data store's shared row set
 * on it. ViewQuery chooses the fields, table, condition and order by the kind of view and joins
 * them at the end. GetRows runs that text for mView, so a change of view, month or account shows
 * in the row set only after GetRows is called again.
 */
#include "ViewColumns.h"
#include "ViewState.h"
#include "clsDatabase.h"

QString clsDatabase::ViewQuery(const ViewState& view) {
    QString fields;
    QString table;
    QString condition;
    QString ordering;
    // Numbers from qint32 values can go into the statement as they are; the text values below need
    // ToSqlString and quotes around them.
    const QString year = QString::number(view.Year());
    const QString period = QString::number(view.Period());
    switch (view.View()) {
    case ViewKind::NetWorth:
        fields = FieldList(NetWorth::Fields);
        table = QStringLiteral("Account");
        ordering = QStringLiteral("Type, Description");
        break;
    case ViewKind::Budget:
        fields = FieldList(Budget::Fields);
        table = QStringLiteral("Budget");
        condition = QStringLiteral("Budget.Year = ") + year +
                    QStringLiteral(" AND Budget.Period = ") + period;
        ordering = QStringLiteral("Budget.CategoryGroup, Budget.Category");
        break;
    case ViewKind::AccountsOfType:
        fields = FieldList(AccountsOfType::Fields);
        table = QStringLiteral("Account");
        // ToSqlString doubles quotes inside the value, so a type such as Owner's is sent as
        // 'Owner''s' and does not end the literal early.
        condition = QStringLiteral("Type = '") + ToSqlString(view.AccountType()) + u'\'';
        ordering = QStringLiteral("Description");
        break;
    case ViewKind::Register:
        fields = FieldList(Register::Fields);
        table = QStringLiteral("Trans");
        condition = QStringLiteral("AccountID = '") + ToSqlString(view.AccountID()) +
                    QStringLiteral("' AND Period = ") + period + QStringLiteral(" AND Year = ") +
                    year;
        // Latest date first, and within a date the highest Sequence first; the parts of a split
        // share a Sequence and follow in rising SubSequence.
        ordering = QStringLiteral("PostDate DESC, Sequence DESC, SubSequence");
        break;
    case ViewKind::Investment:
        fields = FieldList(Investment::Fields);
        table = QStringLiteral("Investment");
        condition = QStringLiteral("AccountID = '") + ToSqlString(view.AccountID()) + u'\'';
        ordering = QStringLiteral("PurchaseDate");
        break;
    case ViewKind::Loan:
        fields = FieldList(Loan::Fields);
        table = QStringLiteral("Loan");
        condition = QStringLiteral("AccountID = '") + ToSqlString(view.AccountID()) + u'\'';
        ordering = QStringLiteral("Description");
        break;
    default:
        return QString(); // no view chosen yet: no rows
    }
    QString sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + table;
    // The NetWorth view sets no condition and lists all accounts, so WHERE must be left out.
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    return sql + QStringLiteral(" ORDER BY ") + ordering;
}

Recordset& clsDatabase::GetRows() {
    const QString sql = ViewQuery(mView);
    // The one row set is reused, so earlier rows are released even when the new view has no query.
    // A reference kept from a previous call then refers to the new rows, or to a closed row set.
    if (mRecordset.IsOpen())
        mRecordset.Close();
    if (sql.isEmpty())
        return mRecordset;
    mRecordset.Open(sql, mConnection, Recordset::CursorType::Keyset,
                    Recordset::LockType::Pessimistic);
    return mRecordset;
}
