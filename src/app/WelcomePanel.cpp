/*
 * Floats a framed panel over the grid without being part of a layout there, and passes its button
 * clicks on as signals, leaving the work to whoever connects them. Its position comes from place,
 * which runs on each show and whenever the grid or the widget around it moves or is resized. The
 * panel's parent must therefore contain the grid's surroundings, or the coordinates cannot be
 * mapped.
 */
#include "WelcomePanel.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int Margin = 16;
constexpr int PreferredWidth = 440;

} // namespace

WelcomePanel::WelcomePanel(QTableView* grid, QWidget* parent) : QFrame(parent), mGrid(grid) {
    setObjectName(QStringLiteral("WelcomePanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setAccessibleName(tr("Welcome"));
    setAccessibleDescription(tr("Ways to begin while the household has no account yet"));

    auto* heading = new QLabel(tr("Welcome to Orvane Tillwright"), this);
    heading->setObjectName(QStringLiteral("lblWelcome"));
    QFont large = heading->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.25);
    heading->setFont(large);
    auto* intro = new QLabel(tr("Your household has no account yet. Type one into the grid's "
                                "first row, or begin with one of these:"),
                             this);
    intro->setObjectName(QStringLiteral("lblIntro"));
    intro->setWordWrap(true);

    // The layout must exist before the first addButton call, which appends to it through layout().
    // Buttons appear in the order of those calls.
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(Margin, Margin, Margin, Margin);
    box->addWidget(heading);
    box->addWidget(intro);
    box->addSpacing(Margin / 2);
    cmdCreateAccount = addButton(
        "cmdCreateAccount", tr("&Create your first account"),
        tr("Puts the cursor in the grid's new row, ready to type the account's description"));
    cmdImport = addButton("cmdImport", tr("&Import a bank statement..."),
                          tr("Reads an OFX, QFX, QIF or CSV file from your bank into an account"));
    cmdHelp = addButton("cmdHelp", tr("&Open the help"), tr("Opens the program's help topics"));
    cmdLoadSample = addButton("cmdLoadSample", tr("Load a &sample household"),
                              tr("Adds example accounts with two months of transactions, a "
                                 "budget, holdings and loans; Tools > Remove Sample Household "
                                 "takes them out again"));
    connect(cmdCreateAccount, &QPushButton::clicked, this, &WelcomePanel::createAccount);
    connect(cmdImport, &QPushButton::clicked, this, &WelcomePanel::importStatement);
    connect(cmdHelp, &QPushButton::clicked, this, &WelcomePanel::openHelp);
    connect(cmdLoadSample, &QPushButton::clicked, this, &WelcomePanel::loadSample);

    // Both are watched because a move of the surrounding widget does not reach the grid as an
    // event of its own.
    grid->installEventFilter(this);
    if (grid->parentWidget())
        grid->parentWidget()->installEventFilter(this);
}

QPushButton* WelcomePanel::addButton(const char* name, const QString& text,
                                     const QString& description) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    // Screen readers get the caption without its accelerator mark and dots: "&Import a bank
    // statement..." becomes "Import a bank statement".
    button->setAccessibleName(QString(text).remove(u'&').remove(QStringLiteral("...")));
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    layout()->addWidget(button);
    return button;
}

// The events are only observed and go on to the base class, so the grid still handles them.
bool WelcomePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        place();
    return QFrame::eventFilter(watched, event);
}

void WelcomePanel::showEvent(QShowEvent* event) {
    // Placed anew because a changed header or row height is not among the events watched. Raising
    // puts the panel above siblings stacked over it.
    place();
    raise();
    QFrame::showEvent(event);
}

void WelcomePanel::place() {
    // The grid's area in the panel's parent; the grid itself sits inside a frame of its own.
    const QWidget* area = mGrid->parentWidget() ? mGrid->parentWidget() : mGrid;
    const QRect grid(area->mapTo(parentWidget(), QPoint(0, 0)), area->size());
    // Room for the header, one row and a gap. With a header of 24 and rows of 20 this is 60, so in
    // an area 800 by 500 at (200, 80) a panel 440 wide lands at (380, 140), at most 424 high.
    const int rows = mGrid->horizontalHeader()->height() +
                     mGrid->verticalHeader()->defaultSectionSize() + Margin;
    // The inner qMax keeps the upper limit from falling below zero in an area narrower than its
    // two margins.
    const int width = qBound(0, qMax(PreferredWidth, minimumSizeHint().width()),
                             qMax(0, grid.width() - 2 * Margin));
    // The wrapped intro makes the height depend on the width, so the width is settled first.
    // Without a usable answer the size hint serves.
    const int height = qMin(heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height(),
                            qMax(0, grid.height() - rows - Margin));
    setGeometry(grid.x() + (grid.width() - width) / 2, grid.y() + rows, width, height);
}
