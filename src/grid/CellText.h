#pragma once

#include "Variant.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <optional>

// Cell values as the grid shows them and as users type them, by the column's data type
// (GridColumn::DataType) and the user's locale.
class CellText {
    Q_DECLARE_TR_FUNCTIONS(CellText)

public:
    explicit CellText(const QLocale& locale = QLocale());

    // Dates in the short form (time only when set), amounts with two decimals and the
    // locale's separators, single-precision values without float noise, null as empty.
    QString display(const Variant& value, int dataType) const;
    // The text an editor opens with: exact, so that leaving a cell unchanged keeps its value.
    QString editText(const Variant& value, int dataType) const;
    // The value a typed text stands for; nullopt when it cannot be read. An empty entry is
    // null, except in a text column, where it is the empty text.
    std::optional<Variant> parse(const QString& text, int dataType) const;
    // The message that refuses an unreadable entry, naming the column.
    static QString refusal(const QString& text, int dataType, const QString& column);

private:
    std::optional<QDateTime> parseDateTime(const QString& text) const;
    std::optional<QDate> parseDate(const QString& text) const;
    QString dateEditFormat() const;

    QLocale mLocale;
    QLocale mPlain; // the same locale without digit grouping
};
