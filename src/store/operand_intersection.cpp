#include "store/operand_intersection.h"

#include <algorithm>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/records.h"

namespace kenmo {
namespace {

constexpr int kCannotAllocate = 7;

void release(Dataset& ds, ListOperand& operand) {
  if (operand.form == ListOperand::Form::List) freeList(ds, operand.chain);
}

std::int32_t built(Dataset& ds, const ListOperand& operand) {
  switch (operand.form) {
    case ListOperand::Form::List:
      return operand.chain;
    case ListOperand::Form::CopyOfChain:
      return listCopy(ds, operand.chain, false);
    case ListOperand::Form::Items:
      break;
  }
  // Made in order; when cells run out, the list holds the items made so far.
  std::int32_t head = 0;
  std::int32_t last = 0;
  for (std::int32_t item : operand.items) {
    const std::int32_t cell = newListNode(ds, item);
    if (cell == 0) {
      ds.host().reportMessage(kCannotAllocate);
      break;
    }
    (last == 0 ? head : ds.lists[last].next) = cell;
    last = cell;
  }
  return head;
}

// The items of a chain, as listIntersection's marks hold them: the dataset's marks for items
// below the largest table's size, a hash set past it.
class ChainMembers {
 public:
  explicit ChainMembers(Dataset& ds) : ds_(ds) {
    reach_ = static_cast<std::int64_t>(
        std::max({ds.objs.slots.size(), ds.pairs.slots.size(), ds.atts.slots.size()}));
  }
  bool build(const std::vector<std::int32_t>& items) {
    try {
      if (!ds_.scratch.marks.reset(reach_)) return false;
      for (std::int32_t item : items) {
        if (item >= 0 && item < reach_) {
          ds_.scratch.marks.mark(item);
        } else {
          others_.insert(item);
        }
      }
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

// The items of a chain in order, read in one walk: a pair's list lies scattered over the list
// table, so it is read once and the copy in memory serves the length and the marks.
bool readItems(const Dataset& ds, std::int32_t chain, std::vector<std::int32_t>& items) {
  try {
    forEachItem(ds, chain, [&](std::int32_t item) { items.push_back(item); });
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

std::int32_t intersectOperands(Dataset& ds, ListOperand a, ListOperand b) {
  std::vector<std::int32_t> itemsA = std::move(a.items);
  std::vector<std::int32_t> itemsB = std::move(b.items);
  const bool readA = a.form == ListOperand::Form::Items || readItems(ds, a.chain, itemsA);
  const bool readB = b.form == ListOperand::Form::Items || readItems(ds, b.chain, itemsB);
  if (!readA || !readB) {
    ds.host().reportMessage(kCannotAllocate);
    release(ds, a);
    release(ds, b);
    return 0;
  }
  // A copy is as long as its chain.
  const std::int64_t everything = ds.treeCount[3];
  if (static_cast<std::int64_t>(itemsA.size()) == everything) {
    release(ds, a);
    b.items = std::move(itemsB);
    return built(ds, b);
  }
  if (static_cast<std::int64_t>(itemsB.size()) == everything) {
    release(ds, b);
    a.items = std::move(itemsA);
    return built(ds, a);
  }
  std::int32_t answer = 0;
  ChainMembers inA(ds);
  if (!inA.build(itemsA)) {
    ds.host().reportMessage(kCannotAllocate);
  } else {
    // A list is read from its head; the copy of a chain would run backward, from its end.
    auto push = [&](std::int32_t item) { return !inA.has(item) || listPush(ds, answer, item); };
    if (b.form == ListOperand::Form::CopyOfChain) {
      for (auto it = itemsB.rbegin(); it != itemsB.rend() && push(*it); ++it) {
      }
    } else {
      for (auto it = itemsB.begin(); it != itemsB.end() && push(*it); ++it) {
      }
    }
  }
  release(ds, a);
  release(ds, b);
  return answer;
}

}  // namespace kenmo
