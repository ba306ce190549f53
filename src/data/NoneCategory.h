#pragma once

#include <QString>

// The category of a transaction that has none, and the group of a budget row without one.
inline const QString NoneCategory = QStringLiteral("(none)");
