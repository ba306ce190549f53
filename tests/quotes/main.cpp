#include "TestMain.h"

#include <QCoreApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The volume is grouped in the user's locale; the tests fix it so that it means one thing.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return TestMain::runAll(argc, argv);
}
