#include "store/compaction.h"

#include <new>
#include <vector>

#include "store/list_walk.h"
#include "store/object_links.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

// Old index -> new index of the records moved by one step; 0 = not moved.
class Remap {
 public:
  // Both tables are made before anything moves, so that running out of memory stops nothing
  // halfway.
  bool init(const Dataset& ds, std::int64_t size) {
    try {
      to_.assign(static_cast<std::size_t>(size), 0);
    } catch (const std::bad_alloc&) {
      return false;
    }
    return rewritten_.reset(ds.lists.walkBudget());
  }
  void set(std::int32_t from, std::int32_t to) { to_[from] = to; }
  std::int32_t operator()(std::int32_t i) const {
    return i > 0 && static_cast<std::size_t>(i) < to_.size() && to_[i] ? to_[i] : i;
  }
  // Rewrites the items of a chain; each cell once per pass, however damaged the chains.
  void rewriteList(Dataset& ds, std::int32_t head) {
    forEachCellOnce(ds, head, rewritten_,
                    [&](std::int32_t cell) { ds.lists[cell].item = (*this)(ds.lists[cell].item); });
  }

 private:
  std::vector<std::int32_t> to_;
  MarkSet rewritten_;
};

// Moves Att `from` (the last) into free slot `to`; false when it is found in neither tree.
bool moveAtt(Dataset& ds, std::int32_t from, std::int32_t to) {
  Att& a = ds.atts[from];
  const std::string_view text = heapString(ds, a.text);
  const std::int32_t first = ds.lists[a.pairs].item;
  int tree = a.pairs != 0 && ds.pairs[first].value == from ? kValuesTree : kNamesTree;
  std::int32_t node = treeFind(ds, tree, text, 0, true);
  if (tree == kNamesTree && ds.trees[node].key != from) {
    tree = kValuesTree;
    node = treeFind(ds, tree, text, 0, true);
  }
  if (node == 0 || ds.trees[node].key != from) return false;
  ds.trees[node].key = to;
  forEachCell(ds, a.pairs, [&](std::int32_t cell) {
    Pair& p = ds.pairs[ds.lists[cell].item];
    if (p.name == from) p.name = to;
    if (p.value == from) p.value = to;
  });
  if (std::int32_t cell = findItem(ds, ds.primaryNames, from)) ds.lists[cell].item = to;
  ds.atts[to] = a;
  ds.atts[from] = Att{};
  return true;
}

void compactAtts(Dataset& ds) {
  TableHeader& h = ds.atts.header;
  if (static_cast<std::int64_t>(ds.treeCount[1]) + ds.treeCount[2] == h.count) return;
  trimTrailingFree(ds.atts);
  for (std::int32_t i = 1; i < h.count; ++i) {
    if (!isFree(ds.atts[i])) continue;
    if (!moveAtt(ds, h.count, i)) return;
    trimTrailingFree(ds.atts);
  }
}

// Returns true when objects moved.
bool compactObjs(Dataset& ds) {
  TableHeader& h = ds.objs.header;
  const std::int64_t skipped = static_cast<std::int64_t>(h.count) * ObjTable::kRecordSize / 65535;
  if (ds.treeCount[3] >= h.count - skipped) return false;
  trimTrailingFree(ds.objs);
  Remap remap;
  if (!remap.init(ds, static_cast<std::int64_t>(h.count) + 1)) return false;
  bool moved = false;
  for (std::int32_t i = 1; i < h.count; ++i) {
    if (!isFree(ds.objs[i]) || objSlotStraddles(i)) continue;
    const std::int32_t last = h.count;
    const std::int32_t node = treeFind(ds, kObjectsTree, {}, ds.objs[last].id, true);
    if (node == 0 || ds.trees[node].key != last) break;
    ds.trees[node].key = i;
    remap.set(last, i);
    ds.observer().renumberCardObject(last, i);
    if (ds.starterObject == last) ds.starterObject = i;
    ds.objs[i] = ds.objs[last];
    ds.objs[last] = Obj{};
    trimTrailingFree(ds.objs);
    moved = true;
  }
  if (!moved) return false;
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) {
    remap.rewriteList(ds, ds.pairs[p].objects);
  }
  remap.rewriteList(ds, ds.searchList);
  remap.rewriteList(ds, ds.reservedObjects);
  return true;
}

