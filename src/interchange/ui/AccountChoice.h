#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class ImportHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class UiServices;
class clsDatabase;

// Which account an import goes to: a new account of a type and description, or one of the
// accounts there are. The Select Account and Import CSV dialogs ask it alike.
class AccountChoice : public QWidget {
    Q_OBJECT

public:
    AccountChoice(clsDatabase& database, UiServices& ui, ImportHost& host,
                  QWidget* parent = nullptr);

    // Lists the accounts and empties the description. Maps to the account with the
    // identifier when there is one; otherwise creating is chosen.
    void Load(const QString& selected = QString());

    // Creates the account or maps to the chosen one, and hands back its identifier; none,
    // with the person told why, when that cannot be done. With a statement identifier,
    // creating gives the new account that identifier and mapping gives it to the chosen
    // account; without one, creating makes one up.
    std::optional<QString> Apply(const QString& statementID);

    QRadioButton* optAccount0; // "Create a new account"
    QLabel* Label2;
    QComboBox* cmbAccountType;
    QLabel* Label4;
    QLineEdit* txtDescription;
    QRadioButton* optAccount1; // "Map to an existing account"
    QLabel* Label3;
    QComboBox* cmbAccountID; // descriptions, each entry carrying its row's Sequence

private:
    void optAccount_Click();
    std::optional<QString> createAccount(const QString& statementID);
    QString mapAccount(const QString& statementID);
    QString GetNewAccountID();

    clsDatabase& mDatabase;
    UiServices& mUi;
    ImportHost& mHost;
};
