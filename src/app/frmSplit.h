#pragma once

#include "Currency.h"

#include <QDialog>

class AmountUpDown;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Split Transaction" dialog: proposes two amounts that add up to a transaction's
// amount and lets the user change the second one.
class frmSplit : public QDialog {
    Q_OBJECT

public:
    explicit frmSplit(QWidget* parent = nullptr);

    // True when the user confirmed; only then are amount1 (the amount that stays on the
    // transaction) and amount2 (the new part's) written.
    bool Split(Currency originalAmount, const QString& Description, Currency& amount1,
               Currency& amount2);

    QLabel* txtDescription;
    QLineEdit* txtOriginal;
    QLineEdit* txtNew;
    AmountUpDown* upDown;
    QLineEdit* txtTotal;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void RecalcAmounts();

    bool mOK = false;
    Currency mSplitAmount;
};
