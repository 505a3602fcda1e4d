#include "files/cdf_import.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "files/dataset_file_result.h"
#include "files/field_syntax.h"
#include "files/read_progress.h"
#include "files/separator_count.h"
#include "files/text_stream.h"
#include "files/whole_file.h"
#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

bool nextLine(Dataset& ds, TextStream& in, std::string& line) {
  bool cut = false;
  if (!in.readLine(line, kMaxLineLength, cut)) return false;
  if (cut) ds.host().reportMessage(kMessageTooLong);
  return true;
}

// Gives object `obj` the pair (name, text), creating the value and the pair as needed.
bool addCell(Dataset& ds, std::int32_t obj, std::int32_t name, std::string text) {
  const std::int32_t value = findOrCreateValue(ds, text, true, false);
  if (value == 0) return false;
  if (std::int32_t pair = findPair(ds, name, value); pair != 0) {
    linkObjectPair(ds, obj, pair);
    return true;
  }
  return createPair(ds, name, value, obj, true) != 0;
}

// Asks for what the lookups of a row's values will read, one step for the whole row at a time,
// so that the row waits for each step once instead of each cell waiting for every step: the
// values' records, then their texts and first pair cells, then those cells' pairs.
void askAheadForPairs(const Dataset& ds, const std::vector<std::string>& row,
                      std::vector<std::int32_t>& likely) {
  likely.clear();
  for (const std::string& field : row) {
    likely.push_back(ds.scratch.treeKeys.likelyKey(kValuesTree, field));
    ds.atts.prefetch(likely.back());
  }
  for (const std::int32_t att : likely) {
    if (!ds.atts.inBlock(att)) continue;
    ds.chars.prefetch(ds.atts[att].text);
    ds.lists.prefetch(ds.atts[att].pairs);
  }
  for (const std::int32_t att : likely) {
    if (!ds.atts.inBlock(att)) continue;
    if (const std::int32_t head = ds.atts[att].pairs; ds.lists.inBlock(head))
      ds.pairs.prefetch(ds.lists[head].item);
  }
}

}  // namespace

bool isMissingCell(std::string_view field) {
  return field.empty() || field == "---" || field == "-" || field == "-9999" || field == "-9999.00";
}

int importCdfBytes(Dataset& ds, std::span<const std::uint8_t> file) {
  ds.searchDepth = 0;
  // Each field becomes two list cells, and each new pair two more: room for a pair per two
  // fields is asked for at once.
  ds.lists.reserveRoom(std::int64_t{ds.lists.header.count} + 3 * fieldSeparators(file));
  const std::int16_t frame = ds.maxForegroundNumber > 0 ? 1 : 0;
  TextStream in(file);
  std::string line;
  if (!nextLine(ds, in, line) || line.empty()) return kFileMalformed;

  std::vector<std::int32_t> columns;  // name Att per column; 0 for an empty heading
  for (FieldCursor headings(line, ds.host()); headings.hasMore();) {
    std::string heading = headings.next();
    std::int32_t name = 0;
    if (!heading.empty() && (name = findOrCreateName(ds, heading, true, false)) == 0) {
      return kFileOutOfMemory;
    }
    columns.push_back(name);
  }

  ReadProgress progress(ds.host(), static_cast<std::int64_t>(file.size()));
  std::vector<std::string> row;
  std::vector<std::int32_t> likely;
  while (nextLine(ds, in, line)) {
    if (!progress.at(static_cast<std::int64_t>(in.position()))) return kFileCancelled;
    if (line.empty() || line.front() == '#') continue;
    // The row's fields are all read first and their values asked for at once, so that the
    // lookups that follow find them on their way.
    row.clear();
    for (FieldCursor fields(line, ds.host()); row.size() < columns.size() && fields.hasMore();) {
      row.push_back(fields.next());
      ds.scratch.treeKeys.prefetch(kValuesTree, row.back());
    }
    askAheadForPairs(ds, row, likely);
    std::int32_t obj = 0;
    for (std::size_t column = 0; column < row.size(); ++column) {
      std::string& field = row[column];
      if (column == 0) {
        // No ID is left above the highest one; the table cannot be taken in further.
        if (ds.maxObjectId == std::numeric_limits<std::int32_t>::max()) return kFileOutOfMemory;
        obj = createObject(ds, ds.maxObjectId + 1, frame, std::string(), 0, field, 0);
        if (obj == 0) return kFileOutOfMemory;
        ds.maxObjectId = ds.objs[obj].id;
      }
      if (columns[column] == 0 || isMissingCell(field)) continue;
      if (!addCell(ds, obj, columns[column], std::move(field))) return kFileOutOfMemory;
    }
  }
  return kFileLoaded;
}

int importCdf(Dataset& ds, std::string_view path) {
  std::vector<std::uint8_t> file;
  if (int r = readDatasetFileBytes(path, file); r != kFileLoaded) return r;
  return importCdfBytes(ds, file);
}

}  // namespace kenmo
