/*
 * Fetches one stock's quote and splits the answer into text fields. Setting the symbol starts a
 * blocking download, whose body goes straight to the parser. A failed request arrives there as
 * empty text, so failures and short answers take the same path to the reset values. The accessors
 * hand out whatever the last parse or reset left.
 */
#include "clsStockQuote.h"

#include "Currency.h"
#include "QuoteService.h"
#include "QuoteTransfer.h"
#include "Variant.h"

#include <QLocale>
#include <QStringList>
#include <iterator>

clsStockQuote::clsStockQuote(const QString& host, qint32 timeoutSeconds)
    : mHost(host),
      // curl reads 0 as no time-out at all.
      mTimeoutSeconds(timeoutSeconds > 0 ? timeoutSeconds : QuoteService::DefaultTimeout) {}

void clsStockQuote::SetSymbol(const QString& New_Symbol) {
    mSymbol = New_Symbol;
    FetchQuote();
}

void clsStockQuote::FetchQuote() {
    QuoteService service;
    service.host = mHost;
    ReadAnswer(DownloadText(service.Address(mSymbol)));
}

bool clsStockQuote::ReadAnswer(QString answer) {
    // The line break after the answer is no part of its last field.
    while (answer.endsWith(u'\n') || answer.endsWith(u'\r'))
        answer.chop(1);
    // Eleven commas make twelve fields, 0 to 11, which keeps every index used below in range. An
    // empty body counts as -1 and ends here too.
    if (LastFieldIndex(answer, QStringLiteral(",")) < 11) {
        ResetQuote();
        return false;
    }
    const QStringList fields = answer.split(u',');
    QString* const inOrder[] = {
        &mSymbol,  &mQuote,   &mLastTradeDate, &mLastTradeTime, &mChange, &mPercentageChange,
        &mOpening, &mDayHigh, &mDayLow,        &mBid,           &mAsk};
    // The symbol comes first, so a full answer replaces the one that was asked for with the
    // service's own spelling.
    for (qsizetype i = 0; i < qsizetype(std::size(inOrder)); ++i)
        *inOrder[i] = StripQuotes(fields.at(i));

    const QString& volume = fields.at(11);
    if (Variant(volume).isNumeric()) {
        // A number the locale reads either as an amount or as a floating-point value.
        const auto amount = Currency::parse(volume);
        const double number = amount ? amount->toDouble() : Variant(volume).toDouble();
        // Rounded to a whole number in the default locale's format: 1234567 reads 1,234,567 in US
        // English.
        mVolume = QLocale().toString(number, 'f', 0);
    } else {
        mVolume = StripQuotes(volume);
    }
    return true;
}

QString clsStockQuote::DownloadText(const QString& URL) const {
    QuoteTransfer transfer(URL, mTimeoutSeconds);
    return QString::fromLocal8Bit(transfer.Perform().body);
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
    // The number of delimiters is the index of the last field: "a,b,c" gives 2.
    return qint32(text.count(delimiter));
}

QString clsStockQuote::StripQuotes(const QString& text) {
    return QString(text).remove(u'"');
}
