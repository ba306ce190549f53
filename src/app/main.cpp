#include "AppIcons.h"
#include "AppTheme.h"
#include "AppTranslations.h"
#include "QtUiServices.h"
#include "StateProbe.h"
#include "ThemeSetting.h"
#include "Version.h"
#include "clsIni.h"
#include "frmController.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Tillwright"));
    QApplication::setApplicationVersion(QLatin1String(Version::Text));
    QApplication::setWindowIcon(AppIcons::Program());
    // Before any window, whose texts are translated as it is made.
    const AppTranslations translations;
    clsIni ini;
    ini.SetINIFile(clsIni::ProgramFile(QApplication::applicationDirPath()));
    // The desktop's colours stay untouched unless the person chose the program's own.
    if (const ThemeSetting::Theme theme = ThemeSetting::Read(ini);
        theme != ThemeSetting::Theme::System)
        AppTheme::Apply(theme);
    QtUiServices ui;
    frmController window(QApplication::applicationDirPath(), ui);
    ui.SetOwner(&window);
    // Listening already while the window loads, the probe also sees a message that ends it.
    StateProbe probe(window);
    probe.ListenIfAsked();
    if (!window.Load())
        return 1;
    window.show();
    // Once the window is up, the scheduled transactions that are due are offered.
    QTimer::singleShot(0, &window, &frmController::OfferDueSchedules);
    return app.exec();
}
