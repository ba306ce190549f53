/*
 * Guesses from the bytes of a CSV file how to read it. Propose goes step by step, each step
 * reading the file with what the earlier ones found: encoding, then separator, quote and lines to
 * skip, then whether there is a header, and last the columns and formats. ProposeColumns does that
 * last step on a table already read, first by header names and then by the values, with a
 * ColumnChooser that keeps a column from getting two roles. LayoutKey gives a text to recognize
 * files of the same layout by.
 */
#include "CsvProposal.h"

#include "CsvFields.h"
#include "DateFields.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <map>

namespace CsvProposal {

namespace {

using DateOrder = CsvMapping::DateOrder;

// The records whose separators and header the proposal weighs.
constexpr qsizetype SampleRecords = 50;
// The records whose values the columns and formats are proposed by: enough for the days
// above 12 to show, few enough for a large file to open at once.
constexpr qsizetype ValueRecords = 2000;
// Also the order of preference: proposeText keeps the earlier separator when a later one does no
// better.
constexpr std::array<QChar, 4> Separators{u',', u';', u'\t', u'|'};
// Without quotes before single quotes: an apostrophe opens many a name ("'s-Gravenhage").
constexpr std::array<QChar, 3> Quotes{u'"', QChar(), u'\''};

// The header names of each column a mapping has, as normalizedName writes them.
struct Names {
    QSet<QString> date{QStringLiteral("date"),           QStringLiteral("transaction date"),
                       QStringLiteral("booking date"),   QStringLiteral("posting date"),
                       QStringLiteral("buchungstag"),    QStringLiteral("buchungsdatum"),
                       QStringLiteral("datum"),          QStringLiteral("date d'opération"),
                       QStringLiteral("date opération"), QStringLiteral("fecha"),
                       QStringLiteral("fecha operación")};
    // The day the money counts from: a second date, never proposed.
    QSet<QString> valueDate{QStringLiteral("value date"),     QStringLiteral("valuta"),
                            QStringLiteral("valutadatum"),    QStringLiteral("wertstellung"),
                            QStringLiteral("date de valeur"), QStringLiteral("fecha valor"),
                            QStringLiteral("rentedatum")};
    // Names are compared whole, so "amount due" is not found by "amount". A name added to these
    // sets must be in lower case, with single blanks and no bracketed end, or no header can match
    // it.
    QSet<QString> amount{QStringLiteral("amount"),     QStringLiteral("betrag"),
                         QStringLiteral("montant"),    QStringLiteral("importe"),
                         QStringLiteral("bedrag"),     QStringLiteral("netamount"),
                         QStringLiteral("net amount"), QStringLiteral("transaction amount"),
                         QStringLiteral("umsatz")};
    QSet<QString> debit{
        QStringLiteral("debit"),      QStringLiteral("debits"),      QStringLiteral("debit amount"),
        QStringLiteral("withdrawal"), QStringLiteral("withdrawals"), QStringLiteral("soll"),
        QStringLiteral("ausgang"),    QStringLiteral("débit"),       QStringLiteral("debe"),
        QStringLiteral("cargo"),      QStringLiteral("money out"),   QStringLiteral("paid out")};
    QSet<QString> credit{
        QStringLiteral("credit"),  QStringLiteral("credits"),  QStringLiteral("credit amount"),
        QStringLiteral("deposit"), QStringLiteral("deposits"), QStringLiteral("haben"),
        QStringLiteral("eingang"), QStringLiteral("crédit"),   QStringLiteral("haber"),
        QStringLiteral("abono"),   QStringLiteral("money in"), QStringLiteral("paid in")};
    // Names as general as "type" head many other columns, so ProposeColumns also wants the values
    // to be words of an IndicatorPair.
    QSet<QString> indicator{QStringLiteral("transaction type"),
                            QStringLiteral("type"),
                            QStringLiteral("debit/credit"),
                            QStringLiteral("credit/debit"),
                            QStringLiteral("dr/cr"),
                            QStringLiteral("soll/haben"),
                            QStringLiteral("af bij")};
    // A set has no order: when a file has both "Name" and "Description", the column further left
    // is taken, whichever name stands first here.
    QSet<QString> description{QStringLiteral("description"),
                              QStringLiteral("payee"),
                              QStringLiteral("payee name"),
                              QStringLiteral("merchant name"),
                              QStringLiteral("merchant"),
                              QStringLiteral("name"),
                              QStringLiteral("partner name"),
                              QStringLiteral("empfänger"),
                              QStringLiteral("auftraggeber"),
                              QStringLiteral("beschreibung"),
                              QStringLiteral("libellé"),
                              QStringLiteral("libelle"),
                              QStringLiteral("concepto"),
                              QStringLiteral("omschrijving"),
                              QStringLiteral("naam / omschrijving")};
    QSet<QString> notes{QStringLiteral("memo"),
                        QStringLiteral("notes"),
                        QStringLiteral("note"),
                        QStringLiteral("reason"),
                        QStringLiteral("payment reference"),
                        QStringLiteral("verwendungszweck"),
                        QStringLiteral("comments"),
                        QStringLiteral("comment"),
                        QStringLiteral("mededelingen"),
                        QStringLiteral("remarks")};
    QSet<QString> check{QStringLiteral("check number"), QStringLiteral("checknumber"),
                        QStringLiteral("num"),          QStringLiteral("check #"),
                        QStringLiteral("check no."),    QStringLiteral("check no"),
                        QStringLiteral("check"),        QStringLiteral("cheque number"),
                        QStringLiteral("scheck"),       QStringLiteral("schecknummer")};
    QSet<QString> category{QStringLiteral("category"),  QStringLiteral("kategorie"),
                           QStringLiteral("catégorie"), QStringLiteral("categoría"),
                           QStringLiteral("categorie"), QStringLiteral("categoria")};

