#pragma once

#include <QDialog>
#include <QString>

class AccountChoice;
class ImportHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class UiServices;
class clsDatabase;

// "Select Account": asked when an import cannot tell which account its transactions
// belong to. The person creates an account, or maps the statement to an existing one.
class frmSelectAccount : public QDialog {
    Q_OBJECT

public:
    frmSelectAccount(clsDatabase& database, UiServices& ui, ImportHost& host,
                     QWidget* parent = nullptr);

    // Shows the dialog modally. With an identifier, creating gives the new account that
    // identifier and mapping gives it to the chosen account; without one, creating makes
    // one up and mapping hands back the chosen account's. The identifier is replaced only
    // when OK was true and it was empty.
    void ShowDialog(QString& accountID, bool& OK);

    QLabel* Label1;
    AccountChoice* Choice;
    // Choice's controls.
    QRadioButton* optAccount0; // "Create a new account"
    QLabel* Label2;
    QComboBox* cmbAccountType;
    QLabel* Label4;
    QLineEdit* txtDescription;
    QRadioButton* optAccount1; // "Map to an existing account"
    QLabel* Label3;
    QComboBox* cmbAccountID; // descriptions, each entry carrying its row's Sequence
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void btnOK_Click();

    QString mAccountID;
    bool mHasAccountID = false;
    bool mOK = false;
};
