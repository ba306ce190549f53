#include "AppError.h"
#include "CurrentRow.h"
#include "NoneCategory.h"
#include "ViewState.h"
#include "clsDatabase.h"

#include <optional>
#include <utility>

namespace {

struct AccountColumns {
    int description;
    int accountID;
    int sequence;
};

// An account number that another stored account already has; the row's own Sequence,
// once it is stored, keeps an unchanged account from counting as its own duplicate.
bool duplicateAccount(clsDatabase& db, const CurrentRow& row, const AccountColumns& columns) {
    QString condition = QStringLiteral("AccountID = '") +
                        clsDatabase::ToSqlString(row.ColumnValue(columns.accountID).toText()) +
                        u'\'';
    const Variant sequence = row.ColumnValue(columns.sequence);
    if (!sequence.isEmpty())
        condition += QStringLiteral(" AND Sequence <> ") + QString::number(sequence.toInt64());
    return db.RowExists(QStringLiteral("Account"), condition);
}

// The account checks that views 1 and 3 share, in the order the user is told of them.
std::optional<std::pair<int, QString>> accountFault(clsDatabase& db, const CurrentRow& row,
                                                    const AccountColumns& columns) {
    if (row.ColumnValue(columns.description).isEmpty())
        return std::pair(columns.description,
                         QStringLiteral("Please enter an account description."));
    if (row.ColumnValue(columns.accountID).isEmpty())
        return std::pair(columns.accountID, QStringLiteral("Please enter an account #."));
    if (duplicateAccount(db, row, columns))
        return std::pair(columns.accountID, QStringLiteral("That account already exists."));
    return std::nullopt;
}

} // namespace

CurrentRow& clsDatabase::currentRow() const {
    if (!mGrid)
        throw AppError(QStringLiteral(
            "The data store has no grid row to work on: it was opened without one."));
    return *mGrid;
}

bool clsDatabase::ValidRow(int& columnID, QString& errorMessage) {
    std::optional<std::pair<int, QString>> fault;
    switch (mView.View()) {
    case 1: {
        CurrentRow& row = currentRow();
        fault = accountFault(*this, row, {1, 3, 6});
        if (!fault && row.ColumnValue(2).isEmpty())
            fault = std::pair(2, QStringLiteral("Please enter an account type."));
        break;
    }
    case 2: {
        CurrentRow& row = currentRow();
        if (row.ColumnValue(1).isEmpty()) {
            fault = std::pair(1, QStringLiteral("Please enter a category."));
            break;
        }
        if (row.ColumnValue(6).isEmpty())
            row.SetColumnValue(6, NoneCategory);
        row.SetColumnValue(4, mView.Year());
        row.SetColumnValue(5, mView.Period());
        break;
    }
    case 3: {
        CurrentRow& row = currentRow();
        fault = accountFault(*this, row, {1, 2, 5});
        if (!fault)
            row.SetColumnValue(6, mView.AccountType());
        break;
    }
    case 4: {
        CurrentRow& row = currentRow();
        if (row.ColumnValue(11).isEmpty()) {
            row.SetColumnValue(7, mView.AccountID());
            row.SetColumnValue(8, mView.Year());
            row.SetColumnValue(9, mView.Period());
            row.SetColumnValue(11, GetNextSequence());
        }
        if (row.ColumnValue(5).isEmpty())
            row.SetColumnValue(5, NoneCategory);
        CreateBudgetEntry(row.ColumnValue(5).toText(), mView.Year(), mView.Period(), NoneCategory,
                          Currency());
        break;
    }
    case 5:
        currentRow().SetColumnValue(8, mView.AccountID());
        break;
    case 6:
        currentRow().SetColumnValue(5, mView.AccountID());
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

bool clsDatabase::DeleteRow(bool NoActualDelete) {
    const qint32 view = mView.View();
    if (NoActualDelete) {
        if (view != 2)
            return true;
        const QString year = QString::number(mView.Year());
        const QString period = QString::number(mView.Period());
        const QString condition = QStringLiteral("Trans.Category = '") +
                                  ToSqlString(currentRow().ColumnValue(1).toText()) +
                                  QStringLiteral("' AND Year = ") + year +
                                  QStringLiteral(" AND Period = ") + period;
        if (RowExists(QStringLiteral("Trans"), condition)) {
            CreateBudgetEntry(NoneCategory, mView.Year(), mView.Period(), NoneCategory, Currency());
            Execute(QStringLiteral("UPDATE Trans SET Category = ? WHERE ") + condition,
                    {NoneCategory});
        }
        return true;
    }
    if (view == 4 || view == 5 || view == 6)
        Execute(QStringLiteral("DELETE FROM Account WHERE AccountID = '") +
                ToSqlString(mView.AccountID()) + u'\'');
    return true;
}
