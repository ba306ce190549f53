#pragma once

#include "ImportedStatement.h"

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

// Reads a statement's text: the account of the first "<ACCTID>" at or after position 6,
// and the transactions after it in file order, up to the first one that is empty or has no
// closing tag. Element values have their character entities decoded; amounts are read as
// OFX writes them, else by the locale's rules (StatementText::ReadOfxAmount). A line's
// category is "(none)"; its check number is the CHECKNUM of a CHECK only; its description
// is "(blank)" when NAME is empty; its memo is the first 50 characters of MEMO.
ImportedStatement ReadOfx(const QString& text, const QLocale& locale = QLocale());

} // namespace modImport
