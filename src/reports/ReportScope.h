#pragma once

#include "ReportQueries.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QSpinBox;
class clsDatabase;

// The controls above a report that choose its months and its accounts: the period (a
// month, a year, the twelve months to a month, all time, from one month to another) and
// the accounts (all, those in the budget, those of one type, those ticked in a list).
class ReportScope : public QWidget {
    Q_OBJECT

public:
    enum class PeriodKind { Month, Year, Last12Months, AllTime, FromTo }; // the combo's order
    enum class AccountKind { All, Budget, Type, Chosen };

    // Starts at the month given, with all accounts.
    ReportScope(clsDatabase& db, qint32 year, qint32 month, QWidget* parent = nullptr);

    // All time in a household without a booked month is the starting month.
    ReportQueries::Period Period() const;
    ReportQueries::AccountFilter Filter() const;

    QComboBox* cmbPeriod = nullptr;
    QLabel* lblFrom = nullptr;
    QDateEdit* dtpFrom = nullptr;
    QLabel* lblTo = nullptr;
    QDateEdit* dtpTo = nullptr;
    QSpinBox* spnYear = nullptr;
    QComboBox* cmbAccounts = nullptr;
    QComboBox* cmbType = nullptr;
    QListWidget* lstAccounts = nullptr; // ticked: included

signals:
    // The period or the accounts changed.
    void Changed();

private:
    // Shows the pickers the period and the accounts need.
    void showPickers();

    clsDatabase& mDb;
    qint32 mYear;
    qint32 mMonth;
};
