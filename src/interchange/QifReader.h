#pragma once

#include "Currency.h"
#include "ImportedStatement.h"
#include "NoneCategory.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringDecoder>
#include <optional>
#include <variant>

class QIODevice;

// A record of a bank, cash, credit-card, other-account, investment or memorized section.
struct QifTransaction {
    QDate date;
    Currency amount;
    QString checkNumber;
    QString memo;
    QString payee;
    QString category;
    QString endLine; // the "^" line that closed the record
};

// A record of a category list, or of any other list section.
struct QifBudgetEntry {
    QString category;
    QString categoryGroup;
    Currency amount;
    QString endLine;
};

// A line that could not be read, as the file writes it.
struct QifSkippedLine {
    QString text;
};

using QifItem = std::variant<QifTransaction, QifBudgetEntry, QifSkippedLine>;

// Reads a Quicken Interchange Format file line by line into its records and the lines it
// could not read, in file order. Numbers have "." or "," as their decimal mark
// (StatementText::ReadAmount). The file's dates share one order of day and month: an
// "!Option:MDY", "!Option:DMY" or "!Option:YMD" line names it, else the first date that
// only one order reads as a date settles it, else the locale's order holds. A date that
// starts with a four-digit year is read year/month/day whatever the order.
class QifReader {
public:
    // Text is UTF-8 when the whole file is valid UTF-8, otherwise Windows-1252; NUL bytes
    // are not part of it.
    explicit QifReader(QIODevice& device, const QLocale& locale = QLocale());

    // The next record or unreadable line; none at the end of the file.
    std::optional<QifItem> next();

    // The order the file's dates are read in, such as "day/month/year"; empty when no date
    // of the file needs one.
    QString dateOrder() const { return mDateOrderText; }

private:
    enum class Section { None, Transactions, List };

    // The fields of the record being read; both kinds of section share them.
    struct Fields {
        std::optional<QDate> date;
        Currency amount;
        QString checkNumber;
        QString memo;
        QString payee;
        QString category = NoneCategory;
        QString categoryGroup;
        // A T line that could not be read: its amount is unknown, so the record is left out.
        bool amountUnread = false;
    };

    static bool isUtf8(const QByteArray& bytes);
    static Section sectionOf(const QString& header);
    // A quick look at the file's headers and dates, before any record is read.
    void decideDateOrder(const QLocale& locale);
    std::optional<QString> readLine();
    std::optional<QifItem> endRecord(const QString& line);
    // False when the line cannot be read.
    bool readTransactionLine(QChar code, const QString& rest);
    bool readListLine(QChar code, const QString& rest);
    std::optional<QDate> readDate(const QString& text) const;
    // A number as StatementText::ReadAmount reads it; none when the text is no number.
    // Sets unconvertible when it is a number that an amount cannot hold.
    std::optional<Currency> readNumber(const QString& text, bool& unconvertible) const;

    QByteArray mBytes; // the whole file: lines are cut from it without a read per byte
    qsizetype mAt = 0;
    QLocale mLocale;
    QString mDateOrder; // such as "MDY"
    QString mDateOrderText;
    bool mIsUtf8;
    QStringDecoder mUtf8{QStringConverter::Utf8}; // skips a byte-order mark
    Section mSection = Section::None;
    Fields mFields;
};

// The whole file read by a QifReader as a statement without an account: transactions keep
// their file order, their payee becomes the description ("(Blank)" when empty); list
// entries become budget entries, those without a category and an amount left out; lines
// that could not be read are kept as such. The order of its dates is the reader's.
modImport::ImportedStatement ReadQif(QIODevice& device, const QLocale& locale = QLocale());
