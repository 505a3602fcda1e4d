// The objects an export writes, in their order, and the column widths computed over them
// before anything is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "shell/export_choices.h"
#include "store/dataset.h"

namespace kenmo {

// The search list (or, with `wholeDataset`, every object in ascending ID) ordered by description
// ignoring case; objects whose descriptions compare equal keep that source order.
std::vector<std::int32_t> exportedObjects(const Dataset& ds, bool wholeDataset);

// The values of the chosen names that one object has, gathered in the order of its pair list.
// A name chosen twice collects into its first column only.
class ExportValues {
 public:
  ExportValues(const Dataset& ds, const std::vector<std::int32_t>& names);

  // Replaces the values held by those of object `obj`.
  void collect(std::int32_t obj);
  // The values of the `column`th chosen name, after collect().
  const std::vector<std::string_view>& of(std::size_t column) const { return values_[column]; }

 private:
  const Dataset& ds_;
  std::unordered_map<std::int32_t, std::size_t> columnOfName_;
  std::vector<std::vector<std::string_view>> values_;
};

// One chosen name N.
struct ExportColumn {
  std::string_view name;
  std::int64_t count = 0;  // K(N): most values of N any exported object has; 0 = no column
  std::int64_t width = 0;  // W(N): V(N) + 2, or V(N) + 4 when N has two columns or more
};

struct ExportColumns {
  std::int64_t description = 0;  // D: longest description, at least 11, + 2; 0 when left out
  std::int64_t background = 0;   // B: longest background name, at least 10, + 2; 0 when left out
  std::int64_t label = 0;        // L: longest chosen name, at least 11, + 1
  std::vector<ExportColumn> columns;  // one per chosen name, in the chosen order
};

// The widths for `objects`. V(N) is the longest value of N any of them has, and at least the
// length of N when attribute names are included.
ExportColumns exportColumns(const Dataset& ds, const std::vector<std::int32_t>& objects,
                            const ExportChoices& choices);

}  // namespace kenmo
