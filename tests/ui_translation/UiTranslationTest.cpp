/*
 * Data-driven Qt tests that open the real windows over a fixture database and compare what they
 * show with literal expected strings. A case first puts a language in force, then builds its
 * fixture, then drives the window through tree clicks or menu actions and reads back the captions.
 * Dialog cases go through withWindow, which hands the open window to a callback; texts and
 * controls turn that window into plain lists that outlive it. The one translator is loaded once
 * and shared, so each case installs and removes it through a scope object.
 */
#include "ReportScope.h"
#include "TestMain.h"
#include "WindowFixture.h"
#include "frmAbout.h"
#include "frmOptions.h"
#include "frmReports.h"

#include <QAbstractSpinBox>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTranslator>

// The texts of the grid, the views, the Options dialog, the About box and the Reports
// window: in English under the C locale as they always were, and in German with the
// German translation and locale.
class UiTranslationTest : public QObject {
    Q_OBJECT

    enum class Window { Options, About, Reports };

    // Loaded once in initTestCase and only lent to Language, which installs it for a case and
    // never owns it.
    QTranslator mGerman;

    // The language, and the locale the month names come from, for the life of a case.
    class Language {
    public:
        // A null mGerman stands for English: no translator is installed, and the destructor has
        // none to remove. The locale is set in both cases, so English does not depend on the
        // machine's own locale.
        Language(QTranslator& german, bool on) : mGerman(on ? &german : nullptr) {
            QLocale::setDefault(on ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
            if (mGerman)
                QCoreApplication::installTranslator(mGerman);
        }
        // Undoes the constructor, also when a failed check returns early from the test, so the
        // next case starts without the translator and with the former locale.
        ~Language() {
            if (mGerman)
                QCoreApplication::removeTranslator(mGerman);
            QLocale::setDefault(mBefore);
        }
        // A copy would remove the translator and reset the locale a second time, at the end of its
        // own life, so copying is ruled out.
        Language(const Language&) = delete;
        Language& operator=(const Language&) = delete;

    private:
        QTranslator* mGerman;
        // A default-constructed QLocale takes the default locale of that moment. Members are
        // initialized before the constructor's body runs, so this holds the locale from before
        // setDefault.
        QLocale mBefore;
    };

    // Runs look on the window while it shows, and closes it.
    static void withWindow(WindowFixture& f, Window window,
                           const std::function<void(QWidget&)>& look) {
        // The two dialogs get their callback through OnDialog before the call that shows them; the
        // Reports window is opened by its menu action and found among the main window's children,
        // so look can be called on it directly.
        switch (window) {
        case Window::Options:
            OnDialog<frmOptions>([look](frmOptions& dialog) { look(dialog); });
            frmOptions::ShowOptions(f.window.get(), *f.window->Globals().Database, f.folder.path());
            break;
        case Window::About: {
            frmAbout about(f.ui, f.folder.path(), f.window.get());
            OnDialog<frmAbout>([look](frmAbout& dialog) { look(dialog); });
            about.ShowDialog(QIcon());
            break;
        }
        case Window::Reports: {
            f.window->mnuT_Reports->trigger();
            auto* reports = f.window->findChild<frmReports*>();
            // A failed QVERIFY leaves only this function, not the test that called it. look has
            // then not run, and the caller goes on with whatever its result held before.
            QVERIFY(reports);
            look(*reports);
            reports->close();
            break;
        }
        }
    }

