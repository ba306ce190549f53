#pragma once

#include <QString>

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
};
