#pragma once

#include "Currency.h"

#include <QDate>
#include <QString>

struct QuoteFetch;
struct QuoteService;

// What one answer of the quote service says of a symbol's price.
struct QuoteReading {
    enum class Outcome {
        Price,      // a price, with the date it is of
        Unknown,    // the service does not know the symbol, or has no price for it
        Failed,     // no answer, or none that reads as a quote
        NotANumber, // an answer whose price is no number
    };
    Outcome outcome = Outcome::Failed;
    Currency price;
    QDate date;
    QString priceText; // as the service wrote it
    QString reason;    // Failed: what went wrong, the end of "the quote service at HOST ..."

    // The date is the service's when it writes one, else today's.
    static QuoteReading Read(const QuoteService& service, const QuoteFetch& fetch,
                             const QDate& today);
};
