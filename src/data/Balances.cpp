#include "AppError.h"

#include "Transfers.h"
#include "ViewColumns.h"
#include "ViewState.h"
#include "clsDatabase.h"

#include <QCoreApplication>

namespace {

// The engine refuses a sum beyond 64 bits; the caller hears of it as an overflow, in words.
void fillSum(clsDatabase& database, Recordset& rs, const QString& sql) {
    try {
        database.Fill(rs, sql, true);
    } catch (const AppError& error) {
        if (!error.message().startsWith(QStringLiteral("integer overflow")))
            throw;
        throw AppError(QCoreApplication::translate(
                           "Balances", "The amounts add up to more than an amount can hold, so "
                                       "their total cannot be shown.\n(in: %1)")
                           .arg(sql),
                       AppError::Overflow);
    }
}

} // namespace

void clsDatabase::UpdateBalance(ViewKind& MyView, QString& MyAccount) {
    if (MyView == ViewKind::Current)
        MyView = mView.View();
    if (MyAccount.isEmpty())
        MyAccount = mView.AccountID();
    QString sql;
    switch (MyView) {
    case ViewKind::Register:
        sql = QStringLiteral("SELECT SUM( Amount ) AS TotAmount FROM Trans");
        break;
    case ViewKind::Investment:
        sql = QStringLiteral("SELECT sum( Total ) AS TotAmount FROM Investment");
        break;
    case ViewKind::Loan:
        sql = QStringLiteral("SELECT sum( OriginalAmount - PaidAmount ) AS TotAmount FROM Loan");
        break;
    default:
        return;
    }
    // The sums keep their statement text whole: an overflow's message quotes it.
    const QString account = ToSqlString(MyAccount);
    sql += QStringLiteral(" WHERE AccountID = '") + account + u'\'';
    Recordset sum;
    fillSum(*this, sum, sql);
    const Currency total = amountOrZero(sum.Value(QStringLiteral("TotAmount")));
    sum.Close();

    Recordset balance;
    balance.Open(QStringLiteral("SELECT CurrentBalance") + QStringLiteral(" FROM Account") +
                     QStringLiteral(" WHERE AccountID = '") + account + u'\'',
                 mConnection, Recordset::CursorType::Keyset, Recordset::LockType::Pessimistic);
    balance.SetValue(QStringLiteral("CurrentBalance"), total);
    balance.Update();
    balance.Close();
}

void clsDatabase::CalcTotals(Currency& Total1, Currency& Total2) {
    Recordset rs;
    auto open = [this, &rs](const QString& sql) {
        if (rs.IsOpen())
            rs.Close();
        fillSum(*this, rs, sql);
    };
    // The totals keep their statement text whole, as UpdateBalance's sums do.
    const QString year = QString::number(mView.Year());
    const QString period = QString::number(mView.Period());
    switch (mView.View()) {
    case ViewKind::NetWorth:
    case ViewKind::AccountsOfType: {
        QString sql =
            QStringLiteral("SELECT SUM( OpeningBalance ) AS TotOpn, SUM( CurrentBalance ) "
                           "AS TotCur FROM Account");
        if (mView.View() == ViewKind::AccountsOfType)
            sql += QStringLiteral(" WHERE Type = '") + ToSqlString(mView.AccountType()) + u'\'';
        open(sql);
        const Variant opening = rs.Value(QStringLiteral("TotOpn"));
        const Variant current = rs.Value(QStringLiteral("TotCur"));
        Total1 = amountOrZero(opening);
        Total2 = opening.isNull() || current.isNull() ? Currency()
                                                      : opening.toCurrency() + current.toCurrency();
        break;
    }
    case ViewKind::Budget:
        open(QStringLiteral("SELECT SUM( Amount ) AS TotAmount FROM Budget") +
             QStringLiteral(" WHERE Year = ") + year + QStringLiteral(" AND Period = ") + period);
        Total1 = amountOrZero(rs.Value(QStringLiteral("TotAmount")));
        open(QStringLiteral("SELECT SUM( Amount ) AS TotAmount") +
             QStringLiteral(
                 " FROM Account INNER JOIN Trans ON Account.AccountID = Trans.AccountID") +
             QStringLiteral(" WHERE Account.BudgetInclude = TRUE") +
             QStringLiteral(" AND Year = ") + year + QStringLiteral(" AND Period = ") + period +
             QStringLiteral(" AND ") + Transfers::NotATransfer);
        Total2 = amountOrZero(rs.Value(QStringLiteral("TotAmount")));
        break;
    case ViewKind::Register: {
        const QString account = ToSqlString(mView.AccountID());
        open(QStringLiteral("SELECT OpeningBalance") + QStringLiteral(" FROM Account") +
             QStringLiteral(" WHERE AccountID = '") + account + u'\'');
        // A missing account or opening balance counts as 0.
        const Currency opening =
            rs.IsEOF() ? Currency() : amountOrZero(rs.Value(QStringLiteral("OpeningBalance")));
        open(QStringLiteral("SELECT SUM( Amount ) AS TotAmount") + QStringLiteral(" FROM Trans") +
             QStringLiteral(" WHERE AccountID = '") + account + u'\'' +
             QStringLiteral(" AND ( Year < ") + year + QStringLiteral(" OR ( Year = ") + year +
             QStringLiteral(" AND Period <= ") + period + QStringLiteral(") )"));
        // Before the first transaction the balance is the opening balance.
        Total1 = opening + amountOrZero(rs.Value(QStringLiteral("TotAmount")));
        break;
    }
    case ViewKind::Investment:
        open(
            QStringLiteral("SELECT sum( Total ) AS TotAmount FROM Investment WHERE AccountID = '") +
            ToSqlString(mView.AccountID()) + u'\'');
        Total1 = amountOrZero(rs.Value(QStringLiteral("TotAmount")));
        break;
    case ViewKind::Loan:
        open(QStringLiteral("SELECT SUM( OriginalAmount - PaidAmount ) AS TotAmount FROM Loan"));
        Total1 = amountOrZero(rs.Value(QStringLiteral("TotAmount")));
        break;
    default:
        break;
    }
    if (rs.IsOpen())
        rs.Close();
}
