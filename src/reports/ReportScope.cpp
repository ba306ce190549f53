/*
 * Builds the pickers for a report's months and accounts and turns their state into the Period and
 * the AccountFilter that the report queries take. Both combos are read by position, so their
 * entries must stay in the order of PeriodKind and AccountKind. Changing a combo first shows or
 * hides the pickers that belong to it and then emits Changed; the other pickers emit Changed
 * directly. Nothing is cached: Period and Filter read the widgets anew at each call.
 */
#include "ReportScope.h"

#include "AccountQueries.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

namespace {

// Makes a date edit that shows only month and year. The day is still part of its value but plays
// no role, since Period takes just the year and the month from it.
QDateEdit* monthPicker(const QString& name, QDate month, QWidget* parent) {
    auto* picker = new QDateEdit(month, parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    picker->setDateRange(QDate(1900, 1, 1), QDate(3000, 12, 1));
    return picker;
}

} // namespace

ReportScope::ReportScope(clsDatabase& db, qint32 year, qint32 month, QWidget* parent)
    : QWidget(parent), mDb(db), mYear(year), mMonth(month) {
    setObjectName(QStringLiteral("ReportScope"));
    // Both month pickers start at the first of the given month, so a switch to From / to begins
    // with a span of one month.
    const QDate start(year, month, 1);

    auto* lblPeriod = new QLabel(tr("Perio&d:"), this);
    cmbPeriod = new QComboBox(this);
    cmbPeriod->setObjectName(QStringLiteral("cmbPeriod"));
    cmbPeriod->setAccessibleName(tr("Period"));
    cmbPeriod->setAccessibleDescription(tr("The months the report sums."));
    // The order must match PeriodKind: showPickers and Period cast the current index to it, so a
    // new entry needs its enumerator at the same place.
    cmbPeriod->addItems(
        {tr("Month"), tr("Year"), tr("Last 12 months"), tr("All time"), tr("From / to")});
    // A year up to the main window's month: enough for a trend, and the month is at its end.
    cmbPeriod->setCurrentIndex(int(PeriodKind::Last12Months));
    lblPeriod->setBuddy(cmbPeriod);
    // Has no text yet, because its caption depends on the period; showPickers sets it.
    lblFrom = new QLabel(this);
    dtpFrom = monthPicker(QStringLiteral("dtpFrom"), start, this);
    lblFrom->setBuddy(dtpFrom);
    lblTo = new QLabel(tr("&To:"), this);
    dtpTo = monthPicker(QStringLiteral("dtpTo"), start, this);
    dtpTo->setAccessibleName(tr("To"));
    dtpTo->setAccessibleDescription(tr("The last month the report sums."));
    lblTo->setBuddy(dtpTo);
    spnYear = new QSpinBox(this);
    spnYear->setObjectName(QStringLiteral("spnYear"));
    spnYear->setAccessibleName(tr("Year"));
    spnYear->setAccessibleDescription(tr("The year the report sums."));
    spnYear->setRange(1900, 3000);
    spnYear->setValue(year);

    auto* lblAccounts = new QLabel(tr("A&ccounts:"), this);
    cmbAccounts = new QComboBox(this);
    cmbAccounts->setObjectName(QStringLiteral("cmbAccounts"));
    cmbAccounts->setAccessibleName(tr("Accounts"));
    cmbAccounts->setAccessibleDescription(tr("Which accounts the report sums."));
    // In the order of AccountKind, to which showPickers and Filter cast the index.
    cmbAccounts->addItems({tr("All accounts"), tr("Accounts in the budget"),
                           tr("Accounts of one type"), tr("Chosen accounts")});
    lblAccounts->setBuddy(cmbAccounts);
    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setAccessibleName(tr("Account type"));
    cmbType->setAccessibleDescription(tr("The type of the accounts the report sums."));
    lstAccounts = new QListWidget(this);
    lstAccounts->setObjectName(QStringLiteral("lstAccounts"));
    lstAccounts->setAccessibleName(tr("Chosen accounts"));
    lstAccounts->setAccessibleDescription(tr("The accounts the report sums: the ticked ones."));
    // One pass fills both pickers: each account gets a line in the list, while a type is added to
    // the combo only when it is not there yet. Two accounts of one type thus give two lines but
    // one type entry.
    for (const AccountQueries::TreeAccount& account : AccountQueries::ByType(db)) {
        if (cmbType->findText(account.type) < 0)
            cmbType->addItem(account.type);
        auto* item = new QListWidgetItem(account.description, lstAccounts);
        // The ID travels with the item, so Filter can collect the ticked accounts without going
        // back to the database.
        item->setData(Qt::UserRole, account.accountID);
        // Without the selectable flag a line can be ticked but not highlighted, so the tick is the
        // one mark of choice.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Caps the list at about six lines of text, so that it leaves the height to the report; longer
    // lists scroll.
    lstAccounts->setMaximumHeight(lstAccounts->fontMetrics().height() * 6);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* period = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{lblPeriod, cmbPeriod, lblFrom, dtpFrom,
                                                           spnYear, lblTo, dtpTo})
        period->addWidget(widget);
    period->addStretch();
    auto* accounts = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{lblAccounts, cmbAccounts, cmbType})
        accounts->addWidget(widget);
    accounts->addStretch();
    layout->addLayout(period, 0, 0);
    layout->addLayout(accounts, 1, 0);
    layout->addWidget(lstAccounts, 2, 0);

