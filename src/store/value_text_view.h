// A name's value texts in sorted order, kept beside the model for LIKE with a literal prefix:
// the values that begin with the prefix are one range of the view instead of a walk over every
// value of the name. The view is part of the pair index (store/pair_index.h) and goes with the
// name's entry: every routine that links or unlinks a cell of the name's pair list, or changes
// a listed pair's value or a value's text, forgets it, and dropping the index forgets them all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kenmo {

struct Dataset;

struct NameTextView {
  struct Entry {
    std::string text;        // the value's text; with letters A-Z as lower case unless exact
    std::uint32_t position;  // of the pair's cell on the name's list
    std::int32_t value;
  };
  std::int32_t head = 0;  // the name's list's first cell when the view was made
  // A name is walked the first time it is asked for: one query walks faster than it sorts.
  bool made = false;
  std::vector<Entry> entries;  // ascending by text, byte by byte
};

// The values of the pairs on the name's list, in list order, whose text begins with `prefix`
// (letters A-Z compared as lower case without `caseSensitive`), into `values`; false when the
// view is not made yet (the first time the name is asked for) or cannot be had (the index is
// off or memory ran out): the caller walks the list then.
bool valuesWithPrefix(Dataset& ds, std::int32_t name, std::string_view prefix, bool caseSensitive,
                      std::vector<std::int32_t>& values);

// Forgets the name's views: called by every change to the name's pair list or its values.
void forgetTextViews(Dataset& ds, std::int32_t name);

}  // namespace kenmo
