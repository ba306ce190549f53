#pragma once

#include "ExportContext.h"

#include <QString>

// Writes the transactions of the view's account as an OFX 1.0.2 SGML bank statement.
namespace modExport {

// Asks for the file name with the Save As dialog and exports to it; nothing when cancelled.
void ExportFile(const ExportContext& context);

// Replaces the file at the path with the statement of the view's account, all at once;
// a read or write failure is shown to the person and leaves any existing file unchanged.
void ExportOfx(const QString& path, const ExportContext& context);

} // namespace modExport
