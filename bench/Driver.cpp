/*
 * Runs each benchmark as a child process and turns the timings into a Markdown table with targets
 * and ratios. RunAll first has this same executable generate the data, then for each case builds a
 * list of command lines, the case first and its anchors after it, and measures them round by
 * round. Results pile up in a vector, both so that later cases can name earlier ones and so that
 * the table can be printed in one go at the end. Progress goes to stderr and child output is
 * captured or dropped, which leaves stdout to the table.
 */
#include "Driver.h"

#include "Cases.h"
#include "DataGenerator.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace Driver {

namespace {

// What one finished process leaves behind. The defaults describe a failure, so an early return of
// {} reads as a process that did not succeed.
struct Child {
    bool ok = false;
    QByteArray output;
    qint64 maxrssKilobytes = 0;
    double seconds = 0;
};

// Runs a program to its end; its standard output is kept, or dropped with its errors.
Child runProcess(const QStringList& arguments, bool keepOutput) {
    std::vector<QByteArray> bytes;
    bytes.reserve(arguments.size());
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    // The pointers in argv point into the arrays held by bytes, so bytes must stay alive and
    // unchanged until the exec. The closing null pointer is how execvp finds the end of the list.
    std::vector<char*> argv;
    argv.reserve(bytes.size() + 1);
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    // In the child, stdout becomes the pipe or /dev/null, and both original pipe ends are closed
    // before the exec. With keepOutput false nobody then holds the write end, so the parent's read
    // loop ends at once and the waiting happens in wait4.
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(keepOutput ? pipeEnds[1] : null, STDOUT_FILENO);
        if (!keepOutput)
            dup2(null, STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execvp(argv[0], argv.data());
        // Reached only if execvp fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and the non-zero status makes the parent see ok as false.
        _exit(127);
    }
    // The parent must give up its own write end, or read would never report the end of the output.
    close(pipeEnds[1]);
    Child child;
    char buffer[4096];
    // The output is drained before the wait: a child that fills the pipe would otherwise block on
    // writing while the parent blocks on its exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        child.output.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    // wait4 gives the resource usage of this one child, where getrusage would give the largest
    // peak among all children waited for so far. On Linux ru_maxrss is in kilobytes.
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    child.seconds = took.count();
    child.ok = pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    child.maxrssKilobytes = usage.ru_maxrss;
    return child;
}

// The timed runs of one program and its highest peak. A peak of -1 means none was reported, which
// the table shows as "?".
struct Measured {
    bool ok = false;
    QList<double> seconds;
    qint64 peakKilobytes = -1;

