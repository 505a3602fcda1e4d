// How many objects of the current search list hold each value of a name: what the Filter and
// Values dialogs show beside each value.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "store/dataset.h"

namespace kenmo {

// Value Att index -> objects of the search list holding (name, value); values none of them hold
// are left out. Costs one pass over the search list and one over the name's pairs' objects.
std::unordered_map<std::int32_t, std::int64_t> valueCountsInSearch(const Dataset& ds,
                                                                   std::int32_t name);

}  // namespace kenmo
