/*
 * Checks the one-line text that tells the user what an import did, comparing it whole for a table
 * of made-up reports. No file or database is involved: part and report build the input, summary
 * passes it to ImportSummary::Of with a map of account names, and dateRange tests the date wording
 * by itself. The rows fix the order of the phrases, which is counts, statements left out, dates,
 * then the date order.
 */
#include "ImportSummary.h"
#include "TestMain.h"

#include <QTest>

using modImport::ImportedPart;
using modImport::ImportReport;
using modImport::ImportSummary;

// QtTest keeps column values by their meta-type, so addColumn and QFETCH need this for
// ImportReport. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(modImport::ImportReport)

namespace {

// The rows below fill this by position, so the order of the fields is part of their meaning: {12,
// 3, 1} is 12 stored, 3 present and 1 refused. Fields left out stay zero.
struct Counts {
    qsizetype stored = 0;
    qsizetype present = 0;
    qsizetype refused = 0;
    qsizetype budgetEntries = 0;
    qsizetype notReached = 0;
};

ImportedPart part(const char* accountID, const Counts& counts, const QDate& first = {},
                  const QDate& last = {}) {
    ImportedPart part;
    part.accountID = QString::fromLatin1(accountID);
    part.outcome.stored = counts.stored;
    part.outcome.present = counts.present;
    part.outcome.budgetEntries = counts.budgetEntries;
    // Refusals are a list and not a number, so equal dummy entries are added until its size is the
    // wanted count.
    for (qsizetype i = 0; i < counts.refused; ++i)
        part.outcome.refused << modImport::Refusal{QStringLiteral("TX"), QStringLiteral("bad")};
    part.notReached = counts.notReached;
    part.firstDate = first;
    part.lastDate = last;
    return part;
}

// The defaults stand for a plain import: no date order to mention, no statement declined at the
// account question and none without an account.
ImportReport report(const QList<ImportedPart>& parts, const QString& dateOrder = QString(),
                    qsizetype declined = 0, qsizetype unnamed = 0) {
    ImportReport report;
    report.parts = parts;
    report.dateOrder = dateOrder;
    report.declined = declined;
    report.unnamed = unnamed;
    return report;
}

QDate day(int y, int m, int d) {
    return QDate(y, m, d);
}

} // namespace

