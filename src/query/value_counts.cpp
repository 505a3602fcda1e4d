#include "query/value_counts.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

#include "store/list_walk.h"
#include "store/mark_set.h"

namespace kenmo {
namespace {

// Below this many pairs the counting stays on the calling thread.
constexpr std::size_t kPairsPerTask = 64;

}  // namespace

std::unordered_map<std::int32_t, std::int64_t> valueCountsInSearch(const Dataset& ds,
                                                                   std::int32_t name) {
  std::unordered_map<std::int32_t, std::int64_t> counts;
  if (name <= 0 || !ds.atts.inUse(name)) return counts;
  // With every object listed (no narrowing), a value's count is its pair's list length.
  const bool whole = ds.searchDepth == 0 && ds.searchCount == ds.treeCount[kObjectsTree];
  MarkSet listed;
  if (!whole) {
    if (!listed.reset(static_cast<std::int64_t>(ds.objs.header.count) + 1)) return counts;
    forEachItem(ds, ds.searchList, [&](std::int32_t obj) { listed.mark(obj); });
  }
  std::vector<std::int32_t> pairs;
  forEachItem(ds, ds.atts[name].pairs, [&](std::int32_t pair) {
    if (ds.pairs[pair].name == name) pairs.push_back(pair);
  });
  // The object lists are walked read-only, so their pairs can be counted side by side: the
  // walk is memory bound, one cache miss per list cell.
  std::vector<std::int64_t> found(pairs.size());
  auto countRange = [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const std::int32_t head = ds.pairs[pairs[i]].objects;
      std::int64_t n = 0;
      if (whole) n = listLength(ds, head);
      else forEachItem(ds, head, [&](std::int32_t obj) { n += listed.marked(obj) ? 1 : 0; });
      found[i] = n;
    }
  };
  const std::size_t workers =
      std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), 8);
  if (workers == 1 || pairs.size() < 2 * kPairsPerTask) {
    countRange(0, pairs.size());
  } else {
    std::vector<std::future<void>> tasks;
    const std::size_t step = (pairs.size() + workers - 1) / workers;
    for (std::size_t begin = 0; begin < pairs.size(); begin += step)
      tasks.push_back(std::async(std::launch::async, countRange, begin,
                                 std::min(pairs.size(), begin + step)));
    for (auto& task : tasks) task.get();
  }
  for (std::size_t i = 0; i < pairs.size(); ++i)
    if (found[i] > 0) counts[ds.pairs[pairs[i]].value] += found[i];
  return counts;
}

}  // namespace kenmo
