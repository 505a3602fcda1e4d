/*
 * Makes every cell as a pure function of the shape, the row and the column, then either writes the
 * table as comma-delimited text or feeds it to the store. Both outputs take their texts from
 * largeTableHeading and largeTableCell, so one shape gives the same table either way. A cell first
 * gets a number below its column's distinct count, which is then formatted by the column's kind.
 */
#include "support/large_table.h"

#include <cstdio>

#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"

namespace kenmo::bench {
namespace {

// Column kinds after the first, in turn.
enum class Kind { Code, Text, Real, Date, Integer };
constexpr Kind kKinds[] = {Kind::Code, Kind::Text, Kind::Real,    Kind::Date, Kind::Integer,
                           Kind::Text, Kind::Text, Kind::Integer, Kind::Text};
constexpr const char* kHeadings[] = {"Code",   "Category", "Mass",  "Made", "Count",
                                     "Colour", "Supplier", "Batch", "Note"};
// Runs parallel to kKinds and kHeadings: all three are indexed by (column - 1) % kKindCount, so
// they must keep the same length.
constexpr std::int32_t kDistinct[] = {20000, 12, 5000, 3000, 1000, 40, 2000, 50000, 200};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

// Each step can be inverted, so different inputs stay different here; repeats come only from the
// modulo in largeTableCell.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Needs column >= 1, since the text kind looks up its heading with column - 1. As a real, n = 123
// gives "12.3".
std::string valueOfKind(Kind kind, std::int64_t n, int column) {
  char text[48];
  switch (kind) {
    case Kind::Code:
      std::snprintf(text, sizeof text, "C%05lld", static_cast<long long>(n));
      break;
    case Kind::Real:
      std::snprintf(text, sizeof text, "%lld.%lld", static_cast<long long>(n / 10),
                    static_cast<long long>(n % 10));
      break;
    case Kind::Date:
      // Days stop at 28 so that every month is valid. For n = 400 the text is "09-03-01"; the
      // dates repeat after 28 * 12 * 100 = 33,600 numbers.
      std::snprintf(text, sizeof text, "%02lld-%02lld-%02lld", static_cast<long long>(1 + n % 28),
                    static_cast<long long>(1 + n / 28 % 12), static_cast<long long>(n / 336 % 100));
      break;
    case Kind::Integer:
      std::snprintf(text, sizeof text, "%lld", static_cast<long long>(n + 1));
      break;
    case Kind::Text:
      std::snprintf(text, sizeof text, "%s %lld", kHeadings[(column - 1) % kKindCount],
                    static_cast<long long>(n + 1));
      break;
  }
  return text;
}

}  // namespace

// The leading 0 marks column 0 as unique: 3 columns give {0, 20000, 12}.
std::vector<std::int32_t> LargeTableShape::defaultDistinct(int columns) {
  std::vector<std::int32_t> distinct{0};
  for (int c = 1; c < columns; ++c) distinct.push_back(kDistinct[(c - 1) % kKindCount]);
  return distinct;
}

std::string largeTableHeading(int column) {
  if (column == 0) return "Part number";
  const std::string heading = kHeadings[(column - 1) % kKindCount];
  // From column 10 on the headings repeat, so the column number is added to keep them distinct:
  // column 10 is "Code 10".
  return column <= kKindCount ? heading : heading + " " + std::to_string(column);
}

std::string largeTableCell(const LargeTableShape& shape, std::int64_t row, int column) {
  const std::int32_t distinct = shape.distinct[static_cast<std::size_t>(column)];
  if (distinct <= 0) {
    // Unique, in no particular order: an odd multiplier permutes the 32-bit numbers.
    char text[24];
    // The mask keeps the low 32 bits, at most ten digits, so all part numbers have the same width.
    std::snprintf(
        text, sizeof text, "P%010llu",
        static_cast<unsigned long long>(
            (static_cast<std::uint64_t>(row) * 2654435761ull + shape.seed) & 0xFFFFFFFFull));
    return text;
  }
  // No generator state is kept, so rows can be made in any order, or in pieces through firstRow.
  const std::uint64_t n = mix(shape.seed * 1000003ull + static_cast<std::uint64_t>(row) * 131ull +
                              static_cast<std::uint64_t>(column)) %
                          static_cast<std::uint64_t>(distinct);
  // A column 0 with repeated values has no entry in kKinds; it becomes text under the first
  // heading, such as "Code 5".
  const Kind kind = column == 0 ? Kind::Text : kKinds[(column - 1) % kKindCount];
  return valueOfKind(kind, static_cast<std::int64_t>(n), column == 0 ? 1 : column);
}

// Nothing is quoted, which works because no generated heading or cell contains a comma. The
// reserved 9 bytes per cell are only an estimate.
std::string largeTableCdf(const LargeTableShape& shape) {
  const int columns = static_cast<int>(shape.distinct.size());
  std::string out;
  out.reserve(static_cast<std::size_t>(shape.rows) * static_cast<std::size_t>(columns) * 9 + 256);
  for (int c = 0; c < columns; ++c) out += (c ? "," : "") + largeTableHeading(c);
  out += '\n';
  for (std::int64_t r = shape.firstRow; r < shape.firstRow + shape.rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (c) out += ',';
      out += largeTableCell(shape, r, c);
    }
    out += '\n';
  }
  return out;
}

// On failure the rows added so far stay in the dataset.
bool buildLargeTable(Dataset& ds, const LargeTableShape& shape) {
  const int columns = static_cast<int>(shape.distinct.size());
  std::vector<std::int32_t> names;
  for (int c = 0; c < columns; ++c) {
    names.push_back(findOrCreateName(ds, largeTableHeading(c), true, false));
    if (names.back() == 0) return false;
  }
  for (std::int64_t r = shape.firstRow; r < shape.firstRow + shape.rows; ++r) {
    const std::string first = largeTableCell(shape, r, 0);
    const std::int32_t obj = createObject(ds, ds.maxObjectId + 1, 0, "", 0, first, 0);
    if (obj == 0) return false;
    // Advanced row by row, because the next object's number is taken from it.
    ds.maxObjectId = ds.objs[obj].id;
    for (int c = 0; c < columns; ++c) {
      const std::int32_t value =
          findOrCreateValue(ds, c == 0 ? first : largeTableCell(shape, r, c), true, false);
      if (value == 0) return false;
      // Rows with the same value in a column share one pair.
      std::int32_t pair = findPair(ds, names[static_cast<std::size_t>(c)], value);
      if (pair == 0) pair = createPair(ds, names[static_cast<std::size_t>(c)], value, 0, true);
      if (pair == 0) return false;
      linkObjectPair(ds, obj, pair);
    }
  }
  return true;
}

}  // namespace kenmo::bench
