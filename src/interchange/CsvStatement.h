#pragma once

#include "CsvMapping.h"
#include "CsvTable.h"
#include "ImportedStatement.h"

namespace modImport {

// The records read by the mapping as a statement without an account, in file order: the
// description from its columns ("(Blank)" when they are all empty), the texts cut to what
// the columns store, an empty category as "(none)". A record whose date or amount cannot
// be read is a line with its source and the reason, and never a guessed value.
ImportedStatement ReadCsv(const CsvTable& table, const CsvMapping& mapping);

} // namespace modImport
