/*
 * Checks which translation is installed for a given desktop locale, and that the main window reads
 * in English under the C locale. An AppTranslations object puts its texts in place when it is
 * built and takes them away when it is destroyed, so the tests control the language through its
 * scope. Texts are looked up through QCoreApplication, which hands back the source text when no
 * translator knows it.
 */
#include "AppTranslations.h"
#include "DataFixture.h"
#include "OVGrid.h"
#include "ScriptedUi.h"
#include "TestMain.h"
#include "UpDown.h"
#include "frmController.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

// The translation of the desktop's language, and the English texts everywhere else.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void installsTheDesktopsLanguage_data();
    void installsTheDesktopsLanguage();
    void cLocaleKeepsTheEnglishTexts();
};

// An empty language means that no translation is expected, and the menu text is then the English
// source text.
void TranslationsTest::installsTheDesktopsLanguage_data() {
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::newRow("C") << QLocale::c() << QString() << QStringLiteral("&File");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QString()
                             << QStringLiteral("&File");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("de")
                            << QStringLiteral("&Datei");
    // Austria has to end up with the same "de" as Germany, so the language decides when the region
    // has no match.
    QTest::newRow("German of a region without a file of its own")
        << QLocale(QLocale::German, QLocale::Austria) << QStringLiteral("de")
        << QStringLiteral("&Datei");
    QTest::newRow("language without a translation")
        << QLocale(QLocale::French, QLocale::France) << QString() << QStringLiteral("&File");
}

void TranslationsTest::installsTheDesktopsLanguage() {
    QFETCH(QLocale, desktop);
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    // Looks the text up at the moment of the call, so the same lambda serves inside the block and
    // after it.
    auto translate = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    };
    {
        // The block sets the lifetime of the translations, and the checks after it run once they
        // are destroyed.
        const AppTranslations translations(desktop);
        // The menu text alone cannot tell a missing translation from an English one, so the
        // language is checked as well.
        QCOMPARE(translations.Language(), language);
        QCOMPARE(translate("frmController", "&File"), fileMenu);
        // Qt's standard buttons speak the program's language.
        QCOMPARE(translate("QPlatformTheme", "Cancel") == u"Cancel", language.isEmpty());
    }
    // The source texts are back, which also keeps German from leaking into the next data row.
    QCOMPARE(translate("frmController", "&File"), QStringLiteral("&File"));
    QCOMPARE(translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Under the C locale nothing is installed, and the window reads as it always has.
void TranslationsTest::cLocaleKeepsTheEnglishTexts() {
    // A default QLocale copies the current default, so it has to be taken before setDefault
    // changes it.
    const QLocale before;
    // A failed check returns from the function early, and the guard restores the locale on that
    // way out too.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale::c());
    const AppTranslations translations(QLocale::c());
    QVERIFY(translations.Language().isEmpty());

    ProgramFolder folder;
    folder.createCurrent();
    ScriptedUi ui;
    // The window is declared after the translations, the folder and the ui, so it is destroyed
    // before them. The date is fixed to January 2007, so the run does not depend on the day.
    frmController window(folder.path(), ui, [] { return QDate(2007, 1, 15); });
    QVERIFY(window.Load());
    QStringList menus;
    for (const QAction* menu : window.menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&View", "&Tools", "&Help"}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Net Worth - Orvane Tillwright"));
    QCOMPARE(window.mnuT_Schedules->text(), QStringLiteral("Sc&heduled Transactions..."));
    QCOMPARE(window.mnuE_Undo->text(), QStringLiteral("&Undo"));
    QCOMPARE(window.Toolbar->findChild<QAction*>(QStringLiteral("Back"))->toolTip(),
             QStringLiteral("Back (Ctrl+PgUp)"));
    QCOMPARE(window.cmbPeriod->count(), 12);
    QCOMPARE(window.cmbPeriod->itemText(0), QStringLiteral("January"));
    QCOMPARE(window.cmbPeriod->itemText(8), QStringLiteral("September"));
    QCOMPARE(window.cmbPeriod->itemText(11), QStringLiteral("December"));
    // Positions in the list count from 0 but the stored month counts from 1, so position 11 holds
    // 12.
    QCOMPARE(window.cmbPeriod->itemData(11).toInt(), 12);

    // Every control of the window tells assistive technology what it is.
    QList<QWidget*> controls;
    controls << window.TreeView << window.Grid << window.cmbPeriod << window.txtYear
             << window.upDown << window.lblTotal << window.txtTotal << window.txtTotal2
             << window.Toolbar << window.StatusBar << window.statusText;
    // Toolbar buttons are reached through their actions. Separators and actions without an object
    // name are passed over.
    for (QAction* action : window.Toolbar->actions())
        if (!action->isSeparator() && !action->objectName().isEmpty())
            controls << window.Toolbar->widgetForAction(action);
    for (const QWidget* control : controls) {
        // The object name in the message tells which control lacks its text.
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
    }
}

OTW_TEST(TranslationsTest)
#include "TranslationsTest.moc"
