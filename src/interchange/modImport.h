#pragma once

#include "ImportContext.h"
#include "ImportHost.h"

#include <QString>
#include <functional>

// The import driver: File > Import asks for a statement file, prepares it, hands it to
// the reader of its format, and afterwards recomputes every balance and redraws the view.
namespace modImport {

enum class ImportFormat { NotRecognised, Ofx, Qif, Csv };

// File > Import. A CSV file is read as it is; every other file has its line endings
// normalised first (NormalizeLineEndings). Keeps the window busy and disabled while the reader
// works and restores its status text, pointer and enabled state on every path. A failure of the
// file system or the database is shown in a message box. An empty context.resolveAccount is
// replaced, for this import, by ResolveImportAccount with this host; an empty context.progress by
// the host's progress bar for a statement of more than 2000 lines. Once a file was chosen,
// the host is given the summary of what the import did (ImportSummary) at the end.
// Returns the file chosen; empty when none was.
QString ImportFile(ImportHost& host, ImportContext& context);

// A file with bare LF line endings is kept aside as its name plus ".org" (or ".1.org",
// ".2.org", ... when that exists) and rewritten with every bare LF turned into CR LF, and
// one CR LF added at the end; CR LF and lone CR endings stay. Each file is written whole
// or not at all, so the statement is never missing nor cut short. A file without bare LF
// is left alone. Throws AppError naming the file when it cannot be read, moved or rewritten.
void NormalizeLineEndings(const QString& path);

// QIF or CSV by the path's extension, else OFX family by the first lines: "OFXHEADER:100", any
// line, "VERSION:102"; or a first line beginning with "<OFC>" (empty lines before the
// first line are skipped); or, in the first 64 KB, a first element "<OFX>" or "<OFC>"
// with only blank space, an OFX header of any version and shape (fields on lines or run
// together, after a "!OFX" line or not), XML declarations and processing instructions, and
// comments before it. Throws AppError when the file cannot be read.
ImportFormat GetImportFormat(const QString& path);

// Recomputes the stored balance of every account, as every import ends.
void UpdateAllBalances(clsDatabase& database);

// A message about an import, with the file it concerns named on its last line.
QString AboutFile(const QString& message, const QString& path);

// True when an Account row carries the identifier; otherwise asks the person through
// host.SelectAccount (status "Ready" and the normal pointer meanwhile), which may replace
// the identifier; false when they cancel.
bool ResolveImportAccount(QString& accountID, ImportHost& host, ImportContext& context);

// Puts a question to the person: the status "Ready" and the normal pointer while it is up.
bool WhileAsking(ImportHost& host, ImportContext& context, const std::function<bool()>& ask);

} // namespace modImport
