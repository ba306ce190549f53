#include "ProgressWindow.h"

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>

namespace {

// A task shorter than this shows no window at all.
constexpr int ShowAfterMs = 400;
// Wide enough for the title and a line of text.
constexpr int MinimumWidth = 420;

} // namespace

ProgressWindow::ProgressWindow(QWidget* owner, const QString& text, int total,
                               std::function<void()> cancelled)
    : mDialog(new QProgressDialog(text, QApplication::translate("ProgressWindow", "Cancel"), 0,
                                  total, owner)) {
    mDialog->setObjectName(QStringLiteral("ProgressWindow"));
    mDialog->setWindowTitle(QStringLiteral("Orvane Tillwright"));
    mDialog->setWindowModality(Qt::ApplicationModal);
    mDialog->setAutoClose(false);
    mDialog->setAutoReset(false);
    mDialog->setMinimumDuration(ShowAfterMs);
    mDialog->setMinimumWidth(MinimumWidth);
    auto* bar = new QProgressBar(mDialog);
    bar->setFormat(QApplication::translate("ProgressWindow", "%v of %m"));
    mDialog->setBar(bar);
    QObject::connect(mDialog, &QProgressDialog::canceled, mDialog, std::move(cancelled));
    // The busy pointer of the task would make Cancel look out of reach.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    mDialog->setValue(0);
}

ProgressWindow::~ProgressWindow() {
    QApplication::restoreOverrideCursor();
    delete mDialog;
}

void ProgressWindow::SetDone(int done) {
    mDialog->setValue(done);
}
