#pragma once

#include <QString>

// The storage types of the schema, read from a column's declared type.
enum class FieldType { Unknown, Text, Long, Double, Single, Currency, Date, Boolean };

FieldType fieldTypeFromDeclaration(const QString& declared);

class Variant;

// A value in the form a column of the type stores it: an empty text is null except in a
// text column; throws AppError when the value does not convert.
Variant coerceToField(const Variant& value, FieldType type);
