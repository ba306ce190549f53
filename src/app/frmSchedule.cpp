/*
 * Edits one scheduled transaction in a form and writes the result back only when it holds
 * together. Edit copies the template into the boxes, runs the dialog and, once it is accepted,
 * copies the boxes back into the same object; saving is left to the caller. The OK button stands
 * between the two halves: it accepts only when check finds nothing wrong, and the copying back
 * relies on that.
 */
#include "frmSchedule.h"

#include "AccountQueries.h"
#include "AmountUpDown.h"
#include "ScheduleQueries.h"
#include "UiServices.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

namespace {

// The locale's short date with the year in full, so that no century is guessed.
QDateEdit* dateBox(const QString& name, QWidget* parent) {
    auto* box = new QDateEdit(parent);
    box->setObjectName(name);
    // A pattern such as M/d/yy becomes M/d/yyyy. One that already has four letters is left alone,
    // as the replacement would double them.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    box->setDisplayFormat(format);
    box->setCalendarPopup(true);
    return box;
}

} // namespace

frmSchedule::frmSchedule(clsDatabase& db, UiServices& ui, QWidget* parent)
    : QDialog(parent), mUi(ui) {
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(tr("Scheduled Transaction"));

    cmbAccount = new QComboBox(this);
    cmbAccount->setObjectName(QStringLiteral("cmbAccount"));
    QList<AccountQueries::BudgetChoice> accounts = AccountQueries::BudgetChoices(db);
    // The locale's own order puts accented letters where the person expects them, which a plain
    // comparison of character codes would not.
    std::sort(accounts.begin(), accounts.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.description, b.description) < 0;
    });
    // The account id travels as item data, so Edit finds and reads accounts by id, and two
    // accounts with the same description stay distinct.
    for (const AccountQueries::BudgetChoice& account : accounts)
        cmbAccount->addItem(account.description, account.accountID);
    txtDescription = new QLineEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setMaxLength(50);
    txtAmount = new QLineEdit(this);
    txtAmount->setObjectName(QStringLiteral("txtAmount"));
    txtAmount->setAlignment(Qt::AlignRight);
    cmbCategory = new QComboBox(this);
    cmbCategory->setObjectName(QStringLiteral("cmbCategory"));
    cmbCategory->setEditable(true);
    // A category typed by hand is not added to the list on Enter; Edit reads the text of the box,
    // so a new name works all the same.
    cmbCategory->setInsertPolicy(QComboBox::NoInsert);
    cmbCategory->addItems(ScheduleQueries::Categories(db));
    txtCheck = new QLineEdit(this);
    txtCheck->setObjectName(QStringLiteral("txtCheck"));

    spnEvery = new QSpinBox(this);
    spnEvery->setObjectName(QStringLiteral("spnEvery"));
    // The lower bound of 1 rules out an interval of 0, which would never move on to a next date.
    spnEvery->setRange(1, 999);
    cmbUnit = new QComboBox(this);
    cmbUnit->setObjectName(QStringLiteral("cmbUnit"));
    // Each unit is stored as the number of its enum value, and Edit casts it back, so the order of
    // the entries can change freely.
    cmbUnit->addItem(tr("days"), int(ScheduleDates::Unit::Days));
    cmbUnit->addItem(tr("weeks"), int(ScheduleDates::Unit::Weeks));
    cmbUnit->addItem(tr("months"), int(ScheduleDates::Unit::Months));
    cmbUnit->addItem(tr("years"), int(ScheduleDates::Unit::Years));
    dtpNext = dateBox(QStringLiteral("dtpNext"), this);

    // The three radio buttons share this box as their parent, which is what makes them exclude
    // each other.
    auto* ends = new QGroupBox(tr("Ends"), this);
    ends->setObjectName(QStringLiteral("fraEnds"));
    optNoEnd = new QRadioButton(tr("N&ever"), ends);
    optNoEnd->setObjectName(QStringLiteral("optNoEnd"));
    optEndDate = new QRadioButton(tr("After the &date"), ends);
    optEndDate->setObjectName(QStringLiteral("optEndDate"));
    dtpEnd = dateBox(QStringLiteral("dtpEnd"), ends);
    optCount = new QRadioButton(tr("After this &many more"), ends);
    optCount->setObjectName(QStringLiteral("optCount"));
    spnCount = new QSpinBox(ends);
    spnCount->setObjectName(QStringLiteral("spnCount"));
    // 0 left is a template that has ended.
    spnCount->setRange(0, 9999);
    auto* endGrid = new QGridLayout(ends);
    endGrid->addWidget(optNoEnd, 0, 0);
    endGrid->addWidget(optEndDate, 1, 0);
    endGrid->addWidget(dtpEnd, 1, 1);
    endGrid->addWidget(optCount, 2, 0);
    endGrid->addWidget(spnCount, 2, 1);
    // toggled fires only when a button changes its state, so these connections follow the person's
    // clicks while Edit sets the first state itself.
    connect(optEndDate, &QRadioButton::toggled, dtpEnd, &QWidget::setEnabled);
    connect(optCount, &QRadioButton::toggled, spnCount, &QWidget::setEnabled);

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* every = new QHBoxLayout;
    every->addWidget(spnEvery);
    every->addWidget(cmbUnit);
    every->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("&Account:"), cmbAccount);
    form->addRow(tr("D&escription:"), txtDescription);
    form->addRow(tr("Am&ount:"), txtAmount);
    form->addRow(tr("&Category:"), cmbCategory);
    form->addRow(tr("Chec&k #:"), txtCheck);
    form->addRow(tr("E&very:"), every);
    form->addRow(tr("&Next date:"), dtpNext);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ends);
    layout->addLayout(buttons);

    cmbAccount->setAccessibleName(tr("Account"));
    cmbAccount->setAccessibleDescription(tr("The account the transaction is entered in"));
    txtDescription->setAccessibleName(tr("Description"));
    txtDescription->setAccessibleDescription(tr("The description of each transaction entered"));
    txtAmount->setAccessibleName(tr("Amount"));
    txtAmount->setAccessibleDescription(tr("The amount of each transaction; negative to spend"));
    cmbCategory->setAccessibleName(tr("Category"));
    cmbCategory->setAccessibleDescription(tr("The category of each transaction entered"));
    txtCheck->setAccessibleName(tr("Check number"));
    txtCheck->setAccessibleDescription(tr("The check number of each transaction; may be empty"));
    spnEvery->setAccessibleName(tr("Every"));
    spnEvery->setAccessibleDescription(tr("How many days, weeks, months or years apart"));
    cmbUnit->setAccessibleName(tr("Unit"));
    cmbUnit->setAccessibleDescription(tr("Whether the transaction repeats in days, weeks, "
                                         "months or years"));
    dtpNext->setAccessibleName(tr("Next date"));
    dtpNext->setAccessibleDescription(tr("The date the transaction is entered next"));
    optNoEnd->setAccessibleDescription(tr("The transaction repeats with no end"));
    optEndDate->setAccessibleDescription(tr("The transaction ends after the end date"));
    dtpEnd->setAccessibleName(tr("End date"));
    dtpEnd->setAccessibleDescription(tr("The last date the transaction may be entered"));
    optCount->setAccessibleDescription(tr("The transaction ends after a number of entries"));
    spnCount->setAccessibleName(tr("Entries left"));
    spnCount->setAccessibleDescription(tr("How many more times the transaction is entered"));
    btnOK->setAccessibleDescription(tr("Keeps the scheduled transaction"));
    btnCancel->setAccessibleDescription(tr("Closes the dialog and changes nothing"));

    // This is the only way to an accepted dialog; a failed check leaves it open with the boxes as
    // they are.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (check())
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmSchedule::Edit(Schedule& schedule) {
    const int account = cmbAccount->findData(schedule.accountID);
    // A template without an account starts on the first one. An id that is not in the list selects
    // nothing, so that check makes the person choose instead of the template moving silently to
    // another account.
    cmbAccount->setCurrentIndex(account >= 0 ? account : (schedule.accountID.isEmpty() ? 0 : -1));
    txtDescription->setText(schedule.description);
    // A new template starts with no amount rather than 0.
    const bool blank = schedule.scheduleID == 0 && schedule.description.isEmpty();
    txtAmount->setText(blank ? QString() : PlainAmountText(schedule.amount));
    cmbCategory->setCurrentText(schedule.category);
    txtCheck->setText(schedule.checkID);
    spnEvery->setValue(schedule.every);
    cmbUnit->setCurrentIndex(cmbUnit->findData(int(schedule.unit)));
    const QDate next = schedule.NextDate();
    dtpNext->setDate(next);
    // Where the template has no end date or count, the boxes get a starting value: a next date of
    // 15 March proposes 15 March a year later, and the count proposes 12. They are stored only if
    // their button is chosen.
    dtpEnd->setDate(schedule.endDate.isValid() ? schedule.endDate : next.addYears(1));
    spnCount->setValue(schedule.remaining ? int(*schedule.remaining) : 12);
    // Checking this one first clears what an earlier Edit left checked. One of the next two may
    // then take over, the end date winning if a template has both an end date and a count.
    optNoEnd->setChecked(true);
    optEndDate->setChecked(schedule.endDate.isValid());
    optCount->setChecked(!schedule.endDate.isValid() && schedule.remaining.has_value());
    // A button that was unchecked and stays so emits no toggled, so without these two lines its
    // box would remain enabled in a new dialog.
    dtpEnd->setEnabled(optEndDate->isChecked());
    spnCount->setEnabled(optCount->isChecked());
    txtDescription->setFocus();
    // Leaving here on Cancel means the caller's object has not been touched.
    if (exec() != QDialog::Accepted)
        return false;

    const auto unit = ScheduleDates::Unit(cmbUnit->currentData().toInt());
    // Must run before the interval and unit are assigned below, as it compares the boxes with the
    // old values. Going from every 1 to every 2 months calls StartAt with the date shown; changing
    // only the amount does not, and the count of occurrences goes on as before.
    if (dtpNext->date() != next || spnEvery->value() != schedule.every || unit != schedule.unit)
        schedule.StartAt(dtpNext->date());
    schedule.accountID = cmbAccount->currentData().toString();
    schedule.description = txtDescription->text();
    // Parsing cannot come back empty here, because check has already parsed the same text and
    // refused it otherwise.
    schedule.amount = *Currency::parse(txtAmount->text());
    schedule.category = cmbCategory->currentText().trimmed();
    schedule.checkID = txtCheck->text();
    schedule.every = spnEvery->value();
    schedule.unit = unit;
    // At most one kind of end is stored: the one not chosen is cleared, and Never clears both.
    schedule.endDate = optEndDate->isChecked() ? dtpEnd->date() : QDate();
    schedule.remaining =
        optCount->isChecked() ? std::optional<qint64>(spnCount->value()) : std::nullopt;
    return true;
}

