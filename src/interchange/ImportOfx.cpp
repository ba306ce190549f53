#include "ImportOfx.h"

#include "AppError.h"
#include "Characters.h"
#include "OfxReader.h"
#include "StatementApply.h"
#include "StatementText.h"
#include "UiServices.h"
#include "modImport.h"

namespace modImport {

namespace {

// A message box shows this much of the file; the rest would not fit on the screen.
constexpr qsizetype ShownCharacters = 1000;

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

ImportReport ImportOfx(const QString& path, ImportContext& context) {
    ImportReport report;
    QString text;
    try {
        text = StatementText::Decode(StatementText::ReadFile(path));
    } catch (const AppError& error) {
        context.ui.MessageBox(error.message(), UiServices::Icon::Exclamation);
        return report;
    }
    const ImportedStatement statement = ReadOfx(text);
    if (!statement.hasAccount)
        return report;
    if (!context.resolveAccount)
        throw AppError(QStringLiteral("The import cannot ask for its account."));
    QString accountID = statement.accountID;
    if (!context.resolveAccount(accountID))
        return report;

    // Bad data stops the import; what was stored before it stays.
    ApplyRules rules;
    rules.duplicates = ApplyRules::Duplicates::ByFitid;
    rules.stopAtRefusal = true;
    rules.progress = context.progress;
    const ApplyOutcome outcome = ApplyStatement(context.database, statement, accountID, rules);
    if (outcome.failure)
        throw *outcome.failure;
    if (!outcome.refused.isEmpty())
        context.ui.MessageBox(InvalidDataMessage(outcome.refused.first().reason, text, path),
                              UiServices::Icon::Exclamation);
    report.parts << PartOf(statement, accountID, outcome);
    return report;
}

} // namespace modImport
