#include "RegisterSettings.h"

#include "clsIni.h"

namespace RegisterSettings {

namespace {
const QString Section = QStringLiteral("Settings");
const QString ShowStateKey = QStringLiteral("ShowState");
} // namespace

bool ShowState(const clsIni& ini) {
    return ini.GetLong(Section, ShowStateKey, 0) != 0;
}

bool SetShowState(clsIni& ini, bool show) {
    return ini.WriteLong(Section, ShowStateKey, show ? 1 : 0);
}

} // namespace RegisterSettings
