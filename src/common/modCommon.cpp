#include "modCommon.h"

#include <cmath>

namespace modCommon {

qint32 GetUtcOffsetHours(const QTimeZone& zone, const QDateTime& at) {
    const int offsetSeconds = zone.isValid() ? zone.offsetFromUtc(at) : 0;
    return qint32(std::nearbyint(offsetSeconds / 3600.0));
}

} // namespace modCommon
