/*
 * Maps a column's declared type to a storage type and converts values to suit it. The declaration
 * is matched without regard to case or outer spaces, mostly by how it begins, so a length as in
 * VARCHAR(50) does no harm, and the first match wins.
 */
#include "FieldType.h"

#include "Variant.h"

FieldType fieldTypeFromDeclaration(const QString& declared) {
    const QString d = declared.trimmed().toUpper();
    if (d.isEmpty())
        return FieldType::Unknown;
    if (d.startsWith(u"CURRENCY") || d.startsWith(u"MONEY"))
        return FieldType::Currency;
    if (d.startsWith(u"DATE") || d.startsWith(u"TIME"))
        return FieldType::Date;
    if (d.startsWith(u"YESNO") || d.startsWith(u"BIT") || d.startsWith(u"BOOL"))
        return FieldType::Boolean;
    // Tested before the FLOAT and REAL prefixes below, which would otherwise take FLOAT4 and REAL4
    // as Double.
    if (d.startsWith(u"SINGLE") || d == u"FLOAT4" || d == u"REAL4")
        return FieldType::Single;
    if (d.startsWith(u"DOUBLE") || d.startsWith(u"FLOAT") || d.startsWith(u"REAL") ||
        d.startsWith(u"NUMERIC") || d.startsWith(u"DECIMAL"))
        return FieldType::Double;
    if (d.contains(u"INT") || d.startsWith(u"LONG") || d.startsWith(u"SHORT") ||
        d.startsWith(u"COUNTER") || d.startsWith(u"BYTE"))
        return FieldType::Long;
    if (d.contains(u"TEXT") || d.contains(u"CHAR") || d.startsWith(u"MEMO") || d.contains(u"CLOB"))
        return FieldType::Text;
    return FieldType::Unknown;
}

Variant coerceToField(const Variant& value, FieldType type) {
    // An empty value also stays as it is for an unknown type, which converts nothing.
    if (value.isNull() ||
        (value.isEmpty() && type != FieldType::Text && type != FieldType::Unknown))
        return Variant();
    switch (type) {
    case FieldType::Currency:
        return value.toCurrency();
    case FieldType::Date:
        return value.toDateTime();
    case FieldType::Boolean:
        return value.toBool();
    case FieldType::Long:
        return value.toInt64();
    case FieldType::Single:
        // Going through float drops the digits a single cannot hold: 0.1 becomes about
        // 0.100000001.
        return double(float(value.toDouble()));
    case FieldType::Double:
        return value.toDouble();
    case FieldType::Text:
        return value.toText();
    case FieldType::Unknown:
        break;
    }
    return value;
}
