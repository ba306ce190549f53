#include "AppTranslations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

const QString ProgramFolder = QStringLiteral(":/translations");

// The names a language's files may carry, the most particular first: "de_AT", then "de".
QStringList fileLanguages(const QLocale& language) {
    QStringList names{language.name()};
    const QString bare = QLocale::languageToCode(language.language());
    if (!names.contains(bare))
        names << bare;
    return names;
}

// The name of the first of the files "<base>_<language>.qm" in the folder that is there.
QString firstPresent(const QString& folder, const QString& base, const QStringList& languages) {
    for (const QString& language : languages)
        if (QFileInfo::exists(folder + u'/' + base + u'_' + language + QStringLiteral(".qm")))
            return language;
    return QString();
}

} // namespace

AppTranslations::AppTranslations(const QLocale& desktop) {
    // The C locale asks for the program as it is written, whatever LANGUAGE says.
    if (desktop.language() == QLocale::C)
        return;
    for (const QString& name : desktop.uiLanguages()) {
        const QLocale language(name);
        // English is the program's own language: a later choice does not override it.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        const QStringList names = fileLanguages(language);
        const QString found = firstPresent(ProgramFolder, QStringLiteral("tillwright"), names);
        if (found.isEmpty() || !mProgram.load(QStringLiteral("tillwright_") + found, ProgramFolder))
            continue;
        QCoreApplication::installTranslator(&mProgram);
        mLanguage = found;
        // Qt's buttons and standard dialogs speak the same language, where Qt has it.
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        const QString qtFound = firstPresent(qtFolder, QStringLiteral("qtbase"), names);
        if (!qtFound.isEmpty() && mQt.load(QStringLiteral("qtbase_") + qtFound, qtFolder))
            QCoreApplication::installTranslator(&mQt);
        return;
    }
}

AppTranslations::~AppTranslations() {
    QCoreApplication::removeTranslator(&mQt);
    QCoreApplication::removeTranslator(&mProgram);
}
