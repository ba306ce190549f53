/*
 * Exercises frmSelectAccount, which asks what account an imported statement belongs to, both alone
 * and inside a whole modImport::ImportFile run. Showing the dialog blocks, so the steps that
 * answer it are queued with whenOpen beforehand; show does this for a dialog on its own, while
 * DialogHost lets the import open one itself. The outcome is read in three places: the identifier
 * and ok handed back, the account rows in the fixture's database, and the tree rebuilds recorded
 * by the host. init builds a new ImportFixture for each test, so no rows or recorded calls carry
 * over.
 */
#include "ImportFixture.h"
#include "TestMain.h"
#include "frmSelectAccount.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// The account question answered through the real dialog.
class DialogHost : public RecordingHost {
public:
    // The database and the ui are kept as references for the dialog, so both must outlive the
    // host.
    DialogHost(clsDatabase& database, ScriptedUi& ui)
        : RecordingHost(ui), mDatabase(database), mUi(ui) {}

    // The base class is called first so that the question is recorded, as in askedAccounts; its
    // return value is dropped and the dialog alone decides. The dialog gets this object as its
    // host, so tree rebuilds are recorded here and not in the fixture's host.
    bool SelectAccount(QString& accountID) override {
        RecordingHost::SelectAccount(accountID);
        frmSelectAccount dialog(mDatabase, mUi, *this);
        bool ok = false;
        dialog.ShowDialog(accountID, ok);
        return ok;
    }

private:
    // Passed on to the dialog, which reads and changes the accounts in it; the host does not own
    // it.
    clsDatabase& mDatabase;
    ScriptedUi& mUi;
};

// Searches the top-level windows by type, because a dialog opened during an import is a local of
// DialogHost::SelectAccount and out of the test's reach. Returns null when none is visible.
frmSelectAccount* openDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<frmSelectAccount*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Runs the steps on the dialog once it is open; a dialog still open a few seconds later
// is cancelled, so that a failing step ends its test instead of hanging it.
void whenOpen(std::function<void(frmSelectAccount&)> steps, bool* reached = nullptr) {
    // The steps are moved into the timer's closure because whenOpen returns before they run. The
    // timer fires once: if no dialog is open by then the steps are dropped and reached is left as
    // it was, so a test that must know they ran needs a flag.
    QTimer::singleShot(0, [steps = std::move(steps), reached] {
        frmSelectAccount* dialog = openDialog();
        if (!dialog)
            return;
        if (reached)
            *reached = true;
        // Armed before the steps, as a failing check leaves them early. With the dialog as context
        // object, the timer lapses if the dialog is destroyed first.
        QTimer::singleShot(5000, dialog, &QDialog::reject);
        steps(*dialog);
    });
}

// Clicks the option's round indicator, where a click selects it.
void choose(QRadioButton* option) {
    QStyleOptionButton style;
    style.initFrom(option);
    // A click without a position lands in the widget's centre, which may lie beyond the part that
    // reacts when the layout makes the option wider than its text. The style is asked where the
    // indicator really is.
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    QTest::mouseClick(option, Qt::LeftButton, {}, indicator.center());
}

// The option comes first because the type and description controls are disabled while mapping is
// chosen. type is the name as the list shows it; a name not in the list gives -1 from findText and
// leaves no type selected.
void create(frmSelectAccount& dialog, const QString& type, const QString& description) {
    choose(dialog.optAccount0);
    dialog.cmbAccountType->setCurrentIndex(dialog.cmbAccountType->findText(type));
    QTest::keyClicks(dialog.txtDescription, description);
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
}

// entry is a position in the account list, counted from 0: with Checking and Savings listed, 1
// picks Savings. The account list is enabled only after its option is chosen.
void mapTo(frmSelectAccount& dialog, int entry) {
    choose(dialog.optAccount1);
    dialog.cmbAccountID->setCurrentIndex(entry);
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
}

// Shows the account types under other names, as a translation does.
class TypeNames : public QTranslator {
public:
    // A translator without a loaded file reports itself empty; this one answers from code, so it
    // has to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "AccountChoice") == 0 && qstrcmp(source, "Credit Card") == 0)
            return QStringLiteral("Kreditkarte");
        // A null string means no translation here, and Qt falls back to the source text, so the
        // other type names stay as they are.
        return QString();
    }
};

} // namespace

class SelectAccountTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ImportFixture> f;

    // What the caller of ShowDialog holds afterwards: the identifier it passed in, possibly
    // replaced, and whether the question was answered.
    struct Shown {
        QString accountID;
        bool ok = false;
    };
    // Builds the dialog on the fixture's database, ui and host, and returns once it has closed.
    // Accounts that should appear in the list must be added before this call.
    Shown show(const QString& accountID, std::function<void(frmSelectAccount&)> steps) {
        frmSelectAccount dialog(*f->database, f->ui, f->host);
        whenOpen(std::move(steps));
        // ok starts out true, so a test that expects false after cancelling proves that the dialog
        // wrote it.
        Shown shown{accountID, true};
        dialog.ShowDialog(shown.accountID, shown.ok);
        return shown;
    }

private slots:
    void init() { f = std::make_unique<ImportFixture>(); }
    // Qt Test runs this after a failed test too, so the old fixture is gone before init builds the
    // next.
    void cleanup() { f.reset(); }

    void controlsAndTexts() {
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        f->addAccount(QStringLiteral("SAV"), QStringLiteral("Savings"));
        // Set only after the last check in the steps. A failing check returns from the lambda
        // alone, and steps that never ran would otherwise go unnoticed.
        bool checked = false;
        show(QStringLiteral("12345"), [&](frmSelectAccount& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Account"));
            QCOMPARE(dialog.Label1->text(),
                     QStringLiteral("The account that you are importing information for, cannot "
                                    "be determined. What would you like to do?"));
            QCOMPARE(dialog.optAccount0->text(), QStringLiteral("Create a new account"));
            QCOMPARE(dialog.Label2->text(), QStringLiteral("Account type:"));
            QCOMPARE(dialog.Label4->text(), QStringLiteral("Description:"));
            QCOMPARE(dialog.optAccount1->text(), QStringLiteral("Map to an existing account"));
            QCOMPARE(dialog.Label3->text(), QStringLiteral("Select which account:"));
            QCOMPARE(dialog.btnOK->text(), QStringLiteral("OK"));
            QCOMPARE(dialog.btnCancel->text(), QStringLiteral("Cancel"));
            // The tests that press Enter in the description field depend on OK being the default
            // button.
            QVERIFY(dialog.btnOK->isDefault());
            QStringList types;
            for (int i = 0; i < dialog.cmbAccountType->count(); ++i)
                types << dialog.cmbAccountType->itemText(i);
            QCOMPARE(types, (QStringList{"Bank", "Cash", "Credit Card", "Investment"}));
            QVERIFY(!dialog.cmbAccountType->isEditable());
            QCOMPARE(dialog.cmbAccountType->currentText(), QStringLiteral("Bank"));
            QStringList descriptions;
            for (int i = 0; i < dialog.cmbAccountID->count(); ++i)
                descriptions << dialog.cmbAccountID->itemText(i);
            QCOMPARE(descriptions, (QStringList{"Checking", "Savings"}));
            // The first account is already selected although creating is the starting choice and
            // the list is disabled.
            QCOMPARE(dialog.cmbAccountID->currentIndex(), 0);
            QVERIFY(dialog.optAccount0->isChecked());
            QVERIFY(dialog.optAccount1->isEnabled());
            QVERIFY(dialog.cmbAccountType->isEnabled());
            QVERIFY(dialog.txtDescription->isEnabled());
            QCOMPARE(dialog.txtDescription->text(), QString());
            QVERIFY(!dialog.cmbAccountID->isEnabled());

            // Switches to mapping and back, since the two groups of controls must swap their
            // enabled state in both directions.
            choose(dialog.optAccount1);
            QVERIFY(!dialog.cmbAccountType->isEnabled());
            QVERIFY(!dialog.txtDescription->isEnabled());
            QVERIFY(dialog.cmbAccountID->isEnabled());
            choose(dialog.optAccount0);
            QVERIFY(dialog.cmbAccountType->isEnabled());
            QVERIFY(dialog.txtDescription->isEnabled());
            QVERIFY(!dialog.cmbAccountID->isEnabled());
            checked = true;
            dialog.reject();
        });
        QVERIFY(checked);
    }

    void emptyAccountTableOffersOnlyCreating() {
        bool checked = false;
        const Shown shown = show(QString(), [&](frmSelectAccount& dialog) {
            // With no accounts there is nothing to map to, so the option is disabled and the list
            // empty.
            QVERIFY(!dialog.optAccount1->isEnabled());
            QCOMPARE(dialog.cmbAccountID->count(), 0);
            checked = true;
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QVERIFY(checked);
        QVERIFY(!shown.ok);
    }

    void createWithoutIdentifierMakesOneUp() {
        // Both "New Account" and "New Account (2)" are taken, so the made-up identifier has to
        // count on to "New Account (3)".
        f->addAccount(QStringLiteral("New Account"), QStringLiteral("First"));
        f->addAccount(QStringLiteral("New Account (2)"), QStringLiteral("Second"));
        const Shown shown = show(QString(), [](frmSelectAccount& dialog) {
            create(dialog, QStringLiteral("Cash"), QStringLiteral(" Wallet "));
        });
        QVERIFY(shown.ok);
        QCOMPARE(shown.accountID, QStringLiteral("New Account (3)"));
        // A row reads identifier|description|type. The spaces around "Wallet" are stored as typed.
        QCOMPARE(f->accounts().last(), QStringLiteral("New Account (3)| Wallet |Cash"));
        // Creating asks for one rebuild with SameTag, whereas mapping a new identifier onto an
        // account asks for SamePosition.
        QCOMPARE(f->host.treeRebuilds,
                 QList<ImportHost::TreeSelection>{ImportHost::TreeSelection::SameTag});
    }

    // The type stored is the program's own name, whatever name the list shows.
    void translatedTypeStoresTheTypeItself() {
        TypeNames names;
        // Must be installed before the dialog is built, or the type list would show "Credit Card"
        // and create would not find "Kreditkarte".
        QCoreApplication::installTranslator(&names);
        const Shown shown = show(QStringLiteral("12345"), [](frmSelectAccount& dialog) {
            create(dialog, QStringLiteral("Kreditkarte"), QStringLiteral("Visa"));
        });
        // Taken out before the first check, because a failing check leaves the test at once.
        QCoreApplication::removeTranslator(&names);
        QVERIFY(shown.ok);
        QCOMPARE(f->accounts(), QStringList{QStringLiteral("12345|Visa|Credit Card")});
    }

    void createWithIdentifierUsesIt() {
        const Shown shown = show(QStringLiteral("12345"), [](frmSelectAccount& dialog) {
            create(dialog, QStringLiteral("Credit Card"), QStringLiteral("Visa"));
        });
        QVERIFY(shown.ok);
        // The identifier passed in becomes that of the new account; none is made up.
        QCOMPARE(shown.accountID, QStringLiteral("12345"));
        QCOMPARE(f->accounts(), QStringList{QStringLiteral("12345|Visa|Credit Card")});
        QCOMPARE(f->host.treeRebuilds.size(), 1);
    }

    void mapWithoutIdentifierHandsBackTheAccount() {
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        f->addAccount(QStringLiteral("SAV"), QStringLiteral("Savings"));
        const QStringList before = f->accounts();
        // Entry 1 is Savings. Without an identifier there is nothing to store, so the test expects
        // SAV handed back, the rows unchanged and no tree rebuild.
        const Shown shown = show(QString(), [](frmSelectAccount& dialog) { mapTo(dialog, 1); });
        QVERIFY(shown.ok);
        QCOMPARE(shown.accountID, QStringLiteral("SAV"));
        QCOMPARE(f->accounts(), before);
        QCOMPARE(f->host.treeRebuilds, QList<ImportHost::TreeSelection>());
    }

    void mapWithIdentifierGivesItToTheAccount() {
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        f->addAccount(QStringLiteral("SAV"), QStringLiteral("Savings"));
        // Gives CHK a transaction, so that the change of identifier can be followed into Trans as
        // well.
        f->database->Execute(
            QStringLiteral("INSERT INTO Trans (Sequence, AccountID, Amount) VALUES (1, 'CHK', 5)"));
        const Shown shown =
            show(QStringLiteral("12345"), [](frmSelectAccount& dialog) { mapTo(dialog, 0); });
        QVERIFY(shown.ok);
        QCOMPARE(shown.accountID, QStringLiteral("12345"));
        // Only the identifier changes, from CHK to 12345; the description and the type of that row
        // stay.
        QCOMPARE(f->accounts(), (QStringList{"12345|Checking|Bank", "SAV|Savings|Bank"}));
        // The account's transactions follow its new identifier.
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 1);
        QCOMPARE(f->host.treeRebuilds,
                 QList<ImportHost::TreeSelection>{ImportHost::TreeSelection::SamePosition});
    }

    // The entries carry their rows, so one of two accounts with one description is changed.
    void sharedDescriptionChangesTheChosenAccountOnly() {
        f->addAccount(QStringLiteral("A1"), QStringLiteral("Joint"));
        f->addAccount(QStringLiteral("A2"), QStringLiteral("Joint"));
        // Entry 1 is the row of A2. Going by the description "Joint" would have matched A1 as
        // well.
        const Shown mapped =
            show(QStringLiteral("12345"), [](frmSelectAccount& dialog) { mapTo(dialog, 1); });
        QVERIFY(mapped.ok);
        QCOMPARE(f->accounts(), (QStringList{"A1|Joint|Bank", "12345|Joint|Bank"}));
        // A new dialog over the changed table: entry 0 still leads to A1, which the first mapping
        // left alone.
        const Shown first = show(QString(), [](frmSelectAccount& dialog) { mapTo(dialog, 0); });
        QCOMPARE(first.accountID, QStringLiteral("A1"));
    }

    void quoteInTheDescription() {
        // An apostrophe would end a text literal if it were pasted into SQL. It is tried as a new
        // description here, and below as an identifier, "O'Brien", given to an existing account.
        const Shown created = show(QString(), [](frmSelectAccount& dialog) {
            create(dialog, QStringLiteral("Bank"), QStringLiteral("Joe's"));
        });
        QVERIFY(created.ok);
        QCOMPARE(f->accounts(), QStringList{QStringLiteral("New Account|Joe's|Bank")});
        // Mapping without an identifier hands back the one made up on creation, so the account
        // with the quote in its description can also be chosen.
        const Shown mappedBack =
            show(QString(), [](frmSelectAccount& dialog) { mapTo(dialog, 0); });
        QCOMPARE(mappedBack.accountID, QStringLiteral("New Account"));
        const Shown mapped =
            show(QStringLiteral("O'Brien"), [](frmSelectAccount& dialog) { mapTo(dialog, 0); });
        QVERIFY(mapped.ok);
        QCOMPARE(f->accounts(), QStringList{QStringLiteral("O'Brien|Joe's|Bank")});
    }

    void enterOnAnEmptyDescriptionKeepsTheDialogOpen() {
        bool stillOpen = false;
        bool focused = false;
        const Shown shown = show(QStringLiteral("12345"), [&](frmSelectAccount& dialog) {
            QTest::keyClick(dialog.txtDescription, Qt::Key_Return);
            // Visibility and focus are noted while the dialog is open and checked after show
            // returns, when it no longer exists.
            stillOpen = dialog.isVisible();
            focused = dialog.focusWidget() == dialog.txtDescription;
            // The refused Enter left the dialog open, so it has to be cancelled for show to
            // return.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QVERIFY(stillOpen);
        QVERIFY(focused);
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages.first().text,
                 QStringLiteral("You must enter an account description."));
        QCOMPARE(f->ui.messages.first().icon, UiServices::Icon::Critical);
        QVERIFY(!shown.ok);
        // Cancelling leaves the identifier as it was passed in.
        QCOMPARE(shown.accountID, QStringLiteral("12345"));
        QCOMPARE(f->accounts(), QStringList());
    }

    void enterWithADescriptionCreates() {
        const Shown shown = show(QString(), [](frmSelectAccount& dialog) {
            QTest::keyClicks(dialog.txtDescription, QStringLiteral("Wallet"));
            // Enter in the field reaches OK through the default button. The type was not touched,
            // so the account is stored as Bank.
            QTest::keyClick(dialog.txtDescription, Qt::Key_Return);
        });
        QVERIFY(shown.ok);
        QCOMPARE(f->accounts(), QStringList{QStringLiteral("New Account|Wallet|Bank")});
    }

    void cancelWritesNothing_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Esc") << 0;
        QTest::newRow("Cancel button") << 1;
        QTest::newRow("closing the window") << 2;
    }
    void cancelWritesNothing() {
        QFETCH(int, how);
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        const Shown shown = show(QString(), [how](frmSelectAccount& dialog) {
            // A description is typed first, so there is a complete account to write if one of the
            // ways out took it for OK.
            QTest::keyClicks(dialog.txtDescription, QStringLiteral("Wallet"));
            if (how == 0)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else if (how == 1)
                QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
            else
                dialog.close();
        });
        QVERIFY(!shown.ok);
        QCOMPARE(shown.accountID, QString());
        QCOMPARE(f->accounts(), QStringList{QStringLiteral("CHK|Checking|Bank")});
        QCOMPARE(f->host.treeRebuilds, QList<ImportHost::TreeSelection>());
    }

    void importCreatesTheAccountThroughTheDialog() {
        // This host and not f->host gets the import's calls, so the checks below read
        // askedAccounts, treeRebuilds and refreshes from it.
        DialogHost host(*f->database, f->ui);
        const QString path = f->copyStatement(QStringLiteral("ofxparse__checking.ofx"));
        // Queued before ImportFile, which does not return until the dialog it opens has been
        // answered.
        whenOpen([](frmSelectAccount& dialog) {
            create(dialog, QStringLiteral("Bank"), QStringLiteral("Checking at FAKE"));
        });
        f->ui.fileChoices << UiServices::FileChoice{path, 1};
        ImportContext context = f->context();
        modImport::ImportFile(host, context);
        // The identifier the import read from the statement is the one the dialog was asked about,
        // and the one the new account gets.
        QCOMPARE(host.askedAccounts, QStringList{QStringLiteral("1452687~7")});
        QCOMPARE(host.askedStatus, QStringList{QStringLiteral("Ready")});
        QCOMPARE(f->accounts(), QStringList{QStringLiteral("1452687~7|Checking at FAKE|Bank")});
        QCOMPARE(host.treeRebuilds.size(), 1);
        QCOMPARE(f->transactionCount(QStringLiteral("1452687~7")), 3);
        QCOMPARE(host.refreshes, 1);
    }

    void mappedAccountIsFoundByTheNextImport() {
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        DialogHost host(*f->database, f->ui);
        const QString path = f->copyStatement(QStringLiteral("rb-ofx__creditcard.ofx"));
        whenOpen([](frmSelectAccount& dialog) { mapTo(dialog, 0); });
        f->ui.fileChoices << UiServices::FileChoice{path, 1};
        ImportContext context = f->context();
        modImport::ImportFile(host, context);
        // Mapping replaced CHK by the identifier of the statement, and that is what lets the
        // second import find the account.
        QCOMPARE(f->accounts(), QStringList{QStringLiteral("XXXXXXXXXXXX1111|Checking|Bank")});
        QCOMPARE(f->transactionCount(QStringLiteral("XXXXXXXXXXXX1111")), 3);

        // The same file again, with no steps queued: the account is now found by its identifier,
        // so askedAccounts stays at 1, and the 3 transactions already present are not added twice.
        f->ui.fileChoices << UiServices::FileChoice{path, 1};
        modImport::ImportFile(host, context);
        QCOMPARE(host.askedAccounts.size(), 1);
        QCOMPARE(f->transactionCount(QStringLiteral("XXXXXXXXXXXX1111")), 3);
    }

    void escapeInTheDialogImportsNothing() {
        DialogHost host(*f->database, f->ui);
        const QString path = f->copyStatement(QStringLiteral("ofxparse__checking.ofx"));
        // An import that never asked would leave the tables empty as well, so the test must know
        // that the dialog was open.
        bool reached = false;
        whenOpen([](frmSelectAccount& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
                 &reached);
        f->ui.fileChoices << UiServices::FileChoice{path, 1};
        ImportContext context = f->context();
        modImport::ImportFile(host, context);
        QVERIFY(reached);
        QCOMPARE(f->accounts(), QStringList());
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 0);
        // A cancelled import still has to refresh once, enable the window again and bring the busy
        // count back to 0.
        QCOMPARE(host.refreshes, 1);
        QCOMPARE(host.enabled, true);
        QCOMPARE(f->ui.busy, 0);
    }

    // The main window is disabled during an import; its dialog must still take input.
    void dialogWorksUnderADisabledWindow() {
        QWidget window;
        window.show();
        // Disabled before the dialog is built with it as parent, the same order as during an
        // import.
        window.setEnabled(false);
        frmSelectAccount dialog(*f->database, f->ui, f->host, &window);
        bool enabled = false;
        whenOpen([&](frmSelectAccount& open) {
            // Read while the dialog is open; the button counts too, since an enabled dialog could
            // still hold a disabled OK.
            enabled = open.isEnabled() && open.btnOK->isEnabled();
            open.reject();
        });
        QString id;
        bool ok = true;
        dialog.ShowDialog(id, ok);
        QVERIFY(enabled);
    }
};

OTW_TEST(SelectAccountTest)
#include "SelectAccountTest.moc"
