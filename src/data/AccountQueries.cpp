#include "AccountQueries.h"

#include "AccountTypes.h"
#include "Statement.h"
#include "clsDatabase.h"

namespace AccountQueries {

QList<TreeAccount> ByType(clsDatabase& db) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT Type, Description, AccountID FROM Account ORDER BY "
                                   "Type, Description"));
    QList<TreeAccount> accounts;
    while (query.step())
        accounts.append({query.value(0, FieldType::Text).toText(),
                         query.value(1, FieldType::Text).toText(),
                         query.value(2, FieldType::Text).toText()});
    return accounts;
}

QList<BudgetChoice> BudgetChoices(clsDatabase& db) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT BudgetInclude, Description, AccountID FROM Account "
                                   "WHERE Type IN ('Bank', 'Cash', 'Credit Card')"));
    QList<BudgetChoice> choices;
    while (query.step())
        choices.append({query.value(0, FieldType::Boolean).toBool(),
                        query.value(1, FieldType::Text).toText(),
                        query.value(2, FieldType::Text).toText()});
    return choices;
}

void SetBudgetInclude(clsDatabase& db, const QString& accountID, bool included) {
    db.Execute(QStringLiteral("UPDATE Account SET BudgetInclude = ?1 WHERE AccountID = ?2 AND "
                              "NOT BudgetInclude = ?1"),
               {included, accountID});
}

QList<Described> Descriptions(clsDatabase& db) {
    Statement query(db.connection(), QStringLiteral("SELECT Description, Sequence FROM Account"));
    QList<Described> accounts;
    while (query.step())
        accounts.append(
            {query.value(0, FieldType::Text).toText(), query.value(1, FieldType::Long).toInt64()});
    return accounts;
}

std::optional<QString> AccountIdAt(clsDatabase& db, qint64 sequence) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT AccountID FROM Account WHERE Sequence = ?"));
    query.bind({sequence});
    if (!query.step())
        return std::nullopt;
    return query.value(0, FieldType::Text).toText();
}

void SetAccountId(clsDatabase& db, qint64 sequence, const QString& accountID) {
    db.Execute(QStringLiteral("UPDATE Account SET AccountID = ? WHERE Sequence = ?"),
               {accountID, sequence});
}

std::optional<Contents> ContentsOf(clsDatabase& db, const QString& accountID) {
    // The type names compare exactly, as ViewFromAccountType does.
    Statement query(
        db.connection(),
        QStringLiteral("SELECT Description, Type, CASE Type "
                       "WHEN 'Investment' THEN (SELECT COUNT(*) FROM Investment "
                       "WHERE AccountID = ?1) "
                       "WHEN 'Loan' THEN (SELECT COUNT(*) FROM Loan WHERE AccountID = ?1) "
                       "ELSE (SELECT COUNT(*) FROM Trans WHERE AccountID = ?1) END "
                       "FROM Account WHERE AccountID = ?1 LIMIT 1"));
    query.bind({accountID});
    if (!query.step())
        return std::nullopt;
    const ViewKind view = ViewFromAccountType(query.value(1, FieldType::Text).toText());
    if (view == ViewKind::None)
        return std::nullopt;
    return Contents{query.value(0, FieldType::Text).toText(), view,
                    query.value(2, FieldType::Long).toInt64()};
}

bool Any(clsDatabase& db) {
    Statement query(db.connection(), QStringLiteral("SELECT 1 FROM Account LIMIT 1"));
    return query.step();
}

bool Exists(clsDatabase& db, const QString& accountID) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT 1 FROM Account WHERE AccountID = ? LIMIT 1"));
    query.bind({accountID});
    return query.step();
}

void Add(clsDatabase& db, const QString& accountID, const QString& description,
         const QString& type) {
    db.Execute(
        QStringLiteral("INSERT INTO Account (AccountID, Description, Type) VALUES (?, ?, ?)"),
        {accountID, description, type});
}

} // namespace AccountQueries