    // Counts valueDate too: such a column gets no role, but its name still shows that the record
    // is a header.
    bool known(const QString& name) const {
        for (const QSet<QString>* names : {&date, &valueDate, &amount, &debit, &credit, &indicator,
                                           &description, &notes, &check, &category}) {
            if (names->contains(name))
                return true;
        }
        return false;
    }
};

const Names& names() {
    // Built at the first call and shared from then on, as the sets are costly to fill and are
    // looked up for each field of a first record.
    static const Names known;
    return known;
}

// The words of an indicator column for money going out and coming in.
struct IndicatorPair {
    const char16_t* debit;
    const char16_t* credit;
};
// No word stands in two pairs, so at most one pair can fit a column and the order doesn't matter.
// A new pair should keep to that.
constexpr std::array<IndicatorPair, 8> IndicatorPairs{{{u"debit", u"credit"},
                                                       {u"dr", u"cr"},
                                                       {u"d", u"c"},
                                                       {u"soll", u"haben"},
                                                       {u"s", u"h"},
                                                       {u"af", u"bij"},
                                                       {u"débit", u"crédit"},
                                                       {u"cargo", u"abono"}}};

// A header name without case, extra blanks or a currency in parentheses ("Amount (EUR)").
QString normalizedName(const QString& name) {
    // Takes off any bracketed end, not only a currency: "Amount (EUR)" and "Amount [net]" both
    // become "amount". Brackets at the start or in the middle stay.
    static const QRegularExpression currency(QStringLiteral(R"(\s*[(\[][^)\]]*[)\]]$)"));
    QString normal = name.simplified().toCaseFolded();
    normal.remove(currency);
    return normal;
}

// Looks at the whole file, not just its start, since a single accented letter far down can decide.
// Plain ASCII is valid UTF-8 and counts as such. Stateless makes a character cut off at the end an
// error too, instead of one that waits for more bytes.
bool isUtf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder works only when its result is turned into a QString, so without this variable
    // hasError would have nothing to report.
    [[maybe_unused]] const QString text = utf8(bytes);
    return !utf8.hasError();
}

// The start of the file, enough lines for the separator and the header to show.
QByteArray startOf(const QByteArray& bytes) {
    qsizetype lineEnds = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        // A CR LF pair counts as two line ends, so 200 of them are 200 lines with LF but 100 with
        // CR LF. Both leave room for title lines and for records that run over several lines. The
        // cut comes just before a line end, so the last line is whole.
        if ((bytes.at(at) == '\n' || bytes.at(at) == '\r') && ++lineEnds > 4 * SampleRecords)
            return bytes.first(at);
    }
    return bytes;
}

// The most common number of fields, and how many records have it.
struct Shape {
    qsizetype columns = 0;
    qsizetype records = 0;
};

Shape shapeOf(const QList<CsvTable::Record>& records) {
    std::map<qsizetype, qsizetype> counts;
    for (const CsvTable::Record& record : records)
        ++counts[record.fields.size()];
    Shape shape;
    for (const auto& [columns, count] : counts) {
        // The map goes from few columns to many, so with >= the larger number wins a tie: three
        // title lines of 1 field and three records of 5 give 5 columns. No records give 0 and 0.
        if (count >= shape.records)
            shape = {columns, count};
    }
    return shape;
}

