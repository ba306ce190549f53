#include "frmSelectAccount.h"

#include "AccountQueries.h"
#include "AppError.h"
#include "ImportHost.h"
#include "UiServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSelectAccount::frmSelectAccount(clsDatabase& database, UiServices& ui, ImportHost& host,
                                   QWidget* parent)
    : QDialog(parent), mDatabase(database), mUi(ui), mHost(host) {
    setObjectName(QStringLiteral("frmSelectAccount"));
    setWindowTitle(QStringLiteral("Select Account"));
    setModal(true);

    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    Label1 = named(new QLabel(QStringLiteral("The account that you are importing information for, "
                                             "cannot be determined. What would you like to do?"),
                              this),
                   "Label1");
    Label1->setWordWrap(true);
    optAccount0 =
        named(new QRadioButton(QStringLiteral("Create a new account"), this), "optAccount0");
    Label2 = named(new QLabel(QStringLiteral("Account type:"), this), "Label2");
    cmbAccountType = named(new QComboBox(this), "cmbAccountType");
    cmbAccountType->addItems({QStringLiteral("Bank"), QStringLiteral("Cash"),
                              QStringLiteral("Credit Card"), QStringLiteral("Investment")});
    Label4 = named(new QLabel(QStringLiteral("Description:"), this), "Label4");
    txtDescription = named(new QLineEdit(this), "txtDescription");
    optAccount1 =
        named(new QRadioButton(QStringLiteral("Map to an existing account"), this), "optAccount1");
    Label3 = named(new QLabel(QStringLiteral("Select which account:"), this), "Label3");
    cmbAccountID = named(new QComboBox(this), "cmbAccountID");
    btnOK = named(new QPushButton(QStringLiteral("OK"), this), "btnOK");
    btnCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel");
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    btnCancel->setAutoDefault(false);
    Label2->setBuddy(cmbAccountType);
    Label4->setBuddy(txtDescription);
    Label3->setBuddy(cmbAccountID);

    auto* create = new QGridLayout;
    create->addWidget(Label2, 0, 0);
    create->addWidget(cmbAccountType, 0, 1);
    create->addWidget(Label4, 1, 0);
    create->addWidget(txtDescription, 1, 1);
    create->setContentsMargins(20, 0, 0, 0);
    auto* map = new QGridLayout;
    map->addWidget(Label3, 0, 0);
    map->addWidget(cmbAccountID, 0, 1);
    map->setContentsMargins(20, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(optAccount0);
    layout->addLayout(create);
    layout->addWidget(optAccount1);
    layout->addLayout(map);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(optAccount0, &QRadioButton::toggled, this, [this] { optAccount_Click(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSelectAccount::ShowDialog(QString& accountID, bool& OK) {
    mAccountID = accountID;
    mHasAccountID = !accountID.isEmpty();
    mOK = false;
    Load();
    exec();
    if (mOK && !mHasAccountID)
        accountID = mAccountID;
    OK = mOK;
}

void frmSelectAccount::Load() {
    cmbAccountID->clear();
    txtDescription->clear();
    for (const AccountQueries::Described& account : AccountQueries::Descriptions(mDatabase))
        cmbAccountID->addItem(account.description, account.sequence);
    cmbAccountType->setCurrentIndex(0);
    optAccount0->setChecked(true);
    optAccount1->setEnabled(cmbAccountID->count() > 0);
    if (cmbAccountID->count() > 0)
        cmbAccountID->setCurrentIndex(0);
    optAccount_Click();
    txtDescription->setFocus();
}

void frmSelectAccount::optAccount_Click() {
    const bool create = optAccount0->isChecked();
    cmbAccountType->setEnabled(create);
    txtDescription->setEnabled(create);
    cmbAccountID->setEnabled(!create);
}

void frmSelectAccount::btnOK_Click() {
    try {
        if (optAccount0->isChecked()) {
            if (!createAccount())
                return;
        } else {
            mapAccount();
        }
    } catch (const AppError& error) {
        mUi.MessageBox(error.message(), UiServices::Icon::Exclamation);
        return;
    }
    mOK = true;
    accept();
}

bool frmSelectAccount::createAccount() {
    if (txtDescription->text().isEmpty()) {
        mUi.MessageBox(QStringLiteral("You must enter an account description."),
                       UiServices::Icon::Critical);
        txtDescription->setFocus();
        return false;
    }
    const QString accountID = mHasAccountID ? mAccountID : GetNewAccountID();
    AccountQueries::Add(mDatabase, accountID, txtDescription->text(),
                        cmbAccountType->currentText());
    mAccountID = accountID;
    mHost.RebuildTree(ImportHost::TreeSelection::SameTag);
    return true;
}

void frmSelectAccount::mapAccount() {
    // The entry's own row, so that two accounts with one description stay apart.
    const qint64 sequence = cmbAccountID->currentData().toLongLong();
    if (!mHasAccountID) {
        const std::optional<QString> accountID = AccountQueries::AccountIdAt(mDatabase, sequence);
        if (!accountID)
            throw AppError(QStringLiteral("The account '%1' is no longer in the database.")
                               .arg(cmbAccountID->currentText()));
        mAccountID = *accountID;
        return;
    }
    AccountQueries::SetAccountId(mDatabase, sequence, mAccountID);
    mHost.RebuildTree(ImportHost::TreeSelection::SamePosition);
}

QString frmSelectAccount::GetNewAccountID() {
    const QString base = QStringLiteral("New Account");
    QString candidate = base;
    for (int n = 2; AccountQueries::Exists(mDatabase, candidate); ++n)
        candidate = base + QStringLiteral(" (") + QString::number(n) + u')';
    return candidate;
}
