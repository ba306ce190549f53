/*
 * Reads a caption expression once into a list of parts, which text() then joins for a group's
 * value and row count. Errors in the expression come up in the constructor, so joining has no
 * failure of its own to report.
 */
#include "GroupCaption.h"

#include "AppError.h"

#include <QCoreApplication>

GroupCaption::GroupCaption(const QString& expression) {
    const auto unreadable = [&] {
        return AppError(
            QCoreApplication::translate("GroupCaption", "The group caption '%1' cannot be read.")
                .arg(expression));
    };
    qsizetype at = 0;
    const qsizetype end = expression.size();
    const auto skipBlanks = [&] {
        while (at < end && expression.at(at).isSpace())
            ++at;
    };
    // A round reads one operand and then needs the end or an '&'. An empty expression, a trailing
    // '&' or two operands side by side is therefore refused.
    while (true) {
        skipBlanks();
        if (at >= end)
            throw unreadable();
        if (expression.at(at) == u'\'') {
            // A literal; a doubled quote stands for one quote.
            QString literal;
            ++at;
            while (true) {
                if (at >= end)
                    throw unreadable();
                // A quote followed by another adds one quote and goes on; a single one ends the
                // literal. So 'a''b' gives a'b, and '' gives an empty literal.
                if (expression.at(at) == u'\'') {
                    if (at + 1 < end && expression.at(at + 1) == u'\'') {
                        literal += u'\'';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                literal += expression.at(at++);
            }
            mParts.append({Part::Kind::Literal, literal});
        } else {
            const qsizetype start = at;
            while (at < end && expression.at(at).isLetterOrNumber())
                ++at;
            // A character that can start no operand leaves the name empty; it matches neither word
            // and is refused like an unknown name.
            const QStringView name = QStringView(expression).mid(start, at - start);
            if (name.compare(u"GroupingValue", Qt::CaseInsensitive) == 0)
                mParts.append({Part::Kind::GroupingValue, QString()});
            else if (name.compare(u"TotalChildCount", Qt::CaseInsensitive) == 0)
                mParts.append({Part::Kind::TotalChildCount, QString()});
            else
                throw unreadable();
        }
        skipBlanks();
        if (at >= end)
            return;
        if (expression.at(at) != u'&')
            throw unreadable();
        ++at;
    }
}

// With the value Oak and 3 rows, GroupingValue & ' (' & TotalChildCount & ')' gives Oak (3). A
// default-made caption has no parts and gives an empty text.
QString GroupCaption::text(const QString& groupingValue, int totalChildCount) const {
    QString caption;
    for (const Part& part : mParts) {
        switch (part.kind) {
        case Part::Kind::Literal:
            caption += part.literal;
            break;
        case Part::Kind::GroupingValue:
            caption += groupingValue;
            break;
        case Part::Kind::TotalChildCount:
            caption += QString::number(totalChildCount);
            break;
        }
    }
    return caption;
}
