// Following many chains at once.
//
// Following one chain whose cells lie scattered over the list table waits for each cell in turn.
// Following several side by side, one cell of each per round, lets the fetches of their cells
// overlap: the chains of a dataset built object by object read several times faster so.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "store/dataset.h"

namespace kenmo {

// Enough chains in flight to cover a fetch's wait, few enough to stay in the cache.
inline constexpr int kSideBySideLanes = 16;

// Calls visit(chain, cell, lane) for the cells of the chains headOf(0) .. headOf(chains - 1), each
// chain's in chain order, up to kSideBySideLanes chains at a time; `lane` (below
// kSideBySideLanes) follows one chain from its head to its end. A chain ends at cell 0 or where
// visit returns false; visit returns true only for a cell inside the table, whose `next` is read
// after the call.
template <typename HeadOf, typename Visit>
void forEachCellSideBySide(const Dataset& ds, std::int64_t chains, HeadOf&& headOf, Visit&& visit) {
  struct Lane {
    std::int64_t chain = 0;
    std::int32_t cell = 0;
  };
  std::array<Lane, kSideBySideLanes> lanes{};
  std::int64_t nextChain = 0;
  auto refill = [&](Lane& lane) {
    lane.cell = 0;
    while (lane.cell == 0 && nextChain < chains) {
      lane.chain = nextChain;
      lane.cell = headOf(nextChain++);
    }
    ds.lists.prefetch(lane.cell);
  };
  int active = 0;
  for (Lane& lane : lanes) {
    refill(lane);
    if (lane.cell != 0) ++active;
  }
  while (active > 0) {
    for (int k = 0; k < kSideBySideLanes; ++k) {
      Lane& lane = lanes[static_cast<std::size_t>(k)];
      if (lane.cell == 0) continue;
      if (visit(lane.chain, lane.cell, k)) {
        lane.cell = ds.lists[lane.cell].next;
        ds.lists.prefetch(lane.cell);
      } else {
        lane.cell = 0;
      }
      if (lane.cell == 0) {
        refill(lane);
        if (lane.cell == 0) --active;
      }
    }
  }
}

// Sets items[k] to the items of the chain from heads[k], in chain order, each chain bounded as
// forEachCell bounds it. Throws std::bad_alloc when the vectors cannot grow.
void readItemsSideBySide(const Dataset& ds, std::span<const std::int32_t> heads,
                         std::vector<std::vector<std::int32_t>>& items);

}  // namespace kenmo
