#pragma once

#include <QString>

class UiServices;

// The Help menu's links: the help file below the program's folder and the maker's web pages.
namespace modHelp {

// The maker's home page: the "HomeUrl" key of section "Settings" in the program's
// ovtw.ini, or the built-in address when it is not set.
QString HomeUrl(const QString& programFolder);

// Opens an address or a file with the desktop's handler; an address typed without a
// scheme ("www.bank.example") as an http one. When the desktop cannot open it, a message
// names it.
void OpenAddress(UiServices& ui, const QString& address);

// Whether this build compiled the help file; without the CHM tools it builds without.
bool HelpFileBuilt();

// Opens "Help/otw.chm" below the program's folder at its contents page. Without the help
// file in the build, a message says that there is none.
void HelpTopics(UiServices& ui, const QString& programFolder, bool helpFileBuilt = HelpFileBuilt());
void OnTheWeb(UiServices& ui, const QString& programFolder);
void OnlineTutorial(UiServices& ui, const QString& programFolder);

} // namespace modHelp
