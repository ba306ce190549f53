#pragma once

#include "CsvMapping.h"
#include "CsvTable.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

class AccountChoice;
class ImportHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class UiServices;
class clsDatabase;

// "Import CSV": how a CSV file is read and which account it goes to, asked before anything
// is stored. The preview shows the first rows as they would be stored.
class frmImportCsv : public QDialog {
    Q_OBJECT

public:
    // The preview's columns.
    enum PreviewColumn { Date, Amount, Description, Notes, CheckNumber, Category, Problem };
    static constexpr int PreviewRows = 20;

    frmImportCsv(clsDatabase& database, UiServices& ui, ImportHost& host,
                 QWidget* parent = nullptr);

    // Shows the dialog modally, starting from the mapping and the account (empty: none
    // proposed). When OK is true, the mapping is the person's and the account the chosen
    // one, created when they chose to create it.
    void ShowDialog(const QByteArray& bytes, CsvMapping& mapping, QString& accountID, bool& OK);

    // The text.
    QLabel* lblEncoding;
    QComboBox* cmbEncoding; // each entry carrying its CsvMapping::Encoding
    QLabel* lblSeparator;
    QComboBox* cmbSeparator; // each entry carrying its character
    QLabel* lblQuote;
    QComboBox* cmbQuote; // each entry carrying its character, a null one for none
    QLabel* lblSkipLines;
    QSpinBox* spnSkipLines;
    QCheckBox* chkHeader;
    // The formats.
    QLabel* lblDateOrder;
    QComboBox* cmbDateOrder; // each entry carrying its CsvMapping::DateOrder
    QLabel* lblDecimalMark;
    QComboBox* cmbDecimalMark; // each entry carrying its character
    QCheckBox* chkNegate;
    // The columns: each entry carrying its column, "(none)" carrying CsvMapping::NoColumn.
    QLabel* lblDate;
    QComboBox* cmbDate;
    QLabel* lblAmountColumns;
    QComboBox* cmbAmountColumns; // each entry carrying its CsvMapping::AmountColumns
    QLabel* lblAmount;
    QComboBox* cmbAmount;
    QLabel* lblDebit;
    QComboBox* cmbDebit;
    QLabel* lblCredit;
    QComboBox* cmbCredit;
    QLabel* lblIndicator;
    QComboBox* cmbIndicator;
    QLabel* lblDebitText;
    QLineEdit* txtDebitText;
    QLabel* lblCreditText;
    QLineEdit* txtCreditText;
    QLabel* lblDescription;
    QListWidget* lstDescription; // the columns in order, the checked ones joined
    QLabel* lblNotes;
    QComboBox* cmbNotes;
    QLabel* lblCheck;
    QComboBox* cmbCheck;
    QLabel* lblCategory;
    QComboBox* cmbCategory;
    // The account.
    AccountChoice* Account;
    // The preview and the buttons.
    QLabel* lblPreview;
    QTableWidget* tblPreview;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void describeControls(QWidget* text, QWidget* formats, QWidget* account, QWidget* columns);
    void showMapping();
    void textChanged();
    void columnsChanged();
    void readText();
    void readColumns();
    void fillColumns();
    void enableAmountColumns();
    void preview();
    void btnOK_Click();
    // The message when the mapping lacks a column it needs; empty when it has them all.
    QString missingColumn(QWidget*& where) const;

    UiServices& mUi;
    QByteArray mBytes;
    CsvMapping mMapping;
    CsvTable mTable; // the first rows, for the column names and the preview
    QString mAccountID;
    bool mShowing = false; // set while the controls are filled, so that they read nothing
    bool mOK = false;
};
