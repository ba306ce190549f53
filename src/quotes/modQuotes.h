#pragma once

#include "QuoteContext.h"

// Tools > Update Quotes.
namespace modQuotes {

// Asks the quote service for every Investment row's symbol, one request a row, a few at a
// time behind a progress window whose Cancel keeps the prices already fetched. Each price
// goes into the row's LastPrice and into the price history; a symbol the service does not
// know, or a failed request, leaves the row as it is. The answers are used in the rows'
// order: a null symbol, or a price that is no number in the one-line service's answer,
// ends the walk there with "Unable to update quotes.", the prices before it stored. Every
// other run ends with a summary of what was updated, unknown and failed. The status text
// reads "Updating quotes..." and the pointer is busy meanwhile; both are restored on every
// path, and the grid shows the stored rows afterwards.
void UpdateQuotes(const QuoteContext& context);

} // namespace modQuotes
