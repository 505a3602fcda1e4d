/*
 * Supplies the list steps the edits have in common, on chains of cells in ds.lists where 0 ends a
 * chain. Heads are passed by reference where a step may replace the first cell, so the owner's
 * field follows. fusePair works on top of this: it carries one pair's objects over to another,
 * keeps both sides of the links in step and then frees the emptied pair.
 */
#include "editing/pair_links.h"

#include <algorithm>

#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/records.h"
#include "store/tree_index.h"
#include "store/value_order.h"

namespace kenmo {
namespace {

constexpr int kCannotAllocate = 7;

}  // namespace

std::int32_t lastCell(const Dataset& ds, std::int32_t head) {
  std::int32_t last = 0;
  forEachCell(ds, head, [&](std::int32_t cell) { last = cell; });
  return last;
}

bool appendAfter(Dataset& ds, std::int32_t& head, std::int32_t& tail, std::int32_t item) {
  const std::int32_t cell = newListNode(ds, item);
  if (cell == 0) {
    ds.host().reportMessage(kCannotAllocate);
    return false;
  }
  if (head == 0) {
    head = cell;
  } else {
    // A caller that does not know the tail may pass 0; it is looked up once and handed back
    // through the reference.
    if (tail == 0) tail = lastCell(ds, head);
    ds.lists[tail].next = cell;
  }
  tail = cell;
  return true;
}

std::int64_t removeMarkedItems(Dataset& ds, std::int32_t& head, const MarkSet& marked) {
  std::int64_t removed = 0;
  std::int32_t previous = 0;
  forEachCell(ds, head, [&](std::int32_t cell) {
    // Read before the cell is cleared and freed. previous moves only over kept cells, so with
    // cells 1 to 4 and items of 2 and 3 marked, cell 1 ends up linked to cell 4.
    const std::int32_t next = ds.lists[cell].next;
    if (!marked.marked(ds.lists[cell].item)) {
      previous = cell;
      return;
    }
    if (previous == 0) {
      head = next;
    } else {
      ds.lists[previous].next = next;
    }
    ds.lists[cell].next = 0;
    freeListCell(ds, cell);
    ++removed;
  });
  return removed;
}

void fusePair(Dataset& ds, std::int32_t from, std::int32_t into, bool unlinkName,
              bool unlinkValue, EditChanges& changes) {
  forgetPairMembers(ds, from);
  forgetPairMembers(ds, into);
  MarkSet held;
  held.reset(static_cast<std::int64_t>(ds.objs.slots.size()));
  // Marks who already holds the surviving pair, so its object list gains nobody twice and needs no
  // search per object.
  forEachItem(ds, ds.pairs[into].objects, [&](std::int32_t obj) { held.mark(obj); });
  forEachItem(ds, ds.pairs[from].objects, [&](std::int32_t obj) {
    ++changes.objects;
    std::int32_t& pairs = ds.objs[obj].pairs;
    const std::int32_t cell = findItem(ds, pairs, from);
    // Reusing the cell keeps the place: 8, from, 9 becomes 8, into, 9. An object that has both
    // just loses one: 8, from, into becomes 8, into.
    if (cell != 0 && !findItem(ds, pairs, into)) {
      ds.lists[cell].item = into;
    } else if (cell != 0) {
      pairs = listRemove(ds, pairs, from);
    }
    if (!held.marked(obj) && listPush(ds, ds.pairs[into].objects, obj)) held.mark(obj);
  });
  Pair& gone = ds.pairs[from];
  Pair& kept = ds.pairs[into];
  // A pair with objects gets at least level 1: levels 0 and 0 give 1, levels 2 and 5 give 5.
  if (kept.objects != 0) kept.level = std::max<std::int16_t>({kept.level, gone.level, 1});
  freeList(ds, gone.objects);
  // The name and value are read from the old pair's record, so this has to come before deletePair.
  if (unlinkName) ds.atts[gone.name].pairs = listRemove(ds, ds.atts[gone.name].pairs, from);
  if (unlinkValue) ds.atts[gone.value].pairs = listRemove(ds, ds.atts[gone.value].pairs, from);
  while (findItem(ds, ds.blackboard, from)) ds.blackboard = listRemove(ds, ds.blackboard, from);
  deletePair(ds, from);
  countDown(ds.treeCount[4]);
  ++changes.pairsFused;
}

bool insertInNameOrder(Dataset& ds, std::int32_t pair) {
  // The cell is obtained before the list is touched, so a failure leaves the order as it was,
  // without this pair.
  const std::int32_t cell = newListNode(ds, pair);
  if (cell == 0) {
    ds.host().reportMessage(kCannotAllocate);
    return false;
  }
  Att& name = ds.atts[ds.pairs[pair].name];
  const ValueKind kind = valueKind(attText(ds, ds.pairs[pair].value));
  name.pairs = listInsertSorted(ds, cell, name.pairs, kSortPairsByValue, kind);
  return true;
}

}  // namespace kenmo
