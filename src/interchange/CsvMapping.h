#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <optional>

// How a CSV file is read: its text and fields, which column holds what, and how its dates
// and amounts are written. Proposed from the file (CsvProposal), changed by the person in
// the Import CSV dialog, and kept per account for the next file of the same layout.
struct CsvMapping {
    enum class Encoding { Utf8, Windows1252 };
    // The order of day, month and year in the file's dates.
    enum class DateOrder { YMD, MDY, DMY };
    enum class AmountColumns {
        Signed,        // one column, negative for money going out
        DebitCredit,   // two columns, each positive; the debit subtracts
        WithIndicator, // one column, and a column whose value says debit or credit
    };
    static constexpr int NoColumn = -1;

    // The text and its fields.
    Encoding encoding = Encoding::Utf8;
    QChar separator = u',';
    QChar quote = u'"'; // a null QChar: fields are never quoted
    int skipLines = 0;  // lines left out at the top of the file, before the header
    bool hasHeader = true;

    // Columns, counted from 0.
    int dateColumn = NoColumn;
    AmountColumns amountColumns = AmountColumns::Signed;
    int amountColumn = NoColumn; // Signed and WithIndicator
    int debitColumn = NoColumn;  // DebitCredit
    int creditColumn = NoColumn; // DebitCredit
    int indicatorColumn = NoColumn;
    // The indicator's values, compared without regard to case.
    QString debitText = QStringLiteral("debit");
    QString creditText = QStringLiteral("credit");
    QList<int> descriptionColumns; // joined by a space in this order, empty fields left out
    int notesColumn = NoColumn;
    int checkColumn = NoColumn;
    int categoryColumn = NoColumn;

    // Formats.
    DateOrder dateOrder = DateOrder::MDY;
    QChar decimalMark = u'.'; // '.' or ','; the others group digits
    bool negate = false;      // for card exports that show purchases as positive

    bool operator==(const CsvMapping&) const = default;

    // A text that fromText reads back into the same mapping.
    QString toText() const;
    // None when the text is not one toText wrote.
    static std::optional<CsvMapping> fromText(const QString& text);
};
