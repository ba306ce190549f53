// What any answer of a CSV-table quote service reads as: a price is the number its text
// says, of a real day, and a failure always says why.
#include "FuzzTarget.h"
#include "QuoteReading.h"
#include "QuoteService.h"
#include "QuoteTransfer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuoteService service;
    service.kind = QuoteService::Kind::CsvUrl;
    QuoteFetch fetch;
    fetch.failure = QuoteFetch::Failure::None;
    fetch.status = 200;
    fetch.body = FuzzTarget::bytes(data, size);
    const QDate today(2026, 12, 18);
    const QuoteReading reading = QuoteReading::Read(service, fetch, today);
    switch (reading.outcome) {
    case QuoteReading::Outcome::Price:
        FUZZ_CHECK(Currency::fromPlainText(reading.priceText) == reading.price);
        FUZZ_CHECK(reading.date.isValid());
        break;
    case QuoteReading::Outcome::Failed:
        FUZZ_CHECK(!reading.reason.isEmpty());
        break;
    case QuoteReading::Outcome::Unknown:
    case QuoteReading::Outcome::NotANumber:
        break;
    }
    return 0;
}
