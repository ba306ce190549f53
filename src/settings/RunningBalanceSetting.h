#pragma once

#include <QString>

class clsIni;

// Whether the register shows its Balance column: "RunningBalance" in the settings file's
// section "Settings", 1 or 0, off when missing.
namespace RunningBalanceSetting {

bool Read(const clsIni& ini);
// False when the file could not be written.
bool Write(clsIni& ini, bool on);
// What tells the person that the setting could not be saved in that file.
QString NotSavedMessage(const clsIni& ini);

} // namespace RunningBalanceSetting
