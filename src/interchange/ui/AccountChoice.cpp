/*
 * Lets the person choose between creating an account and mapping to one already in the database,
 * then carries that choice out. Load has to run before Apply: it fills the account list and checks
 * one of the two radio buttons, and optAccount_Click then enables just the controls on the checked
 * side. Apply branches on that same button to createAccount or mapAccount, which hand back the
 * account's identifier. An AppError thrown on the way ends as a message box and an empty result,
 * so a caller tests the result instead of catching.
 */
#include "AccountChoice.h"

#include "AccessibleText.h"
#include "AccountQueries.h"
#include "AppError.h"
#include "ImportHost.h"
#include "UiServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

AccountChoice::AccountChoice(clsDatabase& database, UiServices& ui, ImportHost& host,
                             QWidget* parent)
    : QWidget(parent), mDatabase(database), mUi(ui), mHost(host) {
    setObjectName(QStringLiteral("AccountChoice"));
    // The object names repeat the member names, so a control can be found by name through Qt's
    // findChild.
    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    optAccount0 = named(new QRadioButton(tr("Create a new account"), this), "optAccount0");
    Label2 = named(new QLabel(tr("Account type:"), this), "Label2");
    cmbAccountType = named(new QComboBox(this), "cmbAccountType");
    // The shown name translated, the stored type kept as the entry's data.
    cmbAccountType->addItem(tr("Bank"), QStringLiteral("Bank"));
    cmbAccountType->addItem(tr("Cash"), QStringLiteral("Cash"));
    cmbAccountType->addItem(tr("Credit Card"), QStringLiteral("Credit Card"));
    cmbAccountType->addItem(tr("Investment"), QStringLiteral("Investment"));
    Label4 = named(new QLabel(tr("Description:"), this), "Label4");
    txtDescription = named(new QLineEdit(this), "txtDescription");
    optAccount1 = named(new QRadioButton(tr("Map to an existing account"), this), "optAccount1");
    Label3 = named(new QLabel(tr("Select which account:"), this), "Label3");
    cmbAccountID = named(new QComboBox(this), "cmbAccountID");
    SetAccessibleText(optAccount0, tr("Create a new account"),
                      tr("Stores the import in a new account of the type and description below"));
    SetAccessibleText(cmbAccountType, tr("Account type"), tr("The type of the new account"));
    SetAccessibleText(txtDescription, tr("Description"),
                      tr("The description of the new account, as the account list shows it"));
    SetAccessibleText(optAccount1, tr("Map to an existing account"),
                      tr("Stores the import in one of the accounts there are"));
    SetAccessibleText(cmbAccountID, tr("Account"),
                      tr("The existing account that the import goes to"));
    Label2->setBuddy(cmbAccountType);
    Label4->setBuddy(txtDescription);
    Label3->setBuddy(cmbAccountID);

    auto* create = new QGridLayout;
    create->addWidget(Label2, 0, 0);
    create->addWidget(cmbAccountType, 0, 1);
    create->addWidget(Label4, 1, 0);
    create->addWidget(txtDescription, 1, 1);
    // The left margin of 20 sets the controls in under their radio button, which shows which
    // choice they belong to.
    create->setContentsMargins(20, 0, 0, 0);
    auto* map = new QGridLayout;
    map->addWidget(Label3, 0, 0);
    map->addWidget(cmbAccountID, 0, 1);
    map->setContentsMargins(20, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(optAccount0);
    layout->addLayout(create);
    layout->addWidget(optAccount1);
    layout->addLayout(map);

    // One connection covers both buttons: radio buttons with the same parent exclude each other,
    // so checking optAccount1 unchecks optAccount0 and toggles it too.
    connect(optAccount0, &QRadioButton::toggled, this, [this] { optAccount_Click(); });
}

void AccountChoice::Load(const QString& selected) {
    cmbAccountID->clear();
    txtDescription->clear();
    int selectedEntry = -1;
    for (const AccountQueries::Described& account : AccountQueries::Descriptions(mDatabase)) {
        // An entry's index is the count before it is added, so the third account gets index 2. The
        // first match ends the identifier lookups, and an empty selection makes none.
        if (!selected.isEmpty() && selectedEntry < 0 &&
            AccountQueries::AccountIdAt(mDatabase, account.sequence) == selected)
            selectedEntry = cmbAccountID->count();
        cmbAccountID->addItem(account.description, account.sequence);
    }
    cmbAccountType->setCurrentIndex(0);
    // With no accounts there is nothing to map to. The button is disabled, selectedEntry is still
    // -1, and creating is checked below.
    optAccount1->setEnabled(cmbAccountID->count() > 0);
    if (cmbAccountID->count() > 0)
        cmbAccountID->setCurrentIndex(std::max(selectedEntry, 0));
    (selectedEntry >= 0 ? optAccount1 : optAccount0)->setChecked(true);
    // Called directly because setChecked emits no toggled when optAccount0 keeps its state, as
    // when a second Load lands on the same choice. The enabled states would then not follow.
    optAccount_Click();
}

void AccountChoice::optAccount_Click() {
    const bool create = optAccount0->isChecked();
    cmbAccountType->setEnabled(create);
    txtDescription->setEnabled(create);
    cmbAccountID->setEnabled(!create);
}

// Both paths run inside the one try block, so mapAccount can report a vanished account by
// throwing. An empty result means that the person has already been told, and the caller shows no
// second message.
std::optional<QString> AccountChoice::Apply(const QString& statementID) {
    try {
        if (optAccount0->isChecked())
            return createAccount(statementID);
        return mapAccount(statementID);
    } catch (const AppError& error) {
        mUi.MessageBox(error.message(), UiServices::Icon::Exclamation);
        return std::nullopt;
    }
}

std::optional<QString> AccountChoice::createAccount(const QString& statementID) {
    // Tested before anything is written, so an empty description leaves the database as it was and
    // puts the focus where the text is needed.
    if (txtDescription->text().isEmpty()) {
        mUi.MessageBox(tr("You must enter an account description."), UiServices::Icon::Critical);
        txtDescription->setFocus();
        return std::nullopt;
    }
    // A statement's own identifier is taken as it is; a made-up one is searched for just when
    // there is none.
    const QString accountID = statementID.isEmpty() ? GetNewAccountID() : statementID;
    AccountQueries::Add(mDatabase, accountID, txtDescription->text(),
                        cmbAccountType->currentData().toString());
    mHost.RebuildTree(ImportHost::TreeSelection::SameTag);
    return accountID;
}

QString AccountChoice::mapAccount(const QString& statementID) {
    // The entry's own row, so that two accounts with one description stay apart.
    const qint64 sequence = cmbAccountID->currentData().toLongLong();
    if (statementID.isEmpty()) {
        // The row is looked up again because the list dates from Load and the account may have
        // been removed since. Apply catches the exception and shows its message.
        const std::optional<QString> accountID = AccountQueries::AccountIdAt(mDatabase, sequence);
        if (!accountID)
            throw AppError(tr("The account '%1' is no longer in the database.")
                               .arg(cmbAccountID->currentText()));
        return *accountID;
    }
    // The chosen row takes over the statement's identifier, and the tree is rebuilt after that
    // change. The path without a statement identifier changes nothing and returns before this.
    AccountQueries::SetAccountId(mDatabase, sequence, statementID);
    mHost.RebuildTree(ImportHost::TreeSelection::SamePosition);
    return statementID;
}

QString AccountChoice::GetNewAccountID() {
    const QString base = QStringLiteral("New Account");
    QString candidate = base;
    // Counts up until an identifier is free. With "New Account" and "New Account (2)" taken, the
    // loop tries both and returns "New Account (3)". The text is not translated, since it is
    // stored as an identifier and not just shown.
    for (int n = 2; AccountQueries::Exists(mDatabase, candidate); ++n)
        candidate = base + QStringLiteral(" (") + QString::number(n) + u')';
    return candidate;
}
