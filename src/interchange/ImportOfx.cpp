#include "ImportOfx.h"

#include "AppError.h"
#include "Characters.h"
#include "Connection.h"
#include "NoneCategory.h"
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

// A message box shows this much of the file; the rest would not fit on the screen.
constexpr qsizetype ShownCharacters = 1000;

// How a line without a FITID is matched with a row without one: the date as stored text,
// the amount in units and the description.
struct UntaggedKey {
    QString date;
    qint64 amount = 0;
    QString description;

    bool operator==(const UntaggedKey&) const = default;
};

size_t qHash(const UntaggedKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.date, key.amount, key.description);
}

// What the account holds before this import: its FITIDs, and its rows without one.
struct HeldRows {
    QSet<QString> fitids;
    QSet<UntaggedKey> untagged;
};

HeldRows heldRows(Connection& connection, const QString& accountID) {
    HeldRows held;
    Statement tagged(connection, QStringLiteral("SELECT FITID FROM Trans WHERE AccountID = ? "
                                                "AND FITID IS NOT NULL AND FITID <> ''"));
    tagged.bind({accountID});
    while (tagged.step())
        held.fitids.insert(tagged.value(0, FieldType::Text).toText());
    // Only values that equal what an import stores: a date as text, an amount in units.
    Statement untagged(connection,
                       QStringLiteral("SELECT substr(PostDate, 1, 10), Amount, Description FROM "
                                      "Trans WHERE AccountID = ? AND (FITID IS NULL OR FITID = "
                                      "'') AND typeof(PostDate) = 'text' AND typeof(Amount) = "
                                      "'integer' AND typeof(Description) = 'text'"));
    untagged.bind({accountID});
    while (untagged.step())
        held.untagged.insert({untagged.value(0, FieldType::Text).toText(),
                              untagged.value(1, FieldType::Unknown).toInt64(),
                              untagged.value(2, FieldType::Text).toText()});
    return held;
}

UntaggedKey untaggedKey(const StatementLine& line) {
    return {line.postDate.toString(Qt::ISODate), line.amount.units(), line.description};
}

} // namespace

QString InvalidDataMessage(const QString& failure, const QString& fileText, const QString& path) {
    QString message = QStringLiteral("Invalid data was found while importing:\n") + failure + u'\n';
    const QString shown = Characters::Left(fileText, ShownCharacters);
    message += shown;
    if (shown.size() < fileText.size())
        message += QStringLiteral("\n[The first %1 of the file's %2 characters are shown.]")
                       .arg(Characters::Count(shown))
                       .arg(Characters::Count(fileText));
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

    QString failure;
    {
        // One transaction for speed; what was stored before a failure is committed. The rows
        // held are read inside it, so another writer cannot add any in between.
        Transaction transaction(database.connection());
        HeldRows held = heldRows(database.connection(), accountID);
        held.fitids.reserve(held.fitids.size() + statement.lines.size());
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
                if (!line.fitid.isEmpty() && held.fitids.contains(line.fitid))
                    continue;
                if (!line.error.isEmpty()) {
                    failure = line.error;
                    break;
                }
                // A line without an id is the row typed before the statement came, or one an
                // earlier import of this file stored; two alike in one file are two.
                if (line.fitid.isEmpty() && held.untagged.contains(untaggedKey(line)))
                    continue;
                const qint64 month = qint64(line.year) * 100 + line.period;
                if (!monthsWithBudgetRow.contains(month)) {
                    monthsWithBudgetRow.insert(month);
                    database.CreateBudgetEntry(NoneCategory, line.year, line.period, NoneCategory,
                                               Currency());
                }
                trans.Insert({accountID, line.fitid, line.checkID, line.year, line.period,
                              line.postDate, line.amount, line.description, line.memo, NoneCategory,
                              Variant(nextSequence).toLong()});
                ++nextSequence;
                if (!line.fitid.isEmpty())
                    held.fitids.insert(line.fitid);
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
