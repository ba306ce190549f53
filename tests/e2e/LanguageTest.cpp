#include "E2e.h"
#include "TestMain.h"

#include <QLocale>

// The program speaks the desktop's language.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void germanDesktopGetsGermanTexts();
};

// Under a German LANG the menus, the caption, the months and the checks' messages are German.
void LanguageTest::germanDesktopGetsGermanTexts() {
    RunningProgram program(E2e::TheDesktop());
    program.SetEnvironment(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    E2E_START(program, E2e::Household());
    const QJsonObject state = program.State();
    QCOMPARE(state[u"menus"].toArray(),
             QJsonArray({"&Datei", "&Bearbeiten", "&Ansicht", "&Extras", "&Hilfe"}));
    QCOMPARE(state[u"title"].toString(), QStringLiteral("Vermögensübersicht - Orvane Tillwright"));
    QCOMPARE(state[u"month"].toString(),
             QLocale(QLocale::German).standaloneMonthName(RunningProgram::Period()));

    // A new account without its description, stored.
    program.Keys(QStringLiteral("ctrl+n"));
    program.Keys(QStringLiteral("Tab"));
    program.Type(QStringLiteral("B"));
    program.Keys(QStringLiteral("Tab"));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"grid"][u"column"].toInt() == 3; });
    program.Keys(QStringLiteral("Return"));
    QVERIFY2(program.Answer(QStringLiteral("Bitte geben Sie eine Kontobeschreibung ein."),
                            QStringLiteral("Return")),
             program.Describe().constData());
}

OTW_TEST(LanguageTest)
#include "LanguageTest.moc"
