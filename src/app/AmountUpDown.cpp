/*
 * Builds two stacked arrow buttons that change the amount in a text box by 1.00 per click. Both
 * buttons lead to one step method, which reads the box's text afresh, checks the range and writes
 * the result back. No amount is kept here, so typing and clicking can be mixed freely.
 */
#include "AmountUpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

QString PlainAmountText(Currency amount, const QLocale& locale) {
    return amount.toPlainText().replace(u'.', locale.decimalPoint());
}

AmountUpDown::AmountUpDown(QLineEdit* buddy, QWidget* parent) : QWidget(parent), mBuddy(buddy) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto addButton = [this, layout](const QString& name, const QString& caption,
                                    const QString& description, Qt::ArrowType arrow,
                                    int direction) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setAccessibleName(caption);
        button->setAccessibleDescription(description);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // Without this a click would take the keyboard focus away from the text box.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        connect(button, &QToolButton::clicked, this, [this, direction] { step(direction); });
        layout->addWidget(button);
    };
    addButton(QStringLiteral("up"), tr("Up"), tr("Adds 1.00 to the amount"), Qt::UpArrow, 1);
    addButton(QStringLiteral("down"), tr("Down"), tr("Takes 1.00 from the amount"), Qt::DownArrow,
              -1);
}

void AmountUpDown::step(int direction) {
    // Text that is not an amount is left as typed.
    const std::optional<Currency> value = Currency::parse(mBuddy->text());
    if (!value)
        return;
    const Currency one = Currency::fromWhole(1);
    // At either end of the range the amount stays where it is.
    const Currency highest = Currency::fromUnits(Currency::LargestEntry) - one;
    const Currency lowest = Currency::fromUnits(-Currency::LargestEntry) + one;
    // The test comes before the sum, so no value past the limit is ever made. An amount 0.50 below
    // the top stays put and is not raised to the limit.
    if ((direction > 0 && *value > highest) || (direction < 0 && *value < lowest))
        return;
    mBuddy->setText(PlainAmountText(direction > 0 ? *value + one : *value - one));
}
