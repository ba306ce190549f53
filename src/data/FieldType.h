#pragma once

#include <QString>

// The storage types of the schema, read from a column's declared type.
enum class FieldType { Unknown, Text, Long, Double, Single, Currency, Date, Boolean };

FieldType fieldTypeFromDeclaration(const QString& declared);
