#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's own translation and Qt's for its standard dialogs, in the first of the
// desktop's languages that the program speaks; none while it speaks English. They stay
// installed as long as the object lives.
class AppTranslations {
public:
    explicit AppTranslations(const QLocale& desktop = QLocale::system());
    ~AppTranslations();
    AppTranslations(const AppTranslations&) = delete;
    AppTranslations& operator=(const AppTranslations&) = delete;

    // The language installed ("de", "pt_BR"); empty for English.
    const QString& Language() const { return mLanguage; }

private:
    QTranslator mProgram;
    QTranslator mQt;
    QString mLanguage;
};
