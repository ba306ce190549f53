#include "Characters.h"
#include "Connection.h"
#include "Transfers.h"
#include "clsDatabase.h"

qint32 clsDatabase::SplitTransaction(qint32 Sequence, qint32 SubSequence, Currency amount1,
                                     Currency amount2) {
    // The changed amount, the new part and the account's balance are stored together or
    // not at all.
    Transaction transaction(mConnection);

    // The next part number counts over the transaction being split, whatever row the
    // grid shows.
    Recordset next;
    Fill(next,
         QStringLiteral("SELECT MAX( SubSequence ) + 1 AS NextSubSequence FROM Trans WHERE "
                        "Trans.Sequence = ") +
             QString::number(Sequence),
         true);
    const qint32 part = next.Value(QStringLiteral("NextSubSequence")).toLong();
    next.Close();

    Recordset original;
    original.Open(QStringLiteral("SELECT * FROM Trans ") +
                      QStringLiteral("WHERE Trans.Sequence = ") + QString::number(Sequence) +
                      QStringLiteral(" AND Trans.SubSequence = ") + QString::number(SubSequence),
                  mConnection, Recordset::CursorType::Keyset, Recordset::LockType::Pessimistic);
    original.SetValue(QStringLiteral("Amount"), amount1);
    original.Update();

    Recordset added;
    added.Open(QStringLiteral("SELECT * FROM Trans ") + QStringLiteral("WHERE false"), mConnection,
               Recordset::CursorType::Keyset, Recordset::LockType::Pessimistic);
    added.AddNew();
    // Everything but the row's own key, which the new part gets anew.
    for (int i = 0; i < original.FieldCount(); ++i)
        if (original.FieldName(i).compare(u"TransID", Qt::CaseInsensitive) != 0)
            added.SetValue(i, original.Value(i));
    added.SetValue(QStringLiteral("Amount"), amount2);
    added.SetValue(QStringLiteral("SubSequence"), part);
    const QString description = added.Value(QStringLiteral("Description")).toText() +
                                QStringLiteral(" (split #") + QString::number(part) + u')';
    added.SetValue(QStringLiteral("Description"), Characters::Left(description, 50));
    added.Update();
    const qint64 addedID = mConnection.lastInsertRowid();
    added.Close();
    ViewKind view = ViewKind::Register;
    QString account = original.Value(QStringLiteral("AccountID")).toText();
    original.Close();
    UpdateBalance(view, account);
    // Both parts of a transfer stay transfers: the other side keeps the first amount and the
    // new part gets an other side of its own, so the other account's balance stays as it was.
    const std::optional<qint64> split = Transfers::RowOf(*this, account, Sequence, SubSequence);
    if (split && Transfers::OtherSide(*this, *split)) {
        Transfers::KeepInStep(*this, *split, Transfers::CategoryOf(*this, *split));
        Transfers::KeepInStep(*this, addedID);
    }
    transaction.commit();

    if (mRecordset.IsOpen())
        mRecordset.Requery();
    return part;
}
