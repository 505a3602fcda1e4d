// List steps the edits share: appending without walking the list again for every item, taking
// out the items of a marked set in one pass, and fusing a pair into an identical one.
#pragma once

#include <cstdint>

#include "editing/edit_changes.h"
#include "store/dataset.h"
#include "store/mark_set.h"

namespace kenmo {

// The last cell of a chain (0 for an empty one).
std::int32_t lastCell(const Dataset& ds, std::int32_t head);

// Links a new cell holding `item` after `tail` (or as `head` when the chain is empty) and makes
// it the tail; false with message 7 when no cell can be had.
bool appendAfter(Dataset& ds, std::int32_t& head, std::int32_t& tail, std::int32_t item);

// Unlinks and frees every cell whose item is marked; returns how many went.
std::int64_t removeMarkedItems(Dataset& ds, std::int32_t& head, const MarkSet& marked);

// Moves the objects of pair `from` to pair `into` (each object holds `into` once, in the place
// where it held `from` when it lacked `into`), takes `from` off its name's and value's lists
// and the blackboard, and frees it. `unlinkName` / `unlinkValue` false leave those lists to the
// caller, which has already taken the pair out of them. Counts one fused pair and the objects
// whose pair lists changed.
void fusePair(Dataset& ds, std::int32_t from, std::int32_t into, bool unlinkName,
              bool unlinkValue, EditChanges& changes);

// Puts pair `pair` into its name's list at its place in value order.
bool insertInNameOrder(Dataset& ds, std::int32_t pair);

}  // namespace kenmo
