// The quote client on any answer of the service, fetched for real from a server of the
// harness on 127.0.0.1: no field keeps a double quote, and the fields are filled only from
// an answer of twelve fields or more.
#include "FuzzTarget.h"
#include "LocalHttpServer.h"
#include "clsStockQuote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LocalHttpServer server;
    server.clearRequests();
    server.answerAll({200, FuzzTarget::bytes(data, size)});
    clsStockQuote quote(server.host(), 5);
    quote.SetSymbol(QStringLiteral("ACME"));
    for (const QString& field :
         {quote.Symbol(), quote.Quote(), quote.LastTradeDate(), quote.LastTradeTime(),
          quote.Change(), quote.PercentageChange(), quote.Opening(), quote.DayHigh(),
          quote.DayLow(), quote.Bid(), quote.Ask(), quote.Volume()})
        FUZZ_CHECK(!field.contains(u'"'));
    if (quote.Quote() == u"0.00" && quote.Bid() == u"N/A" && quote.Volume() == u"N/A")
        return 0;
    FUZZ_CHECK(FuzzTarget::bytes(data, size).count(',') >= 11);
    return 0;
}
