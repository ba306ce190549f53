#pragma once

#include "RunningProgram.h"

#include <QFile>
#include <QTest>

class Desktop;

namespace E2e {

// The desktop every case runs on, started once for the executable.
const Desktop& TheDesktop();

// The household of household.sql, in the month the program opens on.
inline QString Household() {
    QFile file(QStringLiteral(OTW_E2E_DATA "/household.sql"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace E2e

// Starts the program of a case or fails the case.
#define E2E_START(program, sql) QVERIFY2((program).Start(sql), qPrintable((program).Error()))
// Waits for the window to pass a test of its state, or fails with the state it showed.
#define E2E_WAIT(program, test)                                                                    \
    QVERIFY2((program).WaitUntil(test), (program).Describe().constData())
