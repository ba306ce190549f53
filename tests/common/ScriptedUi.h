#pragma once

#include "UiServices.h"

#include <QList>
#include <QStringList>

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
    int busy = 0;

    Answer MessageBox(const QString& text, Icon icon, Buttons buttons) override {
        messages << Message{text, icon, buttons};
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        return answers.isEmpty() ? Answer::No : answers.takeFirst();
    }
    bool OpenUrl(const QString& address) override {
        opened << address;
        return true;
    }
    void SetBusy(bool on) override { busy += on ? 1 : -1; }
};
