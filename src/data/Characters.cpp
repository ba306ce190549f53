#include "Characters.h"

namespace Characters {

namespace {

// Where the character after the one at position starts.
qsizetype nextCharacter(QStringView text, qsizetype position) {
    if (text.at(position).isHighSurrogate() && position + 1 < text.size() &&
        text.at(position + 1).isLowSurrogate())
        return position + 2;
    return position + 1;
}

} // namespace

qsizetype Count(QStringView text) {
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at = nextCharacter(text, at))
        ++count;
    return count;
}

QString Left(const QString& text, qsizetype count) {
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count && end < text.size(); ++taken)
        end = nextCharacter(text, end);
    return text.left(end);
}

} // namespace Characters