    // What a window says, in the order the cases list it.
    static QStringList texts(Window window, QWidget& shown) {
        // The title comes first for every window; the rest follows in the order of the expected
        // lists in windowTexts_data, so a change here must be made there too.
        QStringList texts{shown.windowTitle()};
        // Hidden columns are skipped, so the expected lists name just the captions a user sees.
        // Every visible column must have a header item, since its text is read without a null
        // check.
        const auto header = [](const QTableWidget* table) {
            QStringList captions;
            for (int column = 0; column < table->columnCount(); ++column)
                if (!table->isColumnHidden(column))
                    captions << table->horizontalHeaderItem(column)->text();
            return captions;
        };
        switch (window) {
        // The children are found by object name and used at once, so renaming one of them in the
        // dialog means changing it here.
        case Window::Options:
            texts << shown.findChild<QLabel*>(QStringLiteral("Label1"))->text()
                  << shown.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title()
                  << shown.findChild<QCheckBox*>(QStringLiteral("chkBalance"))->text()
                  << header(shown.findChild<QTableWidget*>(QStringLiteral("Grid")));
            break;
        case Window::About:
            texts << static_cast<frmAbout&>(shown).lblCopyright->text();
            break;
        // Gives eleven texts with the fixture's data: the title, four report names, the chart's
        // heading, four column captions and the chosen period.
        case Window::Reports: {
            const auto& reports = static_cast<frmReports&>(shown);
            for (int row = 0; row < reports.lstReports->count(); ++row)
                texts << reports.lstReports->item(row)->text();
            texts << reports.chartView->chart()->title() << header(reports.tblFigures)
                  << reports.scope->cmbPeriod->currentText();
            break;
        }
        }
        return texts;
    }

    // Holds copies of the strings, so the list can still be compared after the window is gone.
    struct Control {
        QString what; // class and object name
        QString name;
        QString description;
    };
    // The controls of a window, in the order they were made: the widgets that take the
    // focus, the group boxes, and the labels that name no other control. The parts inside
    // a control are the control's own.
    static QList<Control> controls(QWidget& window) {
        // Holds the labels that have a buddy, not the widgets they point to. Such a label names
        // another control and is left out below.
        QSet<const QWidget*> buddies;
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->buddy())
                buddies << label;
        QList<Control> controls;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            bool inner = false;
            // The walk starts at the parent, so a table or combo box is not ruled out by its own
            // class, while a table's header or a spin box's line edit is. It stops at the window,
            // whose own class does not count.
            for (QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
                inner = inner || qobject_cast<QAbstractScrollArea*>(up) ||
                        qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QComboBox*>(up);
            // Testing the TabFocus bit also accepts StrongFocus and WheelFocus, which include it,
            // but not a widget that takes focus by click alone.
            const bool control = (widget->focusPolicy() & Qt::TabFocus) ||
                                 qobject_cast<QGroupBox*>(widget) ||
                                 (qobject_cast<QLabel*>(widget) && !buddies.contains(widget));
            if (control && !inner)
                controls << Control{QLatin1String(widget->metaObject()->className()) + u' ' +
                                        widget->objectName(),
                                    widget->accessibleName(), widget->accessibleDescription()};
        }
        return controls;
    }

private slots:
    void initTestCase() {
        // If loading fails here, Qt Test runs none of the test functions, so no German case is
        // compared against untranslated texts.
        QVERIFY(mGerman.load(QStringLiteral(":/translations/tillwright_de.qm")));
    }

    // The node is the text shown in the tree, so it is itself translated where the program
    // translates it: "Net Worth" is looked up as "Vermögensübersicht", but the account "Checking"
    // keeps its name.
    void viewTexts_data() {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("totals");
        QTest::newRow("net worth in English")
            << false << "Net Worth"
            << QStringList{"Description", "Type", "Account #", "Opening Balance", "Current Balance"}
            << "Total Net Worth:";
        QTest::newRow("net worth") << true << "Vermögensübersicht"
                                   << QStringList{"Beschreibung", "Kontoart", "Kontonummer",
                                                  "Anfangssaldo", "Aktueller Saldo"}
                                   << "Gesamtvermögen:";
        QTest::newRow("budget") << true << "Budget"
                                << QStringList{"Kategorie", "Budgetiert", "Ist", "Differenz",
                                               "Gruppe"}
                                << "Monat bis heute:";
        // The type's node is the type as stored.
        QTest::newRow("accounts of a type")
            << true << "Bank"
            << QStringList{"Beschreibung", "Kontonummer", "Anfangssaldo", "Aktueller Saldo"}
            << "Summen:";
        QTest::newRow("register") << true << "Checking"
                                  << QStringList{"Datum",        "Beschreibung", "Betrag",
                                                 "Schecknummer", "Kategorie",    "Notiz"}
                                  << "Saldo:";
        QTest::newRow("investment")
            << true << "Brokerage" << QStringList{"Symbol",   "Name",         "Kaufdatum", "Anzahl",
                                                  "Kaufkurs", "Letzter Kurs", "Summe"}
            << "Depot gesamt:";
        QTest::newRow("loan") << true << "Mortgage"
                              << QStringList{"Beschreibung", "Ursprungsbetrag", "Gezahlter Betrag",
                                             "Zins %", "Saldo"}
                              << "Darlehen gesamt:";
    }
    void viewTexts() {
        QFETCH(bool, german);
        QFETCH(QString, node);
        QFETCH(QStringList, captions);
        QFETCH(QString, totals);
        // Declared before the fixture so that the window is built with the language in force and,
        // as locals are destroyed in reverse, is gone before the translator is removed.
        const Language language(mGerman, german);
        WindowFixture f;
        QVERIFY(f.loaded);
        // On failure the message prints the whole tree, which shows what the node is called
        // instead.
        QVERIFY2(f.node(node), qPrintable(f.treeOutline().join(u'\n')));
        f.click(node);
        QCOMPARE(f.shownCaptions(), captions);
        QCOMPARE(f.window->lblTotal->text(), totals);
    }

