/*
 * Searches transactions by text, amount range and date range, and returns the one the person
 * picks. Search reads the boxes through criteria, runs the query and fills the list in the order
 * of the rows found, so that a list position is also an index into mFound. A double click or Enter
 * on the list passes that position to pick, which keeps a copy of the row and closes the dialog.
 * ShowDialog then returns the copy, or nothing when the dialog was closed without a pick.
 */
#include "frmFind.h"

#include "AppError.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Column positions in the result list. The order must match the header labels and the cells built
// in Search, or the right alignment set through Amount lands on another column.
enum ResultColumn { Date, Account, Description, Amount, Category };

QLineEdit* box(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// A date as the person types it: the locale's short form, or ISO.
std::optional<QDate> typedDate(const QString& text) {
    const QString trimmed = text.trimmed();
    // Three outcomes are kept apart: an empty box gives a null date, meaning no limit; a readable
    // one gives its date; anything else gives nullopt, which criteria reports as an error.
    if (trimmed.isEmpty())
        return QDate();
    QDate date = QLocale().toDate(trimmed, QLocale::ShortFormat);
    if (!date.isValid())
        date = QDate::fromString(trimmed, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    // Two-digit years are read in this century.
    if (date.year() < 100)
        date = date.addYears(2000);
    return date;
}

// Text for the date column: empty for null, and the stored text as it stands when it cannot be
// read as a date, so that one odd value does not stop the whole list from being filled.
QString dateCell(const Variant& value) {
    if (value.isNull())
        return QString();
    try {
        return QLocale().toString(value.toDate(), QLocale::ShortFormat);
    } catch (const AppError&) {
        return value.toText();
    }
}

} // namespace

frmFind::frmFind(Connection& connection, QWidget* parent)
    : QDialog(parent), mConnection(connection) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find"));

    txtText = box(QStringLiteral("txtText"), this);
    txtAmountFrom = box(QStringLiteral("txtAmountFrom"), this);
    txtAmountTo = box(QStringLiteral("txtAmountTo"), this);
    txtDateFrom = box(QStringLiteral("txtDateFrom"), this);
    txtDateTo = box(QStringLiteral("txtDateTo"), this);
    const QString dateForm = QLocale().dateFormat(QLocale::ShortFormat);
    txtDateFrom->setPlaceholderText(dateForm);
    txtDateTo->setPlaceholderText(dateForm);
    btnFind = new QPushButton(tr("&Find"), this);
    btnFind->setObjectName(QStringLiteral("btnFind"));
    btnFind->setDefault(true);
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    lblFound = new QLabel(this);
    lblFound->setObjectName(QStringLiteral("lblFound"));

    lstResults = new QTreeWidget(this);
    lstResults->setObjectName(QStringLiteral("lstResults"));
    lstResults->setRootIsDecorated(false);
    lstResults->setUniformRowHeights(true);
    lstResults->setAllColumnsShowFocus(true);
    lstResults->setHeaderLabels(
        {tr("Date"), tr("Account"), tr("Description"), tr("Amount"), tr("Category")});
    lstResults->headerItem()->setTextAlignment(Amount, Qt::AlignRight | Qt::AlignVCenter);
    lstResults->setMinimumSize(640, 260);

    // The buddy link makes a caption's Alt key move the focus to its box.
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* caption = new QLabel(text, this);
        caption->setBuddy(buddy);
        return caption;
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(label(tr("&Text:"), txtText), 0, 0);
    grid->addWidget(txtText, 0, 1, 1, 3);
    grid->addWidget(label(tr("&Amount from:"), txtAmountFrom), 1, 0);
    grid->addWidget(txtAmountFrom, 1, 1);
    grid->addWidget(label(tr("t&o:"), txtAmountTo), 1, 2);
    grid->addWidget(txtAmountTo, 1, 3);
    grid->addWidget(label(tr("&Date from:"), txtDateFrom), 2, 0);
    grid->addWidget(txtDateFrom, 2, 1);
    grid->addWidget(label(tr("to:"), txtDateTo), 2, 2);
    grid->addWidget(txtDateTo, 2, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblFound, 1);
    buttons->addWidget(btnFind);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, 3, 0, 1, 4);
    grid->addWidget(lstResults, 4, 0, 1, 4);
    // Extra height goes to the result list, while the rows of boxes keep theirs.
    grid->setRowStretch(4, 1);

    txtText->setAccessibleName(tr("Text"));
    txtText->setAccessibleDescription(
        tr("Finds the transactions whose description, notes, category or check number holds "
           "this text"));
    txtAmountFrom->setAccessibleName(tr("Amount from"));
    txtAmountFrom->setAccessibleDescription(tr("The smallest amount to find; empty for any"));
    txtAmountTo->setAccessibleName(tr("Amount to"));
    txtAmountTo->setAccessibleDescription(tr("The largest amount to find; empty for any"));
    txtDateFrom->setAccessibleName(tr("Date from"));
    txtDateFrom->setAccessibleDescription(
        tr("The first date to find, as %1; empty for any").arg(dateForm));
    txtDateTo->setAccessibleName(tr("Date to"));
    txtDateTo->setAccessibleDescription(
        tr("The last date to find, as %1; empty for any").arg(dateForm));
    btnFind->setAccessibleDescription(tr("Searches every account and month"));
    btnClose->setAccessibleDescription(tr("Closes the dialog without showing a transaction"));
    lstResults->setAccessibleName(tr("Transactions found"));
    lstResults->setAccessibleDescription(
        tr("The transactions found, the newest first; Enter shows one in its register"));

    // Key presses on the list go through eventFilter first, so that Enter there can pick a row
    // before the default button gets it.
    lstResults->installEventFilter(this);
    connect(btnFind, &QPushButton::clicked, this, &frmFind::Search);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstResults, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { pick(lstResults->indexOfTopLevelItem(item)); });
}

