/*
 * Merges many lists into one answer list, adding an item only when its mark is not yet set. The
 * first nonempty list becomes the answer, itself or as a copy, and sets the marks; later lists go
 * item by item through pushMissing, which keeps answer and marks in step. The marks last until
 * take hands the answer over, so the answer must not be changed from outside in between.
 */
#include "store/union_builder.h"

#include <algorithm>
#include <new>
#include <utility>

#include "store/chains_side_by_side.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/pair_members.h"
#include "store/records.h"

namespace kenmo {
namespace {
constexpr int kCannotAllocate = 7;
}

bool UnionBuilder::startMarks() {
  // The same reach as listUnion's marks: items past every table (card window ids, damaged
  // lists) go to a hash set.
  markable_ = static_cast<std::int64_t>(
      std::max({ds_.objs.slots.size(), ds_.pairs.slots.size(), ds_.atts.slots.size()}));
  others_.clear();
  marksReady_ = marks_.reset(markable_);
  return marksReady_;
}

bool UnionBuilder::has(std::int32_t item) const {
  if (item >= 0 && item < markable_) return marks_.marked(item);
  return others_.count(item) != 0;
}

void UnionBuilder::mark(std::int32_t item) {
  if (item >= 0 && item < markable_) {
    marks_.mark(item);
    return;
  }
  try {
    others_.insert(item);
  } catch (const std::bad_alloc&) {
    // Out of memory: the item may be listed twice, which is better than failing.
  }
}

void UnionBuilder::markAnswer() {
  // Without marks the answer stays as it is; later lists are then reported and left out.
  if (!startMarks()) return;
  forEachCell(ds_, head_, [&](std::int32_t c) { mark(ds_.lists[c].item); });
}

void UnionBuilder::pushMissing(std::int32_t item) {
  if (stopped_ || has(item)) return;
  if (!listPush(ds_, head_, item)) {
    stopped_ = true;
    return;
  }
  mark(item);
}

void UnionBuilder::add(std::int32_t list, bool consume) {
  if (head_ == 0) {
    // A consumed first list is the answer itself from here on, so it is not freed, and its own
    // duplicates stay.
    head_ = consume ? list : listCopy(ds_, list, false);
    markAnswer();
    return;
  }
  if (!marksReady_) {
    ds_.host().reportMessage(kCannotAllocate);
  } else {
    // Cleared for each list, so a failed push ends only the current one.
    stopped_ = false;
    forEachCell(ds_, list, [&](std::int32_t c) { pushMissing(ds_.lists[c].item); });
  }
  if (consume) freeList(ds_, list);
}

void UnionBuilder::addBackwardCopy(std::int32_t list) {
  if (head_ == 0) {
    head_ = listCopy(ds_, list, false);
    markAnswer();
    return;
  }
  // The copy would run backward, so its items are met from the list's end.
  reversed_.clear();
  bool copied = true;
  try {
    forEachCell(ds_, list, [&](std::int32_t c) { reversed_.push_back(ds_.lists[c].item); });
  } catch (const std::bad_alloc&) {
    copied = false;
  }
  if (!copied) {
    ds_.host().reportMessage(kCannotAllocate);
    return;
  }
  addBackwardItems(reversed_);
}

void UnionBuilder::addBackwardItems(const std::vector<std::int32_t>& items) {
  if (!marksReady_) {
    ds_.host().reportMessage(kCannotAllocate);
    return;
  }
  stopped_ = false;
  // For items 1, 2, 3 with 2 already in the answer, 3 is pushed first and then 1.
  for (auto it = items.rbegin(); it != items.rend(); ++it) pushMissing(*it);
}

void UnionBuilder::addPairCopy(std::int32_t pair) {
  if (head_ == 0) {
    head_ = copyPairObjects(ds_, pair);
    markAnswer();
    return;
  }
  const PairMembers* members = pairMembersForReading(ds_, pair);
  if (members == nullptr) {
    addBackwardCopy(ds_.pairs[pair].objects);
    return;
  }
  addBackwardItems(members->items);
}

void UnionBuilder::addPairCopies(std::span<const std::int32_t> pairs) {
  // Pairs read side by side at a time: their lists' items are held until added in order.
  constexpr std::size_t kBatch = 64;
  // Pairs go one at a time until the answer is nonempty, since the first list is copied, not
  // merged.
  std::size_t next = 0;
  while (next < pairs.size() && head_ == 0) addPairCopy(pairs[next++]);
  std::vector<const PairMembers*> members;
  std::vector<std::int32_t> heads;
  while (next < pairs.size()) {
    const std::span<const std::int32_t> batch =
        pairs.subspan(next, std::min(kBatch, pairs.size() - next));
    next += batch.size();
    bool read = true;
    try {
      members.clear();
      heads.clear();
      for (const std::int32_t pair : batch) {
        members.push_back(pairMembersForReading(ds_, pair));
        if (members.back() == nullptr) heads.push_back(ds_.pairs[pair].objects);
      }
      readItemsSideBySide(ds_, heads, chains_);
    } catch (const std::bad_alloc&) {
      read = false;
    }
    // Nothing of this batch has been added yet, so it can be done again from its start.
    if (!read) {
      for (const std::int32_t pair : batch) addPairCopy(pair);
      continue;
    }
    // chains_ holds only the lists of pairs without a members entry, in batch order. For entry,
    // none, entry, none, the second and fourth pairs take chains_[0] and chains_[1].
    std::size_t chain = 0;
    for (const PairMembers* m : members) addBackwardItems(m ? m->items : chains_[chain++]);
  }
  chains_.clear();
}

std::int32_t UnionBuilder::take() {
  // The marks are stale from here; the next first list resets them.
  marksReady_ = false;
  others_.clear();
  return std::exchange(head_, 0);
}

}  // namespace kenmo
