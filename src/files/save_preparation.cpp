#include "files/save_preparation.h"

#include <string>
#include <vector>

#include "shell/dataset_paths.h"
#include "store/records.h"

namespace kenmo {
namespace {

// Calls `visit(obj)` for the objects tree's keys in ascending ID. Bounded by the table, so a
// damaged tree cannot make it loop.
template <typename Visit>
void forEachObjectAscending(const Dataset& ds, Visit&& visit) {
  std::vector<std::int32_t> stack;
  std::int64_t budget = static_cast<std::int64_t>(ds.trees.slots.size());
  std::int32_t node = ds.treeRoot[kObjectsTree];
  while ((node != 0 || !stack.empty()) && budget > 0) {
    while (node != 0 && ds.trees.inBlock(node) && budget-- > 0) {
      stack.push_back(node);
      node = ds.trees[node].left;
    }
    if (stack.empty()) return;
    node = stack.back();
    stack.pop_back();
    visit(ds.trees[node].key);
    node = ds.trees[node].right;
  }
}

}  // namespace

void resetSearchForSave(Dataset& ds) {
  ds.searchDepth = 0;
  freeList(ds, ds.searchList);
  ds.searchCount = 0;
  bool outOfCells = false;
  forEachObjectAscending(ds, [&](std::int32_t obj) {
    if (outOfCells) return;
    std::int32_t cell = newListNode(ds, obj);
    if (cell == 0) {
      outOfCells = true;
      return;
    }
    ds.lists[cell].next = ds.searchList;
    ds.searchList = cell;
    ++ds.searchCount;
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
