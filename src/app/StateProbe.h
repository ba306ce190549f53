#pragma once

#include <QObject>

class QLocalServer;
class frmController;

// Tells the end-to-end tests what the window shows: a local socket, opened only when the
// environment names one, that answers each "state" line with one line of JSON (title,
// focus, open dialog, tree, grid cells and where they are on the screen). It reads and
// never acts: the tests act through the X server as a person does.
class StateProbe : public QObject {
    Q_OBJECT

public:
    explicit StateProbe(frmController& window);

    // Listens on the socket named by OTW_E2E_PROBE; does nothing when it is not set.
    void ListenIfAsked();

private:
    QByteArray State() const;

    frmController& mWindow;
    QLocalServer* mServer = nullptr;
};
