// A union of many object lists built in one pass.
//
// Folding listUnion over n lists marks the answer built so far at every step, which costs n times
// the answer's length. The builder keeps its marks between steps instead, so each list is read
// once: the whole union costs the lengths of the lists plus the length of the answer. Every step
// gives exactly the list that listUnion would give at that point.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "store/dataset.h"
#include "store/mark_set.h"

namespace kenmo {

class UnionBuilder {
 public:
  // `marks` is borrowed for the builder's life: nothing else may reset it meanwhile.
  UnionBuilder(Dataset& ds, MarkSet& marks) : ds_(ds), marks_(marks) {}

  // The answer becomes listUnion (answer, list, consume).
  void add(std::int32_t list, bool consume);

  // The answer becomes listUnion (answer, listCopy (list, backward), consume 1) without making
  // the copy: what adding objectsOfPair's answer for a pair with object list `list` does.
  void addBackwardCopy(std::int32_t list);

  // addBackwardCopy of the pair's object list, read from the pair's members entry when that
  // reads faster than the list (pairMembersForReading in store/pair_members.h).
  void addPairCopy(std::int32_t pair);

  // addPairCopy of each pair in turn; the lists without members entries are read side by side
  // (store/chains_side_by_side.h), several at a time.
  void addPairCopies(std::span<const std::int32_t> pairs);

  // The answer so far (still owned by the builder).
  std::int32_t head() const { return head_; }

  // The answer; the builder starts empty again.
  std::int32_t take();

 private:
  bool startMarks();
  bool has(std::int32_t item) const;
  void mark(std::int32_t item);
  void pushMissing(std::int32_t item);
  void markAnswer();
  void addBackwardItems(const std::vector<std::int32_t>& items);

  Dataset& ds_;
  MarkSet& marks_;
  std::int32_t head_ = 0;
  std::int64_t markable_ = 0;
  bool marksReady_ = false;
  bool stopped_ = false;  // a push failed during the current list
  std::unordered_set<std::int32_t> others_;
  std::vector<std::int32_t> reversed_;
  std::vector<std::vector<std::int32_t>> chains_;  // lists read side by side
};

}  // namespace kenmo
