// The benchmark suite: "all" runs everything and prints the table; "generate" and "case"
// are the steps it runs, each in a process of its own.
#include "AppError.h"
#include "Cases.h"
#include "DataGenerator.h"
#include "Driver.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <memory>

namespace {

int usage() {
    std::fprintf(stderr, "usage: otw-bench all WORK [--tiny] [--runs N]\n"
                         "       otw-bench generate WORK [--tiny]\n"
                         "       otw-bench case NAME WORK [--tiny] [--runs N] [--anchor]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    // The arguments are copied before any application object exists, because QApplication takes
    // the options it knows out of argc and argv, which would shift the positions read below.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool tiny = arguments.contains(QStringLiteral("--tiny"));
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    // Without --runs the index is -1 and the count is 5. With --runs as the last argument, value()
    // gives an empty text, toInt() gives 0, and the test below answers with the usage.
    const int runs = runsAt > 0 ? arguments.value(runsAt + 1).toInt() : 5;
    const DataSize size = tiny ? DataSize::tiny() : DataSize::full();
    const QString command = arguments.value(1);
    if (runs < 1 || command.isEmpty())
        return usage();

    if (command == u"case") {
        const QString name = arguments.value(2);
        for (const BenchCase& info : Cases(size)) {
            if (info.name != name)
                continue;
            // The views are drawn off screen; QIF dates are read month/day/year.
            std::unique_ptr<QCoreApplication> app;
            if (info.window) {
                // QApplication reads the platform when it is constructed, so the variable has to
                // be set first. A value already in the environment is kept, which lets a case be
                // watched on a real screen.
                if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                    qputenv("QT_QPA_PLATFORM", "offscreen");
                app = std::make_unique<QApplication>(argc, argv);
            } else {
                app = std::make_unique<QCoreApplication>(argc, argv);
            }
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            return RunCase(info, arguments.value(3), size, runs,
                           arguments.contains(QStringLiteral("--anchor")));
        }
        std::fprintf(stderr, "There is no case %s.\n", qPrintable(name));
        return usage();
    }
    // A process may hold only one application object. This one never meets those of the case
    // branch, since that branch returns on every path.
    QCoreApplication app(argc, argv);
    if (command == u"generate") {
        try {
            DataGenerator::Generate(arguments.value(2), size);
        } catch (const AppError& error) {
            std::fprintf(stderr, "%s\n", qPrintable(error.message()));
            return 1;
        }
        return 0;
    }
    if (command == u"all")
        return Driver::RunAll(arguments.value(2), tiny, runs);
    return usage();
}
