// The index kept beside the model for the pair lists: for each name, its pair list's cells in
// list order (a CellSequence, so that a binary search finds where a new pair goes), and whether
// the dataset's pair lists are sound enough to find the pair of a name and a value from the
// value's short list alone.
//
// The lists stay the truth. The index only shortens the way to a place in them: every routine
// that links or unlinks pair-list cells, or changes a listed pair's value or a value's text,
// either goes through these functions or drops the index (dropIndexes in store/dataset.h),
// which is rebuilt the next time it is needed, one name at a time. A stale entry found on the
// way (a neighbour that no longer links to its neighbour) drops that name's entry too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "store/cell_sequence.h"
#include "store/text_head_code.h"
#include "store/value_text_view.h"

namespace kenmo {

struct Dataset;

// The orders a name's list can be known to follow: numbers, dd-mm-yy dates, text ignoring case.
enum PairOrderFamily : std::uint8_t {
  kNumberOrder = 1,
  kDateOrder = 2,
  kTextOrder = 4,
};

struct NamePairOrder {
  CellSequence cells;
  std::uint8_t sortedIn = 0;  // PairOrderFamily bits: the list never goes down in that order
  bool usable = true;         // false for a list that loops or shares cells: walked as it is
  // While the list holds numbers only, the entries' heads are numberHead codes (a number is
  // filed by number); from the first other value on, heads of `textCode`.
  bool numberHeads = true;
  TextHeadCode textCode;
};

struct PairIndex {
  enum class Soundness : std::uint8_t { Unknown, Sound, Unsound };
  // Sound: every listed pair is on its own name's list once, a value's list only holds pairs of
  // that value, and a pair on a value's list is also on its name's list.
  Soundness soundness = Soundness::Unknown;
  std::unordered_map<std::int32_t, NamePairOrder> names;
  // Sorted value texts by name, exact and ignoring case (store/value_text_view.h).
  std::unordered_map<std::int64_t, NameTextView> textViews;
  // Off, every operation walks the lists as they are: the plain way the index must agree with,
  // for comparisons in tests and benchmarks.
  bool enabled = true;

  void drop() {
    soundness = Soundness::Unknown;
    names.clear();
    textViews.clear();
  }
  // Memory the index holds, in bytes.
  std::size_t bytes() const;
};

// Whether the pair lists are known to be sound, without finding it out now (a pass over every
// pair list) when it is not known.
bool pairListsKnownSound(const Dataset& ds);

// The pair of `name` and `value` as findPair defines it, found from the value's list; false when
// the index cannot answer (the lists are not sound) and the caller must walk.
bool indexedFindPair(Dataset& ds, std::int32_t name, std::int32_t value, std::int32_t& pair);

// Links the unlinked `cell` (holding a pair of `name`) into the name's list before the first pair
// whose value the new one goes before (value kind `valueKind`), as listInsertSorted does.
void fileIntoNameList(Dataset& ds, std::int32_t name, std::int32_t cell, int valueKind);

// Links the unlinked `cell` at the front of the name's list.
void pushOntoNameList(Dataset& ds, std::int32_t name, std::int32_t cell);

// Unlinks and frees the first cell holding `pair` on the name's list, as listRemove does.
void removeFromNameList(Dataset& ds, std::int32_t name, std::int32_t pair);

// Called before pair `pair` takes `value` as its value in place of an Att of the same text (a
// merge of values): its entry follows, or its name's entry goes when the texts differ.
void noteValueReplaced(Dataset& ds, std::int32_t pair, std::int32_t value);

// Called before a new pair of `name` and `value` is listed with both: keeps the soundness known.
void notePairListed(Dataset& ds, std::int32_t name, std::int32_t value);

// For tests: empty when every entry of the index agrees with a walk over the lists, else what
// disagrees.
std::string pairIndexDisagreement(Dataset& ds);

}  // namespace kenmo
