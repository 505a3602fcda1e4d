#include "files/save_preparation.h"

#include <string>

#include "shell/dataset_paths.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {

// Stands in for the search list's own reset, forced, which the query side will provide.
void resetSearchForSave(Dataset& ds) {
  ds.searchDepth = 0;
  freeList(ds, ds.searchList);
  ds.searchCount = 0;
  bool outOfCells = false;
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    std::int32_t cell = newListNode(ds, ds.trees[node].key);
    if (cell == 0) {
      outOfCells = true;
      return false;
    }
    ds.lists[cell].next = ds.searchList;
    ds.searchList = cell;
    ++ds.searchCount;
    return true;
  });
  if (outOfCells) ds.host().reportMessage(7);
  for (std::int32_t i = 1; i <= ds.pairs.header.count; ++i) {
    Pair& pair = ds.pairs[i];
    if (pair.level > 1) pair.level = 1;
  }
  ds.observer().refillSearchWindow();
}

void storeBackgroundNamesRelative(Dataset& ds) {
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    if (ds.objs[i].background == 0) continue;
    const std::string name(heapString(ds, ds.objs[i].background));
    const std::string stored = makeDatasetRelative(ds.defaultPath, name);
    if (stored == name) continue;
    // Stored first and freed after, so a heap that cannot grow loses nothing.
    std::int32_t offset = storeString(ds, stored);
    if (offset == 0) continue;
    freeString(ds, ds.objs[i].background);
    ds.objs[i].background = offset;
  }
}

}  // namespace kenmo
