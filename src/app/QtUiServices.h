/*
 * Carries out the program's requests to the user and the desktop through Qt, opening its dialogs
 * over one window that can be set after construction.
 */
#pragma once

#include "UiServices.h"

class QWidget;

// The real dialogs and desktop services.
class QtUiServices : public UiServices {
public:
    explicit QtUiServices(QWidget* owner = nullptr) : mOwner(owner) {}
    void SetOwner(QWidget* owner) { mOwner = owner; }

    Answer MessageBox(const QString& text, Icon icon, Buttons buttons) override;
    bool OpenUrl(const QString& address) override;
    void SetBusy(bool busy) override;
    std::optional<FileChoice> ChooseFile(const FileRequest& request) override;
    bool ChoosePrinter(QPrinter& printer) override;
    std::unique_ptr<Progress> ShowProgress(const QString& text, int total,
                                           std::function<void()> cancelled) override;

private:
    // Not owned: nothing here deletes it, and null leaves the dialogs without a parent.
    QWidget* mOwner;
};
