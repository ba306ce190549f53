/*
 * Counts and cuts text by stepping over whole code points, so a surrogate pair is kept or dropped
 * as one.
 */
#include "Characters.h"

namespace Characters {

namespace {

// Where the character after the one at position starts.
qsizetype nextCharacter(QStringView text, qsizetype position) {
    // A surrogate without its partner counts as one character, so the step always moves forward
    // and the loops end.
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

// Only the space character counts as a blank. With length 3, "  ab cd" becomes "ab cd", then "ab
// ", then "ab".
QString TruncateString(const QString& text, qsizetype length) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    QString cut = Left(text.mid(start), length);
    qsizetype end = cut.size();
    while (end > 0 && cut.at(end - 1) == u' ')
        --end;
    cut.truncate(end);
    return cut;
}

} // namespace Characters
