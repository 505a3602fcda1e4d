// Bounded walks over ListNode chains.
//
// A chain read from a damaged file may loop or leave the table; every walk stops after as many
// cells as the table can hold and at the first index outside the block.
#pragma once

#include <cstdint>

#include "store/dataset.h"

namespace kenmo {

// Calls `visit(cell)` for each cell of the chain from `head`, reading `next` before the call so
// that the visitor may free or relink the cell it is given.
template <typename Visit>
void forEachCell(const Dataset& ds, std::int32_t head, Visit&& visit) {
  std::int64_t budget = ds.lists.walkBudget();
  for (std::int32_t cell = head; cell != 0 && budget-- > 0;) {
    if (!ds.lists.inBlock(cell)) return;
    const std::int32_t next = ds.lists[cell].next;
    visit(cell);
    cell = next;
  }
}

// Calls `visit(item)` for each item of a chain.
template <typename Visit>
void forEachItem(const Dataset& ds, std::int32_t head, Visit&& visit) {
  forEachCell(ds, head, [&](std::int32_t cell) { visit(ds.lists[cell].item); });
}

// forEachCell for passes over many chains: `visited` (reset by the caller once per pass) marks
// the cells seen, and a chain ends at a cell seen before. Each cell belongs to one chain in a
// sound dataset, so a damaged one (chains looping or sharing cells) costs no more than its cells.
template <typename Visit>
void forEachCellOnce(const Dataset& ds, std::int32_t head, MarkSet& visited, Visit&& visit);

// The first cell of the chain for which `match(cell)` holds, or 0.
template <typename Match>
std::int32_t findCell(const Dataset& ds, std::int32_t head, Match&& match) {
  std::int64_t budget = ds.lists.walkBudget();
  for (std::int32_t cell = head; cell != 0 && budget-- > 0; cell = ds.lists[cell].next) {
    if (!ds.lists.inBlock(cell)) return 0;
    if (match(cell)) return cell;
  }
  return 0;
}

// The first cell holding `item`, or 0.
inline std::int32_t findItem(const Dataset& ds, std::int32_t head, std::int32_t item) {
  return findCell(ds, head, [&](std::int32_t cell) { return ds.lists[cell].item == item; });
}

template <typename Visit>
void forEachCellOnce(const Dataset& ds, std::int32_t head, MarkSet& visited, Visit&& visit) {
  findCell(ds, head, [&](std::int32_t cell) {
    if (visited.marked(cell)) return true;
    visited.mark(cell);
    visit(cell);
    return false;
  });
}

// Number of cells in the chain.
inline std::int64_t listLength(const Dataset& ds, std::int32_t head) {
  std::int64_t n = 0;
  forEachCell(ds, head, [&](std::int32_t) { ++n; });
  return n;
}

}  // namespace kenmo
