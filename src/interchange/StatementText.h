#pragma once

#include "Currency.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <optional>

// Reading statement files: their bytes, their text, their character entities and amounts.
namespace StatementText {

// The most characters of a statement's payee or memo, and of a category list's names, that
// an import keeps: what Trans.Description and Trans.PayeeName hold.
constexpr qsizetype TextLength = 50;

// The whole file; throws AppError naming the file and the reason when it cannot be read.
QByteArray ReadFile(const QString& path);

// The text of a statement file: UTF-8 when it starts with a UTF-8 byte-order mark. An
// XML file (beginning "<?xml" or "<?OFX") in the encoding its declaration names (UTF-8,
// ISO-8859-1, Windows-1252); with none or US-ASCII, UTF-8 when the bytes are valid UTF-8,
// Windows-1252 otherwise. Any other file in UTF-8 when its header says CHARSET:UTF-8 or
// ENCODING:UTF-8, Windows-1252 otherwise. A byte-order mark is not part of the text, and
// neither are NUL bytes.
QString Decode(const QByteArray& bytes);
QString DecodeWindows1252(QByteArrayView bytes);

// &amp; &lt; &gt; &quot; &apos; and numeric entities (&#233; &#xE9;) replaced by their
// characters; anything else, a bare "&" included, stays as written.
QString DecodeEntities(const QString& text);

// An OFX amount: a sign, digits and one "." or "," as the decimal separator, whatever the
// locale, as banks write them; anything else by the locale's rules (Currency::parse). Read
// by the locale alone, a German computer would take "-45.20" for -4520. Nullopt beyond
// Currency::LargestEntry.
std::optional<Currency> ReadOfxAmount(const QString& text, const QLocale& locale = QLocale());

// A number as finance programs write it, in plain decimal text ("-1234.56"); none when the
// text is no such number. A leading sign, digits, and "." or "," as the decimal mark
// whatever the locale; the other one, or the same one repeated, groups digits by three
// ("25,000.00", "1.234,56", "1,234,567"). Only a lone mark with three digits after it
// ("1,234") could be either: the locale's decimal point decides it, unless the digits
// before it could not be a group (none, a leading 0, or more than three).
std::optional<QString> PlainNumber(const QString& text, const QLocale& locale = QLocale());

// The PlainNumber of the text as an amount; none when it is no number or lies beyond
// Currency::LargestEntry.
std::optional<Currency> ReadAmount(const QString& text, const QLocale& locale = QLocale());

} // namespace StatementText
