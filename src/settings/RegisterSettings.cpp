/*
 * Reads and writes the register's two on/off options through clsIni, which goes to the file on
 * each call, so nothing is cached here and a change is seen by the next read.
 */
#include "RegisterSettings.h"

#include "clsIni.h"

#include <QCoreApplication>
#include <QDir>

namespace RegisterSettings {

namespace {
const QString Section = QStringLiteral("Settings");
const QString RunningBalanceKey = QStringLiteral("RunningBalance");
const QString ShowStateKey = QStringLiteral("ShowState");
} // namespace

bool RunningBalance(const clsIni& ini) {
    // A nonzero number means on; text that begins with no number, such as "true", reads as 0 and
    // so as off.
    return ini.GetLong(Section, RunningBalanceKey, 0) != 0;
}

bool ShowState(const clsIni& ini) {
    return ini.GetLong(Section, ShowStateKey, 0) != 0;
}

bool SetRunningBalance(clsIni& ini, bool on) {
    return ini.WriteLong(Section, RunningBalanceKey, on ? 1 : 0);
}

bool SetShowState(clsIni& ini, bool show) {
    return ini.WriteLong(Section, ShowStateKey, show ? 1 : 0);
}

QString NotSavedMessage(const clsIni& ini) {
    return QCoreApplication::translate(
               "RegisterSettings",
               "The register's options could not be saved in the settings file '%1'.")
        .arg(QDir::toNativeSeparators(ini.INIFile()));
}

} // namespace RegisterSettings
