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
// could not read, in file order. Dates and numbers follow the given locale's rules.
class QifReader {
public:
    // Text is UTF-8 when the whole file is valid UTF-8, otherwise Windows-1252; NUL bytes
    // are not part of it.
    explicit QifReader(QIODevice& device, const QLocale& locale = QLocale());

    // The next record or unreadable line; none at the end of the file.
    std::optional<QifItem> next();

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
    };

    static bool isUtf8(const QByteArray& bytes);
    static Section sectionOf(const QString& header);
    std::optional<QString> readLine();
    std::optional<QifItem> endRecord(const QString& line);
    // False when the line cannot be read.
    bool readTransactionLine(QChar code, const QString& rest);
    bool readListLine(QChar code, const QString& rest);
    std::optional<QDate> readDate(const QString& text) const;
    // A number by the locale's rules; none when the text is no number. Sets unconvertible
    // when it is a number that an amount cannot hold.
    std::optional<Currency> readNumber(const QString& text, bool& unconvertible) const;

    QByteArray mBytes; // the whole file: lines are cut from it without a read per byte
    qsizetype mAt = 0;
    QLocale mLocale;
    QString mDateOrder; // such as "MDY"
    bool mIsUtf8;
    QStringDecoder mUtf8{QStringConverter::Utf8}; // skips a byte-order mark
    Section mSection = Section::None;
    Fields mFields;
};

// The whole file read by a QifReader as a statement without an account: transactions keep
// their file order, their payee becomes the description ("(Blank)" when empty); list
// entries become budget entries, those without a category and an amount left out; lines
// that could not be read are kept as such.
modImport::ImportedStatement ReadQif(QIODevice& device, const QLocale& locale = QLocale());
