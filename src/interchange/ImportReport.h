#pragma once

#include "StatementApply.h"

#include <QDate>
#include <QList>
#include <QString>

namespace modImport {

// What an import did to one account: the statement's outcome and the days its
// transactions span.
struct ImportedPart {
    QString accountID;
    ApplyOutcome outcome;
    QDate firstDate; // of the statement's readable transactions; null when it has none
    QDate lastDate;
    // The lines after a refusal that ended the apply, which it never reached.
    qsizetype notReached = 0;
};

// What one import of a file did, for the summary the person is shown.
struct ImportReport {
    QList<ImportedPart> parts; // in file order
    // How the file's dates were read when the file left it open (a QIF file's order, such
    // as "day/month/year"); empty when every date says its own order.
    QString dateOrder;
    // Statements left out because the person cancelled the question for their account.
    qsizetype declined = 0;
    // Statements left out because they name no account.
    qsizetype unnamed = 0;
};

// The part of a statement applied to the account, its days taken from the statement.
ImportedPart PartOf(const ImportedStatement& statement, const QString& accountID,
                    const ApplyOutcome& outcome);

} // namespace modImport
