/*
 * Steps a number that is held only as the text of the box beside it: the two stacked buttons call
 * step, which reads, limits and rewrites that text.
 */
#include "UpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), mBuddy(buddy), mMinimum(minimum), mMaximum(maximum) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const bool up : {true, false}) {
        auto* button = new QToolButton(this);
        button->setObjectName(up ? QStringLiteral("up") : QStringLiteral("down"));
        button->setAccessibleName(up ? tr("Up") : tr("Down"));
        button->setAccessibleDescription(up ? tr("Adds one") : tr("Takes one away"));
        button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        // A click leaves the focus where it was, so typing in the box can go on.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        connect(button, &QToolButton::clicked, this, [this, up] { step(up ? 1 : -1); });
        layout->addWidget(button);
    }
}

void UpDown::step(int delta) {
    bool ok = false;
    const int value = mBuddy->text().toInt(&ok);
    // Text that is no number counts as the minimum: in a range of 1 to 12, "abc" stepped up gives
    // 2 and stepped down gives 1, while "12" stepped up stays untouched.
    const int next = qBound(mMinimum, (ok ? value : mMinimum) + delta, mMaximum);
    if (!ok || next != value)
        mBuddy->setText(QString::number(next));
}
