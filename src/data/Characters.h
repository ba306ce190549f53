#pragma once

#include <QString>
#include <QStringView>

// Text measured in characters (Unicode code points), not in UTF-16 units, so that a cut
// never leaves half of a character outside the Basic Multilingual Plane (an emoji).
namespace Characters {

qsizetype Count(QStringView text);

// The first count characters of a text, all of it when it is shorter.
QString Left(const QString& text, qsizetype count);

// The text without its leading blanks, cut to at most length characters, then without
// its trailing blanks: how a statement's text fits a column of that length.
QString TruncateString(const QString& text, qsizetype length);

} // namespace Characters
