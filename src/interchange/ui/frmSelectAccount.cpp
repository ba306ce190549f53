/*
 * Asks which account a statement belongs to by wrapping an AccountChoice panel in a modal dialog
 * with OK and Cancel. ShowDialog stores the caller's identifier, loads the panel and blocks.
 * btnOK_Click applies the choice and records success in mOK, which ShowDialog reads once the
 * window has closed.
 */
#include "frmSelectAccount.h"

#include "AccessibleText.h"
#include "AccountChoice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSelectAccount::frmSelectAccount(clsDatabase& database, UiServices& ui, ImportHost& host,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelectAccount"));
    setWindowTitle(tr("Select Account"));
    setModal(true);

    // Names a widget and hands it back with its own type, so that making, naming and storing it
    // fit in one expression.
    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    Label1 = named(new QLabel(tr("The account that you are importing information for, "
                                 "cannot be determined. What would you like to do?"),
                              this),
                   "Label1");
    Label1->setWordWrap(true);
    Choice = new AccountChoice(database, ui, host, this);
    // These pointers repeat Choice's own controls, so they can be taken only after Choice is made
    // and hold only while it lives.
    optAccount0 = Choice->optAccount0;
    Label2 = Choice->Label2;
    cmbAccountType = Choice->cmbAccountType;
    Label4 = Choice->Label4;
    txtDescription = Choice->txtDescription;
    optAccount1 = Choice->optAccount1;
    Label3 = Choice->Label3;
    cmbAccountID = Choice->cmbAccountID;
    btnOK = named(new QPushButton(tr("OK"), this), "btnOK");
    btnCancel = named(new QPushButton(tr("Cancel"), this), "btnCancel");
    SetAccessibleText(btnOK, tr("OK"), tr("Imports into the chosen account"));
    SetAccessibleText(btnCancel, tr("Cancel"), tr("Leaves this statement out of the import"));
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    // Without this, Cancel would become the default button on getting the focus, and Enter would
    // no longer mean OK.
    btnCancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Choice);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// State from an earlier showing is reset first. Cancel, Escape and the window's close button all
// leave mOK false, so the caller's identifier then stays as it was.
void frmSelectAccount::ShowDialog(QString& accountID, bool& OK) {
    mAccountID = accountID;
    mHasAccountID = !accountID.isEmpty();
    mOK = false;
    Choice->Load();
    txtDescription->setFocus();
    exec();
    if (mOK && !mHasAccountID)
        accountID = mAccountID;
    OK = mOK;
}

// Apply gets an empty identifier when the caller had none. If it returns nothing, the dialog stays
// open for another try; otherwise its identifier is kept for ShowDialog.
void frmSelectAccount::btnOK_Click() {
    const std::optional<QString> accountID = Choice->Apply(mHasAccountID ? mAccountID : QString());
    if (!accountID)
        return;
    mAccountID = *accountID;
    mOK = true;
    accept();
}
