#pragma once

class clsIni;

// The register's options in the settings file's [Settings] section, 1 or 0, off when
// missing.
namespace RegisterSettings {

// "ShowState": the register shows each transaction's reconciliation state.
bool ShowState(const clsIni& ini);
// False when the file could not be written.
bool SetShowState(clsIni& ini, bool show);

} // namespace RegisterSettings
