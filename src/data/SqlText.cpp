/*
 * Scans SQL text one character at a time instead of parsing it fully, and gives up with an empty
 * result where the text does not fit. The scanners share two helpers: skipQuoted jumps over quoted
 * runs, so commas, parentheses and keywords inside them are not seen, and keywordAt matches whole
 * words only. selectItems starts where selectListStart points, splits at top-level commas and
 * passes each piece through withoutAlias. identifiers and parseCriterion work on shorter texts, an
 * expression and a single comparison. Nothing is kept between calls.
 */
#include "SqlText.h"

namespace SqlText {

namespace {

// Decides where a word ends for both keywordAt and the name readers. The dot is not included, so
// callers that want qualified names accept it themselves.
bool isIdentifierChar(QChar ch) {
    return ch.isLetterOrNumber() || ch == u'_';
}

// Skips a quoted run starting at i (', " or [ ... ]); returns the index after it.
qsizetype skipQuoted(const QString& text, qsizetype i) {
    const QChar open = text.at(i);
    const QChar close = open == u'[' ? QChar(u']') : open;
    for (++i; i < text.size(); ++i) {
        if (text.at(i) == close) {
            // A doubled quote stands for one quote inside the run, so 'it''s' is skipped as a
            // whole and the index returned is 7. Brackets have no such doubling: the first ] ends
            // the run.
            if (close != u']' && i + 1 < text.size() && text.at(i + 1) == close) {
                ++i;
                continue;
            }
            return i + 1;
        }
    }
    // An unclosed run reaches the end of the text, which also ends the caller's loop.
    return i;
}

bool isQuote(QChar ch) {
    return ch == u'\'' || ch == u'"' || ch == u'[';
}

bool keywordAt(const QString& text, qsizetype i, QStringView keyword) {
    if (i + keyword.size() > text.size())
        return false;
    if (QStringView(text).mid(i, keyword.size()).compare(keyword, Qt::CaseInsensitive) != 0)
        return false;
    // Both neighbours must lie outside a word, so AS is found in "a AS b" but not in "Cash" or
    // "AS_OF".
    const bool startOk = i == 0 || !isIdentifierChar(text.at(i - 1));
    const qsizetype end = i + keyword.size();
    return startOk && (end == text.size() || !isIdentifierChar(text.at(end)));
}

QString withoutAlias(QString item) {
    item = item.trimmed();
    // An alias follows the last top-level AS.
    qsizetype lastAs = -1;
    // Parentheses are counted so that the AS of a cast is no alias: "CAST(x AS INT) AS n" gives
    // "CAST(x AS INT)", and without the outer alias the item stays whole.
    int depth = 0;
    for (qsizetype i = 0; i < item.size();) {
        const QChar ch = item.at(i);
        if (isQuote(ch)) {
            i = skipQuoted(item, i);
            continue;
        }
        if (ch == u'(')
            ++depth;
        else if (ch == u')')
            --depth;
        else if (depth == 0 && keywordAt(item, i, u"AS"))
            lastAs = i;
        ++i;
    }
    return lastAs < 0 ? item : item.left(lastAs).trimmed();
}

} // namespace

std::optional<qsizetype> selectListStart(const QString& sql) {
    qsizetype i = 0;
    while (i < sql.size() && sql.at(i).isSpace())
        ++i;
    if (!keywordAt(sql, i, u"SELECT"))
        return std::nullopt;
    qsizetype after = i + 6;
    qsizetype next = after;
    // Looks past the spaces only to test for DISTINCT. The position returned is still the one
    // directly after SELECT: for "  SELECT a" that is 8, with the space before "a" left in place.
    while (next < sql.size() && sql.at(next).isSpace())
        ++next;
    if (keywordAt(sql, next, u"DISTINCT"))
        return std::nullopt;
    return after;
}

QStringList selectItems(const QString& sql) {
    const auto start = selectListStart(sql);
    if (!start)
        return {};
    QStringList items;
    int depth = 0;
    qsizetype itemStart = *start;
    // Only commas and a FROM at depth 0 count. "SELECT a, Max(b, c) AS m FROM t" gives "a" and
    // "Max(b, c)", and a subquery's own FROM inside parentheses does not end the list.
    for (qsizetype i = *start; i < sql.size();) {
        const QChar ch = sql.at(i);
        if (isQuote(ch)) {
            i = skipQuoted(sql, i);
            continue;
        }
        if (ch == u'(') {
            ++depth;
        } else if (ch == u')') {
            --depth;
        } else if (depth == 0 && ch == u',') {
            items << withoutAlias(sql.mid(itemStart, i - itemStart));
            itemStart = i + 1;
        } else if (depth == 0 && keywordAt(sql, i, u"FROM")) {
            items << withoutAlias(sql.mid(itemStart, i - itemStart));
            // A star stands for an unknown number of columns, so one such item empties the whole
            // list: positions after it would no longer match the result's columns. "Count(*)" is
            // kept, since it neither equals * nor ends with .*
            for (const QString& item : std::as_const(items)) {
                if (item == u"*" || item.endsWith(u".*"))
                    return {};
            }
            return items;
        }
        ++i;
    }
    // No top-level FROM was found, so the end of the list is unknown and nothing is returned, even
    // if items were already split off.
    return {};
}

QStringList identifiers(const QString& expression) {
    QStringList names;
    for (qsizetype i = 0; i < expression.size();) {
        const QChar ch = expression.at(i);
        // Text in single or double quotes is passed over as a value. A bracket is not tested here
        // because it opens a name, which is read below.
        if (ch == u'\'' || ch == u'"') {
            i = skipQuoted(expression, i);
            continue;
        }
        if (ch.isLetter() || ch == u'_' || ch == u'[') {
            QString name;
            // Joins bracketed and plain pieces with their dots into one name, so [Trans].[Amount]
            // and Trans.Amount both give "Trans.Amount". For [Trans] at 0, skipQuoted returns 7
            // and the five characters between the brackets are taken.
            while (i < expression.size()) {
                if (expression.at(i) == u'[') {
                    const qsizetype end = skipQuoted(expression, i);
                    name += expression.mid(i + 1, end - i - 2);
                    i = end;
                } else if (isIdentifierChar(expression.at(i)) || expression.at(i) == u'.') {
                    name += expression.at(i++);
                } else {
                    break;
                }
            }
            names << name;
            continue;
        }
        // A number is consumed with its letters and dots; otherwise the "e5" of 1e5 would be
        // listed as an identifier.
        if (ch.isDigit()) {
            while (i < expression.size() &&
                   (isIdentifierChar(expression.at(i)) || expression.at(i) == u'.'))
                ++i;
            continue;
        }
        ++i;
    }
    return names;
}

// Accepts a single comparison and nothing after it. A further condition, another operator as in
// "Amount >= 5", or an unbracketed qualified name such as Trans.Amount gives none.
std::optional<Criterion> parseCriterion(const QString& criteria) {
    const QString text = criteria.trimmed();
    qsizetype i = 0;
    Criterion criterion;
    if (text.startsWith(u'[')) {
        const qsizetype end = skipQuoted(text, 0);
        criterion.column = text.mid(1, end - 2);
        i = end;
    } else {
        while (i < text.size() && isIdentifierChar(text.at(i)))
            ++i;
        criterion.column = text.left(i);
    }
    if (criterion.column.isEmpty())
        return std::nullopt;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i >= text.size() || text.at(i) != u'=')
        return std::nullopt;
    ++i;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const QString rest = text.mid(i);
    if (rest.startsWith(u'\'')) {
        // The quoted run must reach the end of the text: in "'a' OR x = 'b'" it ends at 3, so the
        // criterion is refused. Doubled quotes are then reduced to one, 'it''s' becoming it's.
        const qsizetype end = skipQuoted(rest, 0);
        if (end != rest.size() || rest.size() < 2 || !rest.endsWith(u'\''))
            return std::nullopt;
        criterion.value =
            rest.mid(1, rest.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        criterion.kind = Criterion::Kind::Text;
    } else if (rest.startsWith(u'#') && rest.endsWith(u'#') && rest.size() > 2) {
        criterion.value = rest.mid(1, rest.size() - 2);
        criterion.kind = Criterion::Kind::Date;
    } else {
        // The conversion only tests that the whole rest is a number, so "5 AND x" fails. The value
        // stays as written and loses no digits to rounding.
        bool ok = false;
        rest.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        criterion.value = rest;
        criterion.kind = Criterion::Kind::Number;
    }
    return criterion;
}

} // namespace SqlText
