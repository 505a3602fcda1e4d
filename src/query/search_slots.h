// Saved search lists: 32 slots kept as one bit per slot in every object's slotMask (bit k-1 for
// slot k), so that a saved list costs no list cells. The card stack decides which slots are in
// use; these operations keep the masks and tell it when slots move.
#pragma once

#include <cstdint>

#include "query/query_selections.h"
#include "store/dataset.h"

namespace kenmo {

inline constexpr int kSearchSlots = 32;

// What the card stack provides about its slots.
class SearchSlotOwner {
 public:
  virtual ~SearchSlotOwner() = default;
  virtual bool slotIsFree(int slot) = 0;
  // Slot `from` now lives in `to` (0: it is gone).
  virtual void renumberSlot(int from, int to) = 0;
  // Every slot is gone.
  virtual void clearSlots() = 0;
};

// The lowest free slot; when all are in use, slot 1 is dropped, 2..32 move one down and 32 is
// returned.
int freeSearchListSlot(Dataset& ds, SearchSlotOwner& owner);

// Adds every object of the search list to `slot`.
void saveSearchListSlot(Dataset& ds, int slot);

// A new list of the objects in `slot`, highest Obj index first; with `clear` the slot is emptied.
ObjectList restoreSearchListSlot(Dataset& ds, int slot, bool clear);

void clearSearchListSlot(Dataset& ds, int slot);

// Moves every object of slot `from` to slot `to`, then renumbers the owner's slot.
void moveSearchListSlot(Dataset& ds, SearchSlotOwner& owner, int from, int to);

// Moves slots in use down into the free slots below them.
void compactSearchListSlots(Dataset& ds, SearchSlotOwner& owner);

void clearAllSearchListSlots(Dataset& ds, SearchSlotOwner& owner);

}  // namespace kenmo
