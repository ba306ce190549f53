#include "ImportQif.h"

#include "Characters.h"
#include "QifReader.h"
#include "StatementApply.h"
#include "UiServices.h"
#include "ViewState.h"
#include "modImport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QStringList>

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

} // namespace

ImportReport ImportQif(const QString& path, ImportContext& context) {
    return ImportQif(path, context, DefaultBatchID);
}

ImportReport ImportQif(const QString& path, ImportContext& context,
                       const std::function<QString()>& makeBatchID) {
    ImportReport report;
    // QIF names no account, so the person always picks one.
    QString accountID;
    if (!context.resolveAccount(accountID))
        return report;
    const QString batchID = makeBatchID();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        context.ui.MessageBox(
            QCoreApplication::translate("ImportQif", "The file '%1' could not be opened: %2")
                .arg(path, file.errorString()),
            UiServices::Icon::Exclamation);
        return report;
    }

    ApplyRules rules;
    rules.duplicates = ApplyRules::Duplicates::ByValues;
    rules.batchID = batchID;
    // A record that fails is left out alone; the records before and after it are stored.
    rules.stopAtRefusal = false;
    // A category list goes to the month on screen, whatever month the file was written in.
    rules.budgetYear = context.view.Year();
    rules.budgetPeriod = context.view.Period();
    rules.progress = context.progress;
    const ImportedStatement statement = ReadQif(file);
    file.close();
    const ApplyOutcome outcome = ApplyStatement(context.database, statement, accountID, rules);
    // A full disk ends the import there with the engine's message.
    if (outcome.failure)
        throw *outcome.failure;
    report.parts << PartOf(statement, accountID, outcome);
    report.dateOrder = statement.dateOrder;
    if (outcome.refused.isEmpty())
        return report;

    QStringList shown;
    for (const Refusal& refusal : outcome.refused.first(qMin(outcome.refused.size(), ShownLines)))
        shown << shownLine(refusal.source);
    QString message =
        QCoreApplication::translate(
            "ImportQif", "Invalid data was found while importing. The following lines were "
                         "skipped:\n") +
        shown.join(u'\n');
    if (outcome.refused.size() > shown.size())
        message += QCoreApplication::translate("ImportQif", "\n[%1 more lines were skipped.]")
                       .arg(outcome.refused.size() - shown.size());
    context.ui.MessageBox(AboutFile(message, path), UiServices::Icon::Exclamation);
    return report;
}

QString ImportBatchID(const QDateTime& now, qint64 msecsSinceStart) {
    return QLocale().toString(now, QLocale::ShortFormat) + QString::number(msecsSinceStart);
}

QString DefaultBatchID() {
    return ImportBatchID(QDateTime::currentDateTime(), msecsSinceStart());
}

} // namespace modImport
