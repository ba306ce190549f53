#include "ImportQif.h"

#include "AppError.h"
#include "Connection.h"
#include "Currency.h"
#include "QifReader.h"
#include "Recordset.h"
#include "RowInserter.h"
#include "Schema.h"
#include "Statement.h"
#include "StatementText.h"
#include "UiServices.h"
#include "Variant.h"
#include "ViewState.h"
#include "clsDatabase.h"
#include "modImport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QStringList>

namespace modImport {

namespace {

const QString None = QStringLiteral("(none)");

// A message box lists no more lines than fit on a screen, and no line wider than one.
constexpr qsizetype ShownLines = 30;
constexpr qsizetype ShownLineLength = 200;

QString shownLine(const QString& line) {
    const QString shown = StatementText::LeftCharacters(line, ShownLineLength);
    return shown.size() < line.size() ? shown + QStringLiteral("...") : shown;
}

// On Linux the monotonic clock counts from system start.
qint64 msecsSinceStart() {
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// What one import keeps while it stores transactions: the two forms of the duplicate
// test, the insert, the next transaction number and the budget rows already made sure of.
struct TransactionStore {
    TransactionStore(Connection& connection, const QString& accountID, const QString& batchID)
        : accountID(accountID), batchID(batchID), duplicate(connection, duplicateTest(false)),
          duplicateWithCheck(connection, duplicateTest(true)),
          insert(connection, QStringLiteral("Trans"),
                 {QStringLiteral("AccountID"), QStringLiteral("FITID"), QStringLiteral("Year"),
                  QStringLiteral("Period"), QStringLiteral("PostDate"), QStringLiteral("Amount"),
                  QStringLiteral("Description"), QStringLiteral("PayeeName"),
                  QStringLiteral("CheckID"), QStringLiteral("Category"),
                  QStringLiteral("Sequence")}) {}

    static QString duplicateTest(bool withCheck) {
        return QStringLiteral("SELECT 1 FROM Trans WHERE AccountID = ? AND PostDate = ? AND "
                              "Amount = ?") +
               (withCheck ? QStringLiteral(" AND CheckID = ?") : QString()) +
               // Rows of this import never match, so a file may hold the same transaction twice.
               QStringLiteral(" AND PayeeName = ? AND FITID <> ? LIMIT 1");
    }

    const QString accountID;
    const QString batchID;
    Statement duplicate;
    Statement duplicateWithCheck;
    RowInserter insert;
    qint64 nextSequence = 0;
    QSet<QString> budgetRows; // category and month, joined by a control character
};

QString budgetKey(const QString& category, const QDate& date) {
    return category + QChar(1) + QString::number(date.year() * 100 + date.month());
}

// Adds the transaction unless the account holds it already from an earlier import; true
// when it was added.
bool storeTransaction(clsDatabase& database, TransactionStore& store,
                      const QifTransaction& transaction) {
    const bool withCheck = !transaction.checkNumber.isEmpty();
    Statement& duplicate = withCheck ? store.duplicateWithCheck : store.duplicate;
    QList<Variant> params = {store.accountID,
                             transaction.date.toString(QStringLiteral("yyyy-MM-dd")),
                             transaction.amount};
    if (withCheck)
        params << transaction.checkNumber;
    params << transaction.memo << store.batchID;
    duplicate.reset();
    duplicate.bind(params);
    const bool present = duplicate.step();
    duplicate.reset();
    if (present)
        return false;
    const QDate date = transaction.date;
    if (!store.budgetRows.contains(budgetKey(transaction.category, date)))
        database.CreateBudgetEntry(transaction.category, date.year(), date.month(), None,
                                   Currency());
    store.insert.Insert(
        {store.accountID, store.batchID, date.year(), date.month(), date, transaction.amount,
         transaction.payee.isEmpty() ? QStringLiteral("(Blank)") : transaction.payee,
         transaction.memo, transaction.checkNumber, transaction.category,
         Variant(store.nextSequence).toLong()});
    return true;
}

// A list entry goes to the month on screen, whatever month the file was written in.
void storeBudgetEntry(clsDatabase& database, const ViewState& view, const QifBudgetEntry& entry) {
    if (entry.category == None && entry.amount == Currency())
        return;
    database.CreateBudgetEntry(entry.category, view.Year(), view.Period(), entry.categoryGroup,
                               entry.amount);
}

} // namespace

void ImportQif(const QString& path, ImportContext& context) {
    ImportQif(path, context,
              [] { return ImportBatchID(QDateTime::currentDateTime(), msecsSinceStart()); });
}

void ImportQif(const QString& path, ImportContext& context,
               const std::function<QString()>& makeBatchID) {
    // QIF names no account, so the person always picks one.
    QString accountID;
    if (!context.resolveAccount(accountID))
        return;
    const QString batchID = makeBatchID();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        context.ui.MessageBox(
            QStringLiteral("The file '%1' could not be opened: %2").arg(path, file.errorString()),
            UiServices::Icon::Exclamation);
        return;
    }

    QStringList skipped; // as shown, the first ShownLines of them
    qsizetype skippedCount = 0;
    auto skip = [&skipped, &skippedCount](const QString& line) {
        if (skipped.size() < ShownLines)
            skipped << shownLine(line);
        ++skippedCount;
    };
    QifReader reader(file);
    Connection& connection = context.database.connection();
    Transaction batch(connection);
    Schema::createImportIndexes(connection);
    TransactionStore store(connection, accountID, batchID);
    // Only this import adds transactions meanwhile: each stored one takes the next number.
    store.nextSequence = context.database.GetNextSequence();
    while (const std::optional<QifItem> item = reader.next()) {
        if (const auto* line = std::get_if<QifSkippedLine>(&*item)) {
            skip(line->text);
            continue;
        }
        const auto* transaction = std::get_if<QifTransaction>(&*item);
        const auto* entry = std::get_if<QifBudgetEntry>(&*item);
        try {
            // A record that fails is undone alone; the records before it stay stored.
            Transaction record(connection);
            const bool stored =
                transaction && storeTransaction(context.database, store, *transaction);
            if (!transaction)
                storeBudgetEntry(context.database, context.view, *entry);
            record.commit();
            if (stored) {
                ++store.nextSequence;
                store.budgetRows.insert(budgetKey(transaction->category, transaction->date));
            }
        } catch (const AppError&) {
            // A full disk makes the engine give up the whole import, which ends there with
            // the engine's message rather than store the records after it one by one.
            if (!batch.isOpen())
                throw;
            skip(transaction ? transaction->endLine : entry->endLine);
        }
    }
    batch.commit();
    file.close();

    if (skippedCount == 0)
        return;
    QString message =
        QStringLiteral("Invalid data was found while importing. The following lines were "
                       "skipped:\n") +
        skipped.join(u'\n');
    if (skippedCount > skipped.size())
        message +=
            QStringLiteral("\n[%1 more lines were skipped.]").arg(skippedCount - skipped.size());
    context.ui.MessageBox(AboutFile(message, path), UiServices::Icon::Exclamation);
}

QString ImportBatchID(const QDateTime& now, qint64 msecsSinceStart) {
    return QLocale().toString(now, QLocale::ShortFormat) + QString::number(msecsSinceStart);
}

} // namespace modImport
