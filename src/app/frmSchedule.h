#pragma once

#include "Schedule.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class UiServices;
class clsDatabase;

// "Scheduled Transaction": one template's account, row values, frequency, next date and end.
class frmSchedule : public QDialog {
    Q_OBJECT

public:
    frmSchedule(clsDatabase& db, UiServices& ui, QWidget* parent = nullptr);

    // Shows the template; true when the person confirmed, and only then is it changed. A
    // new next date or frequency counts the occurrences anew from that date.
    bool Edit(Schedule& schedule);

    QComboBox* cmbAccount;
    QLineEdit* txtDescription;
    QLineEdit* txtAmount;
    QComboBox* cmbCategory;
    QLineEdit* txtCheck;
    QSpinBox* spnEvery;
    QComboBox* cmbUnit;
    QDateEdit* dtpNext;
    QRadioButton* optNoEnd;
    QRadioButton* optEndDate;
    QDateEdit* dtpEnd;
    QRadioButton* optCount;
    QSpinBox* spnCount;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    // Tells the person what is missing or wrong and where; true when nothing is.
    bool check();

    UiServices& mUi;
};
