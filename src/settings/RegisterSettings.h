#pragma once

#include <QString>

class clsIni;

// The register's options in the settings file's [Settings] section, 1 or 0, off when
// missing.
namespace RegisterSettings {

// "RunningBalance": the register shows the balance after each row.
bool RunningBalance(const clsIni& ini);
// "ShowState": the register shows each transaction's reconciliation state.
bool ShowState(const clsIni& ini);
// False when the file could not be written.
bool SetRunningBalance(clsIni& ini, bool on);
bool SetShowState(clsIni& ini, bool show);

// What tells the person that the options could not be saved in that file.
QString NotSavedMessage(const clsIni& ini);

} // namespace RegisterSettings
