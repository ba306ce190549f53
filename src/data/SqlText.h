#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Small readers of the program's own SQL texts.
namespace SqlText {

// The items of the outermost select list, without their aliases; empty when the list
// holds a star or cannot be read.
QStringList selectItems(const QString& sql);

// The position right after the leading SELECT keyword, where a column can be inserted;
// none for SELECT DISTINCT or a text that does not start with SELECT.
std::optional<qsizetype> selectListStart(const QString& sql);

// The identifiers of an expression, upper-case keywords and function names included,
// as written ("Trans.Amount" stays qualified).
QStringList identifiers(const QString& expression);

// A one-column criterion "Column = value" with value a quoted text, a number or a #date#.
struct Criterion {
    QString column;
    QString value;
    enum class Kind { Text, Number, Date } kind = Kind::Text;
};
std::optional<Criterion> parseCriterion(const QString& criteria);

} // namespace SqlText
