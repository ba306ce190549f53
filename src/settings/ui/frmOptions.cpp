/*
 * Builds the Options dialog in code, fills it from the settings file and the database, and stores
 * it again on OK. The constructor makes and lays out the widgets, connects the buttons and calls
 * Form_Load last, when each control exists to take its value. btnOK_Click checks the input first,
 * then writes through mIni and mDatabase, both of which Form_Load has read from. An exception met
 * while storing waits in mFailure until exec has returned, and ShowOptions throws it to its
 * caller.
 */
#include "frmOptions.h"

#include "AccountQueries.h"
#include "AppError.h"
#include "AppTheme.h"
#include "CurrencySetting.h"
#include "QuoteServiceBox.h"
#include "RegisterSettings.h"
#include "ThemeSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The columns of Grid. The last one is hidden and carries the account's key, by which btnOK_Click
// stores the row's tick.
enum Column { IncludeColumn = 0, AccountColumn = 1, AccountIDColumn = 2 };

// Offered in the currency list; any other code may be typed.
const QStringList CommonCurrencies = {
    QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP"), QStringLiteral("CHF"),
    QStringLiteral("CAD"), QStringLiteral("AUD"), QStringLiteral("NZD"), QStringLiteral("JPY"),
    QStringLiteral("CNY"), QStringLiteral("INR"), QStringLiteral("SEK"), QStringLiteral("NOK"),
    QStringLiteral("DKK"), QStringLiteral("PLN"), QStringLiteral("CZK"), QStringLiteral("HUF"),
    QStringLiteral("BRL"), QStringLiteral("MXN"), QStringLiteral("ZAR")};

} // namespace

// The dialog lives on this stack frame, so the widgets and the settings object go with it on every
// way out, the throwing one included.
void frmOptions::ShowOptions(QWidget* owner, clsDatabase& database, const QString& programFolder) {
    frmOptions dialog(database, programFolder, owner);
    // The result of exec is not needed: after Cancel mFailure is still null, and after OK it holds
    // whatever storing threw.
    dialog.exec();
    if (dialog.mFailure)
        std::rethrow_exception(dialog.mFailure);
}

