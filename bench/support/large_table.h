// Large tables for benchmarks and tests: rows of a unique part number and columns with a given
// number of distinct values of every kind (text, reals, dates, integers), chosen by a seed.
//
// The comma-delimited text is written directly and the dataset built through the store's own
// operations, so that million-row inputs are made in seconds without the file readers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/dataset.h"

namespace kenmo::bench {

struct LargeTableShape {
  std::int64_t rows = 1000;
  std::int64_t firstRow = 1;  // the rows are firstRow .. firstRow + rows - 1
  // Distinct values of each column, 0 for a column of unique values; its size is the number of
  // columns. Column 0 is the description of the objects.
  std::vector<std::int32_t> distinct = defaultDistinct(10);
  std::uint64_t seed = 1;

  // A unique part number, then a code column of 20,000 values and columns of 12 to 50,000.
  static std::vector<std::int32_t> defaultDistinct(int columns);
};

// The heading of a column and the text of a cell (never empty, never a missing-value marker).
std::string largeTableHeading(int column);
std::string largeTableCell(const LargeTableShape& shape, std::int64_t row, int column);

// The whole table as a comma-delimited file: a line of headings, then one line per row.
std::string largeTableCdf(const LargeTableShape& shape);

// Adds the table's rows to `ds` as objects numbered from maxObjectId + 1, each described by its
// first cell and given a pair for each cell, as an import makes them. False when memory ran out.
bool buildLargeTable(Dataset& ds, const LargeTableShape& shape);

}  // namespace kenmo::bench
