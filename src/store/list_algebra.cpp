/*
 * Builds, searches, combines and reorders lists whose cells are linked by table index, with 0
 * ending a chain. The walks go through forEachCell and findCell; the latter also serves as a loop
 * that a step can stop by returning true, for instance when no cell can be had. Union and
 * intersection mark the items of one list through Membership and then walk the other once. A
 * function that may change the head returns the new one or updates it by reference, and the caller
 * has to keep that value.
 */
#include "store/list_algebra.h"

#include <algorithm>
#include <new>
#include <unordered_set>

#include "store/list_walk.h"
#include "store/records.h"
#include "store/value_order.h"

namespace kenmo {
namespace {

constexpr int kCannotAllocate = 7;

// Inserts `cell` before the first cell for which `before(existing cell)` holds.
template <typename Before>
std::int32_t insertBeforeFirst(Dataset& ds, std::int32_t cell, std::int32_t list, Before&& before) {
  // The last cell passed over. If it stays 0 the new cell becomes the head; if nothing matches,
  // `at` is 0 and the new cell ends the list.
  std::int32_t previous = 0;
  const std::int32_t at = findCell(ds, list, [&](std::int32_t c) {
    if (before(c)) return true;
    previous = c;
    return false;
  });
  ds.lists[cell].next = at;
  if (previous == 0) return cell;
  ds.lists[previous].next = cell;
  return list;
}

// "Is this item in the list": the dataset's marks for items below the size of the largest table,
// a hash set for any larger item (card window ids, damaged lists).
class Membership {
 public:
  explicit Membership(Dataset& ds) : ds_(ds) {
    // Items at or past this limit go to the hash set, because MarkSet silently ignores indices
    // beyond its size. The limit is fixed here so that add and has look for an item in the same
    // place.
    marked_ = std::max({ds.objs.slots.size(), ds.pairs.slots.size(), ds.atts.slots.size()});
  }

