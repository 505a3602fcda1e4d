#include "store/chains_side_by_side.h"

#include <array>

#include "platform/prefetch.h"

namespace kenmo {
namespace {

// Enough chains in flight to cover a fetch's wait, few enough to stay in the cache.
constexpr std::size_t kLanes = 16;

struct Lane {
  std::int32_t cell = 0;
  std::int64_t budget = 0;
  std::size_t chain = 0;
};

}  // namespace

void readItemsSideBySide(const Dataset& ds, std::span<const std::int32_t> heads,
                         std::vector<std::vector<std::int32_t>>& items) {
  items.resize(heads.size());
  for (auto& list : items) list.clear();
  std::array<Lane, kLanes> lanes{};
  std::size_t active = 0;
  std::size_t nextChain = 0;
  auto start = [&](Lane& lane) {
    while (nextChain < heads.size()) {
      const std::int32_t head = heads[nextChain];
      if (ds.lists.inBlock(head)) {
        lane = {head, ds.lists.walkBudget(), nextChain++};
        ds.lists.prefetch(head);
        return true;
      }
      ++nextChain;  // an empty chain (or one that leaves the table at once) has no items
    }
    return false;
  };
  while (active < kLanes && start(lanes[active])) ++active;
  while (active > 0) {
    for (std::size_t k = 0; k < active;) {
      Lane& lane = lanes[k];
      const ListNode& node = ds.lists.slots[static_cast<std::size_t>(lane.cell)];
      items[lane.chain].push_back(node.item);
      lane.cell = node.next;
      if (--lane.budget > 0 && ds.lists.inBlock(lane.cell)) {
        ds.lists.prefetch(lane.cell);
        ++k;
      } else if (start(lane)) {
        ++k;
      } else {
        lane = lanes[--active];  // the last lane, not yet read this round, takes its place
      }
    }
  }
}

}  // namespace kenmo
