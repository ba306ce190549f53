#pragma once

#include <QString>

// Runs the whole suite: makes the data, runs every case and every anchor in a process of
// its own, and prints one table.
namespace Driver {

// Non-zero when a case or an anchor failed; a missed target is no failure.
int RunAll(const QString& work, bool tiny, int runs);

} // namespace Driver
