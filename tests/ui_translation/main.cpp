/*
 * Creates the QApplication that widgets need, then runs the tests.
 */
#include "TestMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return TestMain::runAll(argc, argv);
}
