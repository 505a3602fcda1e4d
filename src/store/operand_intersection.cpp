#include "store/operand_intersection.h"

#include <algorithm>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/pair_members.h"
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

// The pair's entry in the members index when `operand` is the copy of that pair's list.
const PairMembers* membersOf(Dataset& ds, const ListOperand& operand) {
  if (operand.form != ListOperand::Form::CopyOfChain || operand.pair == 0) return nullptr;
  if (!ds.pairs.inBlock(operand.pair) || ds.pairs[operand.pair].objects != operand.chain)
    return nullptr;
  return pairMembers(ds, operand.pair);
}

}  // namespace

std::int32_t intersectOperands(Dataset& ds, ListOperand a, ListOperand b) {
  std::vector<std::int32_t> ownA = std::move(a.items);
  std::vector<std::int32_t> ownB = std::move(b.items);
  const PairMembers* membersA = membersOf(ds, a);
  const PairMembers* membersB = membersOf(ds, b);
  const bool readA =
      a.form == ListOperand::Form::Items || membersA != nullptr || readItems(ds, a.chain, ownA);
  const bool readB =
      b.form == ListOperand::Form::Items || membersB != nullptr || readItems(ds, b.chain, ownB);
  const std::vector<std::int32_t>& itemsA = membersA != nullptr ? membersA->items : ownA;
  const std::vector<std::int32_t>& itemsB = membersB != nullptr ? membersB->items : ownB;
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
    b.items = std::move(ownB);
    return built(ds, b);
  }
  if (static_cast<std::int64_t>(itemsB.size()) == everything) {
    release(ds, b);
    a.items = std::move(ownA);
    return built(ds, a);
  }
  std::int32_t answer = 0;
  // A list is read from its head; the copy of a chain would run backward, from its end.
  const bool backward = b.form == ListOperand::Form::CopyOfChain;
  if (membersA != nullptr && itemsB.size() < itemsA.size()) {
    // Few items of b, each looked up among a's.
    auto push = [&](std::int32_t item) {
      return !holds(*membersA, item) || listPush(ds, answer, item);
    };
    if (backward) {
      for (auto it = itemsB.rbegin(); it != itemsB.rend() && push(*it); ++it) {
      }
    } else {
      for (auto it = itemsB.begin(); it != itemsB.end() && push(*it); ++it) {
      }
    }
    release(ds, a);
    release(ds, b);
    return answer;
  }
  if (membersB != nullptr && itemsA.size() < itemsB.size()) {
    // Few items of a: where each stands in b gives the answer in b's order without walking b.
    try {
      std::vector<std::int32_t> distinct(itemsA.begin(), itemsA.end());
      std::sort(distinct.begin(), distinct.end());
      distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
      std::vector<std::uint32_t> positions;
      for (std::int32_t item : distinct) positionsOf(*membersB, item, positions);
      std::sort(positions.begin(), positions.end());
      // b is a copy, read backward: the last position is pushed first.
      for (auto it = positions.rbegin();
           it != positions.rend() && listPush(ds, answer, itemsB[*it]); ++it) {
      }
    } catch (const std::bad_alloc&) {
      ds.host().reportMessage(kCannotAllocate);
    }
    release(ds, a);
    release(ds, b);
    return answer;
  }
  ChainMembers inA(ds);
  if (!inA.build(itemsA)) {
    ds.host().reportMessage(kCannotAllocate);
  } else {
    auto push = [&](std::int32_t item) { return !inA.has(item) || listPush(ds, answer, item); };
    if (backward) {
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
