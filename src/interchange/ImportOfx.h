#pragma once

#include "ImportContext.h"
#include "ImportReport.h"

#include <QString>

namespace modImport {

// Imports an OFX (1.x SGML or 2.x XML), QFX or OFC file: each statement into the account
// its "<ACCTID>" names (context.resolveAccount makes sure it exists; cancelled, that
// statement is left out). Transactions whose FITID the account holds already are skipped;
// bad data stops the import with a message, keeping what was stored before it. Lines of a
// statement that names no account are not imported, and a message says so. Returns what
// was stored where, a part for each statement applied.
ImportReport ImportOfx(const QString& path, ImportContext& context);

// The message for bad data: the failure, the start of the file's text and the file's path.
QString InvalidDataMessage(const QString& failure, const QString& fileText, const QString& path);

} // namespace modImport
