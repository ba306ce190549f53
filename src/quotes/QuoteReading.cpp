/*
 * Turns a finished fetch into a price, an unknown symbol, a failure or a price that is no number.
 * Read reports a failed fetch at once and otherwise picks a parser by the kind of service:
 * readLine for the one-line answer, readTable for a CSV table with a header. Both pass the price
 * text to readPrice. A reading starts out as Failed, so a parser that gives up early sets just the
 * reason.
 */
#include "QuoteReading.h"

#include "CsvFields.h"
#include "CsvTable.h"
#include "QuoteService.h"
#include "QuoteTransfer.h"
#include "clsStockQuote.h"

#include <QCoreApplication>

namespace {

QString noQuote() {
    return QCoreApplication::translate("QuoteReading", "sent an answer that is no quote");
}

// The text is kept even when it doesn't parse, so that the caller can still quote what the service
// sent.
void readPrice(QuoteReading& reading, const QString& text) {
    reading.priceText = text;
    // Prices are plain decimals ("12.34") whatever the person's locale.
    if (const auto price = Currency::fromPlainText(text)) {
        reading.outcome = QuoteReading::Outcome::Price;
        reading.price = *price;
    } else {
        reading.outcome = QuoteReading::Outcome::NotANumber;
    }
}

QuoteReading readLine(const QString& answer, const QDate& today) {
    QuoteReading reading;
    clsStockQuote quote(QString(), 0);
    if (!quote.ReadAnswer(answer)) {
        reading.reason = noQuote();
        return reading;
    }
    // Here the change field, not the price, tells that the symbol is unknown, so it is checked
    // before the price is read.
    if (quote.Change() == u"N/A") {
        reading.outcome = QuoteReading::Outcome::Unknown;
        return reading;
    }
    readPrice(reading, quote.Quote());
    // Month first, without leading zeros needed: "1/5/2024" is 5 January. A missing or unreadable
    // date falls back to today.
    const QDate traded = QDate::fromString(quote.LastTradeDate(), QStringLiteral("M/d/yyyy"));
    reading.date = traded.isValid() ? traded : today;
    return reading;
}

// Case and outer spaces don't count, so " close " matches "Close". The first match wins, and -1
// means that there is none.
int columnNamed(const QStringList& header, const QString& name) {
    for (int i = 0; i < header.size(); ++i) {
        if (header.at(i).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Year-first order is tried before month-first; text that fits neither gives no date.
std::optional<QDate> readDate(const QString& text) {
    const QString date = text.trimmed();
    if (const std::optional<QDate> dated = CsvFields::ReadDate(date, CsvMapping::DateOrder::YMD))
        return dated;
    return CsvFields::ReadDate(date, CsvMapping::DateOrder::MDY);
}

// The row of the latest date, as a service of price histories, oldest or newest first, has
// it; the first row without dates.
QuoteReading readTable(const QuoteService& service, const QByteArray& body, const QDate& today) {
    QuoteReading reading;
    const CsvTable table = CsvTable::Read(body, CsvMapping{});
    const int priceColumn = columnNamed(table.header, service.priceColumn);
    if (priceColumn < 0) {
        reading.reason =
            QCoreApplication::translate("QuoteReading", "sent an answer without a column \"%1\"")
                .arg(service.priceColumn);
        return reading;
    }
    // Without such a column the index is -1, for which value() gives empty text, so no row is
    // dated and the first one stays chosen.
    const int dateColumn = columnNamed(table.header, service.dateColumn);
    const CsvTable::Record* chosen = table.records.isEmpty() ? nullptr : &table.records.first();
    std::optional<QDate> date;
    for (const CsvTable::Record& record : table.records) {
        const std::optional<QDate> dated = readDate(record.fields.value(dateColumn));
        // Only a strictly later date replaces the choice, so the first of several rows with the
        // same date is kept. For 2024-01-02, 2024-01-05 and 2024-01-03 the second row is chosen,
        // and any dated row displaces an undated first one.
        if (dated && (!date || *dated > *date)) {
            date = dated;
            chosen = &record;
        }
    }
    // A table without rows gives an empty price, which the list below counts as no price, so the
    // outcome is Unknown and not Failed.
    const QString price = chosen ? chosen->fields.value(priceColumn).trimmed() : QString();
    // How such services say that they have no price.
    static const QStringList NoPrice{QString(), QStringLiteral("N/A"), QStringLiteral("N/D"),
                                     QStringLiteral("-"), QStringLiteral("null")};
    if (NoPrice.contains(price, Qt::CaseInsensitive)) {
        reading.outcome = QuoteReading::Outcome::Unknown;
        return reading;
    }
    readPrice(reading, price);
    reading.date = date.value_or(today);
    return reading;
}

} // namespace

QuoteReading QuoteReading::Read(const QuoteService& service, const QuoteFetch& fetch,
                                const QDate& today) {
    // A failed fetch is settled before its body is looked at; the time-out is passed on for the
    // wording of the reason.
    if (fetch.failure != QuoteFetch::Failure::None) {
        QuoteReading reading;
        reading.reason = fetch.Reason(service.timeoutSeconds);
        return reading;
    }
    if (service.kind == QuoteService::Kind::Line)
        return readLine(QString::fromLocal8Bit(fetch.body), today);
    return readTable(service, fetch.body, today);
}
