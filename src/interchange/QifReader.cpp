#include "QifReader.h"

#include "AppError.h"
#include "Characters.h"
#include "DateFields.h"
#include "StatementText.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr int TextLength = 50;

} // namespace

QifReader::QifReader(QIODevice& device, const QLocale& locale)
    : mBytes(device.readAll()), mLocale(locale), mDateOrder(DateFields::Order(locale)),
      mIsUtf8(isUtf8(mBytes)) {}

bool QifReader::isUtf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    [[maybe_unused]] const QString text = utf8(bytes);
    return !utf8.hasError();
}

QifReader::Section QifReader::sectionOf(const QString& header) {
    static const QStringList transactionHeaders = {
        QStringLiteral("!Type:Bank"),     QStringLiteral("!Type:Cash"),
        QStringLiteral("!Type:CCard"),    QStringLiteral("!Type:Oth A"),
        QStringLiteral("!Type:Oth L"),    QStringLiteral("!Type:Invst"),
        QStringLiteral("!Type:Memorized")};
    // Any other header, such as an account list, an option or a header with a trailing
    // blank, is read as a list.
    return transactionHeaders.contains(header) ? Section::Transactions : Section::List;
}

std::optional<QifItem> QifReader::next() {
    while (const std::optional<QString> line = readLine()) {
        const QChar code = line->isEmpty() ? QChar() : line->at(0);
        if (code == u'!') {
            mSection = sectionOf(*line);
            continue;
        }
        if (code == u'^') {
            if (std::optional<QifItem> item = endRecord(*line))
                return item;
            continue;
        }
        const QString rest = line->mid(1);
        bool readable = true;
        switch (mSection) {
        case Section::Transactions:
            readable = readTransactionLine(code, rest);
            break;
        case Section::List:
            readable = readListLine(code, rest);
            break;
        case Section::None:
            break;
        }
        if (!readable)
            return QifSkippedLine{*line};
    }
    return std::nullopt;
}

std::optional<QString> QifReader::readLine() {
    if (mAt >= mBytes.size())
        return std::nullopt;
    const qsizetype start = mAt;
    qsizetype end = start;
    // A bare LF ends a line too, so that a file with Unix endings reads the same.
    while (end < mBytes.size() && mBytes.at(end) != '\r' && mBytes.at(end) != '\n')
        ++end;
    mAt = end + 1;
    if (end < mBytes.size() && mBytes.at(end) == '\r' && mAt < mBytes.size() &&
        mBytes.at(mAt) == '\n')
        ++mAt;
    QByteArrayView bytes = QByteArrayView(mBytes).sliced(start, end - start);
    // NUL bytes are left out, as from an OFX statement's text (StatementText::Decode).
    QByteArray withoutNul;
    if (bytes.contains('\0')) {
        withoutNul = bytes.toByteArray();
        withoutNul.removeIf([](char ch) { return ch == '\0'; });
        bytes = withoutNul;
    }
    return mIsUtf8 ? QString(mUtf8(bytes)) : StatementText::DecodeWindows1252(bytes);
}

std::optional<QifItem> QifReader::endRecord(const QString& line) {
    Fields fields = std::exchange(mFields, Fields());
    switch (mSection) {
    case Section::Transactions:
        // Without a date of its own the record would land under another record's date.
        if (!fields.date)
            return QifSkippedLine{line};
        return QifTransaction{*fields.date,
                              fields.amount,
                              std::move(fields.checkNumber),
                              std::move(fields.memo),
                              std::move(fields.payee),
                              std::move(fields.category),
                              line};
    case Section::List:
        return QifBudgetEntry{std::move(fields.category), std::move(fields.categoryGroup),
                              fields.amount, line};
    case Section::None:
        break;
    }
    return std::nullopt;
}

