/*
 * Turns the stored theme word into a Theme and back. Reading ignores case and surrounding blanks,
 * while writing uses one fixed spelling for each theme.
 */
#include "ThemeSetting.h"

#include "clsIni.h"

#include <QString>

namespace ThemeSetting {

namespace {
const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("Theme");
const QString LightValue = QStringLiteral("Light");
const QString DarkValue = QStringLiteral("Dark");
} // namespace

Theme Read(const clsIni& ini) {
    const QString value = ini.GetString(Section, Key).trimmed();
    if (value.compare(LightValue, Qt::CaseInsensitive) == 0)
        return Theme::Light;
    if (value.compare(DarkValue, Qt::CaseInsensitive) == 0)
        return Theme::Dark;
    // "System", a missing key and an unknown word all end here, so a mistyped value keeps the
    // desktop's colours.
    return Theme::System;
}

bool Write(clsIni& ini, Theme theme) {
    const QString value = theme == Theme::Light  ? LightValue
                          : theme == Theme::Dark ? DarkValue
                                                 : QStringLiteral("System");
    return ini.WriteString(Section, Key, value);
}

} // namespace ThemeSetting