// Each widget is made with a parent and is deleted by it, so the pointer members own nothing. The
// object names are the same as the members' names.
frmOptions::frmOptions(clsDatabase& database, const QString& programFolder, QWidget* owner)
    : QDialog(owner), mDatabase(database) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));

    // Qt's Tab order is by default the order in which the widgets are made, so moving a block here
    // also changes the way the keyboard goes through the dialog.
    Label1 = new QLabel(tr("Bank Internet address:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtBankUrl = new QLineEdit(this);
    txtBankUrl->setObjectName(QStringLiteral("txtBankUrl"));
    txtBankUrl->setAccessibleName(tr("Bank Internet address"));
    txtBankUrl->setAccessibleDescription(
        tr("The address of your bank's website, opened by the toolbar's bank button."));
    Label1->setBuddy(txtBankUrl);
    lblCurrency = new QLabel(tr("&Currency:"), this);
    lblCurrency->setObjectName(QStringLiteral("lblCurrency"));
    cmbCurrency = new QComboBox(this);
    cmbCurrency->setObjectName(QStringLiteral("cmbCurrency"));
    cmbCurrency->setEditable(true);
    // Without this, a typed code would be added to the list when Enter is pressed, even one that
    // OK refuses.
    cmbCurrency->setInsertPolicy(QComboBox::NoInsert);
    cmbCurrency->addItems(CommonCurrencies);
    lblCurrency->setBuddy(cmbCurrency);
    cmbCurrency->setAccessibleName(tr("Currency"));
    cmbCurrency->setAccessibleDescription(tr(
        "The three-letter code of the money the books are kept in, named in exported statements."));
    lblCurrencyError = new QLabel(this);
    lblCurrencyError->setObjectName(QStringLiteral("lblCurrencyError"));
    lblCurrencyError->setWordWrap(true);
    lblCurrencyError->setAccessibleName(tr("Currency error"));
    lblCurrencyError->setAccessibleDescription(tr("Says why the currency code was not accepted."));
    // Hidden until btnOK_Click refuses a code, so that its row takes no room in the form before.
    lblCurrencyError->hide();
    lblTheme = new QLabel(tr("&Theme:"), this);
    lblTheme->setObjectName(QStringLiteral("lblTheme"));
    cmbTheme = new QComboBox(this);
    cmbTheme->setObjectName(QStringLiteral("cmbTheme"));
    // Each entry carries the theme's number as its data. Form_Load and storeDisplaySettings go by
    // that number, so neither the order of the entries nor their translated text matters to what
    // is stored.
    cmbTheme->addItem(tr("System"), int(ThemeSetting::Theme::System));
    cmbTheme->addItem(tr("Light"), int(ThemeSetting::Theme::Light));
    cmbTheme->addItem(tr("Dark"), int(ThemeSetting::Theme::Dark));
    lblTheme->setBuddy(cmbTheme);
    cmbTheme->setAccessibleName(tr("Theme"));
    cmbTheme->setAccessibleDescription(
        tr("The desktop's colours, or the program's own light or dark colours."));
    Frame1 = new QGroupBox(tr("Select accounts to include in the budget"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAccessibleName(tr("Accounts in the budget"));
    Frame1->setAccessibleDescription(tr("The accounts whose transactions count in the budget."));
    Grid = new QTableWidget(Frame1);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setAccessibleName(tr("Accounts"));
    Grid->setAccessibleDescription(
        tr("The bank, cash and credit card accounts; a ticked account counts in the budget."));
    // This stops typing into the cells only. The tick still answers to mouse and keyboard, since
    // it depends on the item's own flags, set in Form_Load.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control; the arrow keys move within it.
    Grid->setTabKeyNavigation(false);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->verticalHeader()->hide();
    // The key column behind it is hidden, so the last section in sight is the account's
    // description, and that one takes the spare width.
    Grid->horizontalHeader()->setStretchLastSection(true);
    fraRegister = new QGroupBox(tr("Register"), this);
    fraRegister->setObjectName(QStringLiteral("fraRegister"));
    fraRegister->setAccessibleName(tr("Register"));
    fraRegister->setAccessibleDescription(tr("What an account's register shows."));
    chkBalance = new QCheckBox(tr("Show the running balance"), fraRegister);
    chkBalance->setObjectName(QStringLiteral("chkBalance"));
    chkBalance->setAccessibleName(tr("Show the running balance"));
    chkBalance->setAccessibleDescription(
        tr("Adds a Balance column to the register: the account's balance after each row."));
    chkState = new QCheckBox(tr("Show the reconciliation state"), fraRegister);
    chkState->setObjectName(QStringLiteral("chkState"));
    chkState->setAccessibleName(tr("Show the reconciliation state"));
    chkState->setAccessibleDescription(
        tr("Adds a column to the register that marks cleared and reconciled transactions."));
    fraQuotes = new QuoteServiceBox(this);
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setAccessibleName(tr("OK"));
    btnOK->setAccessibleDescription(tr("Stores the options and closes the dialog."));
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAccessibleName(tr("Cancel"));
    btnCancel->setAccessibleDescription(tr("Closes the dialog without storing anything."));

    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(Grid);
    auto* registerLayout = new QVBoxLayout(fraRegister);
    registerLayout->addWidget(chkBalance);
    registerLayout->addWidget(chkState);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* display = new QFormLayout;
    display->addRow(lblCurrency, cmbCurrency);
    // A row of one widget spans both columns of the form, which gives the wrapped message the full
    // width.
    display->addRow(lblCurrencyError);
    display->addRow(lblTheme, cmbTheme);
    // Two columns, so that the dialog fits a small screen and the account list keeps room.
    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(txtBankUrl);
    left->addLayout(display);
    // The stretch factor gives spare height to the account list; the rows above it keep theirs.
    left->addWidget(Frame1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(fraRegister);
    right->addWidget(fraQuotes);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    // Cancel goes straight to reject and so passes by all the storing code in btnOK_Click.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // If reading fails here, the exception leaves the constructor and ShowOptions before exec has
    // started, so it needs no detour through mFailure.
    Form_Load(programFolder);
}

// Puts the stored values in the controls. The settings file must be named first, because every
// read through mIni below depends on it.
void frmOptions::Form_Load(const QString& programFolder) {
    mIni.SetINIFile(clsIni::ProgramFile(programFolder));
    txtBankUrl->setText(
        mIni.GetString(QStringLiteral("Settings"), QStringLiteral("BankUrl"), QString()));
    chkBalance->setChecked(RegisterSettings::RunningBalance(mIni));
    chkState->setChecked(RegisterSettings::ShowState(mIni));
    // The box is editable, so a stored code that is not in the list shows as well.
    cmbCurrency->setCurrentText(CurrencySetting::Code(mIni));
    cmbTheme->setCurrentIndex(cmbTheme->findData(int(ThemeSetting::Read(mIni))));
    fraQuotes->SetService(QuoteService::Read(mIni));

    // Read before the table is touched; the rows come in the order in which this query gives them.
    const QList<AccountQueries::BudgetChoice> accounts = AccountQueries::BudgetChoices(mDatabase);

    Grid->setRowCount(0);
    Grid->setColumnCount(3);
    Grid->setHorizontalHeaderLabels({tr("Include"), tr("Account"), {}});
    Grid->setColumnHidden(AccountIDColumn, true);
    for (int r = 0; r < accounts.size(); ++r) {
        // The row must exist before its items are set: the table does not take an item for a row
        // beyond its count.
        Grid->setRowCount(r + 1);
        auto* include = new QTableWidgetItem;
        // The flags leave out editing and add the tick, so the cell can be ticked but holds no
        // text to change.
        include->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        include->setCheckState(accounts[r].included ? Qt::Checked : Qt::Unchecked);
        Grid->setItem(r, IncludeColumn, include);
        Grid->setItem(r, AccountColumn, new QTableWidgetItem(accounts[r].description));
        // Kept as text in the hidden column, so that OK finds the account by its key and not by
        // the row's place or description.
        Grid->setItem(r, AccountIDColumn, new QTableWidgetItem(accounts[r].accountID));
    }
    // Only now do the rows exist whose contents decide the width.
    Grid->resizeColumnToContents(IncludeColumn);
}

// Works in three steps: both checks, which can leave the dialog open with nothing stored; the
// writes; and closing. The ticks are stored one by one, so if the third of five accounts fails,
// the first two stay stored, and the register, display and quote settings after the loop are not
// written.
void frmOptions::btnOK_Click() {
    // Checked before anything is stored, so that the person can put it right.
    if (!CurrencySetting::Normalized(cmbCurrency->currentText())) {
        lblCurrencyError->setText(
            tr("The currency must be a three-letter code such as USD or EUR."));
        lblCurrencyError->show();
        cmbCurrency->setFocus();
        return;
    }
    // The box has shown its own message and taken the focus by now, so there is nothing to add
    // here.
    if (!fraQuotes->Check())
        return;
    try {
        // A failed write is reported by the result, which is kept until the ticks and the other
        // settings have been tried.
        const bool saved = mIni.WriteString(QStringLiteral("Settings"), QStringLiteral("BankUrl"),
                                            txtBankUrl->text());
        // Every row is written, changed or not, since the table does not remember how a tick was
        // at the start.
        for (int r = 0; r < Grid->rowCount(); ++r) {
            AccountQueries::SetBudgetInclude(mDatabase, Grid->item(r, AccountIDColumn)->text(),
                                             Grid->item(r, IncludeColumn)->checkState() ==
                                                 Qt::Checked);
        }
        // Only a changed option is written, so that the file holds what the person set (a
        // missing key is the default).
        const bool balance = chkBalance->isChecked();
        const bool state = chkState->isChecked();
        // An unchanged option counts as saved without a write. If only the balance option was
        // changed, the first half writes it and the second is true by comparison alone. The two
        // are joined by a short-circuit, so a failed balance write also skips the state.
        const bool registerSaved = (balance == RegisterSettings::RunningBalance(mIni) ||
                                    RegisterSettings::SetRunningBalance(mIni, balance)) &&
                                   (state == RegisterSettings::ShowState(mIni) ||
                                    RegisterSettings::SetShowState(mIni, state));
        // Each group of settings has its own flag, so a failure in one does not keep the next from
        // being written. Joining the calls with && would skip the later ones.
        const bool displaySaved = storeDisplaySettings();
        const bool quotesSaved = fraQuotes->Service().Write(mIni);
        // The ticks are stored all the same; the person learns that the address is not.
        if (!saved)
            throw AppError(tr("The bank's address could not be saved in the settings file '%1'.")
                               .arg(QDir::toNativeSeparators(mIni.INIFile())));
        // The tests go in a fixed order and the first failure gives the only message: if both the
        // register's options and the quote service failed, the person reads of the register's
        // options.
        if (!registerSaved)
            throw AppError(RegisterSettings::NotSavedMessage(mIni));
        if (!displaySaved)
            throw AppError(tr("The currency and the theme could not be saved in the settings "
                              "file '%1'.")
                               .arg(QDir::toNativeSeparators(mIni.INIFile())));
        if (!quotesSaved)
            throw AppError(tr("The quote service could not be saved in the settings file '%1'.")
                               .arg(QDir::toNativeSeparators(mIni.INIFile())));
    } catch (...) {
        // Nothing may cross the event loop; the Options command gets it after exec.
        mFailure = std::current_exception();
    }
    // Reached after a failure too. Closing makes exec return, and only then can ShowOptions throw
    // what mFailure holds.
    accept();
}

// Only a change is written, as for the register's options; a new theme shows at once.
bool frmOptions::storeDisplaySettings() {
    // Taken without a test because btnOK_Click has returned already if this same text gives no
    // code. A caller without that check must not use this method.
    const QString currency = *CurrencySetting::Normalized(cmbCurrency->currentText());
    const auto theme = ThemeSetting::Theme(cmbTheme->currentData().toInt());
    const bool currencySaved =
        currency == CurrencySetting::Code(mIni) || CurrencySetting::SetCode(mIni, currency);
    // The same theme is neither applied nor written again; what remains to report is the currency
    // alone.
    if (theme == ThemeSetting::Read(mIni))
        return currencySaved;
    // Applied before it is written, so the new colours show even when the settings file cannot
    // take them.
    AppTheme::Apply(theme);
    // The write stands on the left so that it is tried even when the currency was not saved; the
    // other way round, && would skip it.
    return ThemeSetting::Write(mIni, theme) && currencySaved;
}
