/*
 * Starts the application object, then lets TestMain run the tests.
 */
#include "TestMain.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return TestMain::runAll(argc, argv);
}
