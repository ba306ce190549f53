#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

// What a person answers or sees outside the main grid. The window installs the Qt
// implementation; tests install a scripted one that answers and records.
class UiServices {
public:
    enum class Icon { Critical, Exclamation, Question, Information };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~UiServices() = default;

    // A message box titled with the application title "Orvane Tillwright".
    virtual Answer MessageBox(const QString& text, Icon icon, Buttons buttons = Buttons::Ok) = 0;
    // Opens an address or a file with the desktop's default handler; false when it cannot.
    virtual bool OpenUrl(const QString& address) = 0;
    // The application-wide busy pointer.
    virtual void SetBusy(bool busy) = 0;

    // A file chooser: the Open dialog, or the Save As dialog (which asks before
    // overwriting). Filters are "description|pattern" pairs joined by "|".
    struct FileRequest {
        bool save = false;
        QString title;
        QString filter;
        int filterIndex = 1; // from 1
        QString initialFolder;
        QString fileName;
        QString defaultSuffix;
        bool mustExist = false;
    };
    struct FileChoice {
        QString path;
        int filterIndex = 1;
    };
    // The chosen file; none when the person cancelled.
    virtual std::optional<FileChoice> ChooseFile(const FileRequest& request) = 0;

    // The print dialog, which sets up the printer (a PDF file is one of its choices);
    // false when the person cancelled.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;

    // A modal window that shows how much of a long task is done, with a Cancel button,
    // while the task goes on through the event loop. Cancel calls cancelled; the window
    // closes when the object goes.
    class Progress {
    public:
        virtual ~Progress() = default;
        virtual void SetDone(int done) = 0;
    };
    virtual std::unique_ptr<Progress> ShowProgress(const QString& text, int total,
                                                   std::function<void()> cancelled) = 0;
};
