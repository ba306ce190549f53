#include "Windows1252.h"

#include <algorithm>
#include <array>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString Windows1252::Decode(QByteArrayView bytes) {
    // Latin-1 agrees with it but for 0x80 to 0x9F, and Qt reads Latin-1 fast.
    QString text = QString::fromLatin1(bytes);
    QChar* out = text.data();
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte >= 0x80 && byte < 0xA0)
            out[at] = QChar(High[byte - 0x80]);
    }
    return text;
}

std::optional<QByteArray> Windows1252::Encode(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            bytes += char(unit);
            continue;
        }
        const auto at = std::find(High.begin(), High.end(), unit);
        if (at == High.end())
            return std::nullopt;
        bytes += char(0x80 + (at - High.begin()));
    }
    return bytes;
}
