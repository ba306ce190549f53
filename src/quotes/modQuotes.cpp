#include "modQuotes.h"

#include "AppError.h"
#include "Currency.h"
#include "InvestmentQueries.h"
#include "Recordset.h"
#include "UiServices.h"
#include "clsDatabase.h"
#include "clsStockQuote.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace modQuotes {

namespace {

void storePrices(const QuoteContext& context) {
    clsStockQuote quote(context.host, context.timeoutSeconds);
    for (const InvestmentQueries::Holding& holding :
         InvestmentQueries::Holdings(context.database)) {
        if (!holding.symbol)
            throw AppError(QCoreApplication::translate("modQuotes", "Invalid use of Null"), 94);
        quote.SetSymbol(*holding.symbol);
        if (quote.Change() == u"N/A")
            continue;
        // The service writes prices as plain decimals ("12.34"), whatever the user's
        // locale; read by the locale, a German one would take the point for grouping.
        const auto price = Currency::fromPlainText(quote.Quote());
        if (!price)
            throw AppError(
                QCoreApplication::translate("modQuotes", "Type mismatch: '%1'").arg(quote.Quote()),
                13);
        InvestmentQueries::SetLastPrice(context.database, holding.row, *price);
    }
}

void showStoredRows(const QuoteContext& context) {
    // The grid's row set read its rows before the prices changed.
    Recordset& shown = context.database.recordset();
    if (shown.IsOpen())
        shown.Requery();
    context.refetch();
}

} // namespace

void UpdateQuotes(const QuoteContext& context) {
    const QString statusBefore = context.statusText();
    context.setStatusText(QCoreApplication::translate("modQuotes", "Updating quotes..."));
    context.ui.SetBusy(true);
    const auto restore = qScopeGuard([&] {
        context.ui.SetBusy(false);
        context.setStatusText(statusBefore);
    });
    try {
        storePrices(context);
        showStoredRows(context);
    } catch (const AppError&) {
        context.ui.MessageBox(QCoreApplication::translate("modQuotes", "Unable to update quotes."),
                              UiServices::Icon::Exclamation);
        showStoredRows(context);
    }
}

} // namespace modQuotes
