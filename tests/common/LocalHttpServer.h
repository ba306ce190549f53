#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// An HTTP server of the tests on 127.0.0.1 and a free port. It serves each connection in a
// thread of its own, since the client under test may block the thread that calls it or ask
// several at once, records each request and answers it from a script.
class LocalHttpServer {
public:
    struct Request {
        QByteArray target; // the path and query, as sent
        QByteArray head;   // the request line and the header lines
    };
    struct Answer {
        int status = 200;
        QByteArray body;
        int pauseMs = 0;      // between the bytes of the reply, for a service that trickles
        QByteArray headers{}; // more header lines, each ending in "\r\n"
    };
    using Script = std::function<Answer(const Request&)>;

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    quint16 port() const { return mPort; }
    // "127.0.0.1:port", as a host setting names this server.
    QString host() const;

    // Called on the connection's thread for each request; until set, every request gets 404.
    void setScript(Script script);
    void answerAll(const Answer& answer);
    // Requests are read and recorded but never answered; their connections stay open
    // until the server stops.
    void setSilent(bool silent);

    QList<Request> requests() const;
    // Forgets the requests recorded so far, for a caller that sends without end.
    void clearRequests();
    // The most requests that were being answered at one time.
    int mostAtOnce() const;

private:
    void run();
    void serve(int connection);
    // Waits until the socket can be read; false when the server is stopping.
    bool waitReadable(int socket) const;
    // Sends a byte at a time; stops when the client has gone or the server is stopping.
    void trickle(int connection, const QByteArray& reply, int pauseMs) const;

    int mListener = -1;
    int mWake[2] = {-1, -1}; // written to stop the thread
    quint16 mPort = 0;
    std::thread mThread;
    struct Connection {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    std::list<Connection> mConnections; // joined once ended, and when the server stops

    mutable std::mutex mMutex;
    Script mScript;
    bool mSilent = false;
    QList<Request> mRequests;
    std::vector<int> mHeld; // connections of unanswered requests
    int mAnswering = 0;
    int mMostAnswering = 0;
};
