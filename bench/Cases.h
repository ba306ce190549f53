#pragma once

#include "DataSize.h"

#include <QList>
#include <QString>
#include <functional>

// One benchmark case: what it measures, its target, and the statement it imports, which
// the anchors are run on.
struct BenchCase {
    QString name = {};            // the argument that runs it
    QString title = {};           // its line in the table
    double targetSeconds = 0;     // 0: no target
    double targetMegabytes = 150; // 0: no target
    QString statement = {};       // the statement file it imports; empty when none
    bool again = false;           // it imports a statement the database holds already
    bool undo = false;            // it undoes the import of the statement
    bool window = false;          // it needs the widgets
    double floorRatio = 0;        // the largest ratio to the storage floor; 0: not judged
    // What it is measured against in its own process (the case run with --anchor), and the
    // largest ratio to it (0: not judged); no title, no such anchor.
    QString anchorTitle = {};
    double anchorRatio = 0;
    // The largest ratio to the import case of that name (0: none), measured in the same run.
    QString relativeTo = {};
    double relativeRatio = 0;
};

QList<BenchCase> Cases(const DataSize& size);

// What a case does: setup once, then for each run prepare (untimed), run (timed) and
// check (untimed; throws when the run went wrong).
struct CaseSteps {
    std::function<void()> setup;
    std::function<void()> prepare;
    std::function<void()> run;
    std::function<void()> check;
};

// With anchor, the steps of the case's anchor in its place.
CaseSteps DataCase(const BenchCase& info, const QString& work, const DataSize& size,
                   bool anchor = false);
CaseSteps WindowCase(const BenchCase& info, const QString& work, const DataSize& size,
                     bool anchor = false);

// Runs a case in this process, a warm-up and then `runs` timed runs, printing a line
// "warmup SECONDS", a line "run SECONDS" for each run, and "peak KILOBYTES", the
// process's VmHWM at the end. The application object must exist already.
int RunCase(const BenchCase& info, const QString& work, const DataSize& size, int runs,
            bool anchor = false);

// The peak resident memory of this process (VmHWM) in kilobytes.
qint64 PeakKilobytes();
