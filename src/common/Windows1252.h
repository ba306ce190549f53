#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// The Windows-1252 code page, in which the older program's files and many banks'
// statements are written. The five bytes it leaves unused stand for the C1 control codes
// of the same number, as Windows decodes them, so that every byte reads back as it was.
namespace Windows1252 {

QString Decode(QByteArrayView bytes);
// None when a character has no byte in the code page.
std::optional<QByteArray> Encode(QStringView text);

} // namespace Windows1252
