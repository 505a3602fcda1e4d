// The three AVL trees over the shared TreeTable: names (1) and values (2) hold Att indices
// ordered by their strings (store/collation.h), objects (3) holds Obj indices ordered by ID.
//
// Counting convention: callers add 1 to treeCount[t] for every insertion and subtract 1 for
// every deletion; an insertion refused as a duplicate takes the 1 away again and a deletion that
// finds nothing adds it back. A tree number outside 1..3 does nothing and finds nothing.
#pragma once

#include <cstdint>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

#include "store/dataset.h"

namespace kenmo {

// The string of an Att (trees 1, 2) key.
std::string_view attText(const Dataset& ds, std::int32_t att);

// The node whose key equals `text` (trees 1, 2) or `id` (tree 3); 0 when absent. With `exact`
// false and a non-empty text on tree 1 or 2 it is the first key in order equal to the text
// ignoring case.
std::int32_t treeFind(const Dataset& ds, int t, std::string_view text, std::int32_t id, bool exact);

// The key (Att or Obj index) found by the exact search, or 0.
std::int32_t treeFindKey(const Dataset& ds, int t, std::string_view text, std::int32_t id);

// Links allocated node `node` (its key set) into tree `t`, rebalancing on the way back up. A key
// already present is refused: the node stays allocated and unlinked and treeCount[t] drops by 1.
void treeInsert(Dataset& ds, int t, std::int32_t node);

// Removes the node whose key equals `text` or `id` (a node with two children takes its in-order
// predecessor's key first), freeing the key's Att or Obj too when `deleteRecord` is set.
// Absent keys add 1 to treeCount[t].
void treeDelete(Dataset& ds, int t, std::string_view text, std::int32_t id, bool deleteRecord);

// Calls `visit(node)` for the nodes of tree `t` in ascending key order; a visitor returning bool
// stops the walk by returning false. A damaged tree is walked at most as many steps as the table
// has slots.
template <typename Visit>
void treeWalk(const Dataset& ds, int t, Visit&& visit) {
  if (t < 1 || t > 3) return;
  const TreeTable& nodes = ds.trees;
  std::int64_t budget = nodes.walkBudget();
  std::vector<std::int32_t> stack;
  try {
    std::int32_t cur = ds.treeRoot[t];
    while (nodes.inBlock(cur) || !stack.empty()) {
      while (nodes.inBlock(cur)) {
        if (static_cast<std::int64_t>(stack.size()) >= budget) return;
        stack.push_back(cur);
        cur = nodes[cur].left;
      }
      cur = stack.back();
      stack.pop_back();
      if (budget-- <= 0) return;
      if constexpr (std::is_same_v<std::invoke_result_t<Visit&, std::int32_t>, bool>) {
        if (!visit(cur)) return;
      } else {
        visit(cur);
      }
      cur = nodes[cur].right;
    }
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace kenmo
