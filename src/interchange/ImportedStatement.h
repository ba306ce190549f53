#pragma once

#include "Currency.h"
#include "NoneCategory.h"

#include <QDate>
#include <QList>
#include <QString>

// A statement file as its reader understood it, whatever the format: the account it names
// and its lines in file order. StatementApply stores it; no reader touches the database.
namespace modImport {

// One line of a statement: a transaction, an entry of a category list, or a line that
// could not be read.
struct StatementLine {
    enum class Kind {
        Transaction, // a row of Trans, with a "(none)" budget group for its month
        BudgetEntry, // an amount budgeted for a category in the month on screen
    };
    Kind kind = Kind::Transaction;

    QString fitid;   // the bank's id of the transaction, "" when it has none
    QString checkID; // the check number, "" when none
    qint32 year = 0;
    qint32 period = 0; // the month, 1 to 12
    QDate postDate;
    Currency amount;
    QString description; // the payee or NAME, as stored
    QString memo;
    QString category = NoneCategory;
    QString categoryGroup; // of a budget entry
    // What the person is shown of a line that is not stored: the line as the file writes
    // it, or the line that closed its record.
    QString source;
    // Why the line cannot be stored; empty when it can. A bad line keeps what was read of
    // it before the fault, its FITID at least.
    QString error;
};

} // namespace modImport

// Its members all move by their bytes, so a growing list of lines moves none of them one
// by one.
Q_DECLARE_TYPEINFO(modImport::StatementLine, Q_RELOCATABLE_TYPE);

namespace modImport {

struct ImportedStatement {
    bool hasAccount = false; // whether the file names its account
    QString accountID;       // as the file names it
    QList<StatementLine> lines;
    // How the file's dates were read when the file left their order open, such as
    // "day/month/year"; empty when every date says its own order.
    QString dateOrder;
};

} // namespace modImport
