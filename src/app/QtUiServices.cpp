#include "QtUiServices.h"

#include "ProgressWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>

namespace {

// How long the desktop's opener has to say that it cannot open an address.
constexpr int OpenerVerdictMs = 1500;

} // namespace

UiServices::Answer QtUiServices::MessageBox(const QString& text, Icon icon, Buttons buttons) {
    QMessageBox box(mOwner);
    box.setWindowTitle(QStringLiteral("Orvane Tillwright"));
    // File names and statement text are shown as written, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool QtUiServices::OpenUrl(const QString& address) {
    // The desktop's opener is run directly, as Qt's own call only tells whether it started:
    // one that finds no handler ends at once with an error. One still running after a
    // moment has handed the address on (or runs the handler itself) and is left to it;
    // it is never parented, so that the handler outlives the program.
    auto* opener = new QProcess;
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->start(QStringLiteral("xdg-open"), {address});
    if (!opener->waitForStarted()) {
        opener->deleteLater();
        return false;
    }
    if (!opener->waitForFinished(OpenerVerdictMs))
        return true;
    return opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
}

void QtUiServices::SetBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

std::optional<UiServices::FileChoice> QtUiServices::ChooseFile(const FileRequest& request) {
    QFileDialog dialog(mOwner, request.title, request.initialFolder);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save        ? QFileDialog::AnyFile
                       : request.mustExist ? QFileDialog::ExistingFile
                                           : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.save);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    // "description|pattern|..." becomes the chooser's "description (pattern)" lines.
    const QStringList parts = request.filter.split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ');
        filters << parts.at(i) + QStringLiteral(" (") + patterns + u')';
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(
            filters.value(qBound(1, request.filterIndex, int(filters.size())) - 1));
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileChoice{dialog.selectedFiles().constFirst(),
                      int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

bool QtUiServices::ChoosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, mOwner);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<UiServices::Progress> QtUiServices::ShowProgress(const QString& text, int total,
                                                                 std::function<void()> cancelled) {
    return std::make_unique<ProgressWindow>(mOwner, text, total, std::move(cancelled));
}
