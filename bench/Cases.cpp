/*
 * Holds the table of benchmark cases, worded for a given DataSize, and the loop that times one of
 * them. RunCase gets the steps of a case from WindowCase or DataCase, runs setup once and then
 * repeats prepare, run and check with the clock around run alone. Results go to standard output as
 * plain lines and errors to standard error, so a caller can read the two apart. Peak memory is
 * read last and therefore covers the untimed steps as well.
 */
#include "Cases.h"

#include "AppError.h"

#include <QFile>
#include <chrono>
#include <cstdio>

// The names are more than labels: DataCase picks its branch by comparing them, and relativeTo
// points at another entry by name, so a rename has to be carried through there too. A field left
// out keeps its default from BenchCase, and the designated initializers must follow the order of
// the struct's fields.
QList<BenchCase> Cases(const DataSize& size) {
    const QString main = QString::number(size.mainTransactions);
    const QString small = QString::number(size.smallStatement);
    const QString large = QString::number(size.largeStatement);
    // The statement names must match the files DataGenerator::Generate writes. DataCase also
    // derives the expected number of lines from whether the name contains "small".
    const QString ofxSmall = QStringLiteral("ofx-small.ofx");
    const QString ofxLarge = QStringLiteral("ofx-large.ofx");
    const QString into = QStringLiteral(" into an account of %1 transactions").arg(main);
    // An anchor title also steers DataCase: a case without a statement that has one is built as a
    // report.
    const QString reportAnchor =
        QStringLiteral("anchor: SUM(Amount) of the same months GROUP BY Year, Period");
    const QString viewAnchor =
        QStringLiteral("anchor: the view's queries, every row read, and one paint of an empty "
                       "grid of the same size");
    const QString budgetAnchor =
        QStringLiteral("anchor: the view's queries, every row read, the month's spending by "
                       "category in one query, and one paint of an empty grid of the same size");
    return {
        {.name = QStringLiteral("import-ofx-small"),
         .title = QStringLiteral("import a %1-line OFX").arg(small) + into,
         .statement = ofxSmall,
         .floorRatio = 1.5},
        {.name = QStringLiteral("import-ofx-large"),
         .title = QStringLiteral("import a %1-line OFX").arg(large) + into,
         .statement = ofxLarge,
         .floorRatio = 1.3},
        {.name = QStringLiteral("reimport-ofx-large"),
         .title = QStringLiteral("re-import the same %1-line OFX (every line skipped)").arg(large),
         .statement = ofxLarge,
         .again = true,
         .floorRatio = 1.5},
        {.name = QStringLiteral("undo-import-ofx-large"),
         .title = QStringLiteral("undo the import of a %1-line OFX").arg(large),
         .targetSeconds = 1.0,
         .statement = ofxLarge,
         .undo = true},
        {.name = QStringLiteral("import-qif-small"),
         .title = QStringLiteral("import a %1-record QIF").arg(small) + into,
         .statement = QStringLiteral("qif-small.qif"),
         .floorRatio = 2},
        {.name = QStringLiteral("import-qif-large"),
         .title = QStringLiteral("import a %1-record QIF").arg(large) + into,
         .statement = QStringLiteral("qif-large.qif"),
         .floorRatio = 1.5},
        {.name = QStringLiteral("import-csv-large"),
         .title = QStringLiteral("import a %1-line CSV").arg(large) + into,
         .statement = QStringLiteral("csv-large.csv"),
         .relativeTo = QStringLiteral("import-ofx-large"),
         .relativeRatio = 1.5},
        {.name = QStringLiteral("export"),
         .title = QStringLiteral("export an account of %1 transactions").arg(main),
         .targetSeconds = 0.5},
        {.name = QStringLiteral("update-quotes"),
         .title = QStringLiteral("update the quotes of %1 holdings from a local CSV service")
                      .arg(size.holdings),
         .targetSeconds = 10},
        {.name = QStringLiteral("balance-pass"),
         .title = QStringLiteral("balance pass over %1 accounts, %2 transactions")
                      .arg(size.accounts)
                      .arg(size.transactions),
         .targetSeconds = 0.5},
        {.name = QStringLiteral("report-networth"),
         .title = QStringLiteral("net worth report of %1 accounts, all %2 years")
                      .arg(size.accounts)
                      .arg(size.years),
         .targetSeconds = 0.2,
         .anchorTitle = reportAnchor},
        {.name = QStringLiteral("report-spending"),
         .title = QStringLiteral("spending report by category, last 12 months"),
         .targetSeconds = 0.2,
         .anchorTitle = reportAnchor},
        {.name = QStringLiteral("report-budget"),
         .title = QStringLiteral("budget against actual of %1 categories, last 12 months")
                      .arg(size.groups * size.categoriesPerGroup),
         .targetSeconds = 0.2,
         .anchorTitle = reportAnchor},
        {.name = QStringLiteral("report-income"),
         .title = QStringLiteral("income and expense report, last 12 months"),
         .targetSeconds = 0.2,
         .anchorTitle = reportAnchor},
        {.name = QStringLiteral("find-text"),
         .title = QStringLiteral("find a text of one transaction in 20 among %1, all months")
                      .arg(size.transactions),
         .targetSeconds = 0.1},
        {.name = QStringLiteral("find-amount"),
         .title = QStringLiteral("find an amount range among %1 transactions, all months")
                      .arg(size.transactions)},
        {.name = QStringLiteral("view-register"),
         .title = QStringLiteral("register view of one month of the main account"),
         .window = true,
         .anchorTitle = viewAnchor,
         .anchorRatio = 2},
        {.name = QStringLiteral("view-budget"),
         .title = QStringLiteral("budget view of %1 categories, every Actual and footer")
                      .arg(size.groups * size.categoriesPerGroup),
         .window = true,
         .anchorTitle = budgetAnchor,
         .anchorRatio = 2},
        {.name = QStringLiteral("view-networth"),
         .title = QStringLiteral("net worth view of %1 accounts").arg(size.accounts),
         .targetSeconds = 0.05,
         .window = true},
        {.name = QStringLiteral("startup"),
         .title = QStringLiteral("start-up to the first painted window, large database"),
         .targetSeconds = 0.5,
         .window = true},
    };
}

