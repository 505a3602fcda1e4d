/*
 * Gathers the items of several chains into one vector each, through the interleaved walk, clearing
 * what the vectors held before.
 */
#include "store/chains_side_by_side.h"

namespace kenmo {

void readItemsSideBySide(const Dataset& ds, std::span<const std::int32_t> heads,
                         std::vector<std::vector<std::int32_t>>& items) {
  items.resize(heads.size());
  for (auto& list : items) list.clear();
  const auto budget = static_cast<std::size_t>(ds.lists.walkBudget());
  forEachCellSideBySide(
      ds, static_cast<std::int64_t>(heads.size()),
      [&](std::int64_t k) { return heads[static_cast<std::size_t>(k)]; },
      [&](std::int64_t k, std::int32_t cell, int) {
        std::vector<std::int32_t>& list = items[static_cast<std::size_t>(k)];
        // The first test must precede the read of the cell below; the second ends a chain that
        // loops back on itself.
        if (!ds.lists.inBlock(cell) || list.size() >= budget) return false;
        list.push_back(ds.lists[cell].item);
        return true;
      });
}

}  // namespace kenmo
