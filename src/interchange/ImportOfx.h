#pragma once

#include "ImportContext.h"
#include "ImportReport.h"

#include <QString>

namespace modImport {

// Imports an OFX 1.0.2 SGML, QFX or OFC statement into the account its first "<ACCTID>"
// names (context.resolveAccount makes sure it exists). Transactions whose FITID the
// account holds already are skipped; bad data stops the import with a message, keeping
// what was stored before it. A file without "<ACCTID>" imports nothing, silently. Returns
// what was stored where.
ImportReport ImportOfx(const QString& path, ImportContext& context);

// The message for bad data: the failure, the start of the file's text and the file's path.
QString InvalidDataMessage(const QString& failure, const QString& fileText, const QString& path);

} // namespace modImport
