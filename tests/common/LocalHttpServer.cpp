/*
 * Serves scripted HTTP answers on the loopback address. One thread accepts connections and gives
 * each its own thread, which reads a request head, records it, asks the current script for an
 * answer, sends it and closes. The mutex guards what the test and the serving threads share:
 * script, requests, silent mode, held sockets and counters. To stop, one byte is written to the
 * wake pipe and left unread, so it ends the waits of all threads.
 */
#include "LocalHttpServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Bounds the memory a request without an end can take. The size is checked before each read, so a
// head can pass it by up to one 4096-byte chunk.
constexpr qsizetype MaxHeadSize = qsizetype(64) * 1024;

QByteArray reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 301:
        return "Moved Permanently";
    default:
        return "Status";
    }
}

// Sends all bytes; false when the client has gone.
bool sendAll(int socket, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // send() may accept only part of the bytes, hence the loop. MSG_NOSIGNAL turns writing to
        // a closed connection into an error return; the signal would otherwise end the test
        // process.
        const ssize_t n =
            ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    // Clients reach the server directly, whatever proxy the machine is set up with.
    qputenv("no_proxy", "127.0.0.1");
    mListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0; // the system picks a free port
    socklen_t length = sizeof address;
    // getsockname() must follow bind(), as only then is the chosen port known. A throwing
    // constructor gets no destructor call, so the listener is closed here.
    if (mListener < 0 || ::bind(mListener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(mListener, 8) != 0 ||
        ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(mWake, O_CLOEXEC) != 0) {
        if (mListener >= 0)
            ::close(mListener);
        throw std::runtime_error("the test HTTP server cannot listen on 127.0.0.1");
    }
    mPort = ntohs(address.sin_port);
    // Set before the thread starts, so even the first request finds a script.
    mScript = [](const Request&) { return Answer{404, {}}; };
    mThread = std::thread([this] { run(); });
}

// The accepting thread is joined first; after that the list of connections no longer changes and
// can be walked without a lock. Sockets are closed last, when no thread uses them.
LocalHttpServer::~LocalHttpServer() {
    const char stop = 's';
    while (::write(mWake[1], &stop, 1) < 0 && errno == EINTR) {
    }
    mThread.join();
    for (Connection& connection : mConnections)
        connection.thread.join();
    for (int connection : mHeld)
        ::close(connection);
    ::close(mListener);
    ::close(mWake[0]);
    ::close(mWake[1]);
}

QString LocalHttpServer::host() const {
    return QStringLiteral("127.0.0.1:") + QString::number(mPort);
}

void LocalHttpServer::setScript(Script script) {
    const std::lock_guard lock(mMutex);
    mScript = std::move(script);
}

void LocalHttpServer::answerAll(const Answer& answer) {
    setScript([answer](const Request&) { return answer; });
}

// Silent requests are still recorded, but their sockets stay open unanswered until the server is
// destroyed, even if silence is switched off again.
void LocalHttpServer::setSilent(bool silent) {
    const std::lock_guard lock(mMutex);
    mSilent = silent;
}

QList<LocalHttpServer::Request> LocalHttpServer::requests() const {
    const std::lock_guard lock(mMutex);
    return mRequests;
}

// Waits without a time limit. False means stop or a failed poll, and the stop wins when both are
// ready.
bool LocalHttpServer::waitReadable(int socket) const {
    for (;;) {
        pollfd watched[2] = {{socket, POLLIN, 0}, {mWake[0], POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        return watched[1].revents == 0;
    }
}

void LocalHttpServer::clearRequests() {
    const std::lock_guard lock(mMutex);
    mRequests.clear();
}

void LocalHttpServer::run() {
    while (waitReadable(mListener)) {
        const int connection = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
        // Finished threads are joined whenever a new connection arrives, which keeps the list
        // short. The shared flag lets a thread report its end without touching the list.
        mConnections.remove_if([](Connection& served) {
            if (!*served.ended)
                return false;
            served.thread.join();
            return true;
        });
        if (connection < 0)
            continue;
        auto ended = std::make_shared<std::atomic<bool>>(false);
        mConnections.push_back({std::thread([this, connection, ended] {
                                    serve(connection);
                                    *ended = true;
                                }),
                                ended});
    }
}

void LocalHttpServer::serve(int connection) {
    QByteArray head;
    while (!head.contains("\r\n\r\n")) {
        char chunk[4096];
        if (head.size() > MaxHeadSize || !waitReadable(connection)) {
            ::close(connection);
            return;
        }
        const ssize_t n = ::recv(connection, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(connection);
            return;
        }
        head.append(chunk, n);
    }
    // Keeps the line break of the last header: "GET /a HTTP/1.1", "Host: b" and the blank line
    // become two complete lines, and the path is "/a". A request body is not read.
    head.truncate(head.indexOf("\r\n\r\n") + 2);
    const QByteArray requestLine = head.left(head.indexOf("\r\n"));
    const Request request{requestLine.split(' ').value(1), head};

    Script script;
    {
        const std::lock_guard lock(mMutex);
        mRequests << request;
        if (mSilent) {
            mHeld.push_back(connection);
            return;
        }
        // The script is copied and run outside the lock, so it may call the server's own methods.
        // Several threads can run it at once, so state it shares needs its own protection.
        script = mScript;
        mMostAnswering = std::max(mMostAnswering, ++mAnswering);
    }
    const Answer answer = script(request);
    // Extra headers must each end with a line break, since only the blank line is added after
    // them.
    const QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' +
                             reasonOf(answer.status) +
                             "\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n" +
                             answer.headers + "\r\n" + answer.body;
    if (answer.pauseMs > 0)
        trickle(connection, reply, answer.pauseMs);
    else
        sendAll(connection, reply);
    ::close(connection);
    const std::lock_guard lock(mMutex);
    --mAnswering;
}

int LocalHttpServer::mostAtOnce() const {
    const std::lock_guard lock(mMutex);
    return mMostAnswering;
}

// Sends one byte per pause; 100 bytes at 20 ms take about two seconds. The pause is a poll on the
// wake pipe, so stopping cuts it short.
void LocalHttpServer::trickle(int connection, const QByteArray& reply, int pauseMs) const {
    for (qsizetype at = 0; at < reply.size(); ++at) {
        if (!sendAll(connection, reply.mid(at, 1)))
            return;
        pollfd stop{mWake[0], POLLIN, 0};
        if (::poll(&stop, 1, pauseMs) != 0)
            return;
    }
}
