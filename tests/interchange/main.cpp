#include "TestMain.h"

#include <QCoreApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Amounts are read in the user's locale; the tests fix it so that they mean one thing.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return TestMain::runAll(argc, argv);
}
