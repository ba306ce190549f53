/*
 * Checks the grid's current row and prepares the data for a delete, both according to the kind of
 * view that is open. ValidRow reports the first fault it finds, or fills in the columns that the
 * view itself determines, such as account, year and period. It can also reach beyond the row,
 * since a register row's category gets its budget entry here. DeleteRow moves a month's
 * transactions off a budget category, or deletes the account on show. Both reach the row through
 * currentRow, which throws when there is no grid.
 */
#include "AppError.h"

#include "CurrentRow.h"
#include "NoneCategory.h"
#include "Transfers.h"
#include "ViewColumns.h"
#include "ViewState.h"
#include "clsDatabase.h"

#include <optional>
#include <utility>

#include <QCoreApplication>

namespace {

// Where one view keeps these three fields. All are plain ints, so an initializer in another order
// still compiles but checks the wrong columns.
struct AccountColumns {
    int description;
    int accountID;
    int sequence;
};

// An account number that another stored account already has; the row's own Sequence,
// once it is stored, keeps an unchanged account from counting as its own duplicate.
bool duplicateAccount(clsDatabase& db, const CurrentRow& row, const AccountColumns& columns) {
    // RowExists takes its filter as text only, so the account number is quoted into it.
    QString condition = QStringLiteral("AccountID = '") +
                        clsDatabase::ToSqlString(row.ColumnValue(columns.accountID).toText()) +
                        u'\'';
    // An empty Sequence means a row not stored yet, so any match is a duplicate. For a stored row
    // 7 the filter gains "AND Sequence <> 7".
    const Variant sequence = row.ColumnValue(columns.sequence);
    if (!sequence.isEmpty())
        condition += QStringLiteral(" AND Sequence <> ") + QString::number(sequence.toInt64());
    return db.RowExists(QStringLiteral("Account"), condition);
}

// The account checks that the two views of accounts share, in the order the user is told
// of them.
std::optional<std::pair<int, QString>> accountFault(clsDatabase& db, const CurrentRow& row,
                                                    const AccountColumns& columns) {
    if (row.ColumnValue(columns.description).isEmpty())
        return std::pair(
            columns.description,
            QCoreApplication::translate("RowValidation", "Please enter an account description."));
    // Tested before the duplicate check, so that no query runs for an empty number.
    if (row.ColumnValue(columns.accountID).isEmpty())
        return std::pair(columns.accountID, QCoreApplication::translate(
                                                "RowValidation", "Please enter an account #."));
    if (duplicateAccount(db, row, columns))
        return std::pair(columns.accountID, QCoreApplication::translate(
                                                "RowValidation", "That account already exists."));
    return std::nullopt;
}

} // namespace

CurrentRow& clsDatabase::currentRow() const {
    if (!mGrid)
        throw AppError(QCoreApplication::translate(
            "RowValidation",
            "The data store has no grid row to work on: it was opened without one."));
    return *mGrid;
}

// columnID and errorMessage are set only when the result is false; otherwise they keep what the
// caller passed. Columns are filled in only after the view's own checks have passed, so a refused
// row is left as it was.
bool clsDatabase::ValidRow(int& columnID, QString& errorMessage) {
    std::optional<std::pair<int, QString>> fault;
    switch (mView.View()) {
    case ViewKind::NetWorth: {
        CurrentRow& row = currentRow();
        fault = accountFault(*this, row,
                             {NetWorth::Description, NetWorth::AccountID, NetWorth::Sequence});
        if (!fault && row.ColumnValue(NetWorth::Type).isEmpty())
            fault = std::pair(
                NetWorth::Type,
                QCoreApplication::translate("RowValidation", "Please enter an account type."));
        break;
    }
    case ViewKind::Budget: {
        CurrentRow& row = currentRow();
        if (row.ColumnValue(Budget::Category).isEmpty()) {
            fault =
                std::pair(Budget::Category,
                          QCoreApplication::translate("RowValidation", "Please enter a category."));
            break;
        }
        if (row.ColumnValue(Budget::CategoryGroup).isEmpty())
            row.SetColumnValue(Budget::CategoryGroup, NoneCategory);
        // Replaces whatever the row held: a budget row belongs to the month on show.
        row.SetColumnValue(Budget::Year, mView.Year());
        row.SetColumnValue(Budget::Period, mView.Period());
        break;
    }
    case ViewKind::AccountsOfType: {
        CurrentRow& row = currentRow();
        fault = accountFault(
            *this, row,
            {AccountsOfType::Description, AccountsOfType::AccountID, AccountsOfType::Sequence});
        // The type comes from the view and so needs no check, unlike in the net worth view, where
        // the user enters it.
        if (!fault)
            row.SetColumnValue(AccountsOfType::Type, mView.AccountType());
        break;
    }
    case ViewKind::Register: {
        CurrentRow& row = currentRow();
        // Only a row without a number is new; an edited one keeps its account, month and number.
        if (row.ColumnValue(Register::Sequence).isEmpty()) {
            row.SetColumnValue(Register::AccountID, mView.AccountID());
            row.SetColumnValue(Register::Year, mView.Year());
            row.SetColumnValue(Register::Period, mView.Period());
            row.SetColumnValue(Register::Sequence, GetNextSequence());
        }
        if (row.ColumnValue(Register::Category).isEmpty())
            row.SetColumnValue(Register::Category, NoneCategory);
        // Another account's name in brackets makes a transfer, which is no budget category.
        const QString category = row.ColumnValue(Register::Category).toText();
        // Runs for edited rows too, so a changed category also gets its entry in the month on
        // show, with a zero amount.
        if (!Transfers::AccountNamed(*this, category, mView.AccountID()))
            CreateBudgetEntry(category, mView.Year(), mView.Period(), NoneCategory, Currency());
        break;
    }
    case ViewKind::Investment:
        currentRow().SetColumnValue(Investment::AccountID, mView.AccountID());
        break;
    case ViewKind::Loan:
        currentRow().SetColumnValue(Loan::AccountID, mView.AccountID());
        break;
    default:
        break;
    }
    if (fault) {
        columnID = fault->first;
        errorMessage = fault->second;
        return false;
    }
    return true;
}

// With NoActualDelete set, only the budget view has work to do, and no budget row is deleted here.
// Without it, only a view of one account deletes anything. Each return gives true, so a failure
// shows only as an exception.
bool clsDatabase::DeleteRow(bool NoActualDelete) {
    const ViewKind view = mView.View();
    if (NoActualDelete) {
        if (view != ViewKind::Budget)
            return true;
        const QString year = QString::number(mView.Year());
        const QString period = QString::number(mView.Period());
        // RowExists takes its filter as text only; the update reuses the same condition.
        const QString condition = QStringLiteral("Trans.Category = '") +
                                  ToSqlString(currentRow().ColumnValue(Budget::Category).toText()) +
                                  QStringLiteral("' AND Year = ") + year +
                                  QStringLiteral(" AND Period = ") + period;
        if (RowExists(QStringLiteral("Trans"), condition)) {
            // Asked for before the transactions move, so that they do not land in a category
            // without a budget row in that month.
            CreateBudgetEntry(NoneCategory, mView.Year(), mView.Period(), NoneCategory, Currency());
            Execute(QStringLiteral("UPDATE Trans SET Category = ? WHERE ") + condition,
                    {NoneCategory});
        }
        return true;
    }
    if (ShowsOneAccount(view))
        Execute(QStringLiteral("DELETE FROM Account WHERE AccountID = ?"), {mView.AccountID()});
    return true;
}
