#include "FindQuery.h"

#include "Connection.h"
#include "Statement.h"
#include "TransSearch.h"

namespace FindQuery {

namespace {

// Up to this many rows of a text, they are read one by one and sorted by date; beyond it,
// walking the rows by date and keeping those of the text reaches the limit sooner.
constexpr qsizetype FewRows = 5000;

// The full-text table serves runs of three characters or more.
bool indexable(const QString& text) {
    return text.toUcs4().size() >= 3;
}

// A text as one phrase of the full-text query: every character of it taken as it is.
QString phrase(const QString& text) {
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString likePattern(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

bool manyRows(Connection& connection, const QString& match) {
    Statement count(connection, QStringLiteral("SELECT COUNT(*) FROM (SELECT rowid FROM "
                                               "TransSearch WHERE TransSearch MATCH ? LIMIT ?)"));
    count.bind({match, qint64(FewRows + 1)});
    return count.step() && count.value(0, FieldType::Long).toInt64() > FewRows;
}

QString dateText(QDate date) {
    return date.toString(Qt::ISODate);
}

} // namespace

FindResult Find(Connection& connection, const FindCriteria& criteria, qsizetype limit) {
    QString from = QStringLiteral("Trans t");
    QStringList conditions;
    QList<Variant> params;
    const QString text = criteria.text.trimmed();
    if (indexable(text)) {
        TransSearch::CatchUp(connection);
        const QString match = phrase(text);
        if (manyRows(connection, match)) {
            // The unary plus keeps the engine walking the rows by date.
            conditions << QStringLiteral(
                "+t.TransID IN (SELECT rowid FROM TransSearch WHERE TransSearch MATCH ?1)");
        } else {
            from = QStringLiteral("(SELECT rowid AS id FROM TransSearch WHERE TransSearch "
                                  "MATCH ?1) s CROSS JOIN Trans t ON t.TransID = s.id");
        }
        params << match;
    } else if (!text.isEmpty()) {
        conditions << QStringLiteral(
            "(t.Description LIKE ?1 ESCAPE '\\' OR t.PayeeName LIKE ?1 ESCAPE '\\' OR "
            "t.Category LIKE ?1 ESCAPE '\\' OR t.CheckID LIKE ?1 ESCAPE '\\')");
        params << likePattern(text);
    }
    auto bound = [&params](const QString& condition, const Variant& value) {
        params << value;
        return condition.arg(params.size());
    };
    if (criteria.amountFrom)
        conditions << bound(QStringLiteral("t.Amount >= ?%1"), criteria.amountFrom->units());
    if (criteria.amountTo)
        conditions << bound(QStringLiteral("t.Amount <= ?%1"), criteria.amountTo->units());
    if (criteria.dateFrom.isValid())
        conditions << bound(QStringLiteral("t.PostDate >= ?%1"), dateText(criteria.dateFrom));
    // A date with a time of day still belongs to its day.
    if (criteria.dateTo.isValid())
        conditions << bound(QStringLiteral("t.PostDate < ?%1"),
                            dateText(criteria.dateTo.addDays(1)));
    QString sql =
        QStringLiteral("SELECT t.TransID, t.PostDate, t.AccountID, a.Description, t.Description, "
                       "t.Amount, t.Category, COALESCE(t.Year, 0), COALESCE(t.Period, 0), "
                       "COALESCE(t.Sequence, 0), COALESCE(t.SubSequence, 0) FROM ") +
        from + QStringLiteral(" LEFT JOIN Account a ON a.AccountID = t.AccountID");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY t.PostDate DESC, t.TransID DESC LIMIT %1").arg(limit + 1);

    FindResult result;
    Statement found(connection, sql);
    found.bind(params);
    while (found.step()) {
        if (result.rows.size() == limit) {
            result.more = true;
            break;
        }
        FoundRow row;
        row.transID = found.value(0, FieldType::Long).toInt64();
        row.postDate = found.value(1, FieldType::Date);
        row.accountID = found.value(2, FieldType::Text).toText();
        row.account = found.value(3, FieldType::Text).toText();
        row.description = found.value(4, FieldType::Text).toText();
        row.amount = found.value(5, FieldType::Currency);
        row.category = found.value(6, FieldType::Text).toText();
        row.year = found.value(7, FieldType::Long).toLong();
        row.period = found.value(8, FieldType::Long).toLong();
        row.sequence = found.value(9, FieldType::Long).toLong();
        row.subSequence = found.value(10, FieldType::Long).toLong();
        result.rows << row;
    }
    return result;
}

} // namespace FindQuery
