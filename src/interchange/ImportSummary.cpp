#include "ImportSummary.h"

#include <QLocale>
#include <QStringList>

namespace modImport {

namespace {

QString counted(qsizetype n, QLatin1StringView one, QLatin1StringView many) {
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

QString nameOf(const QString& accountID, const ImportSummary::AccountNames& names) {
    const QString description = names.value(accountID);
    return description.isEmpty() ? accountID : description;
}

// What else came of one account's statement besides the transactions stored.
QStringList othersOf(const ImportedPart& part) {
    const ApplyOutcome& outcome = part.outcome;
    QStringList others;
    if (outcome.budgetEntries > 0)
        others << counted(outcome.budgetEntries, QLatin1StringView("budget entry"),
                          QLatin1StringView("budget entries"));
    if (outcome.present > 0)
        others << QString::number(outcome.present) + QStringLiteral(" already present");
    if (!outcome.refused.isEmpty())
        others << counted(outcome.refused.size(), QLatin1StringView("line not read"),
                          QLatin1StringView("lines not read"));
    if (part.notReached == 1)
        others << QStringLiteral("the line after it left out");
    else if (part.notReached > 1)
        others << QStringLiteral("the %1 lines after it left out").arg(part.notReached);
    return others;
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items) {
    if (items.size() == 1)
        return items.first();
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.last();
}

bool addedSomething(const ImportedPart& part) {
    const ApplyOutcome& outcome = part.outcome;
    return outcome.stored > 0 || outcome.budgetEntries > 0 || !outcome.refused.isEmpty() ||
           part.notReached > 0;
}

} // namespace

QString ImportSummary::Of(const ImportReport& report, const AccountNames& names) {
    if (report.parts.isEmpty()) {
        if (report.declined > 0)
            return QStringLiteral("Nothing imported: no account was chosen.");
        if (report.unnamed > 0)
            return QStringLiteral("Nothing imported: the statement names no account.");
        return QStringLiteral("Nothing imported.");
    }
    qsizetype present = 0;
    bool added = false;
    QDate first;
    QDate last;
    for (const ImportedPart& part : report.parts) {
        present += part.outcome.present;
        added = added || addedSomething(part);
        if (part.firstDate.isValid() && (first.isNull() || part.firstDate < first))
            first = part.firstDate;
        if (part.lastDate.isValid() && (last.isNull() || part.lastDate > last))
            last = part.lastDate;
    }
    if (!added && present > 0 && report.declined == 0 && report.unnamed == 0)
        return present == 1
                   ? QStringLiteral("Nothing new: the 1 transaction was already present.")
                   : QStringLiteral("Nothing new: all %1 transactions were already present.")
                         .arg(present);

    // One account takes its counts in a row; several each take theirs in brackets.
    const bool several = report.parts.size() > 1;
    QStringList shares;
    for (const ImportedPart& part : report.parts) {
        const qsizetype stored = part.outcome.stored;
        QString share = QString::number(stored);
        if (shares.isEmpty())
            share += stored == 1 ? QStringLiteral(" transaction") : QStringLiteral(" transactions");
        share += QStringLiteral(" into ") + nameOf(part.accountID, names);
        const QStringList others = othersOf(part);
        if (!others.isEmpty())
            share += several ? QStringLiteral(" (") + others.join(QStringLiteral(", ")) + u')'
                             : QStringLiteral(", ") + others.join(QStringLiteral(", "));
        shares << share;
    }
    QStringList sections{QStringLiteral("Imported ") + listed(shares)};
    if (report.declined > 0)
        sections << counted(report.declined, QLatin1StringView("statement"),
                            QLatin1StringView("statements")) +
                        QStringLiteral(" left out, no account chosen");
    if (report.unnamed > 0)
        sections << counted(report.unnamed, QLatin1StringView("statement"),
                            QLatin1StringView("statements")) +
                        QStringLiteral(" left out, naming no account");
    if (const QString days = DateRange(first, last); !days.isEmpty())
        sections << days;
    if (!report.dateOrder.isEmpty())
        sections << QStringLiteral("dates read as ") + report.dateOrder;
    return sections.join(QStringLiteral("; "));
}

QString ImportSummary::NotRecognised() {
    return QStringLiteral("Nothing imported: invalid file format.");
}

QString ImportSummary::Failed() {
    return QStringLiteral("Nothing imported: the import failed.");
}

QString ImportSummary::DateRange(const QDate& first, const QDate& last) {
    if (first.isNull() || last.isNull())
        return QString();
    // The program's texts are English whatever the locale, and so are its month names here.
    const QLocale english = QLocale::c();
    const QString day = QStringLiteral("d MMM yyyy");
    if (first == last)
        return english.toString(first, day);
    const QString from =
        english.toString(first, first.year() == last.year() ? QStringLiteral("d MMM") : day);
    return from + QStringLiteral(" - ") + english.toString(last, day);
}

} // namespace modImport