void compactPairs(Dataset& ds) {
  TableHeader& h = ds.pairs.header;
  if (ds.treeCount[4] == h.count) return;
  Remap remap;
  if (!remap.init(ds, static_cast<std::int64_t>(h.count) + 1)) return;
  bool moved = false;
  for (std::int32_t i = 1;; ++i) {
    trimTrailingFree(ds.pairs);
    if (i >= h.count) break;
    if (!isFree(ds.pairs[i])) continue;
    ds.pairs[i] = ds.pairs[h.count];
    ds.pairs[h.count] = Pair{};
    remap.set(h.count, i);
    moved = true;
  }
  if (!moved) return;
  for (std::int32_t a = 1; a <= ds.atts.header.count; ++a) remap.rewriteList(ds, ds.atts[a].pairs);
  for (std::int32_t o = 1; o <= ds.objs.header.count; ++o) remap.rewriteList(ds, ds.objs[o].pairs);
  remap.rewriteList(ds, ds.blackboard);
}

std::int64_t roundedBlock(std::int64_t used, std::int32_t growStep, std::int32_t fallback) {
  const std::int64_t step = growStep > 0 ? growStep : fallback;
  return (used / step + 1) * step;
}

// Renumbers every live chain's cells consecutively from 1, chain by chain.
void compactLists(Dataset& ds) {
  std::vector<std::int32_t*> heads;
  for (std::int32_t a = 1; a <= ds.atts.header.count; ++a) heads.push_back(&ds.atts[a].pairs);
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) heads.push_back(&ds.pairs[p].objects);
  for (std::int32_t o = 1; o <= ds.objs.header.count; ++o) heads.push_back(&ds.objs[o].pairs);
  for (std::int32_t* head :
       {&ds.searchList, &ds.primaryNames, &ds.reservedObjects, &ds.blackboard, &ds.cardWindows}) {
    heads.push_back(head);
  }
  TableSlots<ListNode> fresh(ds.lists.slots.size());
  std::vector<std::int32_t> newHeads(heads.size(), 0);
  std::int32_t used = 0;
  // In a sound dataset every cell is in one chain; a chain that runs into a cell already copied
  // (a loop, or chains sharing cells in a damaged file) ends there.
  MarkSet& copied = ds.scratch.marks;
  if (!copied.reset(static_cast<std::int64_t>(ds.lists.slots.size()))) return;
  for (std::size_t k = 0; k < heads.size(); ++k) {
    std::int32_t previous = 0;
    findCell(ds, *heads[k], [&](std::int32_t cell) {
      if (copied.marked(cell)) return true;
      copied.mark(cell);
      if (static_cast<std::size_t>(used) + 1 >= fresh.size()) fresh.resize(fresh.size() * 2 + 16);
      fresh[++used] = ListNode{ds.lists[cell].item, 0};
      if (previous) {
        fresh[previous].next = used;
      } else {
        newHeads[k] = used;
      }
      previous = used;
      return false;
    });
  }
  for (std::size_t k = 0; k < heads.size(); ++k) *heads[k] = newHeads[k];
  ListTable& t = ds.lists;
  t.blockBytes = std::max<std::int64_t>(t.blockBytes, static_cast<std::int64_t>(fresh.size()) * 8);
  t.slots = std::move(fresh);
  t.header.capacity = static_cast<std::int32_t>(t.slots.size());
  t.header.count = used;
  ds.listNodesInUse = used;
  const std::int64_t target =
      roundedBlock(static_cast<std::int64_t>(used) * 8, t.header.growStep, ListTable::kGrowStep);
  if (target < t.blockBytes) resizeBlock(ds, t, target);
}

