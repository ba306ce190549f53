#include "OfxReader.h"

#include "StatementText.h"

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

StatementLine readLine(const QString& content, int number, const QLocale& locale) {
    auto value = [&content](const QString& tag) {
        const qint32 start = 1;
        return StatementText::DecodeEntities(GetTagValue(start, content, tag));
    };
    StatementLine line;
    line.fitid = value(QStringLiteral("<FITID>"));
    const QString where =
        QStringLiteral("Transaction %1 (FITID %2): ").arg(number).arg(quoted(line.fitid));

    if (value(QStringLiteral("<TRNTYPE>")) == u"CHECK")
        line.checkID = value(QStringLiteral("<CHECKNUM>"));

    const QString posted = value(QStringLiteral("<DTPOSTED>"));
    const QStringView date(posted);
    if (!isDigits(date.left(4), 4) || !isDigits(date.mid(4, 2), 2) ||
        !isDigits(date.mid(6, 2), 2)) {
        line.error = where + QStringLiteral("the posting date %1 does not begin with a date "
                                            "written YYYYMMDD.")
                                 .arg(quoted(posted));
        return line;
    }
    line.year = date.left(4).toInt();
    line.period = date.mid(4, 2).toInt();
    line.postDate = QDate(line.year, line.period, date.mid(6, 2).toInt());
    if (!line.postDate.isValid()) {
        line.error = where + QStringLiteral("the posting date %1 is not a date in the calendar.")
                                 .arg(quoted(posted));
        return line;
    }

    const QString amount = value(QStringLiteral("<TRNAMT>"));
    const std::optional<Currency> converted = StatementText::ReadOfxAmount(amount, locale);
    if (!converted) {
        line.error = where + QStringLiteral("the amount %1 is not a number as this computer "
                                            "writes numbers.")
                                 .arg(quoted(amount));
        return line;
    }
    line.amount = *converted;

    line.description = value(QStringLiteral("<NAME>"));
    if (line.description.isEmpty())
        line.description = QStringLiteral("(blank)");
    line.memo = StatementText::LeftCharacters(value(QStringLiteral("<MEMO>")), MemoLength);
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
    qsizetype start = at + tag.size();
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

QString GetAggregate(qint32& position, const QString& text, const QString& name) {
    const QString opening = u'<' + name + u'>';
    const qsizetype open = text.indexOf(opening, fromPosition(position));
    if (open < 0)
        return QString();
    const qsizetype contentStart = open + opening.size();
    const QString closing = QStringLiteral("</") + name + u'>';
    const qsizetype close = text.indexOf(closing, contentStart);
    if (close < 0)
        return QString();
    position = qint32(close + closing.size() + 1);
    return text.mid(contentStart, close - contentStart);
}

OfxStatement ReadOfx(const QString& text, const QLocale& locale) {
    OfxStatement statement;
    qint32 position = 6;
    if (!FindTag(position, text, QStringLiteral("<ACCTID>")))
        return statement;
    statement.hasAccount = true;
    statement.accountID =
        StatementText::DecodeEntities(GetTagValue(position, text, QStringLiteral("<ACCTID>")));
    for (int number = 1;; ++number) {
        const QString content = GetAggregate(position, text, QStringLiteral("STMTTRN"));
        // An opening tag inside means this one was never closed: its values would mix
        // with the next transaction's, so the reading ends here.
        if (content.isEmpty() || content.contains(QStringLiteral("<STMTTRN>")))
            break;
        statement.lines << readLine(content, number, locale);
    }
    return statement;
}

} // namespace modImport
