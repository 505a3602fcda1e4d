// Algebra on ListNode chains: the object lists that searches, filters and edits pass around.
//
// Cells come from newListNode and go back through freeList. A function that cannot get a cell
// shows message 7. Lists passed in are not freed unless stated.
#pragma once

#include <cstdint>

#include "store/dataset.h"

namespace kenmo {

// Orderings for listInsertSorted.
inline constexpr int kSortObjectsByDescription = 2;
inline constexpr int kSortPairsByValue = 3;

// Puts a new cell holding `item` at the front of `list`; the new head, or 0 (message 7, `list`
// unchanged) when no cell can be had.
std::int32_t listPush(Dataset& ds, std::int32_t& list, std::int32_t item);

// Links `cell` after the last cell of `list`; returns the head (the cell for an empty list).
std::int32_t listAppend(Dataset& ds, std::int32_t cell, std::int32_t list);

// Links `cell` into `list` and returns the head. Objects: before the first object whose
// description the new one's precedes ignoring case (equal ones keep insertion order). Pairs:
// before the first pair whose value the new pair's value goes before (value kind `valueKind`).
std::int32_t listInsertSorted(Dataset& ds, std::int32_t cell, std::int32_t list, int kind,
                              int valueKind);

// 1-based position of the first cell holding `item`, -1 when absent.
std::int32_t listPosition(const Dataset& ds, std::int32_t list, std::int32_t item);

// A new list of the same items, in order when `keepOrder`, backward otherwise. 0 when `list`
// is empty or a cell cannot be had (the partial copy is freed).
std::int32_t listCopy(Dataset& ds, std::int32_t list, bool keepOrder);

// `a` with a cell put at its front for each item of `b` it lacks; an empty `a` gives `b` itself
// (when `consume`) or a backward copy of it. `b` is freed when `consume` and not returned.
std::int32_t listUnion(Dataset& ds, std::int32_t a, std::int32_t b, bool consume);

// The items of `b` that `a` holds (each put at the front of the answer); both operands are
// consumed. When one side lists as many cells as there are objects it is freed and the other
// returned as it is.
std::int32_t listIntersection(Dataset& ds, std::int32_t a, std::int32_t b);

// Unlinks the first cell holding `item` from `list` (which may get a new head) and returns that
// cell, its `next` cleared; 0 when no cell holds it.
std::int32_t listDetach(Dataset& ds, std::int32_t& list, std::int32_t item);

// Unlinks and frees the first cell holding `item`; returns the head.
std::int32_t listRemove(Dataset& ds, std::int32_t list, std::int32_t item);

// Moves the first cell holding `item` to the front; returns the head.
std::int32_t listMoveToFront(Dataset& ds, std::int32_t list, std::int32_t item);

}  // namespace kenmo
