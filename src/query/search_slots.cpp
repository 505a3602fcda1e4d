/*
 * Saving walks the search list and sets one bit per object; the other operations scan the object
 * records. The masks and the owner's numbering must agree: a move changes the masks first, then
 * tells the owner, while clearing a single slot leaves the owner to the caller.
 */
#include "query/search_slots.h"

#include "store/list_algebra.h"
#include "store/list_walk.h"

namespace kenmo {
namespace {

bool validSlot(int slot) {
  return slot >= 1 && slot <= kSearchSlots;
}
std::uint32_t bit(int slot) {
  // Slot 32 lands on bit 31; callers check the slot first, as slot 0 would shift by a negative
  // count.
  return std::uint32_t{1} << (slot - 1);
}

template <typename Fn>
void forEachObjectRecord(Dataset& ds, Fn fn) {
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i)
    if (ds.objs.inBlock(i) && ds.objs[i].id != 0) fn(i, ds.objs[i]);
}

}  // namespace

int freeSearchListSlot(Dataset& ds, SearchSlotOwner& owner) {
  for (int k = 1; k <= kSearchSlots; ++k)
    if (owner.slotIsFree(k)) return k;
  clearSearchListSlot(ds, 1);
  owner.renumberSlot(1, 0);
  // Ascending, so each target is already empty; starting from 32 would pour all the lists together
  // into slot 1.
  for (int k = 2; k <= kSearchSlots; ++k) moveSearchListSlot(ds, owner, k, k - 1);
  return kSearchSlots;
}

// Bits are only added, so objects already in the slot stay in it.
void saveSearchListSlot(Dataset& ds, int slot) {
  if (!validSlot(slot)) return;
  forEachCell(ds, ds.searchList,
              [&](std::int32_t cell) { ds.objs[ds.lists[cell].item].slotMask |= bit(slot); });
}

ObjectList restoreSearchListSlot(Dataset& ds, int slot, bool clear) {
  if (!validSlot(slot)) return 0;
  ObjectList list = 0;
  forEachObjectRecord(ds, [&](std::int32_t i, Obj& obj) {
    if ((obj.slotMask & bit(slot)) == 0) return;
    listPush(ds, list, i);
    if (clear) ds.objs[i].slotMask &= ~bit(slot);
  });
  return list;
}

void clearSearchListSlot(Dataset& ds, int slot) {
  if (!validSlot(slot)) return;
  forEachObjectRecord(ds, [&](std::int32_t, Obj& obj) { obj.slotMask &= ~bit(slot); });
}

void moveSearchListSlot(Dataset& ds, SearchSlotOwner& owner, int from, int to) {
  if (!validSlot(from) || !validSlot(to)) return;
  forEachObjectRecord(ds, [&](std::int32_t, Obj& obj) {
    if ((obj.slotMask & bit(from)) == 0) return;
    obj.slotMask = (obj.slotMask & ~bit(from)) | bit(to);
  });
  owner.renumberSlot(from, to);
}

void compactSearchListSlots(Dataset& ds, SearchSlotOwner& owner) {
  for (int k = 1; k <= kSearchSlots; ++k) {
    if (!owner.slotIsFree(k)) continue;
    // With 1, 4 and 6 in use, slot 4 moves to 2 and 6 to 3; slotIsFree must reflect each
    // renumberSlot at once.
    for (int j = k + 1; j <= kSearchSlots; ++j) {
      if (owner.slotIsFree(j)) continue;
      moveSearchListSlot(ds, owner, j, k);
      break;
    }
  }
}

void clearAllSearchListSlots(Dataset& ds, SearchSlotOwner& owner) {
  forEachObjectRecord(ds, [&](std::int32_t, Obj& obj) { obj.slotMask = 0; });
  owner.clearSlots();
}

}  // namespace kenmo