  bool build(std::int32_t list) {
    try {
      // The marks are shared through the dataset, so this reset also unmarks the items of any
      // earlier Membership on it: only one can be in use at a time.
      if (!ds_.scratch.marks.reset(static_cast<std::int64_t>(marked_))) return false;
      forEachCell(ds_, list, [&](std::int32_t c) { add(ds_.lists[c].item); });
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }
  bool has(std::int32_t item) const {
    return inMarks(item) ? ds_.scratch.marks.marked(item) : others_.count(item) != 0;
  }
  void add(std::int32_t item) {
    if (inMarks(item)) {
      ds_.scratch.marks.mark(item);
    } else {
      try {
        others_.insert(item);
      } catch (const std::bad_alloc&) {
        // Out of memory: the item may be listed twice, which is better than failing.
      }
    }
  }

 private:
  bool inMarks(std::int32_t item) const {
    return item >= 0 && static_cast<std::size_t>(item) < marked_;
  }

  Dataset& ds_;
  std::size_t marked_ = 0;
  std::unordered_set<std::int32_t> others_;
};

}  // namespace

std::int32_t listPush(Dataset& ds, std::int32_t& list, std::int32_t item) {
  const std::int32_t cell = newListNode(ds, item);
  if (cell == 0) {
    ds.host().reportMessage(kCannotAllocate);
    return 0;
  }
  ds.lists[cell].next = list;
  list = cell;
  return cell;
}

std::int32_t listAppend(Dataset& ds, std::int32_t cell, std::int32_t list) {
  if (list == 0) return cell;
  std::int32_t last = list;
  forEachCell(ds, list, [&](std::int32_t c) { last = c; });
  // The cell's own next is left as it is, so it must be 0 unless the cell leads a chain that is to
  // be joined whole.
  ds.lists[last].next = cell;
  return list;
}

std::int32_t listInsertSorted(Dataset& ds, std::int32_t cell, std::int32_t list, int kind,
                              int valueKind) {
  const std::int32_t item = ds.lists[cell].item;
  if (kind == kSortObjectsByDescription) {
    const std::string_view desc = heapString(ds, ds.objs[item].description);
    return insertBeforeFirst(ds, cell, list, [&](std::int32_t c) {
      return compareIgnoringCase(desc, heapString(ds, ds.objs[ds.lists[c].item].description)) < 0;
    });
  }
  if (kind == kSortPairsByValue) {
    const std::string_view value = heapString(ds, ds.atts[ds.pairs[item].value].text);
    return insertBeforeFirst(ds, cell, list, [&](std::int32_t c) {
      const Pair& existing = ds.pairs[ds.lists[c].item];
      return valueGoesBefore(value, heapString(ds, ds.atts[existing.value].text), valueKind);
    });
  }
  // For any other kind the cell is not linked and still belongs to the caller.
  return list;
}

std::int32_t listPosition(const Dataset& ds, std::int32_t list, std::int32_t item) {
  std::int32_t position = 0;
  const std::int32_t cell = findCell(ds, list, [&](std::int32_t c) {
    ++position;
    return ds.lists[c].item == item;
  });
  return cell ? position : -1;
}

std::int32_t listCopy(Dataset& ds, std::int32_t list, bool keepOrder) {
  std::int32_t head = 0;
  std::int32_t tail = 0;
  const std::int32_t failed = findCell(ds, list, [&](std::int32_t c) {
    const std::int32_t cell = newListNode(ds, ds.lists[c].item);
    // Stopping here makes findCell return the source cell, which tells a failure from an empty
    // list.
    if (cell == 0) return true;
    if (!keepOrder) {
      // Each copy goes before the earlier ones, so 1, 2, 3 becomes 3, 2, 1.
      ds.lists[cell].next = head;
      head = cell;
    } else if (tail == 0) {
      head = tail = cell;
    } else {
      ds.lists[tail].next = cell;
      tail = cell;
    }
    return false;
  });
  if (failed) {
    // Dropped rather than left allocated: nothing could ever reach the partial copy.
    ds.host().reportMessage(kCannotAllocate);
    freeList(ds, head);
  }
  return head;
}

std::int32_t listUnion(Dataset& ds, std::int32_t a, std::int32_t b, bool consume) {
  if (a == 0) return consume ? b : listCopy(ds, b, false);
  Membership inA(ds);
  if (!inA.build(a)) {
    ds.host().reportMessage(kCannotAllocate);
  } else {
    findCell(ds, b, [&](std::int32_t c) {
      const std::int32_t item = ds.lists[c].item;
      if (inA.has(item)) return false;
      // Without a cell the walk stops, and `a` keeps the items added so far.
      if (!listPush(ds, a, item)) return true;
      // Marking the item keeps a repeat in `b` from being added again: 1, 2 joined with 2, 3, 3, 4
      // gives 4, 3, 1, 2.
      inA.add(item);
      return false;
    });
  }
  if (consume) freeList(ds, b);
  return a;
}

std::int32_t listIntersection(Dataset& ds, std::int32_t a, std::int32_t b) {
  const std::int64_t everything = ds.treeCount[3];
  // Only lengths are compared, so the shortcut relies on lists of objects without repeats, where
  // as many cells as objects means all of them.
  if (listLength(ds, a) == everything) {
    freeList(ds, a);
    return b;
  }
  if (listLength(ds, b) == everything) {
    freeList(ds, b);
    return a;
  }
  std::int32_t answer = 0;
  Membership inA(ds);
  if (!inA.build(a)) {
    ds.host().reportMessage(kCannotAllocate);
  } else {
    findCell(ds, b, [&](std::int32_t c) {
      const std::int32_t item = ds.lists[c].item;
      // True stops the walk, so it is returned only when a shared item gets no cell. With 1, 2, 3
      // in `a` and 3, 5, 2 in `b` the answer is 2, 3.
      return inA.has(item) && !listPush(ds, answer, item);
    });
  }
  // Both operands are freed, so they must be separate chains.
  freeList(ds, a);
  freeList(ds, b);
  return answer;
}

std::int32_t listDetach(Dataset& ds, std::int32_t& list, std::int32_t item) {
  std::int32_t previous = 0;
  const std::int32_t cell = findCell(ds, list, [&](std::int32_t c) {
    if (ds.lists[c].item == item) return true;
    previous = c;
    return false;
  });
  if (cell == 0) return 0;
  const std::int32_t next = ds.lists[cell].next;
  if (previous) {
    ds.lists[previous].next = next;
  } else {
    list = next;
  }
  ds.lists[cell].next = 0;
  return cell;
}

std::int32_t listRemove(Dataset& ds, std::int32_t list, std::int32_t item) {
  // `list` is a local copy that listDetach updates when the head goes, so the caller sees a new
  // head only through the result.
  if (const std::int32_t cell = listDetach(ds, list, item)) freeListCell(ds, cell);
  return list;
}

std::int32_t listMoveToFront(Dataset& ds, std::int32_t list, std::int32_t item) {
  const std::int32_t cell = listDetach(ds, list, item);
  if (cell == 0) return list;
  ds.lists[cell].next = list;
  return cell;
}

}  // namespace kenmo
