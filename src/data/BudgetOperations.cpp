/*
 * Changes to budget rows and to the month a transaction is booked in. CreateBudgetEntry is the
 * shared step: it adds a row where the month has none for the category, and both other methods
 * rely on it so that a category they put on transactions has its budget row. CopyBudget and
 * MoveMonth wrap their writes in a Transaction, so a throw before the commit undoes the whole
 * step. Months are handled as a pair of year and period, with periods running from 1 to 12.
 */
#include "AppError.h"
#include "Connection.h"
#include "CurrentRow.h"
#include "NoneCategory.h"
#include "Transfers.h"
#include "ViewColumns.h"
#include "ViewState.h"
#include "clsDatabase.h"

namespace {

// A row set's Find takes its criterion as text only, so the category is quoted into it.
QString categoryCriterion(const Variant& category) {
    return QStringLiteral("Category = '") + clsDatabase::ToSqlString(category.toText()) + u'\'';
}

// The booking month after (forward) or before a month.
std::pair<qint32, qint32> monthBeside(qint32 year, qint32 period, bool forward) {
    // The year changes only at the edge of the range: forward from 2024/12 gives 2025/1, back from
    // 2024/1 gives 2023/12, and forward from 2024/5 gives 2024/6.
    if (forward)
        return {period == 12 ? year + 1 : year, period == 12 ? 1 : period + 1};
    return {period == 1 ? year - 1 : year, period == 1 ? 12 : period - 1};
}

} // namespace

// Does nothing when the month already has a row for the category: its group and amount stay as
// they are. Callers can therefore call it without checking first.
void clsDatabase::CreateBudgetEntry(const QString& sCategory, qint32 Year, qint32 Period,
                                    const QString& CategoryGroup, Currency Amount) {
    Recordset rs;
    // Bound values keep the text of the query the same, so an import making many rows
    // prepares it once.
    Fill(rs,
         QStringLiteral("SELECT Year, Period, Category, CategoryGroup, Amount FROM Budget WHERE "
                        "Budget.Year = ? AND Budget.Period = ? AND Budget.Category = ?"),
         false, {Year, Period, sCategory});
    // A row set that is at its beginning and its end at once holds no rows.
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

// Makes the target month's budget match the source month's in two passes: the first adds or
// overwrites a row for each source category, the second removes target rows whose category the
// source lacks.
void clsDatabase::CopyBudget(qint32 iFromYear, qint32 iFromPeriod, qint32 iToYear,
                             qint32 iToPeriod) {
    Recordset source;
    source.Open(QStringLiteral("SELECT * FROM Budget WHERE Year = ") + QString::number(iFromYear) +
                    QStringLiteral(" AND Period = ") + QString::number(iFromPeriod),
                mConnection, Recordset::CursorType::Keyset, Recordset::LockType::ReadOnly);
    // An empty source month ends the copy here. Going on would find none of the target's
    // categories in the source and delete their rows.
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
        // A successful find leaves the target on the matching row, so the values set below
        // overwrite it; otherwise they go into the new row. With Food at 50 in the target and 80
        // in the source, the target ends at 80.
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

    // This row has to exist before the next loop, which moves transactions to this category. If
    // the source had such a row, the first pass has copied it already and this call leaves its
    // amount alone.
    CreateBudgetEntry(NoneCategory, iToYear, iToPeriod, NoneCategory, Currency());

    // The "(none)" row just added lies outside the target set's fixed membership.
    for (target.MoveFirst(); !target.IsEOF(); target.MoveNext()) {
        const Variant category = target.Value(QStringLiteral("Category"));
        // The search moves the source's position, which no longer matters because the loop over
        // the source has ended.
        if (category == Variant(NoneCategory) || CanFind(source, categoryCriterion(category)))
            continue;
        Recordset used;
        // Transactions of the target month that use the category are given the "(none)" category
        // before its budget row goes, so that none is left with a category the month has no row
        // for.
        used.Open(QStringLiteral("SELECT Category FROM Trans WHERE Year = ") +
                      QString::number(iToYear) + QStringLiteral(" AND Period = ") +
                      QString::number(iToPeriod) + QStringLiteral(" AND ") +
                      categoryCriterion(category),
                  mConnection, Recordset::CursorType::Keyset, Recordset::LockType::Pessimistic);
        // Each update makes the row fail the query's own condition. The loop still reaches the
        // following rows because a keyset's membership is fixed when it is opened.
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

// Moves one transaction, and the other side if it is a transfer, by a single month. An Increment
// of 1 means forward; any other value means back.
void clsDatabase::MoveMonth(qint32 Sequence, qint32 SubSequence, qint32 Increment) {
    CurrentRow& row = currentRow();
    // The target month's budget row and the move are stored together or not at all.
    Transaction transaction(mConnection);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Year, Period FROM Trans ") +
                QStringLiteral("WHERE Trans.Sequence = ") + QString::number(Sequence) +
                QStringLiteral(" AND Trans.SubSequence = ") + QString::number(SubSequence),
            mConnection, Recordset::CursorType::Keyset, Recordset::LockType::Pessimistic);
    const bool forward = Increment == 1;
    const auto [newYear, newPeriod] =
        monthBeside(rs.Value(QStringLiteral("Year")).toLong(),
                    rs.Value(QStringLiteral("Period")).toLong(), forward);

    // The category comes from the view's current row, while the month comes from the row found by
    // Sequence and SubSequence, so the caller must have that same transaction as its current row.
    const QString category = row.ColumnValue(Register::Category).toText();
    // A category that names an account marks a transfer, which needs no budget row.
    if (!Transfers::AccountNamed(*this, category, mView.AccountID()))
        CreateBudgetEntry(category, newYear, newPeriod, NoneCategory, Currency());

    rs.SetValue(QStringLiteral("Year"), newYear);
    rs.SetValue(QStringLiteral("Period"), newPeriod);
    rs.Update();
    rs.Close();
    // A transfer's other side moves with it, from its own month, so that both accounts
    // book the transfer a month later or earlier.
    const std::optional<qint64> moved =
        Transfers::RowOf(*this, mView.AccountID(), Sequence, SubSequence);
    if (const std::optional<Transfers::Side> other =
            moved ? Transfers::OtherSide(*this, *moved) : std::nullopt) {
        Recordset otherRow;
        otherRow.Open(QStringLiteral("SELECT Year, Period FROM Trans WHERE TransID = ?"),
                      mConnection, Recordset::CursorType::Keyset, Recordset::LockType::Pessimistic,
                      {other->transID});
        // Each side is counted from its own month: with this side in 2024/12 and the other in
        // 2025/1, a move forward gives 2025/1 and 2025/2, keeping the gap between them.
        const auto [otherYear, otherPeriod] =
            monthBeside(otherRow.Value(QStringLiteral("Year")).toLong(),
                        otherRow.Value(QStringLiteral("Period")).toLong(), forward);
        otherRow.SetValue(QStringLiteral("Year"), otherYear);
        otherRow.SetValue(QStringLiteral("Period"), otherPeriod);
        otherRow.Update();
        otherRow.Close();
    }
    transaction.commit();

    // Runs after the commit, so that an open view reads the stored months.
    if (mRecordset.IsOpen())
        mRecordset.Requery();
}
