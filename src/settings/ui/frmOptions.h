#pragma once

#include "clsIni.h"

#include <QDialog>
#include <exception>

class clsDatabase;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QuoteServiceBox;

// The "Options" dialog: the bank's Internet address, the currency, the colours, the
// register's options and the quote service, kept in the settings file, and the bank, cash
// and credit-card accounts that count in the budget.
class frmOptions : public QDialog {
    Q_OBJECT

public:
    // Shows the dialog modally until OK or Cancel. OK stores the address, a changed
    // currency, theme, register option or quote service in "ovtw.ini" of the program's folder
    // and each account's tick in the database, and shows a changed theme at once; Cancel
    // stores nothing. OK with a currency that is not a code, or a quote service that makes no
    // address, keeps the dialog open and says so. A failing
    // statement closes the dialog and its AppError is thrown from here, with the address and the
    // rows before it stored; so is a setting that could not be saved, once every row is stored.
    static void ShowOptions(QWidget* owner, clsDatabase& database, const QString& programFolder);

private:
    frmOptions(clsDatabase& database, const QString& programFolder, QWidget* owner);

    void Form_Load(const QString& programFolder);
    void btnOK_Click();
    bool storeDisplaySettings();

    QLabel* Label1;
    QLineEdit* txtBankUrl;
    QLabel* lblCurrency;
    QComboBox* cmbCurrency;
    QLabel* lblCurrencyError;
    QLabel* lblTheme;
    QComboBox* cmbTheme;
    QGroupBox* Frame1;
    QTableWidget* Grid;
    QGroupBox* fraRegister;
    QCheckBox* chkBalance;
    QCheckBox* chkState;
    QuoteServiceBox* fraQuotes;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    clsDatabase& mDatabase;
    clsIni mIni;
    std::exception_ptr mFailure;
};
