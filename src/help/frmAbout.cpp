#include "frmAbout.h"

#include "UiServices.h"
#include "Version.h"
#include "modHelp.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QString Title = QStringLiteral("Orvane Tillwright");
constexpr int IconSize = 32;

} // namespace

// The UiServices object is kept by reference, so it must outlive the dialog.
frmAbout::frmAbout(UiServices& ui, const QString& programFolder, QWidget* parent)
    : QDialog(parent), mUi(ui) {
    setObjectName(QStringLiteral("frmAbout"));

    picAppIcon = new QLabel(this);
    picAppIcon->setObjectName(QStringLiteral("picAppIcon"));
    picAppIcon->setFixedSize(IconSize, IconSize);
    picAppIcon->setAccessibleName(tr("Program icon"));
    picAppIcon->setAccessibleDescription(tr("The icon of %1.").arg(Title));
    lblAppName = new QLabel(this);
    lblAppName->setObjectName(QStringLiteral("lblAppName"));
    QFont nameFont = lblAppName->font();
    nameFont.setBold(true);
    lblAppName->setFont(nameFont);
    lblAppName->setAccessibleDescription(tr("The program's name and version."));
    lblCopyright = new QLabel(this);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    lblCopyright->setAccessibleDescription(tr("Who holds the copyright of the program."));
    // The label's text is also the address a click opens, so changing the text changes the target.
    lblWebSite = new QLabel(modHelp::HomeUrl(programFolder), this);
    lblWebSite->setObjectName(QStringLiteral("lblWebSite"));
    lblWebSite->setAccessibleName(lblWebSite->text());
    lblWebSite->setAccessibleDescription(
        tr("The maker's website; a click on it opens it in your browser."));
    QPalette linkPalette = lblWebSite->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    lblWebSite->setPalette(linkPalette);
    lblWebSite->setCursor(Qt::PointingHandCursor);
    // A QLabel without rich text has no click signal, so the dialog watches the label's mouse
    // events itself.
    lblWebSite->installEventFilter(this);
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAccessibleName(tr("OK"));
    cmdOK->setAccessibleDescription(tr("Closes the About box."));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    // The dialog follows the layout's size hint and cannot be resized by hand, so it still grows
    // to fit the texts ShowDialog sets later.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(16);
    grid->addWidget(picAppIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblAppName, 0, 1);
    grid->addWidget(lblCopyright, 1, 1);
    // Only the address itself is the link; the rest of its row is background.
    grid->addWidget(lblWebSite, 2, 1, Qt::AlignLeft);
    grid->addWidget(cmdOK, 3, 1, Qt::AlignRight);
}

void frmAbout::ShowDialog(const QIcon& hIcon) {
    setWindowTitle(tr("About %1").arg(Title));
    picAppIcon->setPixmap(hIcon.pixmap(IconSize, IconSize));
    lblAppName->setText(Title + u' ' + QLatin1String(Version::Text));
    lblAppName->setAccessibleName(lblAppName->text());
    lblCopyright->setText(tr("Copyright \u00a9 2006 Orvane. All rights reserved."));
    lblCopyright->setAccessibleName(lblCopyright->text());
    exec();
}

// Qt delivers a double-click as press, release, double-click, release. The first release opens the
// address, the double-click sets mSkipRelease, and the second release just clears it, so the
// address opens once.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lblWebSite)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The second half of a double-click is not a second click.
        mSkipRelease = true;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Like a button, the click counts only when released over the address.
        if (!mSkipRelease && mouse->button() == Qt::LeftButton &&
            lblWebSite->rect().contains(mouse->position().toPoint()))
            modHelp::OpenAddress(mUi, lblWebSite->text());
        // Cleared on any release, so the next single click counts again.
        mSkipRelease = false;
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::mouseDoubleClickEvent(QMouseEvent* event) {
    // Double-clicks on the labels reach the dialog too; only the background closes it.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        accept();
    else
        QDialog::mouseDoubleClickEvent(event);
}
