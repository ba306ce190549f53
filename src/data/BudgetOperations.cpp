#include "AppError.h"
#include "Connection.h"
#include "CurrentRow.h"
#include "NoneCategory.h"
#include "ViewColumns.h"
#include "clsDatabase.h"

namespace {

// A row set's Find takes its criterion as text only, so the category is quoted into it.
QString categoryCriterion(const Variant& category) {
    return QStringLiteral("Category = '") + clsDatabase::ToSqlString(category.toText()) + u'\'';
}

} // namespace

void clsDatabase::CreateBudgetEntry(const QString& sCategory, qint32 Year, qint32 Period,
                                    const QString& CategoryGroup, Currency Amount) {
    Recordset rs;
    // Bound values keep the text of the query the same, so an import making many rows
    // prepares it once.
    Fill(rs,
         QStringLiteral("SELECT Year, Period, Category, CategoryGroup, Amount FROM Budget WHERE "
                        "Budget.Year = ? AND Budget.Period = ? AND Budget.Category = ?"),
         false, {Year, Period, sCategory});
    if (rs.IsBOF() && rs.IsEOF()) {
        rs.AddNew();
        rs.SetValue(QStringLiteral("Year"), Year);
        rs.SetValue(QStringLiteral("Period"), Period);
        rs.SetValue(QStringLiteral("Category"), sCategory);
        rs.SetValue(QStringLiteral("CategoryGroup"), CategoryGroup);
        rs.SetValue(QStringLiteral("Amount"), Amount);
        rs.Update();
    }
    rs.Close();
}

void clsDatabase::CopyBudget(qint32 iFromYear, qint32 iFromPeriod, qint32 iToYear,
                             qint32 iToPeriod) {
    Recordset source;
    source.Open(QStringLiteral("SELECT * FROM Budget WHERE Year = ") + QString::number(iFromYear) +
                    QStringLiteral(" AND Period = ") + QString::number(iFromPeriod),
                mConnection, Recordset::CursorType::Keyset, Recordset::LockType::ReadOnly);
    if (source.IsBOF() && source.IsEOF())
        return;

    // A failure half-way must leave the target month as it was, not half copied.
    Transaction transaction(mConnection);
    Recordset target;
    target.Open(QStringLiteral("SELECT * FROM Budget WHERE Year = ") + QString::number(iToYear) +
                    QStringLiteral(" AND Period = ") + QString::number(iToPeriod),
                mConnection, Recordset::CursorType::Keyset, Recordset::LockType::Pessimistic);

    for (source.MoveFirst(); !source.IsEOF(); source.MoveNext()) {
        const Variant category = source.Value(QStringLiteral("Category"));
        if (!CanFind(target, categoryCriterion(category))) {
            target.AddNew();
            target.SetValue(QStringLiteral("Year"), iToYear);
            target.SetValue(QStringLiteral("Period"), iToPeriod);
            target.SetValue(QStringLiteral("Category"), category);
        }
        target.SetValue(QStringLiteral("CategoryGroup"),
                        source.Value(QStringLiteral("CategoryGroup")));
        target.SetValue(QStringLiteral("Amount"), source.Value(QStringLiteral("Amount")));
        target.Update();
    }

    CreateBudgetEntry(NoneCategory, iToYear, iToPeriod, NoneCategory, Currency());

    // The "(none)" row just added lies outside the target set's fixed membership.
    for (target.MoveFirst(); !target.IsEOF(); target.MoveNext()) {
        const Variant category = target.Value(QStringLiteral("Category"));
        if (category == Variant(NoneCategory) || CanFind(source, categoryCriterion(category)))
            continue;
        Recordset used;
        used.Open(QStringLiteral("SELECT Category FROM Trans WHERE Year = ") +
                      QString::number(iToYear) + QStringLiteral(" AND Period = ") +
                      QString::number(iToPeriod) + QStringLiteral(" AND ") +
                      categoryCriterion(category),
                  mConnection, Recordset::CursorType::Keyset, Recordset::LockType::Pessimistic);
        for (; !used.IsEOF(); used.MoveNext()) {
            used.SetValue(QStringLiteral("Category"), NoneCategory);
            used.Update();
        }
        used.Close();
        target.Delete();
    }
    target.Close();
    source.Close();
    transaction.commit();
}

void clsDatabase::MoveMonth(qint32 Sequence, qint32 SubSequence, qint32 Increment) {
    CurrentRow& row = currentRow();
    // The target month's budget row and the move are stored together or not at all.
    Transaction transaction(mConnection);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Year, Period FROM Trans ") +
                QStringLiteral("WHERE Trans.Sequence = ") + QString::number(Sequence) +
                QStringLiteral(" AND Trans.SubSequence = ") + QString::number(SubSequence),
            mConnection, Recordset::CursorType::Keyset, Recordset::LockType::Pessimistic);
    const qint32 year = rs.Value(QStringLiteral("Year")).toLong();
    const qint32 period = rs.Value(QStringLiteral("Period")).toLong();

    const bool forward = Increment == 1;
    const qint32 newYear =
        forward ? (period == 12 ? year + 1 : year) : (period == 1 ? year - 1 : year);
    const qint32 newPeriod =
        forward ? (period == 12 ? 1 : period + 1) : (period == 1 ? 12 : period - 1);

    CreateBudgetEntry(row.ColumnValue(Register::Category).toText(), newYear, newPeriod,
                      NoneCategory, Currency());

    rs.SetValue(QStringLiteral("Year"), newYear);
    rs.SetValue(QStringLiteral("Period"), newPeriod);
    rs.Update();
    rs.Close();
    transaction.commit();

    if (mRecordset.IsOpen())
        mRecordset.Requery();
}
