/*
 * Keeps one on/off option as 1 or 0 through clsIni, under the same section and key that
 * RegisterSettings uses for its running balance, so a value written through either is read by
 * both.
 */
#include "RunningBalanceSetting.h"

#include "clsIni.h"

#include <QDir>

namespace RunningBalanceSetting {

namespace {
const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("RunningBalance");
} // namespace

bool Read(const clsIni& ini) {
    return ini.GetLong(Section, Key, 0) != 0;
}

bool Write(clsIni& ini, bool on) {
    return ini.WriteLong(Section, Key, on ? 1 : 0);
}

QString NotSavedMessage(const clsIni& ini) {
    return QStringLiteral("The running balance setting could not be saved in the settings file "
                          "'%1'.")
        .arg(QDir::toNativeSeparators(ini.INIFile()));
}

} // namespace RunningBalanceSetting
