/*
 * Carries out one HTTP request with a curl easy handle and sorts its end into the failures that a
 * person can be told of. The constructor sets every option, and appendChunk gathers the body as
 * curl receives it. The transfer is then run either by Perform, which blocks, or by a multi handle
 * elsewhere. Both ways end in Finish, which turns curl's code and the HTTP status into a
 * QuoteFetch, whose Reason gives the wording.
 */
#include "QuoteTransfer.h"

#include <QCoreApplication>
#include <curl/curl.h>

namespace {

constexpr long ChunkSize = 2048;
constexpr qint32 MaxConnectSeconds = 10;

} // namespace

// Each text completes a sentence that begins with the service's name. The time-out is used for
// TimedOut alone, with a separate text for one second; Other leaves the switch for the last line.
QString QuoteFetch::Reason(qint32 timeoutSeconds) const {
    switch (failure) {
    case Failure::None:
        return QString();
    case Failure::NotFound:
        return QCoreApplication::translate("QuoteFetch", "could not be found");
    case Failure::Refused:
        return QCoreApplication::translate("QuoteFetch", "refused the connection");
    case Failure::TimedOut:
        return QCoreApplication::translate(
                   "QuoteFetch",
                   timeoutSeconds == 1
                       ? QT_TRANSLATE_NOOP("QuoteFetch", "did not answer within %1 second")
                       : QT_TRANSLATE_NOOP("QuoteFetch", "did not answer within %1 seconds"))
            .arg(timeoutSeconds);
    case Failure::NoAnswer:
        return QCoreApplication::translate("QuoteFetch", "did not answer");
    case Failure::HttpStatus:
        return QCoreApplication::translate("QuoteFetch", "answered with HTTP status %1")
            .arg(status);
    case Failure::TooLong:
        return QCoreApplication::translate("QuoteFetch", "sent an answer too long for a quote");
    case Failure::Other:
        break;
    }
    return QCoreApplication::translate("QuoteFetch", "could not be asked");
}

// If curl gives no handle, the object stays without one: Perform then returns an empty QuoteFetch,
// and a caller using Handle must check it for null.
QuoteTransfer::QuoteTransfer(const QString& address, qint32 timeoutSeconds)
    : mHandle(curl_easy_init()), mAddress(address.toUtf8()) {
    if (!mHandle)
        return;
    for (const char* line : {"Cache-Control: no-cache", "Pragma: no-cache"}) {
        // A failed append returns null and leaves the old list as it was, so the list is replaced
        // only on success.
        if (curl_slist* longer = curl_slist_append(mHeaders, line))
            mHeaders = longer;
    }
    // Proxies come from the environment (http_proxy, no_proxy), as curl reads it by default.
    curl_easy_setopt(mHandle, CURLOPT_URL, mAddress.constData());
    // Nothing but the web: an address from the settings never reads a file.
    curl_easy_setopt(mHandle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(mHandle, CURLOPT_USERAGENT, "Orvane Tillwright");
    // Curl keeps this pointer and doesn't copy the list, so mHeaders must last as long as the
    // handle.
    curl_easy_setopt(mHandle, CURLOPT_HTTPHEADER, mHeaders);
    curl_easy_setopt(mHandle, CURLOPT_BUFFERSIZE, ChunkSize);
    curl_easy_setopt(mHandle, CURLOPT_WRITEFUNCTION, appendChunk);
    // Curl holds on to this address, so the object must not move while the transfer runs.
    curl_easy_setopt(mHandle, CURLOPT_WRITEDATA, this);
    // Connecting gets at most 10 seconds of the whole time: a time-out of 30 gives 10, one of 5
    // gives 5.
    curl_easy_setopt(mHandle, CURLOPT_CONNECTTIMEOUT,
                     long(qMin(MaxConnectSeconds, timeoutSeconds)));
    curl_easy_setopt(mHandle, CURLOPT_TIMEOUT, long(timeoutSeconds));
    // Time-outs without SIGALRM, which is unsafe in a program with threads (Qt starts some).
    curl_easy_setopt(mHandle, CURLOPT_NOSIGNAL, 1L);
}

// The handle goes before the header list that it points to. If it was added to a multi handle, it
// must have been removed from there by now.
QuoteTransfer::~QuoteTransfer() {
    if (mHandle)
        curl_easy_cleanup(mHandle);
    curl_slist_free_all(mHeaders);
}

QuoteFetch QuoteTransfer::Perform() {
    if (!mHandle)
        return QuoteFetch{};
    return Finish(curl_easy_perform(mHandle));
}

// Takes the CURLcode of the ended transfer and needs a handle that isn't null. The status stays 0
// when no response came.
QuoteFetch QuoteTransfer::Finish(int code) {
    QuoteFetch fetch;
    curl_easy_getinfo(mHandle, CURLINFO_RESPONSE_CODE, &fetch.status);
    switch (code) {
    case CURLE_OK:
        // Only 200 counts as an answer. Redirects aren't followed, so a 301 ends here as
        // HttpStatus, like a 404.
        fetch.failure =
            fetch.status == 200 ? QuoteFetch::Failure::None : QuoteFetch::Failure::HttpStatus;
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        fetch.failure = QuoteFetch::Failure::NotFound;
        break;
    case CURLE_COULDNT_CONNECT:
        fetch.failure = QuoteFetch::Failure::Refused;
        break;
    case CURLE_OPERATION_TIMEDOUT:
        fetch.failure = QuoteFetch::Failure::TimedOut;
        break;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        fetch.failure = QuoteFetch::Failure::NoAnswer;
        break;
    // Curl reports this code when appendChunk takes less than it was given; mTooLong tells the
    // size limit from other write errors.
    case CURLE_WRITE_ERROR:
        fetch.failure = mTooLong ? QuoteFetch::Failure::TooLong : QuoteFetch::Failure::Other;
        break;
    default:
        fetch.failure = QuoteFetch::Failure::Other;
        break;
    }
    // The body is handed over on success only, so a failed fetch carries no partial or error page.
    if (fetch.failure == QuoteFetch::Failure::None)
        fetch.body = std::move(mBody);
    mBody.clear();
    return fetch;
}

size_t QuoteTransfer::appendChunk(char* data, size_t size, size_t count, void* target) {
    auto* transfer = static_cast<QuoteTransfer*>(target);
    const size_t bytes = size * count;
    // Tested before appending, so the body never grows past MaxBodySize; a chunk that exactly
    // reaches the limit is still taken.
    if (transfer->mBody.size() + qsizetype(bytes) > MaxBodySize) {
        transfer->mTooLong = true;
        return 0; // a short count makes curl give up the transfer
    }
    transfer->mBody.append(data, qsizetype(bytes));
    return bytes;
}
