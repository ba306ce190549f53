#include "OfxReader.h"

#include "Characters.h"
#include "StatementText.h"

#include <array>
#include <cmath>

namespace modImport {

namespace {

constexpr qsizetype MemoLength = 50;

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
                    valueAfter(content, at + FieldTags[field].size()).toString());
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
        return QStringLiteral("Transaction %1 (FITID %2): ").arg(number).arg(quoted(line.fitid));
    };

    if (value[TrnType] == u"CHECK")
        line.checkID = value[CheckNum];

    const QString& posted = value[DtPosted];
    const QStringView date(posted);
    if (!isDigits(date.left(4), 4) || !isDigits(date.mid(4, 2), 2) ||
        !isDigits(date.mid(6, 2), 2)) {
        line.error = where() + QStringLiteral("the posting date %1 does not begin with a date "
                                              "written YYYYMMDD.")
                                   .arg(quoted(posted));
        return line;
    }
    line.year = date.left(4).toInt();
    line.period = date.mid(4, 2).toInt();
    line.postDate = QDate(line.year, line.period, date.mid(6, 2).toInt());
    if (!line.postDate.isValid()) {
        line.error = where() + QStringLiteral("the posting date %1 is not a date in the calendar.")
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
        line.error = where() + (tooLarge ? QStringLiteral("the amount %1 is larger than "
                                                          "999,999,999,999.99, the most an "
                                                          "amount may be.")
                                         : QStringLiteral("the amount %1 is not a number as this "
                                                          "computer writes numbers."))
                                   .arg(quoted(amount));
        return line;
    }
    line.amount = *converted;

    line.description = value[Name];
    if (line.description.isEmpty())
        line.description = QStringLiteral("(blank)");
    line.memo = Characters::Left(value[Memo], MemoLength);
    return line;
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

ImportedStatement ReadOfx(const QString& text, const QLocale& locale) {
    ImportedStatement statement;
    qint32 position = 6;
    if (!FindTag(position, text, QStringLiteral("<ACCTID>")))
        return statement;
    statement.hasAccount = true;
    statement.accountID =
        StatementText::DecodeEntities(GetTagValue(position, text, QStringLiteral("<ACCTID>")));
    for (int number = 1;; ++number) {
        const QStringView content = aggregate(position, text, u"<STMTTRN>", u"</STMTTRN>");
        // An opening tag inside means this one was never closed: its values would mix
        // with the next transaction's, so the reading ends here.
        if (content.isEmpty() || content.contains(u"<STMTTRN>"))
            break;
        statement.lines << readLine(content, number, locale);
    }
    return statement;
}

} // namespace modImport
