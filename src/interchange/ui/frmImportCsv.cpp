/*
 * Asks how a CSV file is to be read and which account it goes to, and shows the effect on its
 * first rows while the person changes the settings. The working state is mMapping: showMapping
 * writes it into the controls, and the change handlers read the controls back into it. A change to
 * the text settings parses the bytes again and proposes new columns, while a change to columns or
 * formats just interprets the rows already in mTable again. mShowing keeps the handlers quiet
 * while the controls are being filled. OK checks the mapping first and settles the account second,
 * and ShowDialog copies the results to the caller after that.
 */
#include "frmImportCsv.h"

#include "AccessibleText.h"
#include "AccountChoice.h"
#include "CsvProposal.h"
#include "CsvStatement.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor Unreadable(Qt::red);

// Returns the widget with its own type, so that creating, naming and assigning fit in one
// statement.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The control must exist before its label, which is why the constructor creates them in that
// order. The buddy is what lets the label's Alt key move the focus to the control.
QLabel* buddyLabel(const QString& text, QWidget* buddy, const char* name, QWidget* parent) {
    auto* label = named(new QLabel(text, parent), name);
    label->setBuddy(buddy);
    return label;
}

// Data that no entry carries gives findData's -1, which leaves the combo with no selection. The
// column controls rely on this to show that a needed column is still open.
void choose(QComboBox* combo, const QVariant& data) {
    combo->setCurrentIndex(combo->findData(data));
}

// The counterpart of choose: a combo with no selection reads as NoColumn. Without the test, the
// invalid data would convert to 0 and name the first column.
int columnOf(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? CsvMapping::NoColumn : combo->currentData().toInt();
}

} // namespace