    // Sorts a copy, so seconds keeps the order of the runs. An odd count takes the middle value;
    // an even one averages the middle two, so 1, 2, 3 and 4 give 2.5. No runs give 0.
    double median() const {
        QList<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        const qsizetype n = sorted.size();
        return n == 0 ? 0 : n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    // min and max dereference the found element, so seconds must not be empty; timeCells asks for
    // them only after checking ok.
    double min() const { return *std::min_element(seconds.begin(), seconds.end()); }
    double max() const { return *std::max_element(seconds.begin(), seconds.end()); }
};

// A program of the suite, which prints "run SECONDS" lines and "peak KILOBYTES".
Measured measureProgram(const QStringList& arguments) {
    const Child child = runProcess(arguments, true);
    Measured measured;
    // Lines starting with another word are ignored, and value() gives an empty word where a line
    // is too short. A program that exits with 0 but reports no run still counts as failed.
    for (const QByteArray& line : child.output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.value(0) == "run")
            measured.seconds << words.value(1).toDouble();
        else if (words.value(0) == "peak")
            measured.peakKilobytes = words.value(1).toLongLong();
    }
    measured.ok = child.ok && !measured.seconds.isEmpty();
    return measured;
}

// The programs of the suite in turn, round after round; each warms up before its runs.
std::vector<Measured> measureInTurn(const std::vector<QStringList>& programs, int runs) {
    // Entries keep the order of programs, which RunAll relies on to match them with its anchors.
    // For programs A and B and three rounds the order is A, B, A, B, A, B.
    std::vector<Measured> measured(programs.size());
    for (Measured& one : measured)
        one.ok = true;
    for (int round = 0; round < runs; ++round) {
        for (size_t i = 0; i < programs.size(); ++i) {
            const Measured run = measureProgram(programs[i]);
            // One failed run marks the program as failed for good, even if later rounds succeed.
            measured[i].ok = measured[i].ok && run.ok;
            measured[i].seconds << run.seconds;
            measured[i].peakKilobytes = std::max(measured[i].peakKilobytes, run.peakKilobytes);
        }
    }
    return measured;
}

// A program outside the suite, timed from its start to its end; its peak is the largest
// ru_maxrss of its runs.
Measured measureExternal(const QStringList& arguments, int runs) {
    Measured measured;
    // The first run only warms up: its memory counts towards the peak, but its time is dropped
    // unless it is the only run. If it fails, nothing more is started.
    const Child warmup = runProcess(arguments, false);
    if (!warmup.ok)
        return measured;
    measured.peakKilobytes = warmup.maxrssKilobytes;
    // A parser that takes minutes is not run again: its one run stands as the measurement.
    if (warmup.seconds > 30) {
        measured.seconds << warmup.seconds;
        measured.ok = true;
        return measured;
    }
    // A slow program gets at most two timed runs: with runs at 5, a warm-up of 12 s leads to 2
    // runs and one of 8 s to all 5.
    const int count = warmup.seconds > 10 ? std::min(runs, 2) : runs;
    for (int i = 0; i < count; ++i) {
        const Child child = runProcess(arguments, false);
        if (!child.ok)
            return measured;
        measured.seconds << child.seconds;
        measured.peakKilobytes = std::max(measured.peakKilobytes, child.maxrssKilobytes);
    }
    measured.ok = true;
    return measured;
}

QString seconds(double value) {
    return QString::number(value, 'f', value < 0.1 ? 4 : 3);
}

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    // Keeps the first three fields, the averages over 1, 5 and 15 minutes, and drops the process
    // figures after them.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(u' ', 0, 2)
                                          : QStringLiteral("unknown");
}

void printLine(const QStringList& cells) {
    std::printf("| %s |\n", qPrintable(cells.join(QStringLiteral(" | "))));
}

// Gives four cells in either case, for median, min, max and peak, so that the columns line up even
// for a failed program. The peak is turned from kilobytes into whole megabytes: 204800 becomes
// "200".
QStringList timeCells(const Measured& measured) {
    if (!measured.ok)
        return {QStringLiteral("failed"), QString(), QString(), QString()};
    return {seconds(measured.median()), seconds(measured.min()), seconds(measured.max()),
            measured.peakKilobytes < 0
                ? QStringLiteral("?")
                : QString::number(double(measured.peakKilobytes) / 1024.0, 'f', 0)};
}

// A line under a case: what it is measured against, and the largest ratio of the case's
// time to its time that meets the goal (0: none judged).
struct Anchor {
    QString title;
    Measured measured;
    QString goal;
    double largestRatio;
};

// "case ≤ 2× floor"; "-" when the ratio is not judged.
QString goalText(double largestRatio, QStringView anchor) {
    return largestRatio > 0 ? QStringLiteral("case ≤ %1× %2").arg(largestRatio).arg(anchor)
                            : QStringLiteral("-");
}

QString yesNo(bool met, bool judged) {
    return judged ? (met ? QStringLiteral("yes") : QStringLiteral("**no**")) : QStringLiteral("-");
}

} // namespace

