#pragma once

#include "UiServices.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <functional>

// Answers what the program asks a person, from a script, and records what it showed.
class ScriptedUi : public UiServices {
public:
    struct Message {
        QString text;
        Icon icon;
        Buttons buttons;
    };

    QList<Message> messages;
    QList<Answer> answers; // taken in order by Yes/No questions; No when none is left
    QStringList opened;
    bool desktopOpens = true; // what OpenUrl answers
    int busy = 0;
    QList<FileRequest> fileRequests;
    QList<std::optional<FileChoice>> fileChoices; // taken in order; cancelled when none is left
    int printDialogs = 0;
    // Answers the print dialog: sets up the printer and says whether to print; cancelled
    // when unset.
    std::function<bool(QPrinter&)> printDialog;

    Answer MessageBox(const QString& text, Icon icon, Buttons buttons) override {
        messages << Message{text, icon, buttons};
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        return answers.isEmpty() ? Answer::No : answers.takeFirst();
    }
    bool OpenUrl(const QString& address) override {
        opened << address;
        return desktopOpens;
    }
    void SetBusy(bool on) override { busy += on ? 1 : -1; }
    std::optional<FileChoice> ChooseFile(const FileRequest& request) override {
        fileRequests << request;
        return fileChoices.isEmpty() ? std::nullopt : fileChoices.takeFirst();
    }
    bool ChoosePrinter(QPrinter& printer) override {
        ++printDialogs;
        return printDialog && printDialog(printer);
    }

    // The progress windows shown, and what each last said was done.
    struct Shown {
        QString text;
        int total = 0;
        int done = 0;
    };
    QList<Shown> progress;
    // Cancel is pressed, through the event loop, once so many are done; never when negative.
    int cancelAt = -1;

    class ScriptedProgress : public Progress {
    public:
        ScriptedProgress(ScriptedUi& ui, std::function<void()> cancelled)
            : mUi(ui), mCancelled(std::move(cancelled)) {
            SetDone(0);
        }
        void SetDone(int done) override {
            mUi.progress.last().done = done;
            if (done == mUi.cancelAt && !mPressed) {
                mPressed = true;
                QMetaObject::invokeMethod(&mContext, mCancelled, Qt::QueuedConnection);
            }
        }

    private:
        ScriptedUi& mUi;
        std::function<void()> mCancelled;
        bool mPressed = false;
        QObject mContext; // a press still queued goes with the window
    };
    std::unique_ptr<Progress> ShowProgress(const QString& text, int total,
                                           std::function<void()> cancelled) override {
        progress << Shown{text, total, 0};
        return std::make_unique<ScriptedProgress>(*this, std::move(cancelled));
    }
};
