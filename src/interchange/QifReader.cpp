#include "QifReader.h"

#include "AppError.h"
#include "Characters.h"
#include "DateFields.h"
#include "StatementText.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <limits>
#include <utility>

namespace {

// A header line means the same with blanks after it.
QString headerOf(QStringView line) {
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return line.left(end).toString();
}

// The order of day, month and year an option header names, such as "DMY"; empty for any
// other header.
QString dateOption(const QString& header) {
    for (const char* order : {"MDY", "DMY", "YMD"}) {
        if (header == QStringLiteral("!Option:") + QLatin1String(order))
            return QString::fromLatin1(order);
    }
    return QString();
}

// The three parts of a numeric date as written; empty when the text is no such date.
QStringList dateParts(const QString& text) {
    static const QRegularExpression numeric(
        QStringLiteral(R"(^\s*(\d{1,4})\s*[/.'-]\s*(\d{1,2})\s*[/.'-]\s*(\d{1,4})\s*$)"));
    const QRegularExpressionMatch match = numeric.match(text);
    if (!match.hasMatch())
        return QStringList();
    return {match.captured(1), match.captured(2), match.captured(3)};
}

// What one date line says of the file's order: "DMY" or "MDY" when only that order reads
// it as a date (a part above 12 is no month), empty otherwise. Sets needed when the date
// does not start with a four-digit year.
QString orderOfDate(QByteArrayView text, bool& needed) {
    // A quick look at the first two numbers spares most dates being read twice: a year
    // first needs no order, and two parts up to 12 make a date in both orders or in neither.
    int numbers[2] = {0, 0};
    qsizetype firstDigits = 0;
    qsizetype at = 0;
    const auto isDigit = [&] { return text.at(at) >= '0' && text.at(at) <= '9'; };
    for (int n = 0; n < 2; ++n) {
        while (at < text.size() && !isDigit())
            ++at;
        const qsizetype start = at;
        for (; at < text.size() && isDigit() && at - start < 5; ++at)
            numbers[n] = numbers[n] * 10 + (text.at(at) - '0');
        if (n == 0)
            firstDigits = at - start;
    }
    if (firstDigits == 4 || (needed && numbers[0] <= 12 && numbers[1] <= 12))
        return QString();
    const QStringList parts = dateParts(QString::fromLatin1(text));
    if (parts.isEmpty() || parts.first().size() == 4)
        return QString();
    needed = true;
    const bool dayFirst = DateFields::ToDate(parts, QStringLiteral("DMY")).has_value();
    const bool monthFirst = DateFields::ToDate(parts, QStringLiteral("MDY")).has_value();
    if (dayFirst == monthFirst)
        return QString();
    return dayFirst ? QStringLiteral("DMY") : QStringLiteral("MDY");
}

} // namespace

QifReader::QifReader(QIODevice& device, const QLocale& locale)
    : mBytes(device.readAll()), mLocale(locale), mIsUtf8(isUtf8(mBytes)) {
    decideDateOrder(locale);
}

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
    // Any other header, such as an account list or an option, is read as a list.
    return transactionHeaders.contains(header) ? Section::Transactions : Section::List;
}

std::optional<QifItem> QifReader::next() {
    while (const std::optional<QString> line = readLine()) {
        const QChar code = line->isEmpty() ? QChar() : line->at(0);
        if (code == u'!') {
            // An order of dates is no section: the records around it go on.
            if (const QString header = headerOf(*line); dateOption(header).isEmpty())
                mSection = sectionOf(header);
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

void QifReader::decideDateOrder(const QLocale& locale) {
    QString option;
    QString settled;
    bool needed = false; // whether a date does not start with its year
    Section section = Section::None;
    const char* bytes = mBytes.constData();
    const qsizetype size = mBytes.size();
    qsizetype at = mBytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < size) {
        qsizetype end = at;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const char code = at < end ? bytes[at] : '\0';
        if (code == '!') {
            const QString header = headerOf(QString::fromLatin1(bytes + at, end - at));
            if (const QString named = dateOption(header); named.isEmpty())
                section = sectionOf(header);
            else if (option.isEmpty())
                option = named;
        } else if (code == 'D' && section == Section::Transactions && settled.isEmpty()) {
            settled = orderOfDate(QByteArrayView(bytes + at + 1, end - at - 1), needed);
        }
        at = end + 1;
    }
    mDateOrder = !option.isEmpty()    ? option
                 : !settled.isEmpty() ? settled
                                      : DateFields::Order(locale);
    if (needed)
        mDateOrderText = DateFields::OrderText(mDateOrder);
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
        // Its T line is listed already; stored, it would show a wrong amount of 0.
        if (fields.amountUnread)
            return std::nullopt;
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
        if (const std::optional<QDate> date = readDate(rest)) {
            mFields.date = *date;
            return true;
        }
        return false;
    case u'T': {
        // A blank amount says nothing; any other one that is no number is listed.
        if (rest.trimmed().isEmpty())
            return true;
        const std::optional<Currency> amount = readNumber(rest, unconvertible);
        if (amount)
            mFields.amount = *amount;
        mFields.amountUnread = !amount;
        return amount.has_value();
    }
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
        mFields.memo = Characters::TruncateString(rest, StatementText::TextLength);
        return true;
    case u'P':
        mFields.payee = Characters::TruncateString(rest, StatementText::TextLength);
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
        mFields.categoryGroup = Characters::TruncateString(parts.at(0), StatementText::TextLength);
        mFields.category = Characters::TruncateString(parts.at(1), StatementText::TextLength);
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
    const QStringList parts = dateParts(text);
    if (parts.isEmpty())
        return std::nullopt;
    return DateFields::StatementDate(parts, mDateOrder);
}

std::optional<Currency> QifReader::readNumber(const QString& text, bool& unconvertible) const {
    const std::optional<Currency> amount = StatementText::ReadAmount(text, mLocale);
    // A number all the same, but one that an amount cannot hold.
    unconvertible = !amount && StatementText::PlainNumber(text, mLocale).has_value();
    return amount;
}

modImport::ImportedStatement ReadQif(QIODevice& device, const QLocale& locale) {
    using modImport::StatementLine;
    modImport::ImportedStatement statement;
    QifReader reader(device, locale);
    statement.dateOrder = reader.dateOrder();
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
            line.error = QCoreApplication::translate("QifReader", "The line cannot be read.");
        }
        statement.lines << line;
    }
    return statement;
}
