// Helpers for the export tests: a sink that keeps the lines it is given, and the chosen names
// looked up by text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "../store/dataset_builder.h"
#include "shell/export_objects.h"

namespace kenmo::testing {

class LinesSink : public ExportSink {
 public:
  bool writeLine(std::string_view line) override {
    if (acceptLines >= 0 && static_cast<int>(lines.size()) >= acceptLines) return false;
    lines.emplace_back(line);
    return true;
  }
  std::vector<std::string> lines;
  int acceptLines = -1;  // >= 0: refuses every line after that many
};

// The name Atts of `names`, in the given order (0 for a name the dataset lacks).
inline std::vector<std::int32_t> nameAtts(const Dataset& ds,
                                          std::initializer_list<std::string_view> names) {
  std::vector<std::int32_t> atts;
  for (std::string_view n : names) atts.push_back(treeFindKey(ds, kNamesTree, n, 0));
  return atts;
}

// The lines an export of `ds` with `choices` writes (the run's result in `result`).
inline std::vector<std::string> exportLines(Dataset& ds, const ExportChoices& choices,
                                            int* result = nullptr) {
  LinesSink sink;
  const int r = exportObjects(ds, choices, sink);
  if (result) *result = r;
  return sink.lines;
}

}  // namespace kenmo::testing
