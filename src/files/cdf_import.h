// Importing a comma-delimited table (".cdf"): the first line names the columns, every later line
// is one new object whose fields become its pairs.
//
// Layout: text lines (LF or CR LF) in the field syntax of files/field_syntax.h. Line 1: the
// column headings, each an attribute name. Every later line, except empty ones and those
// beginning "#": one object, its fields in column order; the first field is also its
// description. Quirks: a field that is empty or one of the missing-value markers "---", "-",
// "-9999" and "-9999.00" gives no pair; fields beyond the last column are ignored and a short
// line leaves the remaining columns without pairs.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "store/dataset.h"

namespace kenmo {

// True for the texts that stand for a missing value in a table cell.
bool isMissingCell(std::string_view field);

// Imports the table's whole content into the dataset, the new objects numbered from
// maxObjectId + 1 and given frame 1 when the dataset has frames. Resets the search depth to 0.
// Returns 1 when read, 0 when memory ran out, -2 when the file is empty or its first line is,
// -3 when the user stopped it (through the host's progress report; what was read stays).
int importCdfBytes(Dataset& ds, std::span<const std::uint8_t> file);

// The same for the file at `path` (opened through the resolver); -1 when it cannot be read.
int importCdf(Dataset& ds, std::string_view path);

}  // namespace kenmo
