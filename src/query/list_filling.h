// The contents of the name and value lists that dialogs throughout the program show, as
// list-box entries (or plain text for combo boxes), in the order they are added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "query/query_context.h"

namespace kenmo {

// How many entries a list can take; the lists of this program have no smaller limit of their own.
inline constexpr std::size_t kNoListLimit = std::numeric_limits<std::size_t>::max();

enum class NameListMode {
  All,              // every name, as entries
  InSearch,         // names with a pair in the current search list
  PrimaryInSearch,  // as InSearch, without secondary names when those are hidden
  Combo,            // every name as plain text
};

enum class ValueListMode {
  All,       // every value of the name, as entries
  InSearch,  // values of the name's pairs in the current search list
  Combo,     // every value of the name as plain text
};

// The names tree in order.
std::vector<std::string> listNames(const QueryContext& ctx, NameListMode mode);

// The values tree in order, as entries or (combo) plain text, at most `capacity` of them;
// `complete` is false when some were left out.
struct ValueList {
  std::vector<std::string> items;
  bool complete = true;
};
ValueList listAllValues(const QueryContext& ctx, bool combo, std::size_t capacity = kNoListLimit);

// The values of name `name` in value order, at most `capacity` of them; message 93 when some
// are left out and "TruncateValuesWarning" is on.
std::vector<std::string> listValuesOf(QueryContext& ctx, std::int32_t name, ValueListMode mode,
                                      std::size_t capacity = kNoListLimit);

// The Name picker ("Attribute Names") over every name; the chosen name's Att index, or 0 when
// none was chosen (or there are no pickers).
std::int32_t pickAttributeName(QueryContext& ctx);

// True when pair `pair` belongs to the current search list (its level is above the depth).
bool pairInSearch(const Dataset& ds, std::int32_t pair);

}  // namespace kenmo