// The handlers are connected at the very end. Adding the first entry to an empty combo already
// emits currentIndexChanged, which would otherwise run them on a half-built dialog.
frmImportCsv::frmImportCsv(clsDatabase& database, UiServices& ui, ImportHost& host, QWidget* parent)
    : QDialog(parent), mUi(ui) {
    setObjectName(QStringLiteral("frmImportCsv"));
    setWindowTitle(tr("Import CSV"));
    setModal(true);
    setSizeGripEnabled(true);

    // Created in the order the Tab key visits them: the groups row by row.
    auto* grpText = named(new QGroupBox(tr("Text"), this), "grpText");
    cmbEncoding = named(new QComboBox(grpText), "cmbEncoding");
    // Each entry carries the value that the mapping stores, so readText and showMapping depend
    // neither on the order of the entries nor on their translated texts.
    cmbEncoding->addItem(QStringLiteral("UTF-8"), int(CsvMapping::Encoding::Utf8));
    cmbEncoding->addItem(QStringLiteral("Windows-1252"), int(CsvMapping::Encoding::Windows1252));
    lblEncoding = buddyLabel(tr("&Encoding:"), cmbEncoding, "lblEncoding", grpText);
    cmbSeparator = named(new QComboBox(grpText), "cmbSeparator");
    cmbSeparator->addItem(tr("Comma (,)"), QChar(u','));
    cmbSeparator->addItem(tr("Semicolon (;)"), QChar(u';'));
    cmbSeparator->addItem(tr("Tab"), QChar(u'\t'));
    cmbSeparator->addItem(tr("Bar (|)"), QChar(u'|'));
    lblSeparator = buddyLabel(tr("&Separator:"), cmbSeparator, "lblSeparator", grpText);
    cmbQuote = named(new QComboBox(grpText), "cmbQuote");
    cmbQuote->addItem(tr("Double quote (\")"), QChar(u'"'));
    cmbQuote->addItem(tr("Single quote (')"), QChar(u'\''));
    // The null character is itself a value that can be found, so a mapping without a quote selects
    // this entry and does not leave the combo empty.
    cmbQuote->addItem(tr("None"), QChar());
    lblQuote = buddyLabel(tr("&Quote:"), cmbQuote, "lblQuote", grpText);
    spnSkipLines = named(new QSpinBox(grpText), "spnSkipLines");
    spnSkipLines->setRange(0, 999);
    lblSkipLines =
        buddyLabel(tr("&Lines to skip at the top:"), spnSkipLines, "lblSkipLines", grpText);
    chkHeader = named(new QCheckBox(tr("First line is a &header"), grpText), "chkHeader");
    auto* text = new QFormLayout(grpText);
    text->addRow(lblEncoding, cmbEncoding);
    text->addRow(lblSeparator, cmbSeparator);
    text->addRow(lblQuote, cmbQuote);
    text->addRow(lblSkipLines, spnSkipLines);
    text->addRow(chkHeader);

    auto* grpFormats = named(new QGroupBox(tr("Formats"), this), "grpFormats");
    cmbDateOrder = named(new QComboBox(grpFormats), "cmbDateOrder");
    cmbDateOrder->addItem(tr("Year/month/day"), int(CsvMapping::DateOrder::YMD));
    cmbDateOrder->addItem(tr("Month/day/year"), int(CsvMapping::DateOrder::MDY));
    cmbDateOrder->addItem(tr("Day/month/year"), int(CsvMapping::DateOrder::DMY));
    lblDateOrder = buddyLabel(tr("Date &format:"), cmbDateOrder, "lblDateOrder", grpFormats);
    cmbDecimalMark = named(new QComboBox(grpFormats), "cmbDecimalMark");
    cmbDecimalMark->addItem(tr("Point (1,234.56)"), QChar(u'.'));
    cmbDecimalMark->addItem(tr("Comma (1.234,56)"), QChar(u','));
    lblDecimalMark = buddyLabel(tr("Decimal &mark:"), cmbDecimalMark, "lblDecimalMark", grpFormats);
    chkNegate = named(new QCheckBox(tr("Ne&gate amounts"), grpFormats), "chkNegate");
    chkNegate->setToolTip(tr("For card statements that show purchases as positive"));
    auto* formats = new QFormLayout(grpFormats);
    formats->addRow(lblDateOrder, cmbDateOrder);
    formats->addRow(lblDecimalMark, cmbDecimalMark);
    formats->addRow(chkNegate);

    auto* grpAccount = named(new QGroupBox(tr("Account"), this), "grpAccount");
    Account = new AccountChoice(database, ui, host, grpAccount);
    // The shared widget comes without Alt keys. W, Y and O are given here because no other label
    // or button of this dialog uses them; a letter used twice would just move the focus between
    // its controls.
    Account->optAccount0->setText(tr("Create a ne&w account"));
    Account->Label2->setText(tr("Account t&ype:"));
    Account->optAccount1->setText(tr("Map to an existing acc&ount"));
    auto* account = new QVBoxLayout(grpAccount);
    account->addWidget(Account);
    account->addStretch();

    auto* grpColumns = named(new QGroupBox(tr("Columns"), this), "grpColumns");
    cmbDate = named(new QComboBox(grpColumns), "cmbDate");
    lblDate = buddyLabel(tr("&Date:"), cmbDate, "lblDate", grpColumns);
    cmbAmountColumns = named(new QComboBox(grpColumns), "cmbAmountColumns");
    cmbAmountColumns->addItem(tr("One signed amount"), int(CsvMapping::AmountColumns::Signed));
    cmbAmountColumns->addItem(tr("Debit and credit columns"),
                              int(CsvMapping::AmountColumns::DebitCredit));
    cmbAmountColumns->addItem(tr("Amount with a debit/credit column"),
                              int(CsvMapping::AmountColumns::WithIndicator));
    lblAmountColumns =
        buddyLabel(tr("&Amounts:"), cmbAmountColumns, "lblAmountColumns", grpColumns);
    // The controls for the three ways of writing amounts exist side by side. enableAmountColumns
    // switches them on and off, so the layout does not jump when the kind changes.
    cmbAmount = named(new QComboBox(grpColumns), "cmbAmount");
    lblAmount = buddyLabel(tr("Amo&unt column:"), cmbAmount, "lblAmount", grpColumns);
    cmbDebit = named(new QComboBox(grpColumns), "cmbDebit");
    lblDebit = buddyLabel(tr("De&bit column:"), cmbDebit, "lblDebit", grpColumns);
    cmbCredit = named(new QComboBox(grpColumns), "cmbCredit");
    lblCredit = buddyLabel(tr("C&redit column:"), cmbCredit, "lblCredit", grpColumns);
    cmbIndicator = named(new QComboBox(grpColumns), "cmbIndicator");
    lblIndicator = buddyLabel(tr("&Indicator column:"), cmbIndicator, "lblIndicator", grpColumns);
    cmbIndicator->setToolTip(tr("The column that says whether the amount is a "
                                "debit or a credit"));
    txtDebitText = named(new QLineEdit(grpColumns), "txtDebitText");
    lblDebitText = buddyLabel(tr("Debit te&xt:"), txtDebitText, "lblDebitText", grpColumns);
    txtCreditText = named(new QLineEdit(grpColumns), "txtCreditText");
    lblCreditText = buddyLabel(tr("&Credit text:"), txtCreditText, "lblCreditText", grpColumns);
    lstDescription = named(new QListWidget(grpColumns), "lstDescription");
    lstDescription->setToolTip(tr("The checked columns are joined, in this order"));
    lblDescription = buddyLabel(tr("Descri&ption:"), lstDescription, "lblDescription", grpColumns);
    cmbNotes = named(new QComboBox(grpColumns), "cmbNotes");
    lblNotes = buddyLabel(tr("&Notes:"), cmbNotes, "lblNotes", grpColumns);
    cmbCheck = named(new QComboBox(grpColumns), "cmbCheck");
    lblCheck = buddyLabel(tr("Chec&k number:"), cmbCheck, "lblCheck", grpColumns);
    cmbCategory = named(new QComboBox(grpColumns), "cmbCategory");
    lblCategory = buddyLabel(tr("Ca&tegory:"), cmbCategory, "lblCategory", grpColumns);
    // The debit text, the credit label and the credit text share one form row, with the debit
    // label as that row's own label.
    auto* indicatorTexts = new QHBoxLayout;
    indicatorTexts->addWidget(txtDebitText);
    indicatorTexts->addWidget(lblCreditText);
    indicatorTexts->addWidget(txtCreditText);
    auto* amounts = new QFormLayout;
    amounts->addRow(lblDate, cmbDate);
    amounts->addRow(lblAmountColumns, cmbAmountColumns);
    amounts->addRow(lblAmount, cmbAmount);
    amounts->addRow(lblDebit, cmbDebit);
    amounts->addRow(lblCredit, cmbCredit);
    amounts->addRow(lblIndicator, cmbIndicator);
    amounts->addRow(lblDebitText, indicatorTexts);
    auto* others = new QFormLayout;
    others->addRow(lblDescription, lstDescription);
    others->addRow(lblNotes, cmbNotes);
    others->addRow(lblCheck, cmbCheck);
    others->addRow(lblCategory, cmbCategory);
    auto* columns = new QHBoxLayout(grpColumns);
    columns->addLayout(amounts, 1);
    columns->addLayout(others, 1);

    // The 7 columns and their headings must follow PreviewColumn, which runs from Date at 0 to
    // Problem at 6. preview fills the cells by those numbers, so a new column has to be added in
    // both places.
    tblPreview = named(new QTableWidget(0, 7, this), "tblPreview");
    tblPreview->setHorizontalHeaderLabels({tr("Date"), tr("Amount"), tr("Description"), tr("Notes"),
                                           tr("Check #"), tr("Category"), tr("Problem")});
    tblPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPreview->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table for the buttons and does not walk through its cells.
    tblPreview->setTabKeyNavigation(false);
    tblPreview->setWordWrap(false);
    tblPreview->setMinimumHeight(120);
    tblPreview->verticalHeader()->setDefaultSectionSize(tblPreview->fontMetrics().height() + 8);
    for (const int column : {Date, Amount, CheckNumber})
        tblPreview->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    tblPreview->horizontalHeader()->setSectionResizeMode(Description, QHeaderView::Stretch);
    // The last section is Problem, so the reason a row cannot be read shares the spare width with
    // the description.
    tblPreview->horizontalHeader()->setStretchLastSection(true);
    lblPreview = buddyLabel(tr("Pre&view of the first rows:"), tblPreview, "lblPreview", this);

    btnOK = named(new QPushButton(tr("OK"), this), "btnOK");
    btnCancel = named(new QPushButton(tr("Cancel"), this), "btnCancel");
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    // A push button with autoDefault becomes the default while it has the focus. Turning that off
    // for Cancel keeps Enter from closing the dialog through it.
    btnCancel->setAutoDefault(false);

    describeControls(grpText, grpFormats, grpAccount, grpColumns);

    auto* top = new QHBoxLayout;
    top->addWidget(grpText, 1);
    top->addWidget(grpFormats, 1);
    top->addWidget(grpAccount, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grpColumns);
    layout->addWidget(lblPreview);
    layout->addWidget(tblPreview, 1);
    layout->addLayout(buttons);
    // The description list keeps to a few rows, so that the preview has the room.
    lstDescription->setMaximumHeight(cmbNotes->sizeHint().height() * 4);
    resize(980, 700);

    // These settings decide how the bytes split into fields, so they go to textChanged, which
    // parses again. The controls connected to columnsChanged below change just the meaning of
    // fields already split.
    for (QComboBox* combo : {cmbEncoding, cmbSeparator, cmbQuote})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { textChanged(); });
    connect(spnSkipLines, &QSpinBox::valueChanged, this, [this] { textChanged(); });
    connect(chkHeader, &QCheckBox::toggled, this, [this] { textChanged(); });
    for (QComboBox* combo : {cmbDateOrder, cmbDecimalMark, cmbDate, cmbAmountColumns, cmbAmount,
                             cmbDebit, cmbCredit, cmbIndicator, cmbNotes, cmbCheck, cmbCategory})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { columnsChanged(); });
    for (QLineEdit* line : {txtDebitText, txtCreditText})
        connect(line, &QLineEdit::textChanged, this, [this] { columnsChanged(); });
    connect(chkNegate, &QCheckBox::toggled, this, [this] { columnsChanged(); });
    // itemChanged reports a check mark set or removed, and also the marks that fillColumns sets,
    // which mShowing filters out.
    connect(lstDescription, &QListWidget::itemChanged, this, [this] { columnsChanged(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The names and purposes that a screen reader tells of the controls.
void frmImportCsv::describeControls(QWidget* text, QWidget* formats, QWidget* account,
                                    QWidget* columns) {
    // The group boxes come in as parameters because they are locals of the constructor, while the
    // other controls are members.
    SetAccessibleText(text, tr("Text"), tr("How the file's text is read"));
    SetAccessibleText(cmbEncoding, tr("Encoding"), tr("The character encoding of the file"));
    SetAccessibleText(cmbSeparator, tr("Separator"), tr("The character between the fields"));
    SetAccessibleText(cmbQuote, tr("Quote"), tr("The character that encloses a field"));
    SetAccessibleText(spnSkipLines, tr("Lines to skip at the top"),
                      tr("How many lines at the top of the file are no records"));
    SetAccessibleText(chkHeader, tr("First line is a header"),
                      tr("Whether the first line read names the columns"));
    SetAccessibleText(formats, tr("Formats"), tr("How dates and amounts are written"));
    SetAccessibleText(cmbDateOrder, tr("Date format"),
                      tr("The order of day, month and year in the dates"));
    SetAccessibleText(cmbDecimalMark, tr("Decimal mark"),
                      tr("The character before the cents of an amount"));
    SetAccessibleText(chkNegate, tr("Negate amounts"),
                      tr("For card statements that show purchases as positive"));
    SetAccessibleText(account, tr("Account"), tr("The account that the import goes to"));
    SetAccessibleText(columns, tr("Columns"), tr("Which column holds which part of a record"));
    SetAccessibleText(cmbDate, tr("Date"), tr("The column that holds the dates"));
    SetAccessibleText(cmbAmountColumns, tr("Amounts"), tr("How the file writes the amounts"));
    SetAccessibleText(cmbAmount, tr("Amount column"), tr("The column that holds the amounts"));
    SetAccessibleText(cmbDebit, tr("Debit column"), tr("The column that holds the debits"));
    SetAccessibleText(cmbCredit, tr("Credit column"), tr("The column that holds the credits"));
    SetAccessibleText(cmbIndicator, tr("Indicator column"),
                      tr("The column that says whether the amount is a debit or a credit"));
    SetAccessibleText(txtDebitText, tr("Debit text"),
                      tr("The text of the indicator column that marks a debit"));
    SetAccessibleText(txtCreditText, tr("Credit text"),
                      tr("The text of the indicator column that marks a credit"));
    SetAccessibleText(lstDescription, tr("Description"),
                      tr("The checked columns are joined, in this order"));
    SetAccessibleText(cmbNotes, tr("Notes"), tr("The column that holds the notes"));
    SetAccessibleText(cmbCheck, tr("Check number"), tr("The column that holds the check numbers"));
    SetAccessibleText(cmbCategory, tr("Category"), tr("The column that holds the categories"));
    SetAccessibleText(tblPreview, tr("Preview of the first rows"),
                      tr("The first rows as they would be stored; a row that cannot be read "
                         "names the problem"));
    SetAccessibleText(btnOK, tr("OK"), tr("Imports the file with these settings"));
    SetAccessibleText(btnCancel, tr("Cancel"), tr("Closes the dialog without importing"));
}

// Works on copies, so that the caller's mapping and account stay untouched when the dialog is
// cancelled. The bytes are kept as well, because each change of a text setting reads them again.
void frmImportCsv::ShowDialog(const QByteArray& bytes, CsvMapping& mapping, QString& accountID,
                              bool& OK) {
    mBytes = bytes;
    mMapping = mapping;
    // Reset at each call, so that an earlier OK on the same dialog does not count for this one.
    // Just btnOK_Click sets it.
    mOK = false;
    // Runs before exec, so the dialog opens with its controls and preview already filled.
    showMapping();
    Account->Load(accountID);
    cmbEncoding->setFocus();
    exec();
    if (mOK) {
        mapping = mMapping;
        accountID = mAccountID;
    }
    OK = mOK;
}

// Sets every control from the mapping, and the preview.
void frmImportCsv::showMapping() {
    // Setting a control emits the same signals as the person's own change. Without the flag, the
    // first setter would make a handler read the controls not yet filled and overwrite the mapping
    // being shown.
    mShowing = true;
    choose(cmbEncoding, int(mMapping.encoding));
    choose(cmbSeparator, mMapping.separator);
    choose(cmbQuote, mMapping.quote);
    spnSkipLines->setValue(mMapping.skipLines);
    chkHeader->setChecked(mMapping.hasHeader);
    choose(cmbDateOrder, int(mMapping.dateOrder));
    choose(cmbDecimalMark, mMapping.decimalMark);
    chkNegate->setChecked(mMapping.negate);
    choose(cmbAmountColumns, int(mMapping.amountColumns));
    txtDebitText->setText(mMapping.debitText);
    txtCreditText->setText(mMapping.creditText);
    // Has to come before fillColumns, which takes the column names from mTable. PreviewRows keeps
    // the table to the rows the preview needs.
    mTable = CsvTable::Read(mBytes, mMapping, PreviewRows);
    fillColumns();
    // Cleared after the column lists are refilled, since that emits signals too. The two calls
    // below then run once for the whole change, not once per control.
    mShowing = false;
    enableAmountColumns();
    preview();
}

// The text settings give the column numbers a new meaning: the columns are proposed anew.
void frmImportCsv::textChanged() {
    if (mShowing)
        return;
    // The text settings go into the mapping first, because the Read on the next line parses by
    // them. That call passes no PreviewRows limit, unlike the one in showMapping, so the proposal
    // is not confined to the preview's rows.
    readText();
    CsvProposal::ProposeColumns(CsvTable::Read(mBytes, mMapping), mMapping);
    // Shows the proposed columns in the controls and reads the preview's table anew. The handlers
    // return at once during this, so the call does not come back here.
    showMapping();
}

void frmImportCsv::columnsChanged() {
    if (mShowing)
        return;
    // Runs before the other two calls, since both work from mMapping and not from the controls.
    // The table is not read again, because none of these settings changes how the fields are
    // split.
    readColumns();
    enableAmountColumns();
    preview();
}

// Reads just the settings that splitting the text depends on. The column controls are left out, as
// they still list the columns of the previous split.
void frmImportCsv::readText() {
    mMapping.encoding = CsvMapping::Encoding(cmbEncoding->currentData().toInt());
    mMapping.separator = cmbSeparator->currentData().value<QChar>();
    mMapping.quote = cmbQuote->currentData().value<QChar>();
    mMapping.skipLines = spnSkipLines->value();
    mMapping.hasHeader = chkHeader->isChecked();
}

void frmImportCsv::readColumns() {
    mMapping.dateColumn = columnOf(cmbDate);
    mMapping.amountColumns = CsvMapping::AmountColumns(cmbAmountColumns->currentData().toInt());
    mMapping.amountColumn = columnOf(cmbAmount);
    mMapping.debitColumn = columnOf(cmbDebit);
    mMapping.creditColumn = columnOf(cmbCredit);
    mMapping.indicatorColumn = columnOf(cmbIndicator);
    mMapping.debitText = txtDebitText->text();
    mMapping.creditText = txtCreditText->text();
    // The columns kept keep their order; a column checked now joins at the end.
    QList<int> checked;
    // The row in the list serves as the column number, because fillColumns adds one item per
    // column in file order. Sorting or filtering the list would break this.
    for (int row = 0; row < lstDescription->count(); ++row)
        if (lstDescription->item(row)->checkState() == Qt::Checked)
            checked << row;
    QList<int> description;
    // With columns 3 and 1 in the mapping and rows 0, 1 and 3 checked, this loop keeps 3 and 1,
    // and the next one appends 0, which gives 3, 1, 0. Unchecking 3 then leaves 1, 0.
    for (const int column : std::as_const(mMapping.descriptionColumns))
        if (checked.contains(column))
            description << column;
    for (const int column : std::as_const(checked))
        if (!description.contains(column))
            description << column;
    mMapping.descriptionColumns = description;
    mMapping.notesColumn = columnOf(cmbNotes);
    mMapping.checkColumn = columnOf(cmbCheck);
    mMapping.categoryColumn = columnOf(cmbCategory);
    mMapping.dateOrder = CsvMapping::DateOrder(cmbDateOrder->currentData().toInt());
    mMapping.decimalMark = cmbDecimalMark->currentData().value<QChar>();
    mMapping.negate = chkNegate->isChecked();
}

// Lists the table's columns in the column controls and chooses the mapping's.
void frmImportCsv::fillColumns() {
    // With a header, its length decides how many columns are listed. Without one, the longest
    // record read does: records of 3 and 5 fields give five columns, so that the fields of the
    // longer one can be chosen.
    qsizetype count = mTable.header.size();
    if (!mMapping.hasHeader)
        for (const CsvTable::Record& record : std::as_const(mTable.records))
            count = std::max(count, record.fields.size());
    QStringList names;
    for (qsizetype column = 0; column < count; ++column) {
        const QString header =
            column < mTable.header.size() ? mTable.header[column].trimmed() : QString();
        // A blank heading falls back to the column's position, counted from 1. For the headings
        // "Date", an empty one and " Amount ", the names are "Date", "Column 2" and "Amount". The
        // stored numbers count from 0, so "Column 2" carries 1.
        names << (header.isEmpty() ? tr("Column %1").arg(column + 1) : header);
    }
    const std::pair<QComboBox*, int> choices[] = {
        {cmbDate, mMapping.dateColumn},           {cmbAmount, mMapping.amountColumn},
        {cmbDebit, mMapping.debitColumn},         {cmbCredit, mMapping.creditColumn},
        {cmbIndicator, mMapping.indicatorColumn}, {cmbNotes, mMapping.notesColumn},
        {cmbCheck, mMapping.checkColumn},         {cmbCategory, mMapping.categoryColumn}};
    for (const auto& [combo, column] : choices) {
        combo->clear();
        // Notes, check number and category may be left out, so they get an entry that carries
        // NoColumn. The other combos have none, and a NoColumn there leaves them without a
        // selection until the person chooses.
        if (combo == cmbNotes || combo == cmbCheck || combo == cmbCategory)
            combo->addItem(tr("(none)"), CsvMapping::NoColumn);
        for (qsizetype n = 0; n < names.size(); ++n)
            combo->addItem(names[n], int(n));
        // Needed even for a NoColumn, because a combo selects its first entry by itself as soon as
        // one is added. The first column would otherwise look chosen.
        choose(combo, column);
    }
    lstDescription->clear();
    for (qsizetype n = 0; n < names.size(); ++n) {
        // Creating the item with the list as its parent appends it and hands it to the list, which
        // deletes it at the next clear.
        auto* item = new QListWidgetItem(names[n], lstDescription);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(mMapping.descriptionColumns.contains(int(n)) ? Qt::Checked
                                                                         : Qt::Unchecked);
    }
}

void frmImportCsv::enableAmountColumns() {
    using Kind = CsvMapping::AmountColumns;
    const Kind kind = mMapping.amountColumns;
    auto enable = [](std::initializer_list<QWidget*> widgets, bool on) {
        for (QWidget* widget : widgets)
            widget->setEnabled(on);
    };
    // An amount with an indicator uses the plain amount column as well, so that column is off just
    // for separate debit and credit columns. Controls switched off keep their choices in the
    // mapping, so going back to a kind brings them back, and missingColumn passes over those the
    // kind does not use.
    enable({lblAmount, cmbAmount}, kind != Kind::DebitCredit);
    enable({lblDebit, cmbDebit, lblCredit, cmbCredit}, kind == Kind::DebitCredit);
    enable({lblIndicator, cmbIndicator, lblDebitText, txtDebitText, lblCreditText, txtCreditText},
           kind == Kind::WithIndicator);
}

// The first rows as they would be stored; a row that cannot be read shows red, with why.
void frmImportCsv::preview() {
    // Interprets the rows held in mTable by the current mapping, so a changed format or column
    // shows at once without parsing the bytes again.
    const modImport::ImportedStatement statement = modImport::ReadCsv(mTable, mMapping);
    const QLocale locale;
    tblPreview->setRowCount(int(statement.lines.size()));
    QStringList fileLines;
    for (const CsvTable::Record& record : std::as_const(mTable.records))
        fileLines << QString::number(record.line);
    // Labels and rows are paired by position alone. The file's line numbers can serve as labels
    // just when there is one record for each statement line.
    const bool linesMatch = fileLines.size() == statement.lines.size();
    for (int row = 0; row < statement.lines.size(); ++row) {
        const modImport::StatementLine& line = statement.lines[row];
        const bool bad = !line.error.isEmpty();
        QStringList cells(Problem + 1);
        // An unreadable row has no usable date or amount, so its source text stands in the
        // description column beside the reason, and the other cells stay empty.
        if (bad) {
            cells[Description] = line.source;
            cells[Problem] = line.error;
        } else {
            cells[Date] = locale.toString(line.postDate, QLocale::ShortFormat);
            cells[Amount] = line.amount.formatTotal(locale);
            cells[Description] = line.description;
            cells[Notes] = line.memo;
            cells[CheckNumber] = line.checkID;
            cells[Category] = line.category;
        }
        for (int column = 0; column <= Problem; ++column) {
            // Cells without text get an item too. setRowCount keeps the items of rows that remain,
            // so a row that was bad before would otherwise still show its old problem. setItem
            // takes ownership and deletes the item it replaces.
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == Amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (bad) {
                item->setForeground(Unreadable);
                item->setToolTip(line.error);
            } else if (column == Description || column == Notes) {
                item->setToolTip(cells[column]);
            }
            tblPreview->setItem(row, column, item);
        }
    }
    tblPreview->setVerticalHeaderLabels(linesMatch ? fileLines : QStringList());
}

void frmImportCsv::btnOK_Click() {
    QWidget* where = nullptr;
    // Checked before the account is settled, because Apply may create an account in the database.
    // A mapping with gaps thus leaves no new account behind. A message that is not empty comes
    // with where set, so the focus call has a target.
    if (const QString missing = missingColumn(where); !missing.isEmpty()) {
        mUi.MessageBox(missing, UiServices::Icon::Exclamation);
        where->setFocus();
        return;
    }
    // The empty identifier means that the file names no account: creating makes one up, and
    // mapping returns the identifier the chosen account has. On an empty result the dialog stays
    // open for another try, with the message already shown by Apply.
    const std::optional<QString> accountID = Account->Apply(QString());
    if (!accountID)
        return;
    mAccountID = *accountID;
    // Set together with mAccountID before accept, which ends the exec in ShowDialog; that method
    // reads both as soon as exec returns.
    mOK = true;
    accept();
}

QString frmImportCsv::missingColumn(QWidget*& where) const {
    using Kind = CsvMapping::AmountColumns;
    const Kind kind = mMapping.amountColumns;
    // A need counts just for the kind of amounts it belongs to, and the order of the entries
    // decides what is reported first. With debit and credit columns chosen and both the date and
    // the credit column missing, the date is asked for. Texts made up of spaces count as missing.
    const std::tuple<bool, QWidget*, QString> needs[] = {
        {mMapping.dateColumn == CsvMapping::NoColumn, cmbDate,
         tr("Choose the column that holds the dates.")},
        {kind != Kind::DebitCredit && mMapping.amountColumn == CsvMapping::NoColumn, cmbAmount,
         tr("Choose the column that holds the amounts.")},
        {kind == Kind::DebitCredit && mMapping.debitColumn == CsvMapping::NoColumn, cmbDebit,
         tr("Choose the column that holds the debits.")},
        {kind == Kind::DebitCredit && mMapping.creditColumn == CsvMapping::NoColumn, cmbCredit,
         tr("Choose the column that holds the credits.")},
        {kind == Kind::WithIndicator && mMapping.indicatorColumn == CsvMapping::NoColumn,
         cmbIndicator, tr("Choose the column that says whether an amount is a debit or a credit.")},
        {kind == Kind::WithIndicator &&
             (mMapping.debitText.trimmed().isEmpty() || mMapping.creditText.trimmed().isEmpty()),
         txtDebitText, tr("Enter the texts that mark a debit and a credit.")},
    };
    for (const auto& [missing, control, message] : needs) {
        if (missing) {
            where = control;
            return message;
        }
    }
    // Reached when no need is open; where is then left as the caller set it.
    return QString();
}