int RunAll(const QString& work, bool tiny, int runs) {
    const QString self = QCoreApplication::applicationFilePath();
    const QString floor =
        QCoreApplication::applicationDirPath() + QStringLiteral("/otw-bench-floor");
    // Empty when the program is not on the PATH; its anchors are then left out.
    const QString ofxdump = QStandardPaths::findExecutable(QStringLiteral("ofxdump"));
    const DataSize size = tiny ? DataSize::tiny() : DataSize::full();
    const QString sizeFlag = tiny ? QStringLiteral("--tiny") : QStringLiteral("--full");
    const QString loadBefore = loadAverage();

    std::fprintf(stderr, "Making the data in %s ...\n", qPrintable(work));
    const Child generated = runProcess({self, QStringLiteral("generate"), work, sizeFlag}, true);
    if (!generated.ok) {
        std::fprintf(stderr, "The data could not be made.\n");
        return 1;
    }
    std::fprintf(stderr, "... in %.1f s\n", generated.seconds);

    bool failed = false;
    // Keyed by statement, so cases that share a file share one measurement of it.
    QHash<QString, Measured> ofxdumpRuns;
    std::vector<std::tuple<BenchCase, Measured, std::vector<Anchor>>> results;
    // A program of the suite, given the count of its timed runs.
    using Program = std::function<QStringList(const QString& runs)>;
    const auto caseProgram = [&](const QString& name, const QStringList& more = {}) -> Program {
        // Captures by value, because the returned function outlives the parameters name and more.
        return [=](const QString& count) {
            return QStringList{self,     QStringLiteral("case"),   name, work,
                               sizeFlag, QStringLiteral("--runs"), count} +
                   more;
        };
    };
    for (const BenchCase& info : Cases(size)) {
        std::fprintf(stderr, "%s\n", qPrintable(info.name));
        // The case first, then what it is judged against, each with its anchor.
        std::vector<Program> programs{caseProgram(info.name)};
        // From here programs and anchors grow together: anchors[i] belongs to programs[i + 1],
        // since the case itself has index 0. A push to one without the other would give anchors
        // the wrong timings.
        std::vector<Anchor> anchors;
        if (!info.anchorTitle.isEmpty()) {
            programs.push_back(caseProgram(info.name, {QStringLiteral("--anchor")}));
            anchors.push_back(
                {info.anchorTitle, {}, goalText(info.anchorRatio, u"anchor"), info.anchorRatio});
        }
        if (!info.relativeTo.isEmpty()) {
            // Only cases already measured are found, so the one referred to must come earlier in
            // Cases. It is run again here instead of reusing its old figures, so that both take
            // turns under the same load.
            const auto earlier = std::find_if(results.cbegin(), results.cend(), [&](const auto& r) {
                return std::get<0>(r).name == info.relativeTo;
            });
            if (earlier != results.cend()) {
                programs.push_back(caseProgram(info.relativeTo));
                anchors.push_back({QStringLiteral("anchor: ") + std::get<0>(*earlier).title,
                                   {},
                                   goalText(info.relativeRatio, u"it"),
                                   info.relativeRatio});
            }
        }
        const QString format = info.statement.section(u'.', -1);
        if (!info.statement.isEmpty()) {
            // The floor's key is the one the import compares: the extension names it.
            const QStringList again =
                info.again ? QStringList{QStringLiteral("again")} : QStringList();
            // The rows and database paths are worked out once, when the function is made, and not
            // on each call.
            programs.push_back(
                [=, rows = DataGenerator::FloorRows(work, info.statement),
                 database = DataGenerator::ImportDatabase(work)](const QString& count) {
                    return QStringList{floor, database, rows, format, count} + again;
                });
            anchors.push_back({info.again ? QStringLiteral("anchor: storage floor, the same rows "
                                                           "inserted again (all ignored)")
                                          : QStringLiteral("anchor: storage floor, the same rows"),
                               {},
                               goalText(info.floorRatio, u"floor"),
                               info.floorRatio});
        }
        // Judged against its anchors, a case takes turns with them, one run each a round, so
        // that they meet the same load; the others make all their runs at once.
        const bool judged = std::any_of(anchors.cbegin(), anchors.cend(), [](const Anchor& anchor) {
            return anchor.largestRatio > 0;
        });
        std::vector<QStringList> arguments;
        arguments.reserve(programs.size());
        // Both ways give the same number of timings. With runs at 5, a judged case starts five
        // processes of one timed run each, and an unjudged one starts a single process that makes
        // all five.
        for (const Program& program : programs)
            arguments.push_back(program(judged ? QStringLiteral("1") : QString::number(runs)));
        const std::vector<Measured> measured = measureInTurn(arguments, judged ? runs : 1);
        for (size_t i = 0; i < anchors.size(); ++i)
            anchors[i].measured = measured[i + 1];
        failed = failed || std::any_of(measured.cbegin(), measured.cend(),
                                       [](const Measured& one) { return !one.ok; });
        // Added only after the loop that fills the anchors, because measured holds no entry for
        // this one.
        if (format == u"ofx" && !ofxdump.isEmpty()) {
            if (!ofxdumpRuns.contains(info.statement))
                ofxdumpRuns.insert(
                    info.statement,
                    measureExternal({ofxdump, DataGenerator::Statement(work, info.statement)},
                                    runs));
            anchors.push_back({QStringLiteral("anchor: ofxdump, the same file (parse only)"),
                               ofxdumpRuns.value(info.statement),
                               QStringLiteral("case < ⅕ of ofxdump"), 0.2});
        }
        results.emplace_back(info, measured.front(), anchors);
    }

    std::printf("\nOrvane Tillwright benchmarks, %s data: %d accounts, %d transactions "
                "(%d in the main account), %d years. Wall time of %d runs after a warm-up; a "
                "case judged against anchors takes turns with them, a process each run; "
                "peak memory is the VmHWM of the case's process (ru_maxrss for ofxdump). "
                "Load average before: %s, after: %s.\n\n",
                tiny ? "tiny" : "full", size.accounts, size.transactions, size.mainTransactions,
                size.years, runs, qPrintable(loadBefore), qPrintable(loadAverage()));
    printLine({QStringLiteral("case"), QStringLiteral("median s"), QStringLiteral("min s"),
               QStringLiteral("max s"), QStringLiteral("peak MB"), QStringLiteral("target"),
               QStringLiteral("met"), QStringLiteral("case / anchor")});
    printLine(QStringList(8, QStringLiteral("---")));
    int missed = 0;
    // Adds to missed as a side effect, so it must be called once per table row. Rows that are not
    // judged show "-" and are not counted.
    const auto count = [&](bool met, bool judged) {
        missed += judged && !met ? 1 : 0;
        return yesNo(met, judged);
    };
    for (const auto& [info, measured, anchors] : results) {
        QStringList targets;
        // A failed case cannot meet its target. Time and memory share one verdict, so missing both
        // counts as one miss.
        bool met = measured.ok;
        if (info.targetSeconds > 0) {
            targets << QStringLiteral("< %1 s").arg(info.targetSeconds);
            met = met && measured.median() < info.targetSeconds;
        }
        if (info.targetMegabytes > 0) {
            targets << QStringLiteral("< %1 MB").arg(info.targetMegabytes);
            met = met && double(measured.peakKilobytes) / 1024.0 < info.targetMegabytes;
        }
        // The last cell stays empty because ratios stand in the anchor rows below. Tiny data is
        // not judged.
        printLine(QStringList{info.title} + timeCells(measured) +
                  QStringList{targets.isEmpty() ? QStringLiteral("-")
                                                : targets.join(QStringLiteral(", ")),
                              count(met, !tiny && !targets.isEmpty()), QString()});
        for (const Anchor& anchor : anchors) {
            // A ratio of 0 means there is none to give, because a side failed or the anchor's
            // median is 0; it is shown as "-" and not judged. A case of 1.2 s against an anchor of
            // 0.5 s gives 2.40, which meets a largest ratio of 3.
            const double ratio = anchor.measured.ok && measured.ok && anchor.measured.median() > 0
                                     ? measured.median() / anchor.measured.median()
                                     : 0;
            const bool judged = !tiny && ratio > 0 && anchor.largestRatio > 0;
            printLine(QStringList{QStringLiteral("&nbsp;&nbsp;") + anchor.title} +
                      timeCells(anchor.measured) +
                      QStringList{anchor.goal, count(ratio <= anchor.largestRatio, judged),
                                  ratio > 0 ? QString::number(ratio, 'f', 2) + u'×'
                                            : QStringLiteral("-")});
        }
    }
    if (!tiny)
        std::printf(missed == 0 ? "\nEvery target met.\n" : "\n%d targets missed.\n", missed);
    if (ofxdump.isEmpty())
        std::printf("\nofxdump is not installed (Debian package ofx): its anchor is left out.\n");
    std::fflush(stdout);
    return failed ? 1 : 0;
}

} // namespace Driver