QStringList columnValues(const CsvTable& table, int column) {
    QStringList values;
    if (column < 0)
        return values;
    values.reserve(table.records.size());
    for (const CsvTable::Record& record : table.records) {
        // Records too short for the column are left out, not filled in, so a place in this list is
        // not the number of a record.
        if (column < record.fields.size())
            values << record.fields.at(column).trimmed();
    }
    return values;
}

bool hasValue(const QStringList& values) {
    return std::any_of(values.begin(), values.end(),
                       [](const QString& value) { return !value.isEmpty(); });
}

constexpr std::array<DateOrder, 3> DateOrders{DateOrder::YMD, DateOrder::MDY, DateOrder::DMY};
constexpr std::array<QChar, 2> DecimalMarks{u'.', u','};

// Whether some order reads every value that is there, and one is.
bool allDates(const QStringList& values) {
    // One order has to read the whole column: "13/02/2021" and "02/13/2021" are each a date, but
    // together they are no date column. Empty values are passed over, yet a column of nothing else
    // doesn't count.
    return hasValue(values) &&
           std::any_of(DateOrders.begin(), DateOrders.end(), [&](DateOrder order) {
               return std::all_of(values.begin(), values.end(), [&](const QString& value) {
                   return value.isEmpty() || CsvFields::ReadDate(value, order);
               });
           });
}

// As with dates, a single decimal mark must read all the values, so a column that only reads with
// a different mark from row to row is not money.
bool allAmounts(const QStringList& values) {
    return hasValue(values) &&
           std::any_of(DecimalMarks.begin(), DecimalMarks.end(), [&](QChar mark) {
               return std::all_of(values.begin(), values.end(), [&](const QString& value) {
                   return value.isEmpty() || CsvFields::ReadAmount(value, mark);
               });
           });
}

bool isDateOrAmount(const QString& text) {
    return allDates({text}) || allAmounts({text});
}

// The indicator pair that the values are words of, with the file's own spelling; none
// when they are not, or when fewer than minimumWords of the pair's words show.
std::optional<IndicatorPair> pairOf(const QStringList& values, int minimumWords, QString& debitText,
                                    QString& creditText) {
    // Thousands of rows come down to a few spellings here. "Debit" and "DEBIT" stay two entries,
    // and both fit the same word below.
    QSet<QString> distinct;
    for (const QString& value : values) {
        if (!value.isEmpty())
            distinct << value;
    }
    for (const IndicatorPair& pair : IndicatorPairs) {
        const QString debit = QString::fromUtf16(pair.debit);
        const QString credit = QString::fromUtf16(pair.credit);
        QString seenDebit;
        QString seenCredit;
        bool others = false;
        for (const QString& value : distinct) {
            if (value.compare(debit, Qt::CaseInsensitive) == 0)
                seenDebit = value;
            else if (value.compare(credit, Qt::CaseInsensitive) == 0)
                seenCredit = value;
            else
                others = true;
        }
        const int words = int(!seenDebit.isEmpty()) + int(!seenCredit.isEmpty());
        // One value outside the pair rules it out, so a column of "debit", "credit" and "fee" is
        // no indicator.
        if (others || words < minimumWords || words == 0)
            continue;
        // Written only when a pair fits, so callers can try column after column with the same two
        // strings. A word that doesn't show is taken from the pair: a column with only "DEBIT"
        // gives "DEBIT" and "credit".
        debitText = seenDebit.isEmpty() ? debit : seenDebit;
        creditText = seenCredit.isEmpty() ? credit : seenCredit;
        return pair;
    }
    return std::nullopt;
}

// Picks the columns of a table one role after the other, each column for one role.
class ColumnChooser {
public:
    // Counts the widest record as well as the header, so columns beyond the header can still be
    // chosen by their values. Without byName the names are all empty and only the values can
    // decide.
    ColumnChooser(const CsvTable& table, bool byName) {
        qsizetype columns = byName ? table.header.size() : 0;
        for (const CsvTable::Record& record : table.records)
            columns = std::max(columns, record.fields.size());
        for (int column = 0; column < columns; ++column) {
            mValues << columnValues(table, column);
            mNames << (byName && column < table.header.size()
                           ? normalizedName(table.header.at(column))
                           : QString());
        }
    }

