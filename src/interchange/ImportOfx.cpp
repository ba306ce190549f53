#include "ImportOfx.h"

#include "AppError.h"
#include "Connection.h"
#include "OfxReader.h"
#include "RowInserter.h"
#include "Statement.h"
#include "StatementText.h"
#include "UiServices.h"
#include "clsDatabase.h"
#include "modImport.h"

#include <QSet>

namespace modImport {

namespace {

const QString None = QStringLiteral("(none)");

// A message box shows this much of the file; the rest would not fit on the screen.
constexpr qsizetype ShownCharacters = 1000;

} // namespace

QString InvalidDataMessage(const QString& failure, const QString& fileText, const QString& path) {
    QString message = QStringLiteral("Invalid data was found while importing:\n") + failure + u'\n';
    const QString shown = StatementText::LeftCharacters(fileText, ShownCharacters);
    message += shown;
    if (shown.size() < fileText.size())
        message += QStringLiteral("\n[The first %1 of the file's %2 characters are shown.]")
                       .arg(shown.size())
                       .arg(fileText.size());
    return AboutFile(message, path);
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

    // The FITIDs the account holds, and those this import stores: a repeated one is skipped.
    QSet<QString> fitids;
    {
        Statement held(database.connection(),
                       QStringLiteral("SELECT FITID FROM Trans WHERE AccountID = ? AND FITID "
                                      "IS NOT NULL"));
        held.bind({accountID});
        while (held.step())
            fitids.insert(held.value(0, FieldType::Text).toText());
    }
    fitids.reserve(fitids.size() + statement.lines.size());
    QString failure;
    {
        // One transaction for speed; what was stored before a failure is committed.
        Transaction transaction(database.connection());
        QSet<qint64> monthsWithBudgetRow;
        try {
            RowInserter trans(database.connection(), QStringLiteral("Trans"),
                              {QStringLiteral("AccountID"), QStringLiteral("FITID"),
                               QStringLiteral("CheckID"), QStringLiteral("Year"),
                               QStringLiteral("Period"), QStringLiteral("PostDate"),
                               QStringLiteral("Amount"), QStringLiteral("Description"),
                               QStringLiteral("PayeeName"), QStringLiteral("Category"),
                               QStringLiteral("Sequence")});
            // Only this import adds transactions meanwhile: each takes the next number.
            qint64 nextSequence = database.GetNextSequence();
            for (const StatementLine& line : statement.lines) {
                // A line without an id is never taken for one already present: rows typed
                // into the register hold the empty id too, and would hide it.
                if (!line.fitid.isEmpty() && fitids.contains(line.fitid))
                    continue;
                if (!line.error.isEmpty()) {
                    failure = line.error;
                    break;
                }
                const qint64 month = qint64(line.year) * 100 + line.period;
                if (!monthsWithBudgetRow.contains(month)) {
                    monthsWithBudgetRow.insert(month);
                    database.CreateBudgetEntry(None, line.year, line.period, None, Currency());
                }
                trans.Insert({accountID, line.fitid, line.checkID, line.year, line.period,
                              line.postDate, line.amount, line.description, line.memo, None,
                              Variant(nextSequence).toLong()});
                ++nextSequence;
                fitids.insert(line.fitid);
            }
        } catch (const AppError& error) {
            // A full disk makes the engine give up the whole transaction: nothing is stored
            // then, and the fault is the storage's, not the file's.
            if (!transaction.isOpen())
                throw;
            failure = error.message();
        }
        transaction.commit();
    }
    if (!failure.isEmpty())
        context.ui.MessageBox(InvalidDataMessage(failure, text, path),
                              UiServices::Icon::Exclamation);
}

} // namespace modImport
