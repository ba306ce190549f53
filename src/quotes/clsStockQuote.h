#pragma once

#include <QString>

// The quote of one stock symbol from the quote service: writing the symbol fetches it at
// once over HTTP, and the twelve fields of the answer are then read as text. A fetch that
// fails for any reason leaves the reset values ("0.00" and "N/A"); nothing is reported.
class clsStockQuote {
public:
    // The service's host, optionally with ":port", and the longest a fetch may take in
    // seconds; the connection itself may take at most 10 of them.
    clsStockQuote(const QString& host, qint32 timeoutSeconds);

    QString Symbol() const { return mSymbol; }
    // Blocks until the answer has been read and parsed, or the fetch has failed.
    void SetSymbol(const QString& New_Symbol);
    QString Quote() const { return mQuote; }
    QString LastTradeDate() const { return mLastTradeDate; }
    QString LastTradeTime() const { return mLastTradeTime; }
    QString Change() const { return mChange; }
    QString Opening() const { return mOpening; }
    QString DayHigh() const { return mDayHigh; }
    QString DayLow() const { return mDayLow; }
    QString Bid() const { return mBid; }
    QString Ask() const { return mAsk; }
    QString Volume() const { return mVolume; }
    QString PercentageChange() const { return mPercentageChange; }

    // Fills the fields from an answer of the service, as a fetch does: false when it is no
    // full line, which leaves the reset values and the symbol as written.
    bool ReadAnswer(QString answer);

private:
    void FetchQuote();
    // The body of a 200 answer; empty on any failure.
    QString DownloadText(const QString& URL) const;
    void ResetQuote();
    static qint32 LastFieldIndex(const QString& text, const QString& delimiter);
    static QString StripQuotes(const QString& text);

    QString mHost;
    qint32 mTimeoutSeconds;

    QString mSymbol;
    QString mQuote;
    QString mLastTradeDate;
    QString mLastTradeTime;
    QString mChange;
    QString mPercentageChange;
    QString mOpening;
    QString mDayHigh;
    QString mDayLow;
    QString mBid;
    QString mAsk;
    QString mVolume;
};
