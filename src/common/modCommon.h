#pragma once

#include <QDateTime>
#include <QTimeZone>

// Helpers shared by the window and the file interchange.
namespace modCommon {

inline qint32 Max(qint32 a, qint32 b) {
    return b < a ? a : b;
}
inline qint32 Min(qint32 a, qint32 b) {
    return a < b ? a : b;
}

// The zone's offset from UTC at the given moment in whole hours, daylight saving
// included, halves rounded to even (five and a half hours east gives 6).
qint32 GetUtcOffsetHours(const QTimeZone& zone = QTimeZone::systemTimeZone(),
                         const QDateTime& at = QDateTime::currentDateTimeUtc());

} // namespace modCommon
