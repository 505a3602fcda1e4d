/*
 * Keeps relative background names valid across a change of directory: appendRebasePrefix works out
 * the prefix and rebaseRelativeNames puts it before each name that qualifies.
 */
#include "files/rebase_relative_names.h"

#include <string>

#include "platform/ascii_case.h"
#include "platform/path_resolver.h"
#include "shell/dataset_paths.h"
#include "store/records.h"

namespace kenmo {

void rebaseRelativeNames(Dataset& ds, std::string_view prefix) {
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    if (ds.objs[i].id == 0 || ds.objs[i].background == 0) continue;
    std::string_view name = heapString(ds, ds.objs[i].background);
    if (isAbsoluteStoredName(name) || prefix.size() + name.size() > kMaxPathLength) continue;
    // The new name is built in its own string, so the view into the heap is no longer needed once
    // storeString may change the heap.
    const std::string rebased = std::string(prefix) + std::string(name);
    // Stored first and freed after, so a heap that cannot grow loses nothing.
    std::int32_t offset = storeString(ds, rebased);
    if (offset == 0) continue;
    freeString(ds, ds.objs[i].background);
    ds.objs[i].background = offset;
  }
}

std::string appendRebasePrefix(std::string_view oldDirectory, std::string_view newDirectory) {
  if (oldDirectory.size() >= newDirectory.size() &&
      equalsIgnoringAsciiCase(oldDirectory.substr(0, newDirectory.size()), newDirectory)) {
    // From "C:\DATA\MAPS\" to "C:\DATA\" the prefix is "MAPS\"; equal directories give an empty
    // one.
    return std::string(oldDirectory.substr(newDirectory.size()));
  }
  return std::string(oldDirectory);
}

}  // namespace kenmo