// A line such as "VmHWM:  123456 kB" loses its first six characters and the blanks around the
// rest, is split at the space and gives 123456. The result is -1 where the file can't be opened,
// as on a system without /proc, or has no such line, and RunCase prints that value as it stands.
qint64 PeakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// A case that fails halfway has already printed the lines of its finished passes, but no "peak"
// line, and returns 1. Exceptions other than AppError pass through to the caller.
int RunCase(const BenchCase& info, const QString& work, const DataSize& size, int runs,
            bool anchor) {
    try {
        const CaseSteps steps =
            info.window ? WindowCase(info, work, size, anchor) : DataCase(info, work, size, anchor);
        // Calling an empty std::function throws, so the optional steps are tested first. run is
        // called untested and must be set for every case.
        if (steps.setup)
            steps.setup();
        // Counts from 0 up to and including runs: with runs = 5 there are six passes, the warm-up
        // and five timed ones.
        for (int i = 0; i <= runs; ++i) {
            if (steps.prepare)
                steps.prepare();
            // A steady clock isn't moved by changes to the system time, so a duration can't come
            // out negative.
            const auto start = std::chrono::steady_clock::now();
            steps.run();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            // Comes before the printing, so a pass that went wrong leaves no time behind.
            if (steps.check)
                steps.check();
            // Flushed line by line because output to a pipe is buffered in blocks; the finished
            // passes stay readable if a later one ends the process.
            std::printf("%s %.6f\n", i == 0 ? "warmup" : "run", took.count());
            std::fflush(stdout);
        }
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(info.name), qPrintable(error.message()));
        return 1;
    }
    std::printf("peak %lld\n", static_cast<long long>(PeakKilobytes()));
    return 0;
}
