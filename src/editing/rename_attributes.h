// Renaming and merging attribute names, values and single name = value combinations over the
// whole dataset. A new text renames the string; a text that exists already merges the two, fusing
// the pairs that become identical, after the user agreed. Every list stays consistent: names'
// pair lists in value order, values' pair lists, pairs' object lists, objects' pair lists, the
// blackboard, the primary names list, the trees and their counts.
#pragma once

#include <cstdint>
#include <string_view>

#include "editing/edit_changes.h"
#include "platform/host.h"
#include "shell/options.h"
#include "store/dataset.h"

namespace kenmo {

struct RenameOutcome {
  bool done = false;     // false: refused (same or empty text, unknown record, a "no" answer)
  bool merged = false;   // the text existed and the two were merged
  EditChanges changes;
};

// The questions are asked through `host`: the "Confirm Multiple Edit" box (unless the option is
// off, see confirmMultipleEdit) with the figures of what will change, and for a merge first
// "This name already exists. OK to merge data for two names ?" (or the value's question).
// With `updateForegrounds` the old name is replaced in the hot-spot texts too.
RenameOutcome renameName(Dataset& ds, Host& host, const Options& options, std::int32_t name,
                         std::string_view text, bool updateForegrounds);
RenameOutcome renameValue(Dataset& ds, Host& host, const Options& options, std::int32_t value,
                          std::string_view text);
// Only the pair name = value: its objects get name = text instead. A new value text stays in the
// values tree even when the merge question is refused.
RenameOutcome renameCombination(Dataset& ds, Host& host, const Options& options,
                                std::int32_t name, std::int32_t value, std::string_view text);

}  // namespace kenmo
