#pragma once

#include <QString>

// The errors that several operations of a row set raise, each with its one text and number.
namespace RecordsetErrors {

[[noreturn]] void objectClosed();
[[noreturn]] void noCurrentRow();
// No field of that name or ordinal.
[[noreturn]] void noSuchField(const QString& nameOrOrdinal);
[[noreturn]] void notScrollable(const char* operation);

} // namespace RecordsetErrors
