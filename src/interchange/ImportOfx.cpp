#include "ImportOfx.h"

#include "AppError.h"
#include "Characters.h"
#include "OfxReader.h"
#include "StatementApply.h"
#include "StatementText.h"
#include "UiServices.h"
#include "modImport.h"

#include <algorithm>

#include <QCoreApplication>

namespace modImport {

namespace {

// A message box shows this much of the file; the rest would not fit on the screen.
constexpr qsizetype ShownCharacters = 1000;

} // namespace

QString InvalidDataMessage(const QString& failure, const QString& fileText, const QString& path) {
    QString message =
        QCoreApplication::translate("ImportOfx", "Invalid data was found while importing:\n") +
        failure + u'\n';
    const QString shown = Characters::Left(fileText, ShownCharacters);
    message += shown;
    if (shown.size() < fileText.size())
        message += QCoreApplication::translate(
                       "ImportOfx", "\n[The first %1 of the file's %2 characters are shown.]")
                       .arg(Characters::Count(shown))
                       .arg(Characters::Count(fileText));
    return AboutFile(message, path);
}

ImportReport ImportOfx(const QString& path, ImportContext& context) {
    ImportReport report;
    QString text;
    try {
        text = StatementText::Decode(StatementText::ReadFile(path));
    } catch (const AppError& error) {
        context.ui.MessageBox(error.message(), UiServices::Icon::Exclamation);
        return report;
    }
    const QList<ImportedStatement> statements = ReadOfx(text);
    // A statement without lines is asked about only when the file has nothing else, as a
    // file of one empty statement always was; a list of accounts asks nothing.
    const bool anyLines =
        std::any_of(statements.cbegin(), statements.cend(), [](const ImportedStatement& one) {
            return one.hasAccount && !one.lines.isEmpty();
        });
    const auto firstWithAccount =
        std::find_if(statements.cbegin(), statements.cend(),
                     [](const ImportedStatement& one) { return one.hasAccount; });
    for (const ImportedStatement& statement : statements) {
        // Only the lines before the first account are such a statement: they cannot go
        // anywhere, and the others still import.
        if (!statement.hasAccount) {
            context.ui.MessageBox(AboutFile(QCoreApplication::translate(
                                                "ImportOfx", "The statement names no account."),
                                            path),
                                  UiServices::Icon::Exclamation);
            ++report.unnamed;
            continue;
        }
        if (anyLines ? statement.lines.isEmpty() : &statement != &*firstWithAccount)
            continue;
        if (!context.resolveAccount)
            throw AppError(
                QCoreApplication::translate("ImportOfx", "The import cannot ask for its account."));
        QString accountID = statement.accountID;
        // Cancelled: this statement is left out, the next is asked for.
        if (!context.resolveAccount(accountID))
            continue;

        // Bad data stops the import; what was stored before it stays.
        ApplyRules rules;
        rules.duplicates = ApplyRules::Duplicates::ByFitid;
        rules.stopAtRefusal = true;
        rules.progress = context.progress;
        const ApplyOutcome outcome = ApplyStatement(context.database, statement, accountID, rules);
        if (outcome.failure)
            throw *outcome.failure;
        report.parts << PartOf(statement, accountID, outcome);
        if (!outcome.refused.isEmpty()) {
            context.ui.MessageBox(InvalidDataMessage(outcome.refused.first().reason, text, path),
                                  UiServices::Icon::Exclamation);
            break;
        }
    }
    return report;
}

} // namespace modImport
