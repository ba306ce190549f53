#include "modHelp.h"

#include "UiServices.h"
#include "clsIni.h"

#include <QDir>

namespace {

const QString DefaultHomeUrl = QStringLiteral("http://www.orvane.com");

} // namespace

QString modHelp::HomeUrl(const QString& programFolder) {
    clsIni ini;
    ini.SetINIFile(QDir(programFolder).filePath(QStringLiteral("ovtw.ini")));
    QString address =
        ini.GetString(QStringLiteral("Settings"), QStringLiteral("HomeUrl"), DefaultHomeUrl);
    // The tutorial's path is appended to the host, so a closing slash would double it.
    while (address.endsWith(u'/'))
        address.chop(1);
    return address.isEmpty() ? DefaultHomeUrl : address;
}

void modHelp::HelpTopics(UiServices& ui, const QString& programFolder) {
    // The viewer opens a compiled help file at its default topic by itself.
    ui.OpenUrl(QDir(programFolder).absoluteFilePath(QStringLiteral("Help/otw.chm")));
}

void modHelp::OnTheWeb(UiServices& ui, const QString& programFolder) {
    ui.OpenUrl(HomeUrl(programFolder));
}

void modHelp::OnlineTutorial(UiServices& ui, const QString& programFolder) {
    ui.OpenUrl(HomeUrl(programFolder) + QStringLiteral("/tillwright/tutorial"));
}