    void budgetGroupsCountTheirItems() {
        const Language language(mGerman, true);
        WindowFixture f;
        f.click("Budget");
        QVERIFY2(f.groupLines().contains("Food (1 Einträge)"),
                 qPrintable(f.groupLines().join(u'\n')));
    }

    // The question names the account and what it holds in one sentence, as German needs.
    void deletionQuestion_data() {
        // The hidden column is the second line of the question. The rows cover none, one and
        // several, because German changes noun, pronoun and verb: "1 Buchung. Sie wird", "4
        // Buchungen. Sie werden", and "1 Wertpapier. Es wird" for a neuter noun.
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("many transactions")
            << "Vermögensübersicht"
            << "Checking"
            << "Das Konto „Checking“ hat 4 Buchungen. Sie werden nicht mehr angezeigt.";
        QTest::newRow("one transaction")
            << "Vermögensübersicht"
            << "Wallet"
            << "Das Konto „Wallet“ hat 1 Buchung. Sie wird nicht mehr angezeigt.";
        QTest::newRow("no transactions") << "Vermögensübersicht"
                                         << "Visa"
                                         << "Das Konto „Visa“ hat keine Buchungen.";
        QTest::newRow("loans") << "Vermögensübersicht"
                               << "Mortgage"
                               << "Das Konto „Mortgage“ hat 2 Darlehen. Sie werden nicht mehr "
                                  "angezeigt.";
        QTest::newRow("one holding")
            << "Investment"
            << "Brokerage"
            << "Das Konto „Brokerage“ hat 1 Wertpapier. Es wird nicht mehr angezeigt.";
        // With no description to quote, the question falls back on the account number, X9, which
        // deletionQuestion inserts itself.
        QTest::newRow("account without a description")
            << "Cash"
            << ""
            << "Das Konto mit der Nummer X9 hat keine Buchungen.";
    }
    void deletionQuestion() {
        QFETCH(QString, node);
        QFETCH(QString, row);
        QFETCH(QString, hidden);
        const Language language(mGerman, true);
        // The extra account is added to the household data for every row, not just the one that
        // deletes it.
        WindowFixture f(QString::fromUtf8(HouseholdSql) +
                        "INSERT INTO Account (AccountID, Description, Type) VALUES ('X9', '', "
                        "'Cash');");
        f.click(node);
        f.focusCell(f.positionOf(1, row), 1);
        f.window->mnuE_Delete->trigger();
        // The count is checked first: QCOMPARE returns on a mismatch, so messages[0] is read only
        // when there is exactly one message.
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.messages[0].text,
                 QStringLiteral("Möchten Sie diesen Datensatz wirklich löschen?\n") + hidden);
    }

    void windowTexts_data() {
        QTest::addColumn<bool>("german");
        // The window travels as an int and is cast back to the enum in windowTexts.
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Options in English")
            << false << int(Window::Options)
            << QStringList{"Options",
                           "Bank Internet address:",
                           "Select accounts to include in the budget",
                           "Show the running balance",
                           "Include",
                           "Account"};
        QTest::newRow("Options") << true << int(Window::Options)
                                 << QStringList{"Einstellungen",
                                                "Internetadresse der Bank:",
                                                "Konten auswählen, die in das Budget eingehen",
                                                "Laufenden Saldo anzeigen",
                                                "Einbeziehen",
                                                "Konto"};
        QTest::newRow("About in English")
            << false << int(Window::About)
            << QStringList{"About Orvane Tillwright",
                           "Copyright \u00a9 2006 Orvane. All rights reserved."};
        QTest::newRow("About") << true << int(Window::About)
                               << QStringList{"Über Orvane Tillwright",
                                              "Copyright \u00a9 2006 Orvane. Alle Rechte "
                                              "vorbehalten."};
        // The heading's month names come from the locale.
        QTest::newRow("Reports in English")
            << false << int(Window::Reports)
            << QStringList{"Reports - Orvane Tillwright",
                           "Net worth over time",
                           "Spending by category",
                           "Budget against actual",
                           "Income and expense per month",
                           "Net worth over time - February 2006 to January 2007",
                           "Month",
                           "Assets",
                           "Debts",
                           "Net Worth",
                           "Last 12 months"};
        // The range matches the period "Letzte 12 Monate": eleven months from February to December
        // 2006, plus January 2007.
        const QString germanHeading =
            QStringLiteral("Vermögen im Zeitverlauf - Februar 2006 bis Januar 2007");
        QTest::newRow("Reports") << true << int(Window::Reports)
                                 << QStringList{"Berichte - Orvane Tillwright",
                                                "Vermögen im Zeitverlauf",
                                                "Ausgaben nach Kategorie",
                                                "Budget im Vergleich zum Ist",
                                                "Einnahmen und Ausgaben je Monat",
                                                germanHeading,
                                                "Monat",
                                                "Vermögenswerte",
                                                "Schulden",
                                                "Vermögen",
                                                "Letzte 12 Monate"};
    }
    void windowTexts() {
        QFETCH(bool, german);
        QFETCH(int, window);
        QFETCH(QStringList, texts);
        const Language language(mGerman, german);
        WindowFixture f;
        // Filled by the callback while the window is open. If the callback never runs, the list
        // stays empty and the comparison fails.
        QStringList shown;
        withWindow(f, Window(window), [&](QWidget& opened) {
            // The class name is needed because the fetched local variable texts hides the function
            // of that name.
            shown = UiTranslationTest::texts(Window(window), opened);
        });
        QCOMPARE(shown, texts);
    }

    // Every control has an accessible name and description, and the description is
    // translated.
    void controlsAreNamed_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("Options") << int(Window::Options);
        QTest::newRow("About") << int(Window::About);
        QTest::newRow("Reports") << int(Window::Reports);
    }
    void controlsAreNamed() {
        QFETCH(int, window);
        // Indexed by the loop's bool: found[0] is English, found[1] German. Each pass has its own
        // Language and fixture, so the English window is gone before the German one is built.
        QList<Control> found[2];
        for (const bool german : {false, true}) {
            const Language language(mGerman, german);
            WindowFixture f;
            withWindow(f, Window(window),
                       [&](QWidget& opened) { found[german] = controls(opened); });
        }
        const QList<Control>& english = found[0];
        const QList<Control>& german = found[1];
        // Without this check an empty list would pass, as the loop below would have nothing to
        // look at.
        QVERIFY(!english.isEmpty());
        // The two lists are paired by position, which works only if both languages give the same
        // controls in the same order.
        QCOMPARE(german.size(), english.size());
        for (qsizetype i = 0; i < english.size(); ++i) {
            const QString& what = english.at(i).what;
            QVERIFY2(!english.at(i).name.isEmpty(), qPrintable(what));
            QVERIFY2(!english.at(i).description.isEmpty(), qPrintable(what));
            QVERIFY2(!german.at(i).name.isEmpty(), qPrintable(what));
            // Only the description must differ between the languages; a name may read the same in
            // both, so it is just checked for being there.
            QVERIFY2(german.at(i).description != english.at(i).description, qPrintable(what));
        }
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file rather than in a header.
OTW_TEST(UiTranslationTest)
#include "UiTranslationTest.moc"
