#include "ImportOfx.h"

#include "AppError.h"
#include "Connection.h"
#include "OfxReader.h"
#include "Recordset.h"
#include "StatementText.h"
#include "UiServices.h"
#include "clsDatabase.h"

#include <QSet>

namespace modImport {

namespace {

const QString None = QStringLiteral("(none)");

// A message box shows this much of the file; the rest would not fit on the screen.
constexpr qsizetype ShownCharacters = 1000;

} // namespace

QString InvalidDataMessage(const QString& failure, const QString& fileText) {
    QString message = QStringLiteral("Invalid data was found while importing:\n") + failure + u'\n';
    if (fileText.size() <= ShownCharacters)
        return message + fileText;
    qsizetype shown = ShownCharacters;
    if (fileText.at(shown - 1).isHighSurrogate())
        --shown;
    return message + fileText.left(shown) +
           QStringLiteral("\n[The first %1 of the file's %2 characters are shown.]")
               .arg(shown)
               .arg(fileText.size());
}

void ImportOfx(const QString& path, ImportContext& context) {
    clsDatabase& database = context.database;
    QString text;
    try {
        text = StatementText::Decode(StatementText::ReadFile(path));
    } catch (const AppError& error) {
        context.ui.MessageBox(error.message(), UiServices::Icon::Exclamation);
        return;
    }
    const OfxStatement statement = ReadOfx(text);
    if (!statement.hasAccount)
        return;
    if (!context.resolveAccount)
        throw AppError(QStringLiteral("The import cannot ask for its account."));
    QString accountID = statement.accountID;
    if (!context.resolveAccount(accountID))
        return;

    Recordset rs;
    database.Fill(rs,
                  QStringLiteral("SELECT AccountID, PostDate, Amount, Description, FITID, CheckID, "
                                 "Period, Year, Category, PayeeName AS Notes, Sequence FROM Trans "
                                 "WHERE AccountID = '") +
                      clsDatabase::ToSqlString(accountID) + u'\'',
                  false);
    QString failure;
    {
        // One transaction for speed; what was stored before a failure is committed.
        Transaction transaction(database.connection());
        QSet<qint64> monthsWithBudgetRow;
        try {
            for (const StatementLine& line : statement.lines) {
                // A line without an id is never taken for one already present: rows typed
                // into the register hold the empty id too, and would hide it.
                if (!line.fitid.isEmpty() &&
                    database.CanFind(rs, QStringLiteral("FITID = '") +
                                             clsDatabase::ToSqlString(line.fitid) + u'\''))
                    continue;
                if (!line.error.isEmpty()) {
                    failure = line.error;
                    break;
                }
                rs.AddNew();
                rs.SetValue(QStringLiteral("AccountID"), accountID);
                rs.SetValue(QStringLiteral("FITID"), line.fitid);
                rs.SetValue(QStringLiteral("CheckID"), line.checkID);
                rs.SetValue(QStringLiteral("Year"), line.year);
                rs.SetValue(QStringLiteral("Period"), line.period);
                rs.SetValue(QStringLiteral("PostDate"), line.postDate);
                rs.SetValue(QStringLiteral("Amount"), line.amount);
                rs.SetValue(QStringLiteral("Description"), line.description);
                rs.SetValue(QStringLiteral("Notes"), line.memo);
                rs.SetValue(QStringLiteral("Category"), None);
                rs.SetValue(QStringLiteral("Sequence"), database.GetNextSequence());
                const qint64 month = qint64(line.year) * 100 + line.period;
                if (!monthsWithBudgetRow.contains(month)) {
                    monthsWithBudgetRow.insert(month);
                    database.CreateBudgetEntry(None, line.year, line.period, None, Currency());
                }
                rs.Update();
            }
        } catch (const AppError& error) {
            failure = error.message();
            rs.CancelUpdate();
        }
        rs.Close();
        // A full disk makes the engine give up the whole transaction: nothing is stored then.
        if (transaction.isOpen())
            transaction.commit();
    }
    if (!failure.isEmpty())
        context.ui.MessageBox(InvalidDataMessage(failure, text), UiServices::Icon::Exclamation);
}

} // namespace modImport
