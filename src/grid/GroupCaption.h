#pragma once

#include <QList>
#include <QString>

// A group's caption from an expression such as
// "GroupingValue & ' (' & TotalChildCount & ' items)'": '&' joins the group's value, its
// number of rows and quoted literals.
class GroupCaption {
public:
    GroupCaption() = default;
    // Throws AppError when the expression cannot be read.
    explicit GroupCaption(const QString& expression);

    QString text(const QString& groupingValue, int totalChildCount) const;

private:
    struct Part {
        enum class Kind { Literal, GroupingValue, TotalChildCount };
        Kind kind;
        QString literal;
    };
    QList<Part> mParts;
};
