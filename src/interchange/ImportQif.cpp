#include "ImportQif.h"

#include "AppError.h"
#include "Characters.h"
#include "Connection.h"
#include "Currency.h"
#include "NoneCategory.h"
#include "QifReader.h"
#include "Recordset.h"
#include "RowInserter.h"
#include "Schema.h"
#include "Statement.h"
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
#include <cmath>
#include <optional>

namespace modImport {

namespace {

// A message box lists no more lines than fit on a screen, and no line wider than one.
constexpr qsizetype ShownLines = 30;
constexpr qsizetype ShownLineLength = 200;

QString shownLine(const QString& line) {
    const QString shown = Characters::Left(line, ShownLineLength);
    return shown.size() < line.size() ? shown + QStringLiteral("...") : shown;
}

// On Linux the monotonic clock counts from system start.
qint64 msecsSinceStart() {
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// What the duplicate test compares: the date as stored text, the amount in units, the
// check number (empty when it is not compared) and the memo.
struct DuplicateKey {
    QString date;
    qint64 amount = 0;
    QString checkNumber;
    QString memo;

    bool operator==(const DuplicateKey&) const = default;
};

size_t qHash(const DuplicateKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.date, key.amount, key.checkNumber, key.memo);
}

QString dateText(const QDate& date) {
    // The stored form; Qt's formatting by pattern is slow, and the two agree in these years.
    return date.year() >= 1 && date.year() <= 9999
               ? Variant::isoText(QDateTime(date, QTime(0, 0), Qt::UTC))
               : date.toString(QStringLiteral("yyyy-MM-dd"));
}

// What one import keeps while it stores transactions: the account's earlier transactions
// as the duplicate test compares them, the insert, the next transaction number and the
// budget rows already made sure of.
struct TransactionStore {
    TransactionStore(Connection& connection, const QString& account, const QString& batch)
        : accountID(account), batchID(batch),
          insert(connection, QStringLiteral("Trans"),
                 {QStringLiteral("AccountID"), QStringLiteral("FITID"), QStringLiteral("Year"),
                  QStringLiteral("Period"), QStringLiteral("PostDate"), QStringLiteral("Amount"),
                  QStringLiteral("Description"), QStringLiteral("PayeeName"),
                  QStringLiteral("CheckID"), QStringLiteral("Category"),
                  QStringLiteral("Sequence")}) {
        loadEarlier(connection);
    }

    // Read once: only this import adds rows meanwhile, and its own rows never match, so a
    // file may hold the same transaction twice. Only values the engine would find equal to
    // the bound ones are kept: a date stored as text, a whole amount, text memo and check.
    void loadEarlier(Connection& connection) {
        Statement earlier(connection,
                          QStringLiteral("SELECT PostDate, Amount, CASE WHEN typeof(CheckID) = "
                                         "'text' THEN CheckID END, PayeeName FROM Trans WHERE "
                                         "AccountID = ? AND FITID <> ? AND typeof(PostDate) = "
                                         "'text' AND typeof(PayeeName) = 'text' AND "
                                         "typeof(Amount) IN ('integer', 'real')"));
        earlier.bind({accountID, batchID});
        while (earlier.step()) {
            const Variant amount = earlier.value(1, FieldType::Unknown);
            qint64 units = 0;
            if (amount.kind() == Variant::Kind::Long) {
                units = amount.toInt64();
            } else {
                // A fraction of a unit, or a value out of range, equals no whole amount.
                const double value = amount.toDouble();
                if (!(std::abs(value) < 9.0e18) || double(qint64(value)) != value)
                    continue;
                units = qint64(value);
            }
            DuplicateKey key{earlier.value(0, FieldType::Text).toText(), units, QString(),
                             earlier.value(3, FieldType::Text).toText()};
            const Variant checkNumber = earlier.value(2, FieldType::Text);
            if (!checkNumber.isNull()) {
                DuplicateKey checked = key;
                checked.checkNumber = checkNumber.toText();
                withCheck.insert(checked);
            }
            withoutCheck.insert(key);
        }
    }

    bool isDuplicate(const QifTransaction& transaction) const {
        const bool compareCheck = !transaction.checkNumber.isEmpty();
        const DuplicateKey key{dateText(transaction.date), transaction.amount.units(),
                               compareCheck ? transaction.checkNumber : QString(),
                               transaction.memo};
        return compareCheck ? withCheck.contains(key) : withoutCheck.contains(key);
    }

    const QString accountID;
    const QString batchID;
    QSet<DuplicateKey> withoutCheck;
    QSet<DuplicateKey> withCheck;
    RowInserter insert;
    qint64 nextSequence = 0;
    QSet<QString> budgetRows; // category and month, joined by a control character
};

QString budgetKey(const QString& category, const QDate& date) {
    return category + QChar(1) + QString::number(date.year() * 100 + date.month());
}

// Adds the transaction unless the account holds it already from an earlier import.
void storeTransaction(clsDatabase& database, TransactionStore& store,
                      const QifTransaction& transaction) {
    if (store.isDuplicate(transaction))
        return;
    const QDate date = transaction.date;
    const QString budget = budgetKey(transaction.category, date);
    // With a budget row to make there are two writes, which a failure undoes together; a
    // lone insert that fails leaves nothing behind.
    std::optional<Transaction> both;
    if (!store.budgetRows.contains(budget)) {
        both.emplace(database.connection());
        database.CreateBudgetEntry(transaction.category, date.year(), date.month(), NoneCategory,
                                   Currency());
    }
    store.insert.Insert(
        {store.accountID, store.batchID, date.year(), date.month(), date, transaction.amount,
         transaction.payee.isEmpty() ? QStringLiteral("(Blank)") : transaction.payee,
         transaction.memo, transaction.checkNumber, transaction.category,
         Variant(store.nextSequence).toLong()});
    if (both) {
        both->commit();
        store.budgetRows.insert(budget);
    }
    ++store.nextSequence;
}

// A list entry goes to the month on screen, whatever month the file was written in.
void storeBudgetEntry(clsDatabase& database, const ViewState& view, const QifBudgetEntry& entry) {
    if (entry.category == NoneCategory && entry.amount == Currency())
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
        // A record that fails is undone alone; the records before it stay stored.
        try {
            if (transaction) {
                storeTransaction(context.database, store, *transaction);
            } else {
                Transaction record(connection);
                storeBudgetEntry(context.database, context.view, *entry);
                record.commit();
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
