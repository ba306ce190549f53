// Opens a program folder's database as the program does (lock, schema upgrade) and, when
// given a statement, imports it through File > Import with nobody at the keyboard; with
// --hold it keeps the database open until its standard input ends. The crash tests start
// it and kill it at random moments.
//
//   otw-import-child FOLDER [STATEMENT | --hold]
//
// Writes "opened" to standard output once the database is open. Exits with 0 when done,
// 1 with the reason on standard error when the database cannot be opened, and 2 when the
// import told the user something (the messages go to standard error).
// OTW_IMPORT_ACCOUNT answers the question for the account of a statement that names none;
// with OTW_KILL_AFTER_COMMIT set the child kills itself the moment its first commit after
// opening is done, the moment when nothing else may be left to write.
#include "ImportFixture.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

namespace {

int killAfterCommit(unsigned, void*, void* statement, void*) {
    if (std::strcmp(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)), "COMMIT") == 0)
        std::raise(SIGKILL);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: otw-import-child FOLDER [STATEMENT | --hold]\n");
        return 64;
    }
    FixedViewState view;
    std::unique_ptr<clsDatabase> database;
    try {
        database = std::make_unique<clsDatabase>(args.at(1), view);
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    std::printf("opened\n");
    std::fflush(stdout);
    if (args.size() == 2)
        return 0;
    if (args.at(2) == u"--hold") {
        while (std::getchar() != EOF) {
        }
        return 0;
    }

    ScriptedUi ui;
    ui.fileChoices << UiServices::FileChoice{args.at(2), 1};
    RecordingHost host(ui);
    if (qEnvironmentVariableIsSet("OTW_IMPORT_ACCOUNT"))
        host.answer = [](QString& accountID) {
            accountID = qEnvironmentVariable("OTW_IMPORT_ACCOUNT");
            return true;
        };
    if (qEnvironmentVariableIsSet("OTW_KILL_AFTER_COMMIT"))
        sqlite3_trace_v2(database->connection().handle(), SQLITE_TRACE_PROFILE, killAfterCommit,
                         nullptr);
    ImportContext context{*database, ui, view, {}};
    modImport::ImportFile(host, context);
    for (const ScriptedUi::Message& message : std::as_const(ui.messages))
        std::fprintf(stderr, "%s\n", qPrintable(message.text));
    return ui.messages.isEmpty() ? 0 : 2;
}
