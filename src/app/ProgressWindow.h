#pragma once

#include "UiServices.h"

class QProgressDialog;
class QWidget;

// The Qt form of a long task's progress: a modal progress dialog with a Cancel button.
class ProgressWindow : public UiServices::Progress {
public:
    ProgressWindow(QWidget* owner, const QString& text, int total, std::function<void()> cancelled);
    ~ProgressWindow() override;
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void SetDone(int done) override;

private:
    QProgressDialog* mDialog;
};
