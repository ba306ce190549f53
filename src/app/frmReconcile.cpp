/*
 * Settles one account against a bank statement by comparing two sums. A readable end date fills
 * the list through LoadRows, and a tick goes through Tick into mTicks. Both of these, like a newly
 * typed balance, lead to RecalcDifference, which alone decides whether Finish can be clicked.
 * Finish only gathers the ids of the ticked rows; ShowDialog hands them to the database after the
 * window has closed, so nothing is stored while the person is still ticking.
 */
#include "frmReconcile.h"

#include "AppError.h"
#include "CellText.h"
#include "GridColumn.h"
#include "Reconciliation.h"
#include "clsDatabase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The values are positions in the header labels and in the texts each item is built from, so these
// orders must change together.
enum Column { DateColumn = 0, DescriptionColumn = 1, AmountColumn = 2 };
// Both roles sit on the date column of an item: the id names the row to mark, and the units let
// amounts be added exactly instead of being read back from formatted text.
constexpr int TransIDRole = Qt::UserRole;
constexpr int UnitsRole = Qt::UserRole + 1;

QLabel* figure(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// The reconciled balance is read once, here, and stays the starting sum for as long as the dialog
// object lives.
frmReconcile::frmReconcile(clsDatabase& database, const QString& accountID,
                           const QString& accountName, QWidget* parent)
    : QDialog(parent), mDatabase(database), mAccountID(accountID),
      mReconciled(Reconciliation::ReconciledBalance(database, accountID)) {
    setObjectName(QStringLiteral("frmReconcile"));
    setWindowTitle(tr("Reconcile %1").arg(accountName));

    txtEndDate = new QLineEdit(this);
    txtEndDate->setObjectName(QStringLiteral("txtEndDate"));
    txtBalance = new QLineEdit(this);
    txtBalance->setObjectName(QStringLiteral("txtBalance"));
    txtBalance->setAlignment(Qt::AlignRight);
    lstTransactions = new QTreeWidget(this);
    lstTransactions->setObjectName(QStringLiteral("lstTransactions"));
    lstTransactions->setRootIsDecorated(false);
    lstTransactions->setUniformRowHeights(true);
    lstTransactions->setHeaderLabels({tr("Date"), tr("Description"), tr("Amount")});
    lstTransactions->headerItem()->setTextAlignment(AmountColumn, Qt::AlignRight);
    lstTransactions->header()->setStretchLastSection(false);
    lstTransactions->header()->setSectionResizeMode(DescriptionColumn, QHeaderView::Stretch);
    lblCleared = figure(QStringLiteral("lblCleared"), this);
    lblDifference = figure(QStringLiteral("lblDifference"), this);
    btnFinish = new QPushButton(tr("&Finish"), this);
    btnFinish->setObjectName(QStringLiteral("btnFinish"));
    btnFinish->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* endLabel = new QLabel(tr("Statement &end date:"), this);
    endLabel->setBuddy(txtEndDate);
    auto* balanceLabel = new QLabel(tr("Ending &balance:"), this);
    balanceLabel->setBuddy(txtBalance);
    auto* listLabel = new QLabel(tr("&Tick the transactions the statement shows:"), this);
    listLabel->setBuddy(lstTransactions);

    txtEndDate->setAccessibleName(tr("Statement end date"));
    txtEndDate->setAccessibleDescription(
        tr("The last day the bank statement covers; the list shows the transactions up to it"));
    txtBalance->setAccessibleName(tr("Ending balance"));
    txtBalance->setAccessibleDescription(tr("The balance the bank statement ends with"));
    lstTransactions->setAccessibleName(tr("Transactions"));
    lstTransactions->setAccessibleDescription(
        tr("The transactions not yet reconciled; Space ticks the ones the statement shows"));
    lblCleared->setAccessibleName(tr("Cleared balance"));
    lblDifference->setAccessibleName(tr("Difference"));
    btnFinish->setAccessibleDescription(
        tr("Marks the ticked transactions reconciled; possible once the difference is 0"));
    btnCancel->setAccessibleDescription(tr("Closes the dialog and changes nothing"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(endLabel, 0, 0);
    grid->addWidget(txtEndDate, 0, 1);
    grid->addWidget(balanceLabel, 1, 0);
    grid->addWidget(txtBalance, 1, 1);
    grid->addWidget(listLabel, 2, 0, 1, 3);
    grid->addWidget(lstTransactions, 3, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Cleared balance:"), this), 4, 0);
    grid->addWidget(lblCleared, 4, 1);
    grid->addWidget(new QLabel(tr("Difference:"), this), 5, 0);
    grid->addWidget(lblDifference, 5, 1);
    grid->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnFinish);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 6, 0, 1, 3);
    resize(560, 420);

    // textChanged also fires when code sets the text, which is how the date proposed in ShowDialog
    // fills the list.
    connect(txtEndDate, &QLineEdit::textChanged, this, &frmReconcile::LoadRows);
    connect(txtBalance, &QLineEdit::textChanged, this, &frmReconcile::RecalcDifference);
    connect(lstTransactions, &QTreeWidget::itemChanged, this, &frmReconcile::Tick);
    // Only rows listed now are gathered. A row ticked before the end date was moved back behind it
    // keeps its tick in mTicks, but is neither counted nor marked.
    connect(btnFinish, &QPushButton::clicked, this, [this] {
        for (int row = 0; row < lstTransactions->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = lstTransactions->topLevelItem(row);
            if (item->checkState(DateColumn) == Qt::Checked)
                mFinished << item->data(DateColumn, TransIDRole).toLongLong();
        }
        mOK = true;
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmReconcile::ShowDialog(const QDate& endDate) {
    // Finish appends to mFinished, so a dialog shown again must start with an empty list.
    mOK = false;
    mFinished.clear();
    txtEndDate->setText(CellText().display(Variant(endDate), GridColumn::Date));
    txtEndDate->selectAll();
    txtEndDate->setFocus();
    // Setting the text signals nothing when it does not change, so the figures and the state of
    // Finish are brought up to date here in any case.
    RecalcDifference();
    exec();
    if (mOK)
        Reconciliation::MarkReconciled(mDatabase, mFinished);
    return mOK;
}

void frmReconcile::LoadRows() {
    // The list emits nothing until this method returns, so Tick runs only for changes made
    // afterwards and mTicks never takes in a default tick as if the person had chosen it.
    const QSignalBlocker quiet(lstTransactions);
    lstTransactions->clear();
    const std::optional<Variant> end = CellText().parse(txtEndDate->text(), GridColumn::Date);
    // While the date is unreadable or null the list stays empty, and the ticks made so far wait in
    // mTicks.
    if (end && !end->isNull()) {
        const CellText text;
        QList<QTreeWidgetItem*> items;
        for (const Reconciliation::Candidate& row :
             Reconciliation::Unreconciled(mDatabase, mAccountID, end->toDate())) {
            auto* item = new QTreeWidgetItem({text.display(Variant(row.date), GridColumn::Date),
                                              row.description, row.amount.formatTotal()});
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setTextAlignment(AmountColumn, Qt::AlignRight | Qt::AlignVCenter);
            item->setData(DateColumn, TransIDRole, row.transID);
            item->setData(DateColumn, UnitsRole, row.amount.units());
            // What the bank reported is on the statement, unless the person said otherwise.
            const bool ticked =
                mTicks.value(row.transID, row.state == Reconciliation::State::Cleared);
            item->setCheckState(DateColumn, ticked ? Qt::Checked : Qt::Unchecked);
            items << item;
        }
        lstTransactions->addTopLevelItems(items);
        if (!items.isEmpty())
            lstTransactions->setCurrentItem(items.first());
        for (int column : {DateColumn, AmountColumn})
            lstTransactions->resizeColumnToContents(column);
    }
    // Rebuilding the list does not reach Tick, so the sums are refreshed here, also when no row
    // was listed.
    RecalcDifference();
}

// Remembers a tick and an untick alike. A row the bank cleared and the person unticked is stored
// as false, so it stays unticked when LoadRows lists it again, whatever its state says.
void frmReconcile::Tick(QTreeWidgetItem* item) {
    mTicks.insert(item->data(DateColumn, TransIDRole).toLongLong(),
                  item->checkState(DateColumn) == Qt::Checked);
    RecalcDifference();
}

// Adds the ticked amounts to the balance reconciled before. With 100.00 reconciled and rows of
// -25.00 and 10.00 ticked, the cleared balance is 85.00; a statement balance of 85.00 leaves 0 and
// enables Finish, while 80.00 leaves -5.00 and keeps it disabled.
void frmReconcile::RecalcDifference() {
    const std::optional<Variant> end = CellText().parse(txtEndDate->text(), GridColumn::Date);
    const std::optional<Currency> balance = Currency::parse(txtBalance->text());
    std::optional<Currency> cleared = mReconciled;
    std::optional<Currency> difference;
    try {
        for (int row = 0; row < lstTransactions->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = lstTransactions->topLevelItem(row);
            if (item->checkState(DateColumn) == Qt::Checked)
                *cleared =
                    *cleared + Currency::fromUnits(item->data(DateColumn, UnitsRole).toLongLong());
        }
        // The cleared balance needs neither box, so it is shown even while the difference is still
        // blank.
        if (balance && end && !end->isNull())
            difference = *balance - *cleared;
    } catch (const AppError&) {
        // Amounts beyond what an amount holds add up to no figure.
        cleared.reset();
        difference.reset();
    }
    lblCleared->setText(cleared ? cleared->formatTotal() : QString());
    lblDifference->setText(difference ? difference->formatTotal() : QString());
    // Units are whole numbers, so the test for 0 is exact. Without a difference Finish stays
    // disabled, which keeps an unreadable date or balance from being finished.
    btnFinish->setEnabled(difference && difference->units() == 0);
}
