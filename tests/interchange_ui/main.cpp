/*
 * Runs the tests in a QApplication under a fixed US English locale.
 */
#include "TestMain.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return TestMain::runAll(argc, argv);
}
