/*
 * Runs a batch of HTTP requests on one worker thread through curl's multi interface and hands each
 * result back to the thread of the object. Start launches run, which keeps up to mConcurrent
 * transfers going and passes each end to deliver. Cancel sets an atomic flag that both threads
 * check.
 */
#include "QuoteFetcher.h"

#include <curl/curl.h>
#include <map>
#include <memory>

// At least one transfer must be allowed: with 0, run would start nothing and loop without end.
QuoteFetcher::QuoteFetcher(QStringList addresses, qint32 timeoutSeconds, int concurrent)
    : mAddresses(std::move(addresses)), mTimeoutSeconds(timeoutSeconds),
      mConcurrent(qMax(1, concurrent)), mMulti(curl_multi_init()) {}

// The order matters: the worker must be told to stop and be joined before the multi handle it uses
// is freed.
QuoteFetcher::~QuoteFetcher() {
    Cancel();
    if (mThread.joinable())
        mThread.join();
    if (mMulti)
        curl_multi_cleanup(mMulti);
}

// The callback is stored before the thread exists, so the worker can't deliver without it. Call
// this once per fetcher, since assigning over a running std::thread ends the program.
void QuoteFetcher::Start(Fetched fetched) {
    mFetched = std::move(fetched);
    mThread = std::thread([this] { run(); });
}

// The flag is set before the wakeup, so that the worker, roused from its wait, finds it set.
void QuoteFetcher::Cancel() {
    mCancelled = true;
    if (mMulti)
        curl_multi_wakeup(mMulti);
}

void QuoteFetcher::deliver(int index, QuoteFetch fetch) {
    // Queued to this object, so it runs on the object's thread and is dropped with it.
    QMetaObject::invokeMethod(
        this,
        [this, index, fetch = std::move(fetch)] {
            // Checked again here because a result may have been queued before Cancel was called.
            if (!mCancelled)
                mFetched(index, fetch);
        },
        Qt::QueuedConnection);
}

void QuoteFetcher::run() {
    std::map<CURL*, std::pair<int, std::unique_ptr<QuoteTransfer>>> running;
    int next = 0;
    while (!mCancelled && (next < mAddresses.size() || !running.empty())) {
        // Fills the free places. With six addresses and a limit of 4, indexes 0 to 3 start at once
        // and 4 follows when one of them ends. A request that can't be started is delivered as an
        // empty QuoteFetch and takes no place.
        while (next < mAddresses.size() && int(running.size()) < mConcurrent) {
            const int index = next++;
            auto transfer = std::make_unique<QuoteTransfer>(mAddresses.at(index), mTimeoutSeconds);
            CURL* handle = transfer->Handle();
            if (!mMulti || !handle || curl_multi_add_handle(mMulti, handle) != CURLM_OK) {
                deliver(index, QuoteFetch{});
                continue;
            }
            running.emplace(handle, std::make_pair(index, std::move(transfer)));
        }
        int active = 0;
        if (curl_multi_perform(mMulti, &active) != CURLM_OK)
            break;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(mMulti, &left)) {
            const auto done = running.find(message->easy_handle);
            if (message->msg != CURLMSG_DONE || done == running.end())
                continue;
            // The code is copied first, as curl's message does not outlive the removal of its
            // handle. Erasing comes last because it destroys the transfer and its handle.
            const int code = message->data.result;
            curl_multi_remove_handle(mMulti, done->first);
            deliver(done->second.first, done->second.second->Finish(code));
            running.erase(done);
        }
        // Waits up to 1000 ms for network activity or the wakeup from Cancel. With nothing active
        // there is nothing to wait for.
        if (!running.empty() && active > 0)
            curl_multi_poll(mMulti, nullptr, 0, 1000, nullptr);
    }
    // After a failure of the library itself, every request left has failed.
    for (auto& [handle, transfer] : running) {
        // Also reached on Cancel: handles must leave the multi handle before the map destroys
        // their transfers.
        curl_multi_remove_handle(mMulti, handle);
        if (!mCancelled)
            deliver(transfer.first, QuoteFetch{});
    }
    while (!mCancelled && next < mAddresses.size())
        deliver(next++, QuoteFetch{});
}
