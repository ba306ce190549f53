#include "AccountTypes.h"
#include "TransSearch.h"
#include "clsDatabase.h"

void clsDatabase::UndoStep() {
    mHistory.Undo([this] {
        updateRevertedBalances();
        updateRevertedSearch();
    });
}

void clsDatabase::RedoStep() {
    mHistory.Redo([this] {
        updateRevertedBalances();
        updateRevertedSearch();
    });
}

void clsDatabase::updateRevertedBalances() {
    // Only the accounts whose rows the step touched: another account's balance stays as the
    // person last saw it, and the step puts an account's own row back as it was.
    const QStringList touched = mHistory.ValuesReverted(
        QStringLiteral("AccountID"),
        {QStringLiteral("Trans"), QStringLiteral("Investment"), QStringLiteral("Loan")});
    for (const QString& id : touched) {
        Recordset rs;
        Fill(rs, QStringLiteral("SELECT Type FROM Account WHERE AccountID = ?"), true, {id});
        ViewKind view = rs.IsEOF() ? ViewKind::None
                                   : ViewFromAccountType(rs.Value(QStringLiteral("Type")).toText());
        rs.Close();
        QString account = id;
        if (view != ViewKind::None && !account.isEmpty())
            UpdateBalance(view, account);
    }
}

void clsDatabase::updateRevertedSearch() {
    // The search table is no table the history follows: the rows reverted are read again.
    TransSearch::Reindex(
        mConnection, mHistory.ValuesReverted(QStringLiteral("TransID"), {QStringLiteral("Trans")}));
}
