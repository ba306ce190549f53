/*
 * Updates the last price of the holdings from a quote service and records it in the price history.
 * The command sets the busy state, runs the walk over the holdings, refreshes the grid and tells
 * the result. The walk starts all requests through one fetcher, then waits in a local event loop
 * while answers arrive in whatever order. Early answers wait in a map until those of the rows
 * before them have been used. Failure, cancel and normal completion all leave the loop by the same
 * flag, and the commit comes before any error is passed on.
 */
#include "modQuotes.h"

#include "AppError.h"
#include "Connection.h"
#include "InvestmentQueries.h"
#include "QuoteFetcher.h"
#include "QuoteReading.h"
#include "QuoteSummary.h"
#include "Recordset.h"
#include "UiServices.h"
#include "clsDatabase.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <exception>
#include <map>

namespace modQuotes {

namespace {

// Stores what one answer says of the holding; a price that is no number in the one-line
// service's answer stops the walk, as a price the column refuses would.
void useAnswer(const QuoteContext& context, const InvestmentQueries::Holding& holding,
               const QuoteReading& reading, QuoteSummary& summary) {
    // The symbol is set here: the walk asks only for rows that come before the first one without a
    // symbol.
    const QString& symbol = *holding.symbol;
    switch (reading.outcome) {
    case QuoteReading::Outcome::Price:
        InvestmentQueries::SetLastPrice(context.database, holding.row, reading.price);
        InvestmentQueries::StorePrice(context.database, symbol, reading.date, reading.price);
        summary.Updated();
        break;
    case QuoteReading::Outcome::Unknown:
        summary.Unknown(symbol);
        break;
    case QuoteReading::Outcome::Failed:
        summary.Failed(reading.reason);
        break;
    case QuoteReading::Outcome::NotANumber:
        // Only the one-line service treats this as an error that ends the walk; for another kind
        // it counts as one failed row and the walk goes on.
        if (context.service.kind == QuoteService::Kind::Line)
            throw AppError(QCoreApplication::translate("modQuotes", "Type mismatch: '%1'")
                               .arg(reading.priceText),
                           13);
        summary.Failed(
            QCoreApplication::translate("modQuotes", "sent a price that is not a number (\"%1\")")
                .arg(reading.priceText));
        break;
    }
}

// The text for the closing message box, and whether at least one price was stored, which picks the
// box's icon.
struct Outcome {
    QString summary;
    bool updated = false;
};

// The walk over the holdings; what to tell, or an AppError that ends the command.
Outcome storePrices(const QuoteContext& context) {
    const QList<InvestmentQueries::Holding> holdings =
        InvestmentQueries::Holdings(context.database);
    // The rows from the first without a symbol on are never asked for.
    int asked = 0;
    // For symbols A, B, null, C this stops at 2: C is not asked for either, and the null is
    // reported once A and B have been dealt with.
    while (asked < holdings.size() && holdings.at(asked).symbol)
        ++asked;
    const QuoteService& service = context.service;
    // A problem with the service matters only when there is something to ask. With a null in the
    // first row the walk goes on to the null error at the end instead.
    if (const QString problem = service.Problem(); !problem.isEmpty() && asked > 0)
        return {QCoreApplication::translate("modQuotes", "No price was updated: %1").arg(problem)};
    QStringList addresses;
    for (int i = 0; i < asked; ++i)
        addresses << service.Address(*holdings.at(i).symbol);

    // The summary is given the number of all holdings, not just of those asked for.
    QuoteSummary summary(service.HostName(), int(holdings.size()));
    const QDate today = context.today();
    Transaction transaction(context.database.connection());
    std::exception_ptr failure;
    bool cancelled = false;
    int used = 0;
    {
        QuoteFetcher fetcher(addresses, service.timeoutSeconds);
        // Answers not yet used, by row index. The map's order makes begin() the lowest row, which
        // the draining after Cancel relies on.
        std::map<int, QuoteFetch> ready;
        int next = 0;
        bool draining = false;
        // With nothing to ask there is no window, no request and no event loop.
        bool done = asked == 0;
        QEventLoop loop;
        std::unique_ptr<UiServices::Progress> progress;
        // The answers in the rows' order; after Cancel, every one that came.
        const auto drain = [&] {
            if (draining)
                return; // the progress window's own events brought this answer in
            // SetDone below can run events that call this again. The nested call returns at once,
            // and its answer is not lost, because the outer loop looks in the map again after each
            // step.
            draining = true;
            try {
                while (!failure) {
                    // If the answers come for rows 2, 0, 1, row 2 waits, row 0 is used on arrival,
                    // and the arrival of row 1 releases both 1 and 2.
                    auto answer = ready.find(next);
                    if (answer == ready.end()) {
                        // After Cancel the gaps are skipped, since their answers may not come:
                        // with next at 1 and rows 2 and 4 waiting, 2 is used and then 4.
                        if (!cancelled || ready.empty())
                            break;
                        answer = ready.begin();
                    }
                    useAnswer(context, holdings.at(answer->first),
                              QuoteReading::Read(service, answer->second, today), summary);
                    next = answer->first + 1;
                    ready.erase(answer);
                    ++used;
                    if (progress)
                        progress->SetDone(used);
                }
            } catch (const AppError&) {
                // Kept rather than thrown on, as Qt's event loop is not made for exceptions to
                // pass through it, and the prices stored so far must be committed first.
                failure = std::current_exception();
                fetcher.Cancel();
            }
            draining = false;
            // Checked on each outer pass, so a Cancel that came during SetDone also ends the wait.
            // Setting done first makes sure quit is called only once.
            if (!done && (failure || cancelled || used == asked)) {
                done = true;
                loop.quit();
            }
        };
        if (!done) {
            progress = context.ui.ShowProgress(
                QCoreApplication::translate("modQuotes",
                                            "Asking the quote service at %1 for the prices...")
                    .arg(service.HostName()),
                asked, [&] {
                    // Set before drain, so that an outer drain already running sees it even when
                    // this call returns at once.
                    cancelled = true;
                    fetcher.Cancel();
                    drain();
                });
            fetcher.Start([&](int index, const QuoteFetch& fetch) {
                ready.emplace(index, fetch);
                drain();
            });
            // The answers may all have been handled during Start. A quit before exec has no
            // effect, so entering the loop then would wait for ever.
            if (!done)
                loop.exec();
        }
    }
    // The prices stored so far stay, whatever ends the walk.
    transaction.commit();
    // An error outranks a cancel, and a cancel outranks the null symbol: after Cancel the summary
    // is shown even if a row without a symbol follows.
    if (failure)
        std::rethrow_exception(failure);
    if (cancelled) {
        summary.Cancelled(asked - used);
    } else if (asked < holdings.size()) {
        throw AppError(QCoreApplication::translate("modQuotes", "Invalid use of Null"), 94);
    }
    return {summary.Text(), summary.UpdatedCount() > 0};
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
    Outcome outcome;
    {
        const QString statusBefore = context.statusText();
        context.setStatusText(QCoreApplication::translate("modQuotes", "Updating quotes..."));
        context.ui.SetBusy(true);
        // The guard runs at the end of this inner scope, so the pointer and status text are back
        // before the summary's message box opens.
        const auto restore = qScopeGuard([&] {
            context.ui.SetBusy(false);
            context.setStatusText(statusBefore);
        });
        try {
            outcome = storePrices(context);
            showStoredRows(context);
        } catch (const AppError&) {
            context.ui.MessageBox(
                QCoreApplication::translate("modQuotes", "Unable to update quotes."),
                UiServices::Icon::Exclamation);
            showStoredRows(context);
            return;
        }
    }
    context.ui.MessageBox(outcome.summary, outcome.updated ? UiServices::Icon::Information
                                                           : UiServices::Icon::Exclamation);
}

} // namespace modQuotes