    int columns() const { return int(mValues.size()); }
    const QStringList& values(int column) const { return mValues.at(column); }
    bool taken(int column) const { return mTaken.contains(column); }
    const QString& name(int column) const { return mNames.at(column); }

    // Hands NoColumn through without marking it, so the result of a search can go straight in and
    // on to the mapping.
    int take(int column) {
        if (column >= 0)
            mTaken << column;
        return column;
    }

    // The left-most free column with one of the names, one with values before one without.
    int named(const QSet<QString>& names) const {
        // An empty column is still worth returning: a file with no withdrawals has a "debit"
        // column without values, and it should keep its role.
        int empty = CsvMapping::NoColumn;
        for (int column = 0; column < columns(); ++column) {
            if (taken(column) || !names.contains(mNames.at(column)))
                continue;
            if (hasValue(mValues.at(column)))
                return column;
            if (empty < 0)
                empty = column;
        }
        return empty;
    }

    // Calls the test from left to right and stops at the first success. ProposeColumns relies on
    // this, as its tests write the indicator's words when they succeed.
    template <typename Test> int firstWhere(Test test) const {
        for (int column = 0; column < columns(); ++column) {
            if (!taken(column) && test(column))
                return column;
        }
        return CsvMapping::NoColumn;
    }

private:
    // mValues and mNames have one entry for each column, at the same index.
    QList<QStringList> mValues;
    QStringList mNames;
    QSet<int> mTaken;
};

// A column of money: the left-most whose values all read as amounts, one that writes
// cents before one that does not.
int amountByValues(const ColumnChooser& chooser) {
    // A mark, exactly two digits and then no more digits: "12.50", "1,234.56 EUR" and "5,00-" fit,
    // "1,234" and "12.5" don't. Whole numbers, such as a running number for each row, read as
    // amounts too, so a column with cents goes first.
    static const QRegularExpression cents(QStringLiteral(R"([.,]\d\d\D*$)"));
    const int withCents = chooser.firstWhere([&](int column) {
        const QStringList& values = chooser.values(column);
        return allAmounts(values) &&
               std::any_of(values.begin(), values.end(),
                           [](const QString& value) { return cents.match(value).hasMatch(); });
    });
    return withCents >= 0
               ? withCents
               : chooser.firstWhere([&](int column) { return allAmounts(chooser.values(column)); });
}

// The free column of the longest texts that are no dates or amounts.
int longestText(const ColumnChooser& chooser) {
    int longest = CsvMapping::NoColumn;
    double longestLength = 0;
    for (int column = 0; column < chooser.columns(); ++column) {
        const QStringList& values = chooser.values(column);
        // Dates and amounts are left out even when they are free, such as a value date or a
        // balance that got no role.
        if (chooser.taken(column) || allDates(values) || allAmounts(values))
            continue;
        qsizetype length = 0;
        qsizetype count = 0;
        for (const QString& value : values) {
            length += value.size();
            count += value.isEmpty() ? 0 : 1;
        }
        // The average is over the values that are there, so a column that is often empty isn't
        // held back: "Rent", "" and "Shop 12" give 11 / 2 = 5.5. A column without values has 0 and
        // is never chosen, and of equal columns the left-most stays.
        const double average = count == 0 ? 0 : double(length) / double(count);
        if (average > longestLength) {
            longest = column;
            longestLength = average;
        }
    }
    return longest;
}

// Whether the first record names the columns: by the names banks use (which, unlike a
// value such as "debit", do not come again below but in a repeated header), or by being no date or
// amount where the records after it are.
bool looksLikeHeader(const QList<CsvTable::Record>& records) {
    if (records.isEmpty())
        return false;
    const QStringList& first = records.first().fields;
    CsvTable rest;
    rest.records = records.mid(1);
    // Holds the values below the first record only, so that record can be compared with what
    // follows it.
    const ColumnChooser chooser(rest, false);
    for (int column = 0; column < first.size(); ++column) {
        const QString field = first.at(column).trimmed();
        const bool repeated =
            std::any_of(rest.records.begin(), rest.records.end(), [&](const CsvTable::Record& r) {
                // Records equal to the first are passed over, since a header printed again further
                // down would otherwise make its own names look like values.
                return r.fields != first && column < r.fields.size() &&
                       r.fields.at(column).trimmed() == field;
            });
        if (!repeated && names().known(normalizedName(field)))
            return true;
    }
    for (int column = 0; column < chooser.columns() && column < first.size(); ++column) {
        const QStringList& values = chooser.values(column);
        // This finds headers in words the name sets lack: a first field "When" above a column of
        // dates is enough. With only one record there are no columns here, so the names alone
        // decide.
        const bool typed = allDates(values) || allAmounts(values);
        if (typed && !isDateOrAmount(first.at(column).trimmed()))
            return true;
    }
    return false;
}

