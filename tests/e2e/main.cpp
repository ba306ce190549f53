/*
 * Starts one desktop that all tests share through E2e::TheDesktop; if it fails to start, no test
 * runs and 1 is returned.
 */
#include "Desktop.h"
#include "E2e.h"
#include "TestMain.h"

#include <QCoreApplication>

namespace {
Desktop* desktop = nullptr;
}

const Desktop& E2e::TheDesktop() {
    return *desktop;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Desktop shared;
    if (!shared.Start()) {
        qCritical("%s", qPrintable(shared.Error()));
        return 1;
    }
    desktop = &shared;
    return TestMain::runAll(argc, argv);
}
