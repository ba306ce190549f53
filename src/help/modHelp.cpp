#include "modHelp.h"

#include "UiServices.h"
#include "clsIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace {

const QString DefaultHomeUrl = QStringLiteral("http://www.orvane.com");

} // namespace

QString modHelp::HomeUrl(const QString& programFolder) {
    clsIni ini;
    ini.SetINIFile(clsIni::ProgramFile(programFolder));
    QString address =
        ini.GetString(QStringLiteral("Settings"), QStringLiteral("HomeUrl"), DefaultHomeUrl);
    // The tutorial's path is appended to the host, so a closing slash would double it.
    while (address.endsWith(u'/'))
        address.chop(1);
    return address.isEmpty() ? DefaultHomeUrl : address;
}

void modHelp::OpenAddress(UiServices& ui, const QString& address) {
    // A scheme is a word and a colon; a colon before digits starts a port instead.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d)"));
    const QString target = QDir::isAbsolutePath(address) || scheme.match(address).hasMatch()
                               ? address
                               : QStringLiteral("http://") + address;
    if (!ui.OpenUrl(target))
        ui.MessageBox(
            QCoreApplication::translate("modHelp", "The desktop could not open '%1'.").arg(target),
            UiServices::Icon::Exclamation);
}

bool modHelp::HelpFileBuilt() {
    return OTW_HELP_FILE_BUILT;
}

void modHelp::HelpTopics(UiServices& ui, const QString& programFolder, bool helpFileBuilt) {
    if (!helpFileBuilt) {
        ui.MessageBox(QCoreApplication::translate("modHelp",
                                                  "This copy of Orvane Tillwright was built "
                                                  "without its help file, so there is no help "
                                                  "to show."),
                      UiServices::Icon::Information);
        return;
    }
    // The viewer opens a compiled help file at its default topic by itself.
    OpenAddress(ui, QDir(programFolder).absoluteFilePath(QStringLiteral("Help/otw.chm")));
}

void modHelp::OnTheWeb(UiServices& ui, const QString& programFolder) {
    OpenAddress(ui, HomeUrl(programFolder));
}

void modHelp::OnlineTutorial(UiServices& ui, const QString& programFolder) {
    OpenAddress(ui, HomeUrl(programFolder) + QStringLiteral("/tillwright/tutorial"));
}
