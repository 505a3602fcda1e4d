// The Filter dialog's lists and what its selection picks: the search list narrowed to the
// objects that have any of the chosen values of one attribute (a stored name or a pseudo name).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "query/query_context.h"
#include "query/query_selections.h"

namespace kenmo {

// "Names:": the primary names in the search list, then the pseudo names that apply (entries with
// the indices -1, -2, -3). Empty when there is no search list.
std::vector<std::string> filterNames(QueryContext& ctx);

// "Values:" for the name of entry index `name` (an Att index, or -1..-3 for the pseudo names).
std::vector<std::string> filterValues(QueryContext& ctx, std::int32_t name);

// The objects that the `selected` value entries (at most 500 count) pick for `name`.
ObjectList filterObjects(QueryContext& ctx, std::int32_t name,
                         std::span<const std::string> selected);

// "Filter": narrows the search list to filterObjects when that is not empty. Returns what the
// narrowing returns, or 0 when nothing was narrowed.
int applyFilter(QueryContext& ctx, std::int32_t name, std::span<const std::string> selected);

}  // namespace kenmo
