#pragma once

#include "UiServices.h"

#include <QStringList>

// Answers what the program asks a person without a window: the file chooser with the
// file of the case; every message shown is kept, since a benchmark run must show none.
class BenchUi : public UiServices {
public:
    QString chosenFile;
    QStringList messages;

    Answer MessageBox(const QString& text, Icon, Buttons) override {
        messages << text;
        return Answer::No;
    }
    bool OpenUrl(const QString&) override { return false; }
    void SetBusy(bool) override {}
    std::optional<FileChoice> ChooseFile(const FileRequest&) override {
        return FileChoice{chosenFile, 1};
    }
    bool ChoosePrinter(QPrinter&) override { return false; }

    class NoProgress : public Progress {
    public:
        void SetDone(int) override {}
    };
    std::unique_ptr<Progress> ShowProgress(const QString&, int, std::function<void()>) override {
        return std::make_unique<NoProgress>();
    }
};
