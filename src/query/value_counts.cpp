#include "query/value_counts.h"

#include "store/list_walk.h"
#include "store/mark_set.h"

namespace kenmo {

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
  forEachItem(ds, ds.atts[name].pairs, [&](std::int32_t pair) {
    const Pair& p = ds.pairs[pair];
    if (p.name != name) return;
    std::int64_t n = 0;
    if (whole) n = listLength(ds, p.objects);
    else forEachItem(ds, p.objects, [&](std::int32_t obj) { n += listed.marked(obj) ? 1 : 0; });
    if (n > 0) counts[p.value] += n;
  });
  return counts;
}

}  // namespace kenmo
