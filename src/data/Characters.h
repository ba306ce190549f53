#pragma once

#include <QString>
#include <QStringView>

// Text measured in characters (Unicode code points), not in UTF-16 units, so that a cut
// never leaves half of a character outside the Basic Multilingual Plane (an emoji).
namespace Characters {

qsizetype Count(QStringView text);

// The first count characters of a text, all of it when it is shorter.
QString Left(const QString& text, qsizetype count);

} // namespace Characters