// The separator and quote that cut the start of the file into the most records of one
// number of fields, and the lines before the first of them.
void proposeText(const QByteArray& sample, CsvMapping& mapping) {
    // Keeps the encoding already found, but reads from the first line and without a header, so
    // that each line of the sample is weighed as a record.
    CsvMapping trial = mapping;
    trial.hasHeader = false;
    trial.skipLines = 0;
    qsizetype best = 0;
    for (QChar separator : Separators) {
        for (QChar quote : Quotes) {
            trial.separator = separator;
            trial.quote = quote;
            const CsvTable table = CsvTable::Read(sample, trial, SampleRecords);
            const Shape shape = shapeOf(table.records);
            // One field in a record means the separator wasn't found. When no pair gives two, the
            // mapping keeps the separator, quote and skipLines it came with. Equal counts also
            // keep the earlier pair, so only a better one replaces it.
            if (shape.columns < 2 || shape.records <= best)
                continue;
            best = shape.records;
            mapping.separator = separator;
            mapping.quote = quote;
            // A title line has fewer fields, or one field with text and the others empty.
            const auto first = std::find_if(
                table.records.begin(), table.records.end(), [&](const CsvTable::Record& record) {
                    return record.fields.size() == shape.columns &&
                           std::count_if(record.fields.begin(), record.fields.end(),
                                         [](const QString& field) {
                                             return !field.trimmed().isEmpty();
                                         }) >= 2;
                });
            mapping.skipLines = first == table.records.end() ? 0 : int(first->line - 1);
        }
    }
}

} // namespace

CsvMapping Propose(const QByteArray& bytes, const QLocale& locale) {
    CsvMapping mapping;
    // Has to come first, as each read of the file below decodes it by this encoding.
    mapping.encoding =
        isUtf8(bytes) ? CsvMapping::Encoding::Utf8 : CsvMapping::Encoding::Windows1252;
    const QByteArray sample = startOf(bytes);
    proposeText(sample, mapping);
    CsvMapping withoutHeader = mapping;
    // Read as if there were no header, so that the first record is among the records to be judged.
    withoutHeader.hasHeader = false;
    mapping.hasHeader =
        looksLikeHeader(CsvTable::Read(sample, withoutHeader, SampleRecords).records);
    // Goes back to all the bytes, up to ValueRecords, because the sample may be too short to show
    // a day above 12 or an amount with cents.
    ProposeColumns(CsvTable::Read(bytes, mapping, ValueRecords), mapping, locale);
    return mapping;
}

