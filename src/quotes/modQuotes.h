#pragma once

#include "QuoteContext.h"

// Tools > Update Quotes.
namespace modQuotes {

// Fetches the quote of every Investment row's symbol, one request a row, and writes its
// price into LastPrice unless the quote's change is "N/A" (a symbol the service does not
// know, or a failed fetch). A null symbol or a price the column cannot hold ends the walk
// with "Unable to update quotes."; the prices written before it stay. The status text
// reads "Updating quotes..." and the pointer is busy meanwhile; both are restored on
// every path, and the grid shows the stored rows afterwards.
void UpdateQuotes(const QuoteContext& context);

} // namespace modQuotes
