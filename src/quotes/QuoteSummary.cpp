/*
 * Collects the results of one quote run and words them as a short message. The caller reports each
 * outcome through Updated, Unknown, Failed and Cancelled, which only count and remember. Text then
 * builds the message, one line per kind of result, without changing anything, so it can be called
 * at any time.
 */
#include "QuoteSummary.h"

#include <QCoreApplication>

namespace {

// Symbols named in full; more are counted.
constexpr int NamedSymbols = 10;

// Looks up text that its caller has marked with QT_TRANSLATE_NOOP; the translation tools can't
// find a string that arrives here as a variable.
QString translated(const char* text) {
    return QCoreApplication::translate("QuoteSummary", text);
}

// A count in its text: the first for one, the second for any other number.
QString counted(qsizetype n, const char* one, const char* many) {
    // Fills %1 and leaves %2 for the caller: a count of 3 makes "3 requests failed: %2".
    return translated(n == 1 ? one : many).arg(n);
}

} // namespace

QuoteSummary::QuoteSummary(QString host, int holdings)
    : mHost(std::move(host)), mHoldings(holdings) {}

// Counts every call but lists a symbol once, so two holdings of the same unknown stock add 2 to
// the count and one name to the list.
void QuoteSummary::Unknown(const QString& symbol) {
    ++mUnknown;
    if (!mUnknownSymbols.contains(symbol))
        mUnknownSymbols << symbol;
}

void QuoteSummary::Failed(const QString& reason) {
    // The old count is compared, so this holds for the first failure alone.
    if (mFailed++ == 0)
        mFirstReason = reason;
}

QString QuoteSummary::Text() const {
    if (mHoldings == 0)
        return translated(QT_TRANSLATE_NOOP("QuoteSummary",
                                            "No price was updated: there are no stock holdings."));
    // Passing both texts to one arg call keeps a "%2" inside the host from being taken for a
    // placeholder. The sentence is used further down only if something failed.
    const QString failure =
        translated(QT_TRANSLATE_NOOP("QuoteSummary", "the quote service at %1 %2."))
            .arg(mHost, mFirstReason);
    QStringList lines;
    bool failureSaid = false;
    // The opening line gives the reason at once when failures are all there is to tell. In a mixed
    // run it says just whether prices were updated, and the reason follows in a line of its own.
    if (mUpdated > 0) {
        lines << counted(mUpdated,
                         QT_TRANSLATE_NOOP("QuoteSummary", "Updated the price of %1 holding."),
                         QT_TRANSLATE_NOOP("QuoteSummary", "Updated the price of %1 holdings."));
    } else if (mFailed > 0 && mUnknown == 0 && mUnanswered == 0) {
        lines << translated(QT_TRANSLATE_NOOP("QuoteSummary", "No price was updated: %1"))
                     .arg(failure);
        failureSaid = true;
    } else {
        lines << translated(QT_TRANSLATE_NOOP("QuoteSummary", "No price was updated."));
    }
    if (mUnknown > 0) {
        // With 12 unknown symbols the first ten are named, followed by "and 2 more". The line's
        // own count is of distinct symbols, not of holdings.
        QString named = mUnknownSymbols.mid(0, NamedSymbols).join(QStringLiteral(", "));
        if (mUnknownSymbols.size() > NamedSymbols)
            named = translated(QT_TRANSLATE_NOOP("QuoteSummary", "%1 and %2 more"))
                        .arg(named)
                        .arg(mUnknownSymbols.size() - NamedSymbols);
        lines << counted(mUnknownSymbols.size(),
                         QT_TRANSLATE_NOOP("QuoteSummary",
                                           "The quote service did not know %1 symbol: %2."),
                         QT_TRANSLATE_NOOP("QuoteSummary",
                                           "The quote service did not know %1 symbols: %2."))
                     .arg(named);
    }
    // Left out when the opening line has already given the failure, which would otherwise appear
    // twice.
    if (mFailed > 0 && !failureSaid)
        lines << counted(mFailed, QT_TRANSLATE_NOOP("QuoteSummary", "%1 request failed: %2"),
                         QT_TRANSLATE_NOOP("QuoteSummary", "%1 requests failed: %2"))
                     .arg(failure);
    if (mUnanswered > 0)
        lines << counted(
            mUnanswered,
            QT_TRANSLATE_NOOP("QuoteSummary", "Cancelled before %1 holding had an answer."),
            QT_TRANSLATE_NOOP("QuoteSummary", "Cancelled before %1 holdings had an answer."));
    return lines.join(u'\n');
}