// Needs mapping.hasHeader to be set as the table was read, since it decides whether names are
// used. The columns, decimal mark, amountColumns and date order are set anew; encoding, separator,
// quote, skipLines and negate stay as they are.
void ProposeColumns(const CsvTable& table, CsvMapping& mapping, const QLocale& locale) {
    const Names& known = names();
    ColumnChooser chooser(table, mapping.hasHeader);

    // All the names go before any guess by values, so that a guess can't take a column whose
    // header says what it is.
    mapping.dateColumn = chooser.take(chooser.named(known.date));
    mapping.amountColumn = chooser.take(chooser.named(known.amount));
    mapping.debitColumn = chooser.take(chooser.named(known.debit));
    mapping.creditColumn = chooser.take(chooser.named(known.credit));
    QString debitText;
    QString creditText;
    mapping.indicatorColumn = chooser.take(chooser.firstWhere([&](int column) {
        // With the name to support it, one word of the pair is enough: a short file may show
        // nothing but debits.
        return known.indicator.contains(chooser.name(column)) &&
               pairOf(chooser.values(column), 1, debitText, creditText);
    }));
    // The other columns are assigned, but this list is added to and would keep what an earlier
    // call put there.
    mapping.descriptionColumns.clear();
    if (const int description = chooser.take(chooser.named(known.description)); description >= 0)
        mapping.descriptionColumns << description;
    mapping.notesColumn = chooser.take(chooser.named(known.notes));
    mapping.checkColumn = chooser.take(chooser.named(known.check));
    mapping.categoryColumn = chooser.take(chooser.named(known.category));

    // What the names leave open, by the values.
    if (mapping.dateColumn < 0) {
        mapping.dateColumn = chooser.take(chooser.firstWhere([&](int column) {
            // A column named as a value date is passed over even if it is the only one with dates;
            // dateColumn then stays NoColumn.
            return !known.valueDate.contains(chooser.name(column)) &&
                   allDates(chooser.values(column));
        }));
    }
    // Only the two together can stand in for an amount column. With just one of them, an amount is
    // still looked for by the values.
    const bool twoColumns = mapping.debitColumn >= 0 && mapping.creditColumn >= 0;
    if (mapping.amountColumn < 0 && !twoColumns)
        mapping.amountColumn = chooser.take(amountByValues(chooser));
    if (mapping.indicatorColumn < 0) {
        mapping.indicatorColumn = chooser.take(chooser.firstWhere([&](int column) {
            // Without a name both words must show, as a column with nothing but "D" could mean
            // many things.
            return pairOf(chooser.values(column), 2, debitText, creditText).has_value();
        }));
    }
    if (mapping.descriptionColumns.isEmpty()) {
        // Comes last, when the columns with a role are taken and can't be mistaken for the
        // description.
        if (const int description = chooser.take(longestText(chooser)); description >= 0)
            mapping.descriptionColumns << description;
    }

    const QStringList amounts = columnValues(table, mapping.amountColumn);
    QStringList money = amounts;
    // The values of all three money columns are weighed together, so a single "12,50" among the
    // credits settles the mark for the debits too. It matters which columns were chosen, so this
    // must follow them.
    money << columnValues(table, mapping.debitColumn) << columnValues(table, mapping.creditColumn);
    const std::optional<QChar> mark = CsvFields::SettledDecimalMark(money);
    // When the values leave it open, as whole numbers do, the locale decides; a decimal point
    // other than "," gives '.'.
    mapping.decimalMark = mark ? *mark : locale.decimalPoint() == QStringLiteral(",") ? u',' : u'.';

    // An indicator says the sign of amounts that have none.
    const bool withoutSign =
        std::none_of(amounts.begin(), amounts.end(), [&](const QString& value) {
            // An empty or unreadable value counts as zero and so as not negative. The decimal mark
            // has to be set by now for the amounts to be read.
            return CsvFields::ReadAmount(value, mapping.decimalMark).value_or(Currency()) <
                   Currency();
        });
    // The test of amountColumn is needed because withoutSign is also true when there are no
    // amounts at all. With "12,50" and "Af" the indicator gives the sign; a single "-12,50" makes
    // the column Signed, and the indicator is then left unused.
    if (mapping.amountColumn >= 0 && mapping.indicatorColumn >= 0 && withoutSign) {
        mapping.amountColumns = CsvMapping::AmountColumns::WithIndicator;
        mapping.debitText = debitText;
        mapping.creditText = creditText;
    } else if (mapping.amountColumn < 0 && twoColumns) {
        mapping.amountColumns = CsvMapping::AmountColumns::DebitCredit;
    } else {
        mapping.amountColumns = CsvMapping::AmountColumns::Signed;
        // At most one of the two is set here, and NoColumn is -1, so the larger is the one that
        // exists: 3 and -1 give 3. With neither, the amount stays NoColumn.
        if (mapping.amountColumn < 0)
            mapping.amountColumn = std::max(mapping.debitColumn, mapping.creditColumn);
    }

    const std::optional<DateOrder> order =
        CsvFields::SettledDateOrder(columnValues(table, mapping.dateColumn));
    const QString localeOrder = DateFields::Order(locale);
    // The dates themselves go before the locale, which only decides when they fit more than one
    // order, such as "03/04/2021". A locale order that is neither DMY nor YMD gives MDY.
    mapping.dateOrder = order                                  ? *order
                        : localeOrder == QStringLiteral("DMY") ? DateOrder::DMY
                        : localeOrder == QStringLiteral("YMD") ? DateOrder::YMD
                                                               : DateOrder::MDY;
}

// With a header the key is its source text, read without any records. Without one it is the
// separator and the most common number of fields, such as "(no header) ;;5" for five fields cut by
// ";". Both depend on how the mapping reads the file, so another separator or skipLines can give
// another key.
QString LayoutKey(const QByteArray& bytes, const CsvMapping& mapping) {
    if (mapping.hasHeader)
        return CsvTable::Read(bytes, mapping, 0).headerSource;
    const Shape shape = shapeOf(CsvTable::Read(startOf(bytes), mapping, SampleRecords).records);
    return QStringLiteral("(no header) %1;%2").arg(mapping.separator).arg(shape.columns);
}

} // namespace CsvProposal