// Clears the earlier pick first, so that closing the dialog cannot return a row from a previous
// showing. The boxes and results are not reset here; the text is selected so that typing replaces
// it.
std::optional<FoundRow> frmFind::ShowDialog() {
    mPicked.reset();
    txtText->setFocus();
    txtText->selectAll();
    exec();
    return mPicked;
}

// Reads the boxes into search criteria, amounts first and then dates. The first unreadable entry
// stops the reading: its text is named in lblFound, its box gets the focus and nullopt is
// returned. For example, "abc" as the lower amount is reported before either date is looked at.
std::optional<FindCriteria> frmFind::criteria() {
    FindCriteria found;
    found.text = txtText->text();
    const std::pair<QLineEdit*, std::optional<Currency>*> amounts[] = {
        {txtAmountFrom, &found.amountFrom}, {txtAmountTo, &found.amountTo}};
    for (const auto& [edit, amount] : amounts) {
        // An empty box leaves its optional unset, so that no limit differs from a limit of zero.
        if (edit->text().trimmed().isEmpty())
            continue;
        *amount = Currency::parse(edit->text().trimmed());
        if (!*amount) {
            lblFound->setText(tr("'%1' is no amount.").arg(edit->text()));
            edit->setFocus();
            return std::nullopt;
        }
    }
    const std::pair<QLineEdit*, QDate*> dates[] = {{txtDateFrom, &found.dateFrom},
                                                   {txtDateTo, &found.dateTo}};
    for (const auto& [edit, date] : dates) {
        const std::optional<QDate> typed = typedDate(edit->text());
        if (!typed) {
            lblFound->setText(tr("'%1' is no date.").arg(edit->text()));
            edit->setFocus();
            return std::nullopt;
        }
        *date = *typed;
    }
    return found;
}

// The old rows and mFound are emptied together before the boxes are read. If an entry is refused,
// the list therefore stays empty beside the message, and no row is left that pick could match to
// the wrong result.
void frmFind::Search() {
    lstResults->clear();
    mFound = {};
    const std::optional<FindCriteria> wanted = criteria();
    if (!wanted)
        return;
    // At most MaxRows rows are asked for; the result's more flag decides below whether the person
    // is told to narrow the search.
    mFound = FindQuery::Find(mConnection, *wanted, MaxRows);
    QList<QTreeWidgetItem*> items;
    items.reserve(mFound.rows.size());
    for (const FoundRow& row : mFound.rows) {
        // The amount is converted only when it is not null; a null one shows as an empty cell.
        auto* item = new QTreeWidgetItem(QStringList{
            dateCell(row.postDate), row.account, row.description,
            row.amount.isNull() ? QString() : row.amount.toCurrency().formatTotal(), row.category});
        item->setTextAlignment(Amount, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    lstResults->addTopLevelItems(items);
    const qsizetype count = mFound.rows.size();
    if (mFound.more)
        lblFound->setText(tr("%1 shown, more found: narrow the search.").arg(count));
    else if (count == 1)
        lblFound->setText(tr("1 transaction found."));
    else
        lblFound->setText(tr("%1 transactions found.").arg(count));
    for (int column = 0; column < lstResults->columnCount(); ++column)
        lstResults->resizeColumnToContents(column);
    // The focus moves to the list only when there is something to pick; after an empty search it
    // stays where it was, ready for another try.
    if (count > 0) {
        // Enter now takes the newest one.
        lstResults->setCurrentItem(lstResults->topLevelItem(0));
        lstResults->setFocus();
    }
}

bool frmFind::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the list takes the row; elsewhere it searches, as the default button.
    if (watched == lstResults && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Enter key and the keypad's are taken, but only with a current row.
        // Returning true ends the event here, so that it does not also reach the default button
        // and start a new search.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && lstResults->currentItem()) {
            pick(lstResults->indexOfTopLevelItem(lstResults->currentItem()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// An index outside the results, such as the -1 that indexOfTopLevelItem gives for an unknown item,
// is ignored and the dialog stays open. The row is stored before accept(), since ShowDialog
// returns it once exec() ends.
void frmFind::pick(int index) {
    if (index < 0 || index >= mFound.rows.size())
        return;
    mPicked = mFound.rows.at(index);
    accept();
}
