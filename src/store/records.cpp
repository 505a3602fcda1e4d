/*
 * Hands out, fills and clears the slots of the dataset's tables. A constructor takes its slot from
 * allocSlot, which raises the table's count, and only newTreeNode looks for a free slot first.
 * newAtt and newObj then store their texts and put the count back when one fails. The deleters
 * free what a record holds and zero it in place; of the counts, only that of the list cells is
 * lowered here by freeing.
 */
#include "store/records.h"

#include <limits>
#include <string>
#include <type_traits>

namespace kenmo {
namespace {

template <typename T>
std::int32_t allocSlotIn(Dataset& ds, T& table) {
  TableHeader& h = table.header;
  if (h.count < 0) return 0;
  auto nextSlot = [&] {
    std::int64_t slot = static_cast<std::int64_t>(h.count) + 1;
    if constexpr (std::is_same_v<T, ObjTable>) {
      // Stepping over one slot is enough, a record being far shorter than a segment. With 24-byte
      // records, slot 2730 covers bytes 65,520 to 65,543 and is passed over for 2731.
      if (objSlotStraddles(slot)) ++slot;
    }
    return slot;
  };
  std::int64_t slot = nextSlot();
  if (slot > std::numeric_limits<std::int32_t>::max()) return 0;
  if (h.count + 1 >= h.capacity || slot >= h.capacity) {
    // A step read from a file may be too small (or not positive) to fit even one record.
    const std::int64_t step = h.growStep > 0 ? h.growStep : T::kGrowStep;
    // Slots are numbered from 0 in the block, hence slot + 1 records. A shortfall is rounded up to
    // whole steps: a 240-byte block with step 100 that needs 600 goes to 340, then adds three
    // steps for 640.
    const std::int64_t needed = (slot + 1) * T::kRecordSize;
    std::int64_t bytes = table.blockBytes + step;
    if (bytes < needed) bytes += (needed - bytes + step - 1) / step * step;
    const std::int32_t hint = ds.scratch.freeTreeNodeHint;  // growing frees no node
    if (!resizeBlock(ds, table, bytes)) return 0;
    ds.scratch.freeTreeNodeHint = hint;
    slot = nextSlot();
  }
  h.count = static_cast<std::int32_t>(slot);
  return h.count;
}

}  // namespace

// The segment of a slot's first byte against the segment of the byte just past it: a slot that
// ends exactly at a boundary is skipped too, which is what the boundary count the consistency
// check expects (count x 24 / 65,535) and what files written by the program hold.
bool objSlotStraddles(std::int64_t slot) {
  const std::int64_t first = slot * ObjTable::kRecordSize;
  return first / kSegmentBytes != (first + ObjTable::kRecordSize) / kSegmentBytes;
}

std::int32_t allocSlot(Dataset& ds, AttTable& table) {
  return allocSlotIn(ds, table);
}
std::int32_t allocSlot(Dataset& ds, PairTable& table) {
  return allocSlotIn(ds, table);
}
std::int32_t allocSlot(Dataset& ds, ObjTable& table) {
  return allocSlotIn(ds, table);
}
std::int32_t allocSlot(Dataset& ds, ListTable& table) {
  return allocSlotIn(ds, table);
}
std::int32_t allocSlot(Dataset& ds, TreeTable& table) {
  return allocSlotIn(ds, table);
}

std::int32_t newTreeNode(Dataset& ds, std::int32_t key) {
  std::int32_t node = 0;
  // Each key in the three trees takes one node, so a sum equal to the table's count means that no
  // node is free and the search is skipped. A sum of 35 against a count of 36 starts it.
  const std::int64_t keys =
      static_cast<std::int64_t>(ds.treeCount[1]) + ds.treeCount[2] + ds.treeCount[3];
  if (keys != ds.trees.header.count) {
    // The hint skips the slots already known to be in use; the first free node is still taken.
    std::int32_t& hint = ds.scratch.freeTreeNodeHint;
    const std::int32_t last = ds.trees.header.count;
    std::int32_t i = hint < 1 ? 1 : hint;
    while (i <= last && !(ds.trees.inBlock(i) && ds.trees[i].key == 0)) ++i;
    if (i <= last) node = i;
    // The slot taken, or one past the last when none was free; the next search starts there.
    hint = i;
  }
  if (node == 0) node = allocSlot(ds, ds.trees);
  if (node == 0) return 0;
  ds.trees[node] = TreeNode{0, key, 0, 0, 0};
  countUp(ds.treeNodesInUse);
  return node;
}

std::int32_t newListNode(Dataset& ds, std::int32_t item) {
  const std::int32_t cell = allocSlot(ds, ds.lists);
  if (cell == 0) return 0;
  ds.lists[cell] = ListNode{item, 0};
  countUp(ds.listNodesInUse);
  return cell;
}

void freeListCell(Dataset& ds, std::int32_t cell) {
  if (!ds.lists.inBlock(cell)) return;
  ds.lists[cell] = ListNode{};
  countDown(ds.listNodesInUse);
  // Only free cells at the end come off: with a count of 9, cell 7 in use and cell 8 free, freeing
  // 9 gives 7, while freeing 5 leaves 9.
  trimTrailingFree(ds.lists);
}

void freeList(Dataset& ds, std::int32_t& head) {
  std::int64_t budget = ds.lists.walkBudget();
  for (std::int32_t cell = head; cell != 0 && ds.lists.inBlock(cell) && budget-- > 0;) {
    // Read before the cell is wiped, which clears the link.
    const std::int32_t next = ds.lists[cell].next;
    ds.lists[cell] = ListNode{};
    countDown(ds.listNodesInUse);
    cell = next;
  }
  trimTrailingFree(ds.lists);
  head = 0;
}

std::int32_t newAtt(Dataset& ds, std::string_view text, std::int32_t pairs) {
  const std::int32_t before = ds.atts.header.count;
  const std::int32_t att = allocSlot(ds, ds.atts);
  if (att == 0) return 0;
  const std::int32_t offset = storeString(ds, text);
  // An offset of 0 is right for a text that is empty or starts with NUL; for another text it is a
  // failure, and the slot is given back.
  if (offset == 0 && !text.empty() && text.front() != '\0') {
    ds.atts.header.count = before;
    return 0;
  }
  ds.atts[att] = Att{offset, pairs};
  return att;
}

std::int32_t newObj(Dataset& ds, std::int32_t id, std::int16_t foreground,
                    std::string_view backgroundText, std::int16_t backgroundType,
                    std::string_view descriptionText, std::int32_t pairs) {
  // Either text may lie in the heap, which storing the other can move.
  const std::string background(backgroundText.substr(0, backgroundText.find('\0')));
  const std::string description(descriptionText.substr(0, descriptionText.find('\0')));
  const std::int32_t before = ds.objs.header.count;
  const std::int32_t obj = allocSlot(ds, ds.objs);
  if (obj == 0) return 0;
  // The copies are cut at the first NUL, so an offset of 0 is a failure just when the copy is not
  // empty.
  auto stored = [](const std::string& text, std::int32_t offset) {
    return offset != 0 || text.empty();
  };
  std::int32_t back = storeString(ds, background);
  std::int32_t desc = stored(background, back) ? storeString(ds, description) : 0;
  if (!stored(background, back) || !stored(description, desc)) {
    freeString(ds, back);
    freeString(ds, desc);
    // Takes back a skipped slot as well: a count that went from 2729 to 2731 returns to 2729.
    ds.objs.header.count = before;
    return 0;
  }
  ds.objs[obj] = Obj{id, foreground, back, backgroundType, desc, pairs, 0};
  return obj;
}

std::int32_t newPair(Dataset& ds, std::int32_t name, std::int32_t value, std::int16_t level,
                     std::int32_t objects) {
  const std::int32_t pair = allocSlot(ds, ds.pairs);
  if (pair == 0) return 0;
  forgetPairMembers(ds, pair);
  ds.pairs[pair] = Pair{name, value, level, objects, 0};
  return pair;
}

void deleteAtt(Dataset& ds, std::int32_t att) {
  if (!ds.atts.inBlock(att)) return;
  Att& a = ds.atts[att];
  // The list and the text are freed through the record's own fields, so zeroing comes last.
  freeList(ds, a.pairs);
  freeString(ds, a.text);
  a = Att{};
}

void deleteObj(Dataset& ds, std::int32_t obj) {
  if (!ds.objs.inBlock(obj)) return;
  Obj& o = ds.objs[obj];
  freeList(ds, o.pairs);
  freeString(ds, o.background);
  freeString(ds, o.description);
  o = Obj{};
}

void deletePair(Dataset& ds, std::int32_t pair) {
  if (!ds.pairs.inBlock(pair)) return;
  // The pair table's count stays as it is, so the next newPair takes a later slot, not this one.
  forgetPairMembers(ds, pair);
  Pair& p = ds.pairs[pair];
  freeList(ds, p.objects);
  p = Pair{};
}

}  // namespace kenmo
