/*
 * Builds the one-line text for an import from its report and the accounts' descriptions. A report
 * without parts, or one that brought nothing but transactions already held, gets a short fixed
 * sentence. Otherwise a first pass over the parts totals what was present and widens the span of
 * days, and a second words one share for each account. The shares are joined into the opening
 * section, and the sections for left out statements, days and date order follow it, parted by
 * semicolons. The helpers keep no state; the texts go through the translator.
 */
#include "ImportSummary.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace modImport {

namespace {

// A count in its text: the first for one, the second for any other number.
QString counted(qsizetype n, const char* one, const char* many) {
    // The text is picked at run time, so callers mark both literals with QT_TRANSLATE_NOOP for the
    // translation tools to find. Zero takes the plural. Only %1 is filled here; a %2 stays for the
    // caller's next arg.
    return QCoreApplication::translate("ImportSummary", n == 1 ? one : many).arg(n);
}

QString nameOf(const QString& accountID, const ImportSummary::AccountNames& names) {
    // An identifier missing from the hash yields an empty string, so an unknown account and one
    // with a blank description are both shown by identifier.
    const QString description = names.value(accountID);
    return description.isEmpty() ? accountID : description;
}

// What else came of one account's statement besides the transactions stored.
QStringList othersOf(const ImportedPart& part) {
    const ApplyOutcome& outcome = part.outcome;
    QStringList others;
    if (outcome.budgetEntries > 0)
        others << counted(outcome.budgetEntries,
                          QT_TRANSLATE_NOOP("ImportSummary", "%1 budget entry"),
                          QT_TRANSLATE_NOOP("ImportSummary", "%1 budget entries"));
    if (outcome.present > 0)
        others << QCoreApplication::translate("ImportSummary", "%1 already present")
                      .arg(outcome.present);
    if (!outcome.refused.isEmpty())
        others << counted(outcome.refused.size(),
                          QT_TRANSLATE_NOOP("ImportSummary", "%1 line not read"),
                          QT_TRANSLATE_NOOP("ImportSummary", "%1 lines not read"));
    // The "it" in these texts is the refused line, so this entry has to come straight after the
    // refused count: 1 refused and 4 not reached read "1 line not read, the 4 lines after it left
    // out".
    if (part.notReached == 1)
        others << QCoreApplication::translate("ImportSummary", "the line after it left out");
    else if (part.notReached > 1)
        others << QCoreApplication::translate("ImportSummary", "the %1 lines after it left out")
                      .arg(part.notReached);
    return others;
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items) {
    // Needs at least one item, which Of ensures by returning early for a report without parts.
    if (items.size() == 1)
        return items.first();
    // Both values go in with one arg call, so a "%2" inside an account's description is not
    // mistaken for the second placeholder.
    return QCoreApplication::translate("ImportSummary", "%1 and %2")
        .arg(items.first(items.size() - 1).join(QStringLiteral(", ")), items.last());
}

bool addedSomething(const ImportedPart& part) {
    const ApplyOutcome& outcome = part.outcome;
    // Refused and unreached lines count too, although they stored nothing: otherwise a file with
    // lines that were not read could be reported as merely "Nothing new".
    return outcome.stored > 0 || outcome.budgetEntries > 0 || !outcome.refused.isEmpty() ||
           part.notReached > 0;
}

} // namespace