    // Sets up the visible pickers before the signals are connected, so building the widget emits
    // no Changed.
    showPickers();
    // The pickers are brought in line before Changed goes out, so a listener finds the captions
    // and the visible controls already matching the new period.
    connect(cmbPeriod, &QComboBox::currentIndexChanged, this, [this] {
        showPickers();
        emit Changed();
    });
    connect(cmbAccounts, &QComboBox::currentIndexChanged, this, [this] {
        showPickers();
        emit Changed();
    });
    connect(dtpFrom, &QDateEdit::dateChanged, this, &ReportScope::Changed);
    connect(dtpTo, &QDateEdit::dateChanged, this, &ReportScope::Changed);
    connect(spnYear, &QSpinBox::valueChanged, this, &ReportScope::Changed);
    connect(cmbType, &QComboBox::currentIndexChanged, this, &ReportScope::Changed);
    // Reports a change to an item, such as a tick set or cleared. The signal's item argument is
    // dropped, as Changed carries none; listeners ask Period and Filter again.
    connect(lstAccounts, &QListWidget::itemChanged, this, &ReportScope::Changed);
}

// One date edit, dtpFrom, serves three periods: the month itself, the last of twelve months, or
// the first of a span. Its caption and its accessible texts therefore change with the period.
// Hidden pickers keep their values, so going back to a period brings back its earlier choice,
// except that the three share the month in dtpFrom.
void ReportScope::showPickers() {
    const auto kind = PeriodKind(cmbPeriod->currentIndex());
    const bool month =
        kind == PeriodKind::Month || kind == PeriodKind::Last12Months || kind == PeriodKind::FromTo;
    // For Year and All time this falls to the "Ending" text as well, which does no harm because
    // the label is hidden then.
    lblFrom->setText(kind == PeriodKind::Month    ? tr("&Month:")
                     : kind == PeriodKind::FromTo ? tr("&From:")
                                                  : tr("&Ending:"));
    dtpFrom->setAccessibleName(kind == PeriodKind::Month    ? tr("Month")
                               : kind == PeriodKind::FromTo ? tr("From")
                                                            : tr("Ending"));
    dtpFrom->setAccessibleDescription(kind == PeriodKind::Month ? tr("The month the report sums.")
                                      : kind == PeriodKind::FromTo
                                          ? tr("The first month the report sums.")
                                          : tr("The last of the twelve months the report sums."));
    lblFrom->setVisible(month);
    dtpFrom->setVisible(month);
    lblTo->setVisible(kind == PeriodKind::FromTo);
    dtpTo->setVisible(kind == PeriodKind::FromTo);
    spnYear->setVisible(kind == PeriodKind::Year);
    const auto accounts = AccountKind(cmbAccounts->currentIndex());
    cmbType->setVisible(accounts == AccountKind::Type);
    lstAccounts->setVisible(accounts == AccountKind::Chosen);
}

// Reads just the pickers that the chosen period uses. With January 2007 in dtpFrom, Month sums
// that month, while Last 12 months passes it on as the month at which the twelve end.
ReportQueries::Period ReportScope::Period() const {
    const QDate from = dtpFrom->date();
    switch (PeriodKind(cmbPeriod->currentIndex())) {
    case PeriodKind::Year:
        return ReportQueries::Period::Year(spnYear->value());
    case PeriodKind::Last12Months:
        return ReportQueries::Period::Last12Months(from.year(), from.month());
    case PeriodKind::AllTime:
        // AllTime may come back without a value; the fallback is the month given to the
        // constructor, not the one now in dtpFrom.
        return ReportQueries::Period::AllTime(mDb).value_or(
            ReportQueries::Period::Month(mYear, mMonth));
    case PeriodKind::FromTo: {
        // Months picked the wrong way round stand for the same span.
        const QDate to = dtpTo->date();
        // From March 2007 and To January 2007 gives January to March 2007. The pickers themselves
        // stay as they were set.
        const QDate first = qMin(from, to);
        const QDate last = qMax(from, to);
        return ReportQueries::Period::FromTo(first.year(), first.month(), last.year(),
                                             last.month());
    }
    case PeriodKind::Month:
        break;
    }
    return ReportQueries::Period::Month(from.year(), from.month());
}

// Accounts of one type are matched by the type's text in the combo. For chosen accounts only the
// ticked lines count, and with none ticked an empty list of IDs is passed on.
ReportQueries::AccountFilter ReportScope::Filter() const {
    switch (AccountKind(cmbAccounts->currentIndex())) {
    case AccountKind::Budget:
        return ReportQueries::AccountFilter::Budget();
    case AccountKind::Type:
        return ReportQueries::AccountFilter::OfType(cmbType->currentText());
    case AccountKind::Chosen: {
        QStringList ids;
        for (int row = 0; row < lstAccounts->count(); ++row)
            if (lstAccounts->item(row)->checkState() == Qt::Checked)
                ids << lstAccounts->item(row)->data(Qt::UserRole).toString();
        return ReportQueries::AccountFilter::Chosen(ids);
    }
    case AccountKind::All:
        break;
    }
    return ReportQueries::AccountFilter::All();
}
