/*
 * Turns the records of a parsed table into statement lines, one for each record, whether it could
 * be read or not. ReadCsv gives each record a reader of its own, which takes the date first and
 * the amount only once a date was found. The amount goes through one of three layouts and then the
 * optional change of sign. Whatever stops a reading leaves a message in the reader's error text,
 * which ReadCsv copies to the line in place of the values. Optional texts take a separate path
 * that cannot refuse a record.
 */
#include "CsvStatement.h"

#include "Characters.h"
#include "CsvFields.h"
#include "DateFields.h"
#include "StatementText.h"

#include <QCoreApplication>
#include <QStringList>

namespace modImport {

namespace {

// A record's fields read by the mapping, each refusal a reason for the person.
class RecordReader {
public:
    // The mapping is held by reference, so it has to outlive the reader.
    explicit RecordReader(const CsvMapping& mapping) : mMapping(mapping) {}

    // The field of the column, trimmed; sets the error when the record has no such column.
    // The field's name is looked up in the translation only then, not for every line.
    std::optional<QString> field(const QStringList& fields, int column, const char* what) {
        // Columns count from 0 here and from 1 in the messages: index 3 is shown as column 4. A
        // negative index means that none was chosen.
        if (column < 0) {
            mError = QCoreApplication::translate("CsvStatement", "No column is chosen for the %1.")
                         .arg(QCoreApplication::translate("CsvStatement", what));
            return std::nullopt;
        }
        if (column >= fields.size()) {
            mError = QCoreApplication::translate("CsvStatement", "The line has no column %1.")
                         .arg(column + 1);
            return std::nullopt;
        }
        return fields.at(column).trimmed();
    }

    // A field that may be left out: empty when the column is none or beyond the record.
    static QString optionalField(const QStringList& fields, int column) {
        return column >= 0 && column < fields.size() ? fields.at(column).trimmed() : QString();
    }

    std::optional<QDate> date(const QStringList& fields) {
        const std::optional<QString> text =
            field(fields, mMapping.dateColumn, QT_TRANSLATE_NOOP("CsvStatement", "date"));
        if (!text)
            return std::nullopt;
        if (text->isEmpty()) {
            mError =
                QCoreApplication::translate("CsvStatement", "The line has no date in column %1.")
                    .arg(mMapping.dateColumn + 1);
            return std::nullopt;
        }
        const std::optional<QDate> date = CsvFields::ReadDate(*text, mMapping.dateOrder);
        if (!date) {
            mError =
                QCoreApplication::translate("CsvStatement", "The date '%1' cannot be read as %2.")
                    .arg(*text, DateFields::OrderText(CsvFields::OrderName(mMapping.dateOrder)));
        }
        return date;
    }

    std::optional<Currency> amount(const QStringList& fields) {
        std::optional<Currency> amount;
        switch (mMapping.amountColumns) {
        case CsvMapping::AmountColumns::Signed:
            amount = number(fields, mMapping.amountColumn, false);
            break;
        case CsvMapping::AmountColumns::DebitCredit:
            amount = debitCredit(fields);
            break;
        case CsvMapping::AmountColumns::WithIndicator:
            amount = withIndicator(fields);
            break;
        }
        // The sign change comes after the layouts, so it applies to each of them: a debit read as
        // -20.00 ends up as 20.00.
        if (amount && mMapping.negate)
            amount = -*amount;
        return amount;
    }

    const QString& error() const { return mError; }

private:
    // The column's amount; a blank one is none without an error where it may be blank.
    std::optional<Currency> number(const QStringList& fields, int column, bool mayBeBlank) {
        const std::optional<QString> text =
            field(fields, column, QT_TRANSLATE_NOOP("CsvStatement", "amount"));
        if (!text)
            return std::nullopt;
        // An empty result has two meanings: with an error set the field was refused, without one
        // it was blank and allowed to be. debitCredit tells them apart by the error text.
        if (text->isEmpty()) {
            if (!mayBeBlank)
                mError = QCoreApplication::translate("CsvStatement",
                                                     "The line has no amount in column %1.")
                             .arg(column + 1);
            return std::nullopt;
        }
        const std::optional<Currency> amount = CsvFields::ReadAmount(*text, mMapping.decimalMark);
        if (!amount)
            mError = QCoreApplication::translate("CsvStatement", "The amount '%1' cannot be read.")
                         .arg(*text);
        return amount;
    }

    static Currency magnitude(Currency amount) { return amount < Currency() ? -amount : amount; }