QString ImportSummary::Of(const ImportReport& report, const AccountNames& names) {
    if (report.parts.isEmpty()) {
        // Declined is tested first, so when both counts are above zero only the missing choice of
        // account is told.
        if (report.declined > 0)
            return QCoreApplication::translate("ImportSummary",
                                               "Nothing imported: no account was chosen.");
        if (report.unnamed > 0)
            return QCoreApplication::translate("ImportSummary",
                                               "Nothing imported: the statement names no account.");
        return QCoreApplication::translate("ImportSummary", "Nothing imported.");
    }
    qsizetype present = 0;
    bool added = false;
    QDate first;
    QDate last;
    for (const ImportedPart& part : report.parts) {
        present += part.outcome.present;
        added = added || addedSomething(part);
        // A part without readable transactions has null dates and must not take part in the
        // comparison. Parts spanning 3 to 10 March and 1 to 5 March give 1 to 10 March.
        if (part.firstDate.isValid() && (first.isNull() || part.firstDate < first))
            first = part.firstDate;
        if (part.lastDate.isValid() && (last.isNull() || part.lastDate > last))
            last = part.lastDate;
    }
    // Left out statements rule this short form out, since it would hide them. With nothing added
    // and nothing present either, the full form below says "Imported 0 transactions into" the
    // account.
    if (!added && present > 0 && report.declined == 0 && report.unnamed == 0)
        return present == 1
                   ? QCoreApplication::translate(
                         "ImportSummary", "Nothing new: the 1 transaction was already present.")
                   : QCoreApplication::translate(
                         "ImportSummary", "Nothing new: all %1 transactions were already present.")
                         .arg(present);

    // One account takes its counts in a row; several each take theirs in brackets.
    const bool several = report.parts.size() > 1;
    // Two accounts read "Imported 5 transactions into Checking (2 already present) and 3 into
    // Savings"; one alone reads "Imported 5 transactions into Checking, 2 already present".
    QStringList shares;
    for (const ImportedPart& part : report.parts) {
        const qsizetype stored = part.outcome.stored;
        const QString name = nameOf(part.accountID, names);
        // The first share names what is counted; the others follow on from it.
        QString share =
            !shares.isEmpty()
                ? QCoreApplication::translate("ImportSummary", "%1 into %2").arg(stored).arg(name)
                : counted(stored, QT_TRANSLATE_NOOP("ImportSummary", "%1 transaction into %2"),
                          QT_TRANSLATE_NOOP("ImportSummary", "%1 transactions into %2"))
                      .arg(name);
        const QStringList others = othersOf(part);
        if (!others.isEmpty())
            share += several ? QStringLiteral(" (") + others.join(QStringLiteral(", ")) + u')'
                             : QStringLiteral(", ") + others.join(QStringLiteral(", "));
        shares << share;
    }
    QStringList sections{
        QCoreApplication::translate("ImportSummary", "Imported %1").arg(listed(shares))};
    if (report.declined > 0)
        sections << counted(
            report.declined,
            QT_TRANSLATE_NOOP("ImportSummary", "%1 statement left out, no account chosen"),
            QT_TRANSLATE_NOOP("ImportSummary", "%1 statements left out, no account chosen"));
    if (report.unnamed > 0)
        sections << counted(
            report.unnamed,
            QT_TRANSLATE_NOOP("ImportSummary", "%1 statement left out, naming no account"),
            QT_TRANSLATE_NOOP("ImportSummary", "%1 statements left out, naming no account"));
    // Empty when no part had a dated transaction; the section is then dropped, so no stray
    // semicolon appears.
    if (const QString days = DateRange(first, last); !days.isEmpty())
        sections << days;
    if (!report.dateOrder.isEmpty())
        sections << QCoreApplication::translate("ImportSummary", "dates read as %1")
                        .arg(report.dateOrder);
    return sections.join(QStringLiteral("; "));
}

QString ImportSummary::NotRecognised() {
    return QCoreApplication::translate("ImportSummary", "Nothing imported: invalid file format.");
}

QString ImportSummary::Failed() {
    return QCoreApplication::translate("ImportSummary", "Nothing imported: the import failed.");
}

// Expects first not to be after last, as the pass in Of yields; the two are not swapped here.
QString ImportSummary::DateRange(const QDate& first, const QDate& last) {
    if (first.isNull() || last.isNull())
        return QString();
    // The month names in the language of the texts around them: the C locale's English
    // unless a translation names its own locale.
    const QLocale names(QCoreApplication::translate(
        "ImportSummary", "C", "the locale whose month names the summary's dates use"));
    const QString day =
        QCoreApplication::translate("ImportSummary", "d MMM yyyy", "a date in the summary");
    if (first == last)
        return names.toString(first, day);
    // The year is dropped from the first day only when the last day, which always shows its own,
    // has the same one.
    const QString from = names.toString(
        first, first.year() == last.year()
                   ? QCoreApplication::translate("ImportSummary", "d MMM",
                                                 "the first day of a range within one year")
                   : day);
    return QCoreApplication::translate("ImportSummary", "%1 - %2", "a range of dates")
        .arg(from, names.toString(last, day));
}

} // namespace modImport
