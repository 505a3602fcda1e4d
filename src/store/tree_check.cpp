#include "store/tree_check.h"

#include <algorithm>
#include <climits>
#include <new>
#include <vector>

#include "store/bit_marks.h"
#include "store/collation.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

// Subtree height (in nodes) of every node reachable from the root, indexed by node.
std::vector<std::int32_t> subtreeHeights(const Dataset& ds, int t) {
  const TreeTable& nodes = ds.trees;
  std::vector<std::int32_t> height(nodes.slots.size(), 0);
  std::vector<std::int32_t> order;
  std::vector<std::int32_t> pending{ds.treeRoot[t]};
  while (!pending.empty() && static_cast<std::int64_t>(order.size()) < nodes.walkBudget()) {
    const std::int32_t n = pending.back();
    pending.pop_back();
    if (!nodes.inBlock(n)) continue;
    order.push_back(n);
    pending.push_back(nodes[n].left);
    pending.push_back(nodes[n].right);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const TreeNode& n = nodes[*it];
    const std::int32_t l = nodes.inBlock(n.left) ? height[n.left] : 0;
    const std::int32_t r = nodes.inBlock(n.right) ? height[n.right] : 0;
    height[*it] = std::min(std::max(l, r), INT32_MAX - 1) + 1;
  }
  return height;
}

// Appends " at ..." naming the node's key to a trace record.
// Objects are named by ID and description, with the subtree heights when `heights` is set.
void traceKey(Dataset& ds, int t, std::int32_t key, bool heights, int l, int r) {
  if (t == kObjectsTree) {
    const Obj& o = ds.objs[key];
    const std::string_view desc = heapString(ds, o.description);
    const int n = static_cast<int>(desc.size());
    const long id = o.id;
    if (heights) {
      ds.trace().record(" at %ld (%.*s) l=%d r=%d\n", id, n, desc.data(), l, r);
    } else {
      ds.trace().record(" at %ld (%.*s)\n", id, n, desc.data());
    }
  } else {
    const std::string_view text = attText(ds, key);
    ds.trace().record(" at %.*s\n", static_cast<int>(text.size()), text.data());
  }
}

int compareKeys(const Dataset& ds, int t, std::int32_t ka, std::int32_t kb) {
  if (t == kObjectsTree) {
    const std::int32_t ia = ds.objs[ka].id;
    const std::int32_t ib = ds.objs[kb].id;
    return ia < ib ? -1 : ia > ib ? 1 : 0;
  }
  return collate(attText(ds, ka), attText(ds, kb));
}

int compareNodes(const Dataset& ds, int t, std::int32_t a, std::int32_t b) {
  return compareKeys(ds, t, ds.trees[a].key, ds.trees[b].key);
}

// True when each key sorts with or after the one before it; `distinct` tells whether each sorts
// strictly after. The keys' records and texts lie anywhere in memory: those a few keys ahead
// are asked for early, so that the fetches overlap.
bool inOrder(const Dataset& ds, int t, const std::vector<std::int32_t>& keys, bool& distinct) {
  distinct = true;
  constexpr std::size_t kRecordsAhead = 16;
  constexpr std::size_t kTextsAhead = 8;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i + kRecordsAhead < keys.size()) {
      const std::int32_t key = keys[i + kRecordsAhead];
      if (t == kObjectsTree) {
        ds.objs.prefetch(key);
      } else {
        ds.atts.prefetch(key);
      }
    }
    if (t != kObjectsTree && i + kTextsAhead < keys.size()) {
      ds.chars.prefetch(ds.atts[keys[i + kTextsAhead]].text);
    }
    if (i == 0) continue;
    const int order = compareKeys(ds, t, keys[i - 1], keys[i]);
    if (order > 0) return false;
    if (order == 0) distinct = false;
  }
  return true;
}

// Links nodes[lo..hi) into a perfectly balanced subtree; returns its root and sets `height`.
std::int32_t buildBalanced(Dataset& ds, const std::vector<std::int32_t>& nodes, std::size_t lo,
                           std::size_t hi, int& height) {
  if (lo >= hi) {
    height = 0;
    return 0;
  }
  const std::size_t mid = lo + (hi - lo) / 2;
  int lh = 0;
  int rh = 0;
  const std::int32_t node = nodes[mid];
  const std::int32_t left = buildBalanced(ds, nodes, lo, mid, lh);
  const std::int32_t right = buildBalanced(ds, nodes, mid + 1, hi, rh);
  TreeNode& n = ds.trees[node];
  n.left = left;
  n.right = right;
  n.balance = static_cast<std::int16_t>(rh - lh);
  height = std::max(lh, rh) + 1;
  return node;
}

}  // namespace

int treeCheck(Dataset& ds, int t) {
  if (t < 1 || t > 3) return -1;
  std::vector<std::int32_t> height;
  try {
    height = subtreeHeights(ds, t);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  int flags = 0;
  auto heightOf = [&](std::int32_t n) { return ds.trees.inBlock(n) ? height[n] : 0; };
  treeWalk(ds, t, [&](std::int32_t node) {
    TreeNode& n = ds.trees[node];
    const int l = heightOf(n.left);
    const int r = heightOf(n.right);
    if (n.balance + l != r) {
      ds.trace().record("Tree %d balance error corrected - %d", t, n.balance);
      traceKey(ds, t, n.key, true, l, r);
      n.balance = static_cast<std::int16_t>(std::clamp(r - l, -32768, 32767));
      flags |= kTreeBalanceCorrected;
    }
    if (n.balance < -1 || n.balance > 1) {
      ds.trace().record("Tree %d Invalid balance - %d", t, n.balance);
      traceKey(ds, t, n.key, false, l, r);
      flags |= kTreeOutOfBalance;
    }
  });
  return flags;
}

bool rebuildTreeIfDisordered(Dataset& ds, int t, bool* keysDistinct) {
  bool distinct = false;
  if (keysDistinct != nullptr) *keysDistinct = false;
  if (t < 1 || t > 3) return false;
  std::vector<std::int32_t> nodes;
  std::vector<std::int32_t> keys;  // of the nodes, in walk order
  bool disordered = false;
  try {
    BitMarks visited;
    if (!visited.reset(ds.trees.slots.size())) return false;
    treeWalk(ds, t, [&](std::int32_t node) {
      if (visited.marked(node)) {
        disordered = true;  // a loop: the walk came back to a node
        return false;
      }
      visited.mark(node);
      if (ds.trees[node].key == 0) {
        disordered = true;  // a free node inside the tree; it is left out
        return true;
      }
      nodes.push_back(node);
      keys.push_back(ds.trees[node].key);
      return true;
    });
    disordered = disordered || !inOrder(ds, t, keys, distinct);
    if (!disordered) {
      if (keysDistinct != nullptr) *keysDistinct = distinct;
      return false;
    }
    std::stable_sort(nodes.begin(), nodes.end(),
                     [&](std::int32_t a, std::int32_t b) { return compareNodes(ds, t, a, b) < 0; });
  } catch (const std::bad_alloc&) {
    return false;
  }
  int height = 0;
  ds.treeRoot[t] = buildBalanced(ds, nodes, 0, nodes.size(), height);
  ds.scratch.freeTreeNodeHint = 1;
  ds.trace().record("Tree %d keys out of order: rebuilt from %ld keys\n", t,
                    static_cast<long>(nodes.size()));
  return true;
}

}  // namespace kenmo
