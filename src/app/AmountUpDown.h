#pragma once

#include "Currency.h"

#include <QLocale>
#include <QWidget>

class QLineEdit;

// An amount in the user's decimal separator, with no grouping and no trailing zeros, so
// that Currency::parse reads it back in any locale ("12.5", "-3", "12,5").
QString PlainAmountText(Currency amount, const QLocale& locale = QLocale());

// A spin button attached to a text box that holds an amount: each click moves the amount
// by 1.00, over the whole range of a currency value.
class AmountUpDown : public QWidget {
    Q_OBJECT

public:
    explicit AmountUpDown(QLineEdit* buddy, QWidget* parent = nullptr);

    void StepUp() { step(1); }
    void StepDown() { step(-1); }

private:
    void step(int direction);

    QLineEdit* mBuddy;
};
