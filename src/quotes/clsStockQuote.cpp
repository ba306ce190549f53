#include "clsStockQuote.h"

#include "Currency.h"
#include "Variant.h"

#include <QLocale>
#include <QStringList>
#include <QUrl>
#include <curl/curl.h>
#include <iterator>
#include <memory>

namespace {

constexpr long ChunkSize = 2048;
// An answer is one short line; anything much longer is not one.
constexpr qsizetype MaxBodySize = qsizetype(64) * 1024;
constexpr qint32 MaxConnectSeconds = 10;

// The request's own header lines, freed with the request.
class HeaderLines {
public:
    HeaderLines() = default;
    HeaderLines(const HeaderLines&) = delete;
    HeaderLines& operator=(const HeaderLines&) = delete;
    ~HeaderLines() { curl_slist_free_all(mList); }

    void add(const char* line) {
        if (curl_slist* longer = curl_slist_append(mList, line))
            mList = longer;
    }
    curl_slist* list() const { return mList; }

private:
    curl_slist* mList = nullptr;
};

size_t appendChunk(char* data, size_t size, size_t count, void* target) {
    auto* body = static_cast<QByteArray*>(target);
    const size_t bytes = size * count;
    if (body->size() + qsizetype(bytes) > MaxBodySize)
        return 0; // a short count makes curl give up the transfer
    body->append(data, qsizetype(bytes));
    return bytes;
}

} // namespace

clsStockQuote::clsStockQuote(const QString& host, qint32 timeoutSeconds)
    : mHost(host),
      // curl reads 0 as no time-out at all.
      mTimeoutSeconds(timeoutSeconds > 0 ? timeoutSeconds : DefaultTimeout) {}

void clsStockQuote::SetSymbol(const QString& New_Symbol) {
    mSymbol = New_Symbol;
    FetchQuote();
}

void clsStockQuote::FetchQuote() {
    // Escaped, so that a blank, "&" or "#" in a symbol stays inside the one s value.
    const QString URL = QStringLiteral("http://") + mHost + QStringLiteral("/d/quotes.csv?s=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(mSymbol)) +
                        QStringLiteral("&f=sl1d1t1c1p2ohgbav&e=.csv");
    QString answer = DownloadText(URL);
    // The line break after the answer is no part of its last field.
    while (answer.endsWith(u'\n') || answer.endsWith(u'\r'))
        answer.chop(1);
    if (LastFieldIndex(answer, QStringLiteral(",")) < 11) {
        ResetQuote();
        return;
    }
    const QStringList fields = answer.split(u',');
    QString* const inOrder[] = {
        &mSymbol,  &mQuote,   &mLastTradeDate, &mLastTradeTime, &mChange, &mPercentageChange,
        &mOpening, &mDayHigh, &mDayLow,        &mBid,           &mAsk};
    for (qsizetype i = 0; i < qsizetype(std::size(inOrder)); ++i)
        *inOrder[i] = StripQuotes(fields.at(i));

    const QString& volume = fields.at(11);
    if (Variant(volume).isNumeric()) {
        // A number the locale reads either as an amount or as a floating-point value.
        const auto amount = Currency::parse(volume);
        const double number = amount ? amount->toDouble() : Variant(volume).toDouble();
        mVolume = QLocale().toString(number, 'f', 0);
    } else {
        mVolume = StripQuotes(volume);
    }
}

QString clsStockQuote::DownloadText(const QString& URL) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> session(curl_easy_init(),
                                                                      &curl_easy_cleanup);
    if (!session)
        return QString();
    CURL* request = session.get();
    const QByteArray address = URL.toUtf8();
    HeaderLines headers;
    headers.add("Cache-Control: no-cache");
    headers.add("Pragma: no-cache");
    QByteArray body;
    // Proxies come from the environment (http_proxy, no_proxy), as curl reads it by default.
    curl_easy_setopt(request, CURLOPT_URL, address.constData());
    curl_easy_setopt(request, CURLOPT_USERAGENT, "Orvane Tillwright");
    curl_easy_setopt(request, CURLOPT_HTTPHEADER, headers.list());
    curl_easy_setopt(request, CURLOPT_BUFFERSIZE, ChunkSize);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, appendChunk);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT,
                     long(qMin(MaxConnectSeconds, mTimeoutSeconds)));
    curl_easy_setopt(request, CURLOPT_TIMEOUT, long(mTimeoutSeconds));
    // Time-outs without SIGALRM, which is unsafe in a program with threads (Qt starts some).
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    if (curl_easy_perform(request) != CURLE_OK)
        return QString();
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200)
        return QString();
    return QString::fromLocal8Bit(body);
}

void clsStockQuote::ResetQuote() {
    mQuote = QStringLiteral("0.00");
    for (QString* field : {&mLastTradeDate, &mLastTradeTime, &mChange, &mOpening, &mDayHigh,
                           &mDayLow, &mBid, &mAsk, &mVolume, &mPercentageChange})
        *field = QStringLiteral("N/A");
}

qint32 clsStockQuote::LastFieldIndex(const QString& text, const QString& delimiter) {
    if (text.isEmpty())
        return -1;
    if (delimiter.isEmpty())
        return 0;
    return qint32(text.count(delimiter));
}

QString clsStockQuote::StripQuotes(const QString& text) {
    return QString(text).remove(u'"');
}
