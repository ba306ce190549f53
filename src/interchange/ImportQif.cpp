#include "ImportQif.h"

#include "AppError.h"
#include "Connection.h"
#include "Currency.h"
#include "QifReader.h"
#include "Recordset.h"
#include "UiServices.h"
#include "Variant.h"
#include "ViewState.h"
#include "clsDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QStringList>

namespace modImport {

namespace {

const QString None = QStringLiteral("(none)");

// On Linux the monotonic clock counts from system start.
qint64 msecsSinceStart() {
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// Adds the transaction unless the account holds it already from an earlier import.
void storeTransaction(clsDatabase& database, const QString& accountID, const QString& batchID,
                      const QifTransaction& transaction) {
    QString sql = QStringLiteral(
        "SELECT AccountID, FITID, PostDate, Amount, Description, CheckID, Period, Year, "
        "Category, PayeeName AS Notes, Sequence FROM Trans WHERE AccountID = ? AND PostDate = ? "
        "AND Amount = ?");
    QList<Variant> params = {accountID, transaction.date.toString(QStringLiteral("yyyy-MM-dd")),
                             transaction.amount};
    if (!transaction.checkNumber.isEmpty()) {
        sql += QStringLiteral(" AND CheckID = ?");
        params << transaction.checkNumber;
    }
    // Rows of this import never match, so a file may hold the same transaction twice.
    sql += QStringLiteral(" AND PayeeName = ? AND FITID <> ?");
    params << transaction.memo << batchID;

    Recordset rs;
    database.Fill(rs, sql, false, params);
    if (!rs.IsEOF()) {
        rs.Close();
        return;
    }
    const QDate date = transaction.date;
    database.CreateBudgetEntry(transaction.category, date.year(), date.month(), None, Currency());
    rs.AddNew();
    rs.SetValue(QStringLiteral("AccountID"), accountID);
    rs.SetValue(QStringLiteral("FITID"), batchID);
    rs.SetValue(QStringLiteral("Year"), date.year());
    rs.SetValue(QStringLiteral("Period"), date.month());
    rs.SetValue(QStringLiteral("PostDate"), date);
    rs.SetValue(QStringLiteral("Amount"), transaction.amount);
    rs.SetValue(QStringLiteral("Description"),
                transaction.payee.isEmpty() ? QStringLiteral("(Blank)") : transaction.payee);
    rs.SetValue(QStringLiteral("Notes"), transaction.memo);
    rs.SetValue(QStringLiteral("CheckID"), transaction.checkNumber);
    rs.SetValue(QStringLiteral("Category"), transaction.category);
    rs.SetValue(QStringLiteral("Sequence"), database.GetNextSequence());
    rs.Update();
    rs.Close();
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

    QStringList skipped;
    QifReader reader(file);
    Connection& connection = context.database.connection();
    Transaction batch(connection);
    while (const std::optional<QifItem> item = reader.next()) {
        if (const auto* line = std::get_if<QifSkippedLine>(&*item)) {
            skipped << line->text;
            continue;
        }
        const auto* transaction = std::get_if<QifTransaction>(&*item);
        const auto* entry = std::get_if<QifBudgetEntry>(&*item);
        try {
            // A record that fails is undone alone; the records before it stay stored.
            Transaction record(connection);
            if (transaction)
                storeTransaction(context.database, accountID, batchID, *transaction);
            else
                storeBudgetEntry(context.database, context.view, *entry);
            record.commit();
        } catch (const AppError&) {
            // A full disk makes the engine give up the whole import, which ends there with
            // the engine's message rather than store the records after it one by one.
            if (!batch.isOpen())
                throw;
            skipped << (transaction ? transaction->endLine : entry->endLine);
        }
    }
    batch.commit();
    file.close();

    if (!skipped.isEmpty())
        context.ui.MessageBox(QStringLiteral("Invalid data was found while importing. The "
                                             "following lines were skipped:\n") +
                                  skipped.join(u'\n'),
                              UiServices::Icon::Exclamation);
}

QString ImportBatchID(const QDateTime& now, qint64 msecsSinceStart) {
    return QLocale().toString(now, QLocale::ShortFormat) + QString::number(msecsSinceStart);
}

} // namespace modImport
