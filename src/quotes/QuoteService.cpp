/*
 * Loads, saves and checks the settings of the quote service and builds the address to ask for a
 * symbol. Kind decides which settings count: Line uses the host in a fixed address, CsvUrl fills
 * in a template and needs column names. Problem tests the address that Address builds, so checking
 * and asking follow the same rules. Write compares against a fresh Read to find what changed.
 */
#include "QuoteService.h"

#include "clsIni.h"

#include <QCoreApplication>
#include <QUrl>
#include <algorithm>

namespace {

const QString Section = QStringLiteral("Settings");
const QString KindKey = QStringLiteral("QuoteService");
const QString CsvUrlName = QStringLiteral("CsvUrl");

// Everything but letters, digits and "-._~" is escaped, so "A&B" becomes "A%26B" and can't start
// another query parameter.
QString encoded(const QString& symbol) {
    return QString::fromLatin1(QUrl::toPercentEncoding(symbol));
}

} // namespace

QuoteService QuoteService::Read(const clsIni& ini) {
    QuoteService service;
    // Any value other than "CsvUrl", in whatever case, means Line.
    service.kind = ini.GetString(Section, KindKey).compare(CsvUrlName, Qt::CaseInsensitive) == 0
                       ? Kind::CsvUrl
                       : Kind::Line;
    service.host = ini.GetString(Section, QStringLiteral("QuoteHost"), DefaultHost);
    service.urlTemplate = ini.GetString(Section, QStringLiteral("QuoteUrl"), PresetUrl);
    service.priceColumn =
        ini.GetString(Section, QStringLiteral("QuotePriceColumn"), PresetPriceColumn);
    service.dateColumn =
        ini.GetString(Section, QStringLiteral("QuoteDateColumn"), PresetDateColumn);
    service.timeoutSeconds = ini.GetLong(Section, QStringLiteral("QuoteTimeout"), DefaultTimeout);
    // The transfer library reads 0 as no time-out at all.
    if (service.timeoutSeconds <= 0)
        service.timeoutSeconds = DefaultTimeout;
    return service;
}

// Read fills in the defaults, so a setting that equals its default and is absent from the file
// stays absent. The result is true when nothing needed writing.
bool QuoteService::Write(clsIni& ini) const {
    // Only a changed value is written, so that the file holds what the person set.
    const QuoteService stored = Read(ini);
    bool saved = true;
    const auto store = [&](const QString& key, const QString& now, const QString& before) {
        // The write stands before "&& saved" so that it still runs after an earlier key has
        // failed; the other way round, one failure would skip the rest.
        if (now != before)
            saved = ini.WriteString(Section, key, now) && saved;
    };
    const auto kindName = [](Kind named) {
        return named == Kind::CsvUrl ? CsvUrlName : QStringLiteral("Line");
    };
    store(KindKey, kindName(kind), kindName(stored.kind));
    store(QStringLiteral("QuoteHost"), host, stored.host);
    store(QStringLiteral("QuoteUrl"), urlTemplate, stored.urlTemplate);
    store(QStringLiteral("QuotePriceColumn"), priceColumn, stored.priceColumn);
    store(QStringLiteral("QuoteDateColumn"), dateColumn, stored.dateColumn);
    return saved;
}

// Reports the first problem found. For Line just the host is checked, as the template and columns
// are not used.
QString QuoteService::Problem() const {
    if (kind == Kind::Line) {
        // Anything but a name and a port would change what the address asks, or of whom.
        static const QString NotInAHost = QStringLiteral("/?#@\\ \t");
        // A colon is allowed, so "quotes.example.com:8080" passes, while a slash or a space
        // anywhere in the host is refused.
        const bool named = !host.trimmed().isEmpty() &&
                           std::none_of(host.cbegin(), host.cend(),
                                        [](QChar c) { return NotInAHost.contains(c); });
        if (!named)
            return QCoreApplication::translate("QuoteService",
                                               "The quote service's host must be a name such as "
                                               "quotes.example.com, with a port if needed.");
        return QString();
    }
    // "X" takes the place of a symbol, so that strict parsing judges a finished address and not
    // the braces of {symbol}.
    const QUrl url(Address(QStringLiteral("X")), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return QCoreApplication::translate("QuoteService",
                                           "The quote service's address must start with http:// "
                                           "or https:// and name a host.");
    // Without the placeholder, every symbol would ask the same address and get the same answer.
    if (!urlTemplate.contains(SymbolPlace))
        return QCoreApplication::translate("QuoteService",
                                           "The quote service's address must hold {symbol} "
                                           "where the stock symbol goes.");
    // The date column isn't required, as QuoteReading::Read can fall back to the day it is given.
    if (priceColumn.trimmed().isEmpty())
        return QCoreApplication::translate("QuoteService",
                                           "Name the column of the service's answer that holds "
                                           "the price.");
    return QString();
}

QString QuoteService::Address(const QString& symbol) const {
    if (kind == Kind::Line)
        return QStringLiteral("http://") + host + QStringLiteral("/d/quotes.csv?s=") +
               encoded(symbol) + QStringLiteral("&f=sl1d1t1c1p2ohgbav&e=.csv");
    // Works on a copy, so the template stays intact, and replaces {symbol} wherever it occurs.
    return QString(urlTemplate).replace(SymbolPlace, encoded(symbol));
}

QString QuoteService::HostName() const {
    if (kind == Kind::Line)
        return host;
    // The template needs some symbol to parse as an address; which one makes no difference to the
    // host. QUrl gives -1 when no port is written, so a port shows up just when the address names
    // one.
    const QUrl url(Address(QStringLiteral("X")));
    return url.port() > 0 ? url.host() + u':' + QString::number(url.port()) : url.host();
}
