// The Details of an object: its description, frame, background and every pair as text, one
// entry per line, each ending with a tab.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/dataset.h"

namespace kenmo {

std::vector<std::string> detailsEntries(const Dataset& ds, std::int32_t obj);

// What follows those entries in the Details dialog: a "Linked from:" heading and one entry per
// object whose frame links straight to this one ("ID description"); nothing when none does.
std::vector<std::string> linkedFromEntries(const Dataset& ds, std::int32_t obj);

}  // namespace kenmo
