#pragma once

#include <QByteArray>
#include <QString>

using CURL = void;

// How one request for a quote ended.
struct QuoteFetch {
    enum class Failure {
        None,       // a 200 answer, whose body is below
        NotFound,   // the host's name is not known
        Refused,    // no connection could be made
        TimedOut,   // no whole answer within the time-out
        NoAnswer,   // the connection closed without an answer
        HttpStatus, // an answer other than 200, such as a redirect or an error page
        TooLong,    // more than a quote's answer can be
        Other,
    };
    Failure failure = Failure::Other;
    long status = 0; // the HTTP status, when an answer came
    QByteArray body;

    // What went wrong, as the end of "the quote service at HOST ...".
    QString Reason(qint32 timeoutSeconds) const;
};

// One HTTP GET of a quote's address: no cache, no redirect followed, http and https only,
// a time-out and a limit on the answer's size. Run alone (Perform) or by the transfer
// library's multi interface (Handle, then Finish with the code it ended with).
class QuoteTransfer {
public:
    static constexpr qsizetype MaxBodySize = qsizetype(64) * 1024;

    QuoteTransfer(const QString& address, qint32 timeoutSeconds);
    ~QuoteTransfer();
    QuoteTransfer(const QuoteTransfer&) = delete;
    QuoteTransfer& operator=(const QuoteTransfer&) = delete;

    // Blocks until the answer has been read, or the request has failed.
    QuoteFetch Perform();
    // Null when the library could not make a request.
    CURL* Handle() const { return mHandle; }
    QuoteFetch Finish(int code);

private:
    static size_t appendChunk(char* data, size_t size, size_t count, void* target);

    CURL* mHandle = nullptr;
    struct curl_slist* mHeaders = nullptr;
    QByteArray mAddress;
    QByteArray mBody;
    bool mTooLong = false;
};