// Tests run one at a time and stop at the first failure, so the person sees a single message and
// the focus lands on the box to correct.
bool frmSchedule::check() {
    // Returning false from the helper lets each test below report and leave in one statement.
    auto refuse = [this](QWidget* control, const QString& message) {
        mUi.MessageBox(message, UiServices::Icon::Critical);
        control->setFocus();
        return false;
    };
    // No selection has two causes with different advice: there is no account to offer at all, or
    // the stored one was not found in the list.
    if (cmbAccount->currentIndex() < 0)
        return refuse(cmbAccount, cmbAccount->count() == 0
                                      ? tr("There is no bank, cash or credit card account to "
                                           "enter the transaction in.")
                                      : tr("Please choose an account."));
    if (txtDescription->text().trimmed().isEmpty())
        return refuse(txtDescription, tr("Please enter a description."));
    // Empty text is caught before parsing so that it gets its own message rather than the one
    // about unreadable numbers.
    if (txtAmount->text().trimmed().isEmpty())
        return refuse(txtAmount, tr("Please enter an amount."));
    if (!Currency::parse(txtAmount->text()))
        return refuse(txtAmount, tr("The amount is not a number this program can store, such "
                                    "as -45.20."));
    // Equal dates pass: with a next date of 10 May, an end date of 10 May still allows that entry,
    // while 9 May is refused.
    if (optEndDate->isChecked() && dtpEnd->date() < dtpNext->date())
        return refuse(dtpEnd, tr("The end date is before the next date, so the transaction "
                                 "would never be entered."));
    return true;
}