    // Each column holds money one way, whatever its sign: the debit subtracts.
    std::optional<Currency> debitCredit(const QStringList& fields) {
        // Both columns must exist in the record, though either may be blank. The checks of mError
        // hold only while no earlier reading has left a message, since nothing clears it.
        const std::optional<Currency> debit = number(fields, mMapping.debitColumn, true);
        if (!mError.isEmpty())
            return std::nullopt;
        const std::optional<Currency> credit = number(fields, mMapping.creditColumn, true);
        if (!mError.isEmpty())
            return std::nullopt;
        if (!debit && !credit) {
            mError = QCoreApplication::translate("CsvStatement",
                                                 "The line has no amount in column %1 or %2.")
                         .arg(mMapping.debitColumn + 1)
                         .arg(mMapping.creditColumn + 1);
            return std::nullopt;
        }
        // A zero beside the other amount says nothing; two amounts leave the sign unknown.
        if (debit && credit && *debit != Currency() && *credit != Currency()) {
            // Both columns were read above, so these indexes are known to lie within the record.
            mError = QCoreApplication::translate(
                         "CsvStatement", "The line has both a debit '%1' and a credit '%2'.")
                         .arg(fields.at(mMapping.debitColumn).trimmed(),
                              fields.at(mMapping.creditColumn).trimmed());
            return std::nullopt;
        }
        // A missing side counts as zero. A debit of 20.00 or -20.00 with a blank credit gives
        // -20.00; a credit of 35.00 beside a debit of 0.00 gives 35.00.
        return magnitude(credit.value_or(Currency())) - magnitude(debit.value_or(Currency()));
    }

    std::optional<Currency> withIndicator(const QStringList& fields) {
        const std::optional<Currency> amount = number(fields, mMapping.amountColumn, false);
        if (!amount)
            return std::nullopt;
        const std::optional<QString> indicator = field(
            fields, mMapping.indicatorColumn, QT_TRANSLATE_NOOP("CsvStatement", "debit or credit"));
        if (!indicator)
            return std::nullopt;
        // The indicator alone decides the sign, and the one written with the amount is dropped:
        // -12.50 marked as a credit becomes 12.50. The debit text is tested first, so it wins if
        // both texts are the same.
        if (indicator->compare(mMapping.debitText.trimmed(), Qt::CaseInsensitive) == 0)
            return -magnitude(*amount);
        if (indicator->compare(mMapping.creditText.trimmed(), Qt::CaseInsensitive) == 0)
            return magnitude(*amount);
        mError = QCoreApplication::translate(
                     "CsvStatement", "The value '%1' in column %2 says neither '%3' nor '%4'.")
                     .arg(*indicator)
                     .arg(mMapping.indicatorColumn + 1)
                     .arg(mMapping.debitText, mMapping.creditText);
        return std::nullopt;
    }

    const CsvMapping& mMapping;
    QString mError;
};

} // namespace

ImportedStatement ReadCsv(const CsvTable& table, const CsvMapping& mapping) {
    ImportedStatement statement;
    bool orderNeeded = false;
    statement.lines.reserve(table.records.size());
    for (const CsvTable::Record& record : table.records) {
        StatementLine line;
        line.source = record.source;
        // A new reader for every record keeps a refusal on one line from carrying over to the
        // next.
        RecordReader reader(mapping);
        const std::optional<QDate> date = reader.date(record.fields);
        // After a failed date the amount is not tried, so the line reports the date and not a
        // later problem.
        const std::optional<Currency> amount = date ? reader.amount(record.fields) : std::nullopt;
        if (!date || !amount) {
            line.error = reader.error();
            statement.lines << line;
            continue;
        }
        // One date that depends on the order settles the question for the whole statement, so the
        // test stops after the first. Refused lines do not get this far and have no say.
        if (!orderNeeded) {
            orderNeeded = CsvFields::DependsOnOrder(
                RecordReader::optionalField(record.fields, mapping.dateColumn));
        }
        line.postDate = *date;
        line.year = date->year();
        line.period = date->month();
        line.amount = *amount;
        // Empty columns are passed over before joining, so "Shop", "" and "Berlin" become "Shop
        // Berlin" with a single space.
        QStringList description;
        for (int column : mapping.descriptionColumns) {
            if (const QString text = RecordReader::optionalField(record.fields, column);
                !text.isEmpty())
                description << text;
        }
        line.description =
            description.isEmpty()
                ? QStringLiteral("(Blank)")
                : Characters::TruncateString(description.join(u' '), StatementText::TextLength);
        line.memo = Characters::TruncateString(
            RecordReader::optionalField(record.fields, mapping.notesColumn),
            StatementText::TextLength);
        line.checkID = RecordReader::optionalField(record.fields, mapping.checkColumn);
        const QString category = RecordReader::optionalField(record.fields, mapping.categoryColumn);
        line.category = category.isEmpty() ? NoneCategory : category;
        statement.lines << line;
    }
    // The order is named only if an accepted date hinged on it; otherwise the statement's field
    // keeps its initial value.
    if (orderNeeded)
        statement.dateOrder = DateFields::OrderText(CsvFields::OrderName(mapping.dateOrder));
    return statement;
}

} // namespace modImport
