// Writes an empty database at the current schema version.
#include "AppError.h"
#include "Connection.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // An option is never taken for a file name: "./-name" writes a file that starts with a dash.
    if (args.size() != 2 || args.at(1).startsWith(u'-')) {
        const bool asked = args.size() == 2 && (args.at(1) == u"--help" || args.at(1) == u"-h");
        std::fprintf(asked ? stdout : stderr, "usage: otw-makedb PATH\n");
        return asked ? 0 : 2;
    }
    const QString& path = args.at(1);
    if (QFileInfo::exists(path))
        return 0;
    const QString temporary = path + QStringLiteral(".new");
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(temporary);
        {
            Connection connection = Connection::create(temporary);
            Schema::createCurrent(connection);
        }
        // Renamed into place once complete, so a half-made file never passes for a database.
        if (!QFile::rename(temporary, path))
            throw AppError(QStringLiteral("The file '%1' cannot be written.").arg(path));
    } catch (const AppError& error) {
        QFile::remove(temporary);
        std::fprintf(stderr, "otw-makedb: %s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
