/*
 * Turns a statement and the outcome of applying it into one account's part of the report, with the
 * leftover lines and the days spanned.
 */
#include "ImportReport.h"

namespace modImport {

ImportedPart PartOf(const ImportedStatement& statement, const QString& accountID,
                    const ApplyOutcome& outcome) {
    ImportedPart part{accountID, outcome, {}, {}, 0};
    // What no other count took: of 10 lines, 6 stored, 1 present and 1 refused leave 2.
    part.notReached = statement.lines.size() - outcome.stored - outcome.budgetEntries -
                      outcome.present - outcome.refused.size();
    for (const StatementLine& line : statement.lines) {
        if (line.kind != StatementLine::Kind::Transaction || !line.error.isEmpty() ||
            !line.postDate.isValid())
            continue;
        if (part.firstDate.isNull() || line.postDate < part.firstDate)
            part.firstDate = line.postDate;
        if (part.lastDate.isNull() || line.postDate > part.lastDate)
            part.lastDate = line.postDate;
    }
    return part;
}

} // namespace modImport
