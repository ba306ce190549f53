#pragma once

#include "Currency.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

// The reader of OFX 1.0.2 SGML, QFX and OFC statements: plain text search, no SGML
// parsing, no database and no window. Positions count characters from 1.
namespace modImport {

// Looks for the tag at or after the position; when found, moves the position to where
// the tag starts and returns true, otherwise leaves it and returns false.
bool FindTag(qint32& position, const QString& text, const QString& tag);

// The value of the first element with that opening tag at or after the position: the
// text after the tag up to the next "<", CR or LF (or the end of the text), with blanks
// removed at both ends; "" when the tag does not occur.
QString GetTagValue(const qint32& position, const QString& text, const QString& tag);

// The text strictly between "<name>" at or after the position and the first "</name>"
// after it, and the position moved past that closing tag; "" with the position unchanged
// when either tag is missing.
QString GetAggregate(qint32& position, const QString& text, const QString& name);

// One "<STMTTRN>" of a statement, as the Trans row it becomes.
struct StatementLine {
    QString fitid;       // as read, "" when missing
    QString checkID;     // the CHECKNUM of a CHECK, else ""
    qint32 year = 0;     // of DTPOSTED
    qint32 period = 0;   // the month of DTPOSTED
    QDate postDate;      // day of DTPOSTED; time and zone ignored
    Currency amount;     // TRNAMT, sign as written
    QString description; // NAME, "(blank)" when empty
    QString memo;        // the first 50 characters of MEMO
    // Why the line cannot be stored; empty when it can. A bad line still carries its
    // FITID: one the account already holds is skipped before its values matter.
    QString error;
};

struct OfxStatement {
    bool hasAccount = false; // whether an "<ACCTID>" was found at or after position 6
    QString accountID;
    // In file order, up to the first transaction that is empty or has no closing tag.
    QList<StatementLine> lines;
};

// Reads a statement's text. Element values have their character entities decoded;
// amounts are read as OFX writes them, else by the locale's rules (StatementText::ReadOfxAmount).
OfxStatement ReadOfx(const QString& text, const QLocale& locale = QLocale());

} // namespace modImport
