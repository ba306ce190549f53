#include "frmSplit.h"

#include "AmountUpDown.h"
#include "AppError.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A computed amount: right-aligned, grey and closed to typing.
QLineEdit* computedBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(QStringLiteral("0.00"), parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setReadOnly(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::Disabled, QPalette::Text));
    box->setPalette(palette);
    return box;
}

QFrame* line(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// Half of an amount to whole cents, halves to even, as if halved exactly.
Currency proposedSecondAmount(Currency amount) {
    const qint64 units = amount.units();
    Currency half = Currency::fromUnits(units / 2);
    // Halving an odd count drops half a unit, which can fake a tie at half a cent; the
    // true half lies past it.
    if (units % 2 != 0 && (units / 2) % 100 != 0 && (units / 2) % 50 == 0)
        half = half + Currency::fromUnits(units < 0 ? -1 : 1);
    return half.roundedTo(2);
}

} // namespace

frmSplit::frmSplit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSplit"));
    setWindowTitle(tr("Split Transaction"));

    txtDescription = new QLabel(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtOriginal = computedBox(QStringLiteral("txtOriginal"), this);
    txtNew = new QLineEdit(this);
    txtNew->setObjectName(QStringLiteral("txtNew"));
    upDown = new AmountUpDown(txtNew, this);
    upDown->setObjectName(QStringLiteral("upDown"));
    txtTotal = computedBox(QStringLiteral("txtTotal"), this);
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* firstLabel = new QLabel(tr("First amount:"), this);
    firstLabel->setBuddy(txtOriginal);
    auto* secondLabel = new QLabel(tr("Second amount:"), this);
    secondLabel->setBuddy(txtNew);
    auto* totalLabel = new QLabel(tr("Total:"), this);
    totalLabel->setBuddy(txtTotal);

    txtDescription->setAccessibleName(tr("Transaction"));
    txtOriginal->setAccessibleName(tr("First amount"));
    txtOriginal->setAccessibleDescription(
        tr("What stays in the transaction: the amount less the second amount"));
    txtNew->setAccessibleName(tr("Second amount"));
    txtNew->setAccessibleDescription(tr("The amount of the new transaction split off"));
    upDown->setAccessibleName(tr("Second amount up or down"));
    upDown->setAccessibleDescription(tr("Raises or lowers the second amount"));
    txtTotal->setAccessibleName(tr("Total"));
    txtTotal->setAccessibleDescription(tr("The two amounts together: the amount split"));
    btnOK->setAccessibleDescription(tr("Splits the transaction in two"));
    btnCancel->setAccessibleDescription(tr("Closes the dialog and changes nothing"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(txtDescription, 0, 0, 1, 3);
    grid->addWidget(firstLabel, 1, 0);
    grid->addWidget(txtOriginal, 1, 1);
    grid->addWidget(secondLabel, 2, 0);
    grid->addWidget(txtNew, 2, 1);
    grid->addWidget(upDown, 2, 2);
    grid->addWidget(line(this), 3, 1);
    grid->addWidget(line(this), 4, 1);
    grid->addWidget(totalLabel, 5, 0);
    grid->addWidget(txtTotal, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 6, 0, 1, 3);

    connect(txtNew, &QLineEdit::textChanged, this, &frmSplit::RecalcAmounts);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        mOK = true;
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmSplit::Split(Currency originalAmount, const QString& Description, Currency& amount1,
                     Currency& amount2) {
    mOK = false;
    txtDescription->setText(Description);
    mSplitAmount = originalAmount;
    txtNew->setText(PlainAmountText(proposedSecondAmount(originalAmount)));
    txtNew->selectAll();
    txtNew->setFocus();
    RecalcAmounts();
    exec();
    if (mOK) {
        amount1 = *Currency::parse(txtOriginal->text());
        amount2 = *Currency::parse(txtNew->text());
    }
    return mOK;
}

void frmSplit::RecalcAmounts() {
    const std::optional<Currency> second = Currency::parse(txtNew->text());
    std::optional<Currency> first;
    try {
        if (second)
            first = mSplitAmount - *second;
        if (first && !first->isEntry())
            first.reset();
    } catch (const AppError&) {
        // A second amount so large that the first is out of range is no amount either.
    }
    btnOK->setEnabled(first.has_value());
    if (!first)
        return;
    txtOriginal->setText(PlainAmountText(*first));
    txtTotal->setText(PlainAmountText(*second + *first));
}
