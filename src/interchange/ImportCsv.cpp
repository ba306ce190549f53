#include "ImportCsv.h"

#include "CsvMapping.h"
#include "CsvMappingQueries.h"
#include "CsvProposal.h"
#include "CsvStatement.h"
#include "CsvTable.h"
#include "ImportQif.h"
#include "StatementApply.h"
#include "StatementText.h"
#include "ViewState.h"

namespace modImport {

ImportReport ImportCsv(const QString& path, ImportContext& context) {
    return ImportCsv(path, context, DefaultBatchID);
}

ImportReport ImportCsv(const QString& path, ImportContext& context,
                       const std::function<QString()>& makeBatchID) {
    ImportReport report;
    const QByteArray bytes = StatementText::ReadFile(path);
    // A mapping kept for this layout is proposed again with its account; else the file's own.
    CsvMapping mapping = CsvProposal::Propose(bytes);
    QString accountID;
    if (const std::optional<CsvMappingQueries::Kept> kept = CsvMappingQueries::ForLayout(
            context.database, CsvProposal::LayoutKey(bytes, mapping))) {
        if (const std::optional<CsvMapping> stored = CsvMapping::fromText(kept->mapping)) {
            mapping = *stored;
            accountID = kept->accountID;
        }
    }
    if (!context.mapCsv(bytes, mapping, accountID))
        return report;
    // The person may have changed what the layout is, so it is taken again.
    CsvMappingQueries::Keep(context.database, accountID, CsvProposal::LayoutKey(bytes, mapping),
                            mapping.toText());

    ApplyRules rules;
    rules.duplicates = ApplyRules::Duplicates::ByDescription;
    rules.batchID = makeBatchID();
    // A line that cannot be read is left out alone, and listed in the summary.
    rules.stopAtRefusal = false;
    rules.budgetYear = context.view.Year();
    rules.budgetPeriod = context.view.Period();
    rules.progress = context.progress;
    const ImportedStatement statement = ReadCsv(CsvTable::Read(bytes, mapping), mapping);
    const ApplyOutcome outcome = ApplyStatement(context.database, statement, accountID, rules);
    // A full disk ends the import there with the engine's message.
    if (outcome.failure)
        throw *outcome.failure;
    report.parts << PartOf(statement, accountID, outcome);
    report.dateOrder = statement.dateOrder;
    return report;
}

} // namespace modImport
