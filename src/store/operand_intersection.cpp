#include "store/operand_intersection.h"

#include <algorithm>
#include <new>
#include <unordered_set>
#include <vector>

#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/records.h"

namespace kenmo {
namespace {

constexpr int kCannotAllocate = 7;

void release(Dataset& ds, ListOperand& operand) {
  if (!operand.copyOfChain) freeList(ds, operand.chain);
}

std::int32_t built(Dataset& ds, const ListOperand& operand) {
  return operand.copyOfChain ? listCopy(ds, operand.chain, false) : operand.chain;
}

// The items of a chain, as listIntersection's marks hold them: the dataset's marks for items
// below the largest table's size, a hash set past it.
class ChainMembers {
 public:
  explicit ChainMembers(Dataset& ds) : ds_(ds) {
    reach_ = static_cast<std::int64_t>(
        std::max({ds.objs.slots.size(), ds.pairs.slots.size(), ds.atts.slots.size()}));
  }
  bool build(std::int32_t chain) {
    try {
      if (!ds_.scratch.marks.reset(reach_)) return false;
      forEachItem(ds_, chain, [&](std::int32_t item) {
        if (item >= 0 && item < reach_) {
          ds_.scratch.marks.mark(item);
        } else {
          others_.insert(item);
        }
      });
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }
  bool has(std::int32_t item) const {
    if (item >= 0 && item < reach_) return ds_.scratch.marks.marked(item);
    return others_.count(item) != 0;
  }

 private:
  Dataset& ds_;
  std::int64_t reach_ = 0;
  std::unordered_set<std::int32_t> others_;
};

}  // namespace

std::int32_t intersectOperands(Dataset& ds, ListOperand a, ListOperand b) {
  // A copy is as long as its chain, so the whole-dataset test reads the chains.
  const std::int64_t everything = ds.treeCount[3];
  if (listLength(ds, a.chain) == everything) {
    release(ds, a);
    return built(ds, b);
  }
  if (listLength(ds, b.chain) == everything) {
    release(ds, b);
    return built(ds, a);
  }
  std::int32_t answer = 0;
  ChainMembers inA(ds);
  if (!inA.build(a.chain)) {
    ds.host().reportMessage(kCannotAllocate);
  } else if (!b.copyOfChain) {
    findCell(ds, b.chain, [&](std::int32_t c) {
      const std::int32_t item = ds.lists[c].item;
      return inA.has(item) && !listPush(ds, answer, item);
    });
  } else {
    // The copy would run backward: its items are pushed from the chain's end.
    std::vector<std::int32_t> kept;
    bool listed = true;
    try {
      forEachItem(ds, b.chain, [&](std::int32_t item) {
        if (inA.has(item)) kept.push_back(item);
      });
    } catch (const std::bad_alloc&) {
      listed = false;
    }
    if (!listed) ds.host().reportMessage(kCannotAllocate);
    for (auto it = kept.rbegin(); listed && it != kept.rend(); ++it) {
      if (!listPush(ds, answer, *it)) break;
    }
  }
  release(ds, a);
  release(ds, b);
  return answer;
}

}  // namespace kenmo
