#pragma once

#include "ThemeSetting.h"

#include <QPalette>

// The colours of the whole program for a theme setting.
namespace AppTheme {

// The program's own dark colours: light text on dark grey, blue selections.
QPalette DarkPalette();
// Gives the application the theme's palette: the style's standard (light) one, the dark
// one, or back the desktop's.
void Apply(ThemeSetting::Theme theme);

} // namespace AppTheme
