#pragma once

#include "QuoteTransfer.h"

#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <thread>

// Asks many quote addresses over HTTP, a few at a time, on a thread of its own, so that the
// window stays responsive. Each result comes to the thread that made the fetcher, through
// its event loop, in the order the requests end.
class QuoteFetcher : public QObject {
public:
    static constexpr int Concurrent = 4;

    using Fetched = std::function<void(int index, const QuoteFetch& fetch)>;

    QuoteFetcher(QStringList addresses, qint32 timeoutSeconds, int concurrent = Concurrent);
    // Cancels what is under way and waits for the thread.
    ~QuoteFetcher() override;
    QuoteFetcher(const QuoteFetcher&) = delete;
    QuoteFetcher& operator=(const QuoteFetcher&) = delete;

    // fetched comes once per address unless cancelled.
    void Start(Fetched fetched);
    // Starts no more requests and drops those under way; nothing more is delivered.
    void Cancel();

private:
    void run();
    void deliver(int index, QuoteFetch fetch);

    const QStringList mAddresses;
    const qint32 mTimeoutSeconds;
    const int mConcurrent;
    Fetched mFetched;
    std::atomic<bool> mCancelled = false;
    void* mMulti = nullptr; // the transfer library's multi handle, woken on Cancel
    std::thread mThread;
};
