#pragma once

#include "ImportedStatement.h"

#include <QList>
#include <QLocale>
#include <QString>

// The reader of OFX statements (1.x SGML and 2.x XML), QFX and OFC: plain text search, no SGML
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

// Reads the statements of a file's text, in file order. Each "<ACCTID>" at or after
// position 6 that is not inside a transaction begins one: that account, and the
// transactions after it up to the next such account. Transactions before the first
// account are a statement that names none (hasAccount false); a text without accounts or
// transactions gives one such statement without lines. The reading ends at the first
// transaction that is empty or has no closing tag. Comments are not read, and a CDATA
// section's content is read literally. A value may stand on the line after its tag when
// nothing else follows the tag. Element values have their character entities decoded;
// amounts are read as OFX writes them, else by the locale's rules
// (StatementText::ReadOfxAmount). A line's category is "(none)"; its check number is the
// CHECKNUM of a CHECK only; its description is "(blank)" when NAME is empty; its memo is
// the first 50 characters of MEMO. Transactions are numbered through the file.
QList<ImportedStatement> ReadOfx(const QString& text, const QLocale& locale = QLocale());

} // namespace modImport
