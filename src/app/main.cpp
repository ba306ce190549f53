#include "QtUiServices.h"
#include "StateProbe.h"
#include "frmController.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Tillwright"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.4"));
    QtUiServices ui;
    frmController window(QApplication::applicationDirPath(), ui);
    ui.SetOwner(&window);
    if (!window.Load())
        return 1;
    StateProbe probe(window);
    probe.ListenIfAsked();
    window.show();
    return app.exec();
}