class ImportSummaryTest : public QObject {
    Q_OBJECT

private slots:
    void summary_data() {
        QTest::addColumn<ImportReport>("report");
        QTest::addColumn<QString>("text");
        const QDate march1 = day(2026, 3, 1);
        const QDate march31 = day(2026, 3, 31);

        QTest::newRow("one account with everything")
            << report({part("CHK", {12, 3, 1}, march1, march31)})
            << "Imported 12 transactions into Checking, 3 already present, 1 line not read; "
               "1 Mar - 31 Mar 2026";
        QTest::newRow("singulars and plurals")
            << report({part("CHK", {1, 1, 2}, march1, march1)})
            << "Imported 1 transaction into Checking, 1 already present, 2 lines not read; "
               "1 Mar 2026";
        // A zero is left out for the other counts, but the stored count is given even when it is
        // 0, so the sentence still names the account.
        QTest::newRow("zero counts left out but the stored one")
            << report({part("CHK", {0, 0, 1}, march1, march31)})
            << "Imported 0 transactions into Checking, 1 line not read; 1 Mar - 31 Mar 2026";
        QTest::newRow("an empty statement")
            << report({part("CHK", {})}) << "Imported 0 transactions into Checking";
        QTest::newRow("account without a description is named by its id")
            << report({part("55501", {2}, march1, march31)})
            << "Imported 2 transactions into 55501; 1 Mar - 31 Mar 2026";
        // The years differ, so both dates carry one; within one year it is written once, at the
        // end.
        QTest::newRow("across a new year")
            << report({part("CHK", {5}, day(2025, 12, 28), day(2026, 1, 3))})
            << "Imported 5 transactions into Checking; 28 Dec 2025 - 3 Jan 2026";
        QTest::newRow("budget entries and the date order")
            << report({part("CHK", {4, 0, 0, 3}, day(2026, 1, 2), day(2026, 2, 9))},
                      "day/month/year")
            << "Imported 4 transactions into Checking, 3 budget entries; 2 Jan - 9 Feb 2026; "
               "dates read as day/month/year";
        QTest::newRow("a category list alone")
            << report({part("CHK", {0, 0, 0, 1})})
            << "Imported 0 transactions into Checking, 1 budget entry";
        // The fifth number is the lines never reached, 5 here. They are told apart from the
        // refused line that stopped the import.
        QTest::newRow("stopped by bad data")
            << report({part("CHK", {3, 1, 1, 0, 5}, march1, march31)})
            << "Imported 3 transactions into Checking, 1 already present, 1 line not read, the "
               "5 lines after it left out; 1 Mar - 31 Mar 2026";
        QTest::newRow("stopped one line before the end")
            << report({part("CHK", {0, 0, 1, 0, 1}, march1, march1)})
            << "Imported 0 transactions into Checking, 1 line not read, the line after it left "
               "out; 1 Mar 2026";
        // With several accounts the other counts move into brackets behind their own account. The
        // range joins all parts, from the earliest first date to the latest last date, and here
        // both come from VISA.
        QTest::newRow("two accounts")
            << report({part("CHK", {12, 3}, march1, day(2026, 3, 20)),
                       part("VISA", {4}, day(2026, 2, 27), march31)})
            << "Imported 12 transactions into Checking (3 already present) and 4 into Visa; "
               "27 Feb - 31 Mar 2026";
        // SAV has no dates and is passed over, so the range runs from CHK's 1 March to VISA's 4
        // March. The word "transaction" is written once and agrees with the first count.
        QTest::newRow("three accounts, one without dates")
            << report({part("CHK", {1}, march1, march1), part("SAV", {0, 2}),
                       part("VISA", {4, 0, 1}, day(2026, 3, 2), day(2026, 3, 4))})
            << "Imported 1 transaction into Checking, 0 into Savings (2 already present) and 4 "
               "into Visa (1 line not read); 1 Mar - 4 Mar 2026";
        // When nothing was stored and all lines were present, a short sentence replaces the usual
        // one. The dates and the date order are dropped although the report has both.
        QTest::newRow("nothing new")
            << report({part("CHK", {0, 7}, march1, march31)}, "month/day/year")
            << "Nothing new: all 7 transactions were already present.";
        QTest::newRow("nothing new, one transaction")
            << report({part("CHK", {0, 1}, march1, march1)})
            << "Nothing new: the 1 transaction was already present.";
        // The present counts are added over the accounts, 2 + 3 = 5, and no account is named.
        QTest::newRow("nothing new in two accounts")
            << report({part("CHK", {0, 2}), part("VISA", {0, 3})})
            << "Nothing new: all 5 transactions were already present.";
        QTest::newRow("account question cancelled")
            << report({}, QString(), 1) << "Nothing imported: no account was chosen.";
        QTest::newRow("no statement imported") << report({}) << "Nothing imported.";
        QTest::newRow("no account named")
            << report({}, QString(), 0, 1) << "Nothing imported: the statement names no account.";
        // All three lines were present, yet the short "Nothing new" text is not used, because the
        // statement that was left out must be mentioned too.
        QTest::newRow("lines without an account beside a statement")
            << report({part("VISA", {0, 3})}, QString(), 0, 1)
            << "Imported 0 transactions into Visa, 3 already present; 1 statement left out, "
               "naming no account";
        QTest::newRow("one of two statements declined")
            << report({part("VISA", {2}, march1, day(2026, 3, 2))}, QString(), 1)
            << "Imported 2 transactions into Visa; 1 statement left out, no account chosen; "
               "1 Mar - 2 Mar 2026";
        QTest::newRow("held statement beside a declined one")
            << report({part("VISA", {0, 3})}, QString(), 2)
            << "Imported 0 transactions into Visa, 3 already present; 2 statements left out, no "
               "account chosen";
    }
    void summary() {
        QFETCH(ImportReport, report);
        QFETCH(QString, text);
        // 55501 is in the map with an empty description, which is the case where the text falls
        // back to the identifier.
        const ImportSummary::AccountNames names{{QStringLiteral("CHK"), QStringLiteral("Checking")},
                                                {QStringLiteral("SAV"), QStringLiteral("Savings")},
                                                {QStringLiteral("VISA"), QStringLiteral("Visa")},
                                                {QStringLiteral("55501"), QString()}};
        QCOMPARE(ImportSummary::Of(report, names), text);
    }

    void dateRange_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("text");
        QTest::newRow("one day") << day(2026, 3, 5) << day(2026, 3, 5) << "5 Mar 2026";
        QTest::newRow("one month") << day(2026, 3, 1) << day(2026, 3, 31) << "1 Mar - 31 Mar 2026";
        QTest::newRow("one year") << day(2026, 1, 15) << day(2026, 11, 2) << "15 Jan - 2 Nov 2026";
        QTest::newRow("two years")
            << day(2025, 12, 28) << day(2026, 1, 3) << "28 Dec 2025 - 3 Jan 2026";
        // Two null dates give an empty text, not a dash between blanks.
        QTest::newRow("no dates") << QDate() << QDate() << "";
    }
    void dateRange() {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, text);
        // Month names are the program's English ones under any locale.
        const QLocale before;
        // German abbreviates several months differently from English, so wording that followed the
        // default locale would fail some of these rows.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString shown = ImportSummary::DateRange(first, last);
        // Restored before the comparison, since QCOMPARE returns from the function on failure and
        // would leave later tests running under the German locale.
        QLocale::setDefault(before);
        QCOMPARE(shown, text);
    }
};

OTW_TEST(ImportSummaryTest)
#include "ImportSummaryTest.moc"