// Repacks every live string in reference order; none crosses a segment boundary.
void compactChars(Dataset& ds) {
  std::vector<std::int32_t*> refs;
  for (std::int32_t a = 1; a <= ds.atts.header.count; ++a) refs.push_back(&ds.atts[a].text);
  for (std::int32_t o = 1; o <= ds.objs.header.count; ++o) {
    refs.push_back(&ds.objs[o].background);
    refs.push_back(&ds.objs[o].description);
  }
  for (ForegroundEntry& frame : ds.foregrounds) {
    refs.push_back(&frame.fileName);
    for (HotSpot& spot : frame.spots) {
      refs.push_back(&spot.text);
      refs.push_back(&spot.actionText);
    }
  }
  TableSlots<std::uint8_t> fresh(ds.chars.slots.size());
  std::vector<std::int32_t> newRefs(refs.size(), 0);
  std::int64_t last = 0;  // offset of the last terminator written
  // Only a damaged heap (references sharing long unterminated bytes) could need more than this;
  // strings beyond it are dropped rather than multiplied.
  const std::int64_t limit = 2 * static_cast<std::int64_t>(fresh.size()) + 2 * kSegmentBytes;
  for (std::size_t k = 0; k < refs.size(); ++k) {
    const std::string_view text = heapString(ds, *refs[k]);
    if (text.empty()) continue;
    const std::int64_t n = static_cast<std::int64_t>(text.size()) + 1;
    std::int64_t start = last + 1;
    const std::int64_t end = start + n - 1;
    if (start / kSegmentBytes != end / kSegmentBytes)
      start = end / kSegmentBytes * kSegmentBytes + 1;
    if (start + n > limit || start + n > INT32_MAX) continue;
    if (static_cast<std::size_t>(start + n) > fresh.size()) {
      fresh.resize(static_cast<std::size_t>(start + n) + CharHeap::kGrowStep);
    }
    std::copy(text.begin(), text.end(), fresh.begin() + start);
    newRefs[k] = static_cast<std::int32_t>(start);
    last = start + n - 1;
  }
  for (std::size_t k = 0; k < refs.size(); ++k) *refs[k] = newRefs[k];
  CharHeap& heap = ds.chars;
  heap.blockBytes =
      std::max<std::int64_t>(heap.blockBytes, static_cast<std::int64_t>(fresh.size()));
  heap.slots = std::move(fresh);
  heap.header.capacity = static_cast<std::int32_t>(heap.slots.size());
  heap.header.count = static_cast<std::int32_t>(last);
  ds.scratch.heapGaps.invalidate();
  const std::int64_t target = roundedBlock(last, heap.header.growStep, CharHeap::kGrowStep);
  if (target < heap.blockBytes) resizeBlock(ds, heap, target);
}

// A table left with no slots in use gives up its block, and the figures that counted it go too.
void releaseEmptyBlocks(Dataset& ds) {
  if (ds.objs.header.count == 0) {
    resizeBlock(ds, ds.objs, 0);
    ds.treeCount[3] = 0;
    ds.searchCount = 0;
  }
  if (ds.pairs.header.count == 0) {
    resizeBlock(ds, ds.pairs, 0);
    ds.treeCount[4] = 0;
  }
  if (ds.trees.header.count == 0) {
    resizeBlock(ds, ds.trees, 0);
    ds.treeNodesInUse = 0;
    ds.treeRoot = {};
  }
  if (ds.lists.header.count == 0) {
    resizeBlock(ds, ds.lists, 0);
    ds.listNodesInUse = 0;
  }
  if (ds.atts.header.count == 0) {
    resizeBlock(ds, ds.atts, 0);
    ds.treeCount[1] = 0;
    ds.treeCount[2] = 0;
  }
  if (ds.chars.header.count == 0) resizeBlock(ds, ds.chars, 0);
}

}  // namespace

void compact(Dataset& ds) {
  // Both sides of every link are renumbered alike: links known to agree still do after.
  const bool linksMirrored = objectLinksKnownMirrored(ds);
  dropIndexes(ds);  // every index moves
  compactAtts(ds);
  const bool objectsMoved = compactObjs(ds);
  compactPairs(ds);
  trimTrailingFree(ds.trees);
  try {
    compactLists(ds);
    compactChars(ds);
  } catch (const std::bad_alloc&) {
    // Each step replaces its table only once its copy is complete; what was done stays.
  }
  releaseEmptyBlocks(ds);
  if (linksMirrored) noteObjectLinksMirrored(ds);
  if (objectsMoved) ds.observer().refillSearchWindow();
}

}  // namespace kenmo
