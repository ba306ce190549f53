#pragma once

#include "AppError.h"
#include "ImportedStatement.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class clsDatabase;

namespace modImport {

// How a statement is stored: which lines count as held already, what the rows carry as
// their FITID, what a refused line does to the rest, and where budget entries go.
struct ApplyRules {
    enum class Duplicates {
        // A line whose FITID the account held before this apply, or one that repeats a line
        // this apply stored with that FITID, its date, amount and description (a bank may
        // give one FITID to several fees). A line without a FITID is held when a row without
        // one held before has its date, amount and description; two alike in one statement
        // are two.
        ByFitid,
        // A line is held when a row held before has its date, amount, memo and, when the
        // line has one, check number; the rows stamped with this apply's batch never count.
        ByValues,
        // A line is held when a row held before has its date, amount, description and, when
        // the line has one, check number; the rows stamped with this apply's batch never count.
        ByDescription,
    };
    Duplicates duplicates = Duplicates::ByFitid;
    // When not empty, every row stored carries it as its FITID instead of the line's.
    QString batchID;
    // True: the first line refused ends the apply, keeping what was stored before it.
    // False: a refused line is left out alone and the others are stored.
    bool stopAtRefusal = true;
    // The month the budget entries go to.
    qint32 budgetYear = 0;
    qint32 budgetPeriod = 0;
    // Told now and then how many of the statement's lines are done, of how many.
    std::function<void(qsizetype done, qsizetype total)> progress;
};

// A line that was not stored, with why.
struct Refusal {
    QString source; // the line's source text
    QString reason;
};

// What applying a statement came to.
struct ApplyOutcome {
    qsizetype stored = 0;            // transactions added
    qsizetype budgetEntries = 0;     // budget entries made
    qsizetype present = 0;           // lines skipped as held already
    QList<Refusal> refused;          // in statement order
    std::optional<AppError> failure; // the storage gave up: nothing of the apply is kept
};

// Stores a statement's lines into the account, in one transaction (a savepoint inside an
// open one): each transaction with a budget row for its category and month (group
// "(none)", amount 0) unless the budget has one, each budget entry into the rules' month. Shows
// nothing; a database error on a line refuses that line, one that ends the whole transaction (a
// full disk) is the failure.
ApplyOutcome ApplyStatement(clsDatabase& database, const ImportedStatement& statement,
                            const QString& accountID, const ApplyRules& rules);

} // namespace modImport
