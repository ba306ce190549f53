#include "OfxReader.h"

#include "Characters.h"
#include "StatementText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <thread>
#include <vector>

#include <QCoreApplication>

namespace modImport {

namespace {

qsizetype fromPosition(qint32 position) {
    return position < 1 ? 0 : qsizetype(position) - 1;
}

bool isDigits(QStringView text, qsizetype length) {
    if (text.size() != length)
        return false;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    return true;
}

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// The value that starts where a tag ends: up to the next "<", CR or LF, blanks trimmed.
QStringView valueAfter(QStringView text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size()) {
        const QChar ch = text.at(end);
        if (ch == u'<' || ch == u'\r' || ch == u'\n')
            break;
        ++end;
    }
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

// The value of an element as the reader takes it: on the tag's line, or when nothing but
// the line end follows the tag, on the next line (some banks write every value there).
QStringView elementValue(QStringView text, qsizetype start) {
    const QStringView value = valueAfter(text, start);
    if (!value.isEmpty())
        return value;
    qsizetype next = start;
    while (next < text.size() && text.at(next) == u' ')
        ++next;
    if (next == text.size() || (text.at(next) != u'\r' && text.at(next) != u'\n'))
        return value;
    while (next < text.size() && text.at(next).isSpace())
        ++next;
    return next < text.size() && text.at(next) != u'<' ? valueAfter(text, next) : value;
}

// A CDATA section's content as element text: what it holds, written with entities so that
// it reads back literally, line ends and "<" included.
void appendEscaped(QString& out, QStringView content) {
    for (QChar ch : content) {
        switch (ch.unicode()) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'\r':
            out += u"&#13;";
            break;
        case u'\n':
            out += u"&#10;";
            break;
        default:
            out += ch;
        }
    }
}

// The text without its comments (the tags in them are not the statement's), and with each
// CDATA section replaced by its content. An unclosed comment or section runs to the end.
QString withoutMarkup(const QString& text) {
    static constexpr QStringView CommentOpen = u"<!--";
    static constexpr QStringView CommentClose = u"-->";
    static constexpr QStringView CdataOpen = u"<![CDATA[";
    static constexpr QStringView CdataClose = u"]]>";
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    qsizetype comment = text.indexOf(CommentOpen);
    qsizetype cdata = text.indexOf(CdataOpen);
    while (comment >= 0 || cdata >= 0) {
        const bool isComment = cdata < 0 || (comment >= 0 && comment < cdata);
        const qsizetype open = isComment ? comment : cdata;
        const QStringView opening = isComment ? CommentOpen : CdataOpen;
        const QStringView closing = isComment ? CommentClose : CdataClose;
        out += QStringView(text).mid(done, open - done);
        qsizetype close = text.indexOf(closing, open + opening.size());
        if (close < 0)
            close = text.size();
        if (!isComment)
            appendEscaped(
                out, QStringView(text).mid(open + opening.size(), close - open - opening.size()));
        done = qMin(close + closing.size(), text.size());
        if (comment >= 0 && comment < done)
            comment = text.indexOf(CommentOpen, done);
        if (cdata >= 0 && cdata < done)
            cdata = text.indexOf(CdataOpen, done);
    }
    out += QStringView(text).mid(done);
    return out;
}

// Whether the text has "<!", which begins comments and CDATA sections. Searching for the
// "!" alone is several times faster than for the pair, and a "!" is rare in statements.
bool hasMarkup(const QString& text) {
    for (qsizetype at = text.indexOf(u'!'); at >= 0; at = text.indexOf(u'!', at + 1)) {
        if (at > 0 && text.at(at - 1) == u'<')
            return true;
    }
    return false;
}

// The content between the opening tag at or after the position and the first closing tag
// after it, and the position moved past the closing tag; empty and unchanged without them.
QStringView aggregate(qint32& position, QStringView text, QStringView opening,
                      QStringView closing) {
    const qsizetype open = text.indexOf(opening, fromPosition(position));
    if (open < 0)
        return {};
    const qsizetype contentStart = open + opening.size();
    const qsizetype close = text.indexOf(closing, contentStart);
    if (close < 0)
        return {};
    position = qint32(close + closing.size() + 1);
    return text.mid(contentStart, close - contentStart);
}

// The elements of a transaction that become its row.
enum Field { Fitid, TrnType, CheckNum, DtPosted, TrnAmt, Name, Memo, FieldCount };
constexpr std::array<QStringView, FieldCount> FieldTags = {
    u"<FITID>", u"<TRNTYPE>", u"<CHECKNUM>", u"<DTPOSTED>", u"<TRNAMT>", u"<NAME>", u"<MEMO>"};

// The value of each field's first element, as GetTagValue finds it, in one pass over the
// content's tags: searching the content once a field cost most of the reading.
std::array<QString, FieldCount> fieldValues(QStringView content) {
    std::array<QString, FieldCount> values;
    std::array<bool, FieldCount> found{};
    for (qsizetype at = content.indexOf(u'<'); at >= 0; at = content.indexOf(u'<', at + 1)) {
        const QStringView rest = content.mid(at);
        if (rest.size() < 2)
            break;
        for (int field = 0; field < FieldCount; ++field) {
            // The letter after "<" tells most tags apart before a whole comparison.
            if (!found[field] && rest.at(1) == FieldTags[field].at(1) &&
                rest.startsWith(FieldTags[field])) {
                found[field] = true;
                values[field] = StatementText::DecodeEntities(
                    elementValue(content, at + FieldTags[field].size()).toString());
                break;
            }
        }
    }
    return values;
}

StatementLine readLine(QStringView content, int number, const QLocale& locale) {
    const std::array<QString, FieldCount> value = fieldValues(content);
    StatementLine line;
    line.fitid = value[Fitid];
    // Made only for a line that fails: building it for every line took a tenth of the reading.
    auto where = [&line, number] {
        return QCoreApplication::translate("OfxReader", "Transaction %1 (FITID %2): ")
            .arg(number)
            .arg(quoted(line.fitid));
    };

    if (value[TrnType] == u"CHECK")
        line.checkID = value[CheckNum];

    const QString& posted = value[DtPosted];
    const QStringView date(posted);
    if (!isDigits(date.left(4), 4) || !isDigits(date.mid(4, 2), 2) ||
        !isDigits(date.mid(6, 2), 2)) {
        line.error = where() + QCoreApplication::translate(
                                   "OfxReader", "the posting date %1 does not begin with a date "
                                                "written YYYYMMDD.")
                                   .arg(quoted(posted));
        return line;
    }
    line.year = date.left(4).toInt();
    line.period = date.mid(4, 2).toInt();
    line.postDate = QDate(line.year, line.period, date.mid(6, 2).toInt());
    if (!line.postDate.isValid()) {
        line.error =
            where() + QCoreApplication::translate(
                          "OfxReader", "the posting date %1 is not a date in the calendar.")
                          .arg(quoted(posted));
        return line;
    }

    const QString& amount = value[TrnAmt];
    const std::optional<Currency> converted = StatementText::ReadOfxAmount(amount, locale);
    if (!converted) {
        // A number all the same, but one beyond what an amount may be.
        bool ok = false;
        double parsed = amount.trimmed().toDouble(&ok);
        if (!ok)
            parsed = locale.toDouble(amount.trimmed(), &ok);
        const bool tooLarge =
            ok && std::abs(parsed) > double(Currency::LargestEntry) / Currency::Scale;
        line.error =
            where() +
            (tooLarge
                 ? QCoreApplication::translate("OfxReader", "the amount %1 is larger than "
                                                            "999,999,999,999.99, the most an "
                                                            "amount may be.")
                 : QCoreApplication::translate("OfxReader", "the amount %1 is not a number as this "
                                                            "computer writes numbers."))
                .arg(quoted(amount));
        return line;
    }
    line.amount = *converted;

    line.description = value[Name];
    if (line.description.isEmpty())
        line.description = QStringLiteral("(blank)");
    line.memo = Characters::Left(value[Memo], StatementText::TextLength);
    return line;
}

// The transactions' contents as lines, the first numbered as given. A long statement is
// read on several threads at once: each line is read on its own.
QList<StatementLine> readLines(const QList<QStringView>& contents, int firstNumber,
                               const QLocale& locale) {
    constexpr qsizetype LinesPerThread = 4096;
    constexpr qsizetype MostThreads = 4;
    QList<StatementLine> lines(contents.size());
    StatementLine* const out = lines.data();
    const qsizetype parts = std::clamp(
        contents.size() / LinesPerThread, qsizetype(1),
        std::min(MostThreads, qsizetype(std::max(1u, std::thread::hardware_concurrency()))));
    // Each part reads numbers with a locale of its own.
    const std::vector<QLocale> locales(static_cast<size_t>(parts), locale);
    auto readPart = [&](qsizetype part) {
        const qsizetype end = contents.size() * (part + 1) / parts;
        for (qsizetype at = contents.size() * part / parts; at < end; ++at)
            out[at] = readLine(contents.at(at), firstNumber + int(at), locales[size_t(part)]);
    };
    std::vector<std::exception_ptr> failures(static_cast<size_t>(parts));
    {
        std::vector<std::jthread> threads;
        for (qsizetype part = 1; part < parts; ++part)
            threads.emplace_back([&, part] {
                try {
                    readPart(part);
                } catch (...) {
                    failures[size_t(part)] = std::current_exception();
                }
            });
        try {
            readPart(0);
        } catch (...) {
            failures[0] = std::current_exception();
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return lines;
}

} // namespace

bool FindTag(qint32& position, const QString& text, const QString& tag) {
    const qsizetype at = text.indexOf(tag, fromPosition(position));
    if (at < 0)
        return false;
    position = qint32(at + 1);
    return true;
}

QString GetTagValue(const qint32& position, const QString& text, const QString& tag) {
    const qsizetype at = text.indexOf(tag, fromPosition(position));
    if (at < 0)
        return QString();
    return valueAfter(text, at + tag.size()).toString();
}

QString GetAggregate(qint32& position, const QString& text, const QString& name) {
    return aggregate(position, text, QString(u'<' + name + u'>'),
                     QString(QStringLiteral("</") + name + u'>'))
        .toString();
}

QList<ImportedStatement> ReadOfx(const QString& fileText, const QLocale& locale) {
    static constexpr QStringView AccountTag = u"<ACCTID>";
    static constexpr QStringView Opening = u"<STMTTRN>";
    static constexpr QStringView Closing = u"</STMTTRN>";
    // Only a text that has comments or CDATA pays for a pass over it.
    const QString text = hasMarkup(fileText) ? withoutMarkup(fileText) : fileText;
    QList<ImportedStatement> statements;
    // The lines before the first account are a statement that names none. Its
    // transactions are found first and read into lines once it ends.
    ImportedStatement statement;
    QList<QStringView> contents;
    int number = 1;
    auto endStatement = [&] {
        statement.lines = readLines(contents, number - int(contents.size()), locale);
        contents.clear();
        statements << statement;
    };
    qsizetype at = fromPosition(6);
    qsizetype account = text.indexOf(AccountTag, at);
    qsizetype open = text.indexOf(Opening, at);
    for (;;) {
        // An account inside a transaction (its transfer's other side) starts no statement.
        if (account >= 0 && account < at)
            account = text.indexOf(AccountTag, at);
        if (open >= 0 && open < at)
            open = text.indexOf(Opening, at);
        if (account >= 0 && (open < 0 || account < open)) {
            if (statement.hasAccount || !contents.isEmpty())
                endStatement();
            statement = ImportedStatement();
            statement.hasAccount = true;
            at = account + AccountTag.size();
            statement.accountID = StatementText::DecodeEntities(elementValue(text, at).toString());
            account = text.indexOf(AccountTag, at);
            continue;
        }
        if (open < 0)
            break;
        const qsizetype contentStart = open + Opening.size();
        const qsizetype close = text.indexOf(Closing, contentStart);
        if (close < 0)
            break;
        const QStringView content = QStringView(text).mid(contentStart, close - contentStart);
        // An opening tag inside means this one was never closed: its values would mix
        // with the next transaction's, so the reading ends here.
        open = text.indexOf(Opening, contentStart);
        if (content.isEmpty() || (open >= 0 && open < close))
            break;
        contents << content;
        ++number;
        at = close + Closing.size();
    }
    if (statement.hasAccount || !contents.isEmpty() || statements.isEmpty())
        endStatement();
    return statements;
}

} // namespace modImport