bool QifReader::readTransactionLine(QChar code, const QString& rest) {
    bool unconvertible = false;
    switch (code.unicode()) {
    case u'D':
        if (const std::optional<QDate> date = readDate(QString(rest).replace(u'\'', u'/'))) {
            mFields.date = *date;
            return true;
        }
        return false;
    case u'T':
        if (const std::optional<Currency> amount = readNumber(rest, unconvertible))
            mFields.amount = *amount;
        return !unconvertible;
    case u'N': {
        const std::optional<Currency> number = readNumber(rest, unconvertible);
        if (unconvertible)
            return false;
        if (!number) {
            mFields.checkNumber = rest; // ATM, DEP and the like
            return true;
        }
        // A numeric check number has to fit a 32-bit whole number.
        qint64 whole = 0;
        try {
            whole = number->roundedTo(0).units() / Currency::Scale;
        } catch (const AppError&) {
            return false;
        }
        if (whole < std::numeric_limits<qint32>::min() ||
            whole > std::numeric_limits<qint32>::max())
            return false;
        mFields.checkNumber = whole == 0 ? QString() : rest;
        return true;
    }
    case u'M':
        mFields.memo = Characters::TruncateString(rest, TextLength);
        return true;
    case u'P':
        mFields.payee = Characters::TruncateString(rest, TextLength);
        return true;
    case u'L':
        mFields.category = rest;
        return true;
    default:
        return true;
    }
}

bool QifReader::readListLine(QChar code, const QString& rest) {
    if (code == u'N') {
        if (!rest.contains(u':'))
            return true;
        const QStringList parts = rest.split(u':');
        mFields.categoryGroup = Characters::TruncateString(parts.at(0), TextLength);
        mFields.category = Characters::TruncateString(parts.at(1), TextLength);
        return true;
    }
    if (code == u'B') {
        bool unconvertible = false;
        if (const std::optional<Currency> amount = readNumber(rest, unconvertible)) {
            try {
                mFields.amount = mFields.amount + *amount;
            } catch (const AppError&) {
                return false;
            }
        }
        return !unconvertible;
    }
    return true;
}

std::optional<QDate> QifReader::readDate(const QString& text) const {
    static const QRegularExpression numeric(
        QStringLiteral(R"(^\s*(\d{1,4})\s*[/.-]\s*(\d{1,2})\s*[/.-]\s*(\d{1,4})\s*$)"));
    const QRegularExpressionMatch match = numeric.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // A four-digit first field can only be a year: year/month/day in any locale.
    const QString order = match.capturedLength(1) == 4 ? QStringLiteral("YMD") : mDateOrder;
    return DateFields::ToDate({match.captured(1), match.captured(2), match.captured(3)}, order);
}

std::optional<Currency> QifReader::readNumber(const QString& text, bool& unconvertible) const {
    unconvertible = false;
    if (const std::optional<Currency> amount = Currency::parse(text, mLocale))
        return amount;
    // A number all the same, but one that an amount cannot hold.
    bool ok = false;
    const double value = mLocale.toDouble(text.trimmed(), &ok);
    unconvertible = ok && std::isfinite(value);
    return std::nullopt;
}

modImport::ImportedStatement ReadQif(QIODevice& device, const QLocale& locale) {
    using modImport::StatementLine;
    modImport::ImportedStatement statement;
    QifReader reader(device, locale);
    while (const std::optional<QifItem> item = reader.next()) {
        StatementLine line;
        if (const auto* transaction = std::get_if<QifTransaction>(&*item)) {
            line.postDate = transaction->date;
            line.year = transaction->date.year();
            line.period = transaction->date.month();
            line.amount = transaction->amount;
            line.checkID = transaction->checkNumber;
            line.description =
                transaction->payee.isEmpty() ? QStringLiteral("(Blank)") : transaction->payee;
            line.memo = transaction->memo;
            line.category = transaction->category;
            line.source = transaction->endLine;
        } else if (const auto* entry = std::get_if<QifBudgetEntry>(&*item)) {
            // An entry naming neither a category nor an amount says nothing.
            if (entry->category == NoneCategory && entry->amount == Currency())
                continue;
            line.kind = StatementLine::Kind::BudgetEntry;
            line.category = entry->category;
            line.categoryGroup = entry->categoryGroup;
            line.amount = entry->amount;
            line.source = entry->endLine;
        } else {
            line.source = std::get<QifSkippedLine>(*item).text;
            line.error = QStringLiteral("The line cannot be read.");
        }
        statement.lines << line;
    }
    return statement;
}
