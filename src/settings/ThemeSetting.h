#pragma once

class clsIni;

// "Theme" in the settings file's [Settings] section: "System" (or missing) keeps the
// desktop's colours, "Light" and "Dark" choose the program's own.
namespace ThemeSetting {

enum class Theme { System, Light, Dark };

Theme Read(const clsIni& ini);
// False when the file could not be written.
bool Write(clsIni& ini, Theme theme);

} // namespace ThemeSetting
