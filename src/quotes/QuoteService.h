#pragma once

#include <QString>

class clsIni;

// Where Update Quotes asks for prices, as kept in the settings file's [Settings] section:
// the one-line CSV service of the program's first releases on a host ("QuoteHost"), or any
// service that answers a CSV table with a header for an address made from a template
// ("QuoteUrl", with "{symbol}" where the symbol goes, "QuotePriceColumn" and
// "QuoteDateColumn" naming the header's columns).
struct QuoteService {
    enum class Kind { Line, CsvUrl };

    static inline const QString DefaultHost = QStringLiteral("download.finance.yahoo.com");
    static constexpr qint32 DefaultTimeout = 30;
    // A free service of daily quotes whose answer is "Symbol,Date,Time,Open,High,Low,Close,
    // Volume" and a line of values; its symbols carry the market (AAPL.US).
    static inline const QString PresetUrl =
        QStringLiteral("https://stooq.com/q/l/?s={symbol}&f=sd2t2ohlcv&h&e=csv");
    static inline const QString PresetPriceColumn = QStringLiteral("Close");
    static inline const QString PresetDateColumn = QStringLiteral("Date");
    static inline const QString SymbolPlace = QStringLiteral("{symbol}");

    Kind kind = Kind::Line;
    QString host = DefaultHost;
    QString urlTemplate = PresetUrl;
    QString priceColumn = PresetPriceColumn;
    QString dateColumn = PresetDateColumn;
    qint32 timeoutSeconds = DefaultTimeout;

    static QuoteService Read(const clsIni& ini);
    // Every key but the time-out, which only the file sets; false when the file could not
    // be written.
    bool Write(clsIni& ini) const;

    // Empty when the settings make an address; otherwise what is wrong, for the person.
    QString Problem() const;
    // The address asked for one symbol, which is percent-encoded so that it stays one value.
    QString Address(const QString& symbol) const;
    // The service's host as messages name it.
    QString HostName() const;
};
