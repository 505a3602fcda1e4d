// Keeping relative background names reachable when the dataset directory changes.
#pragma once

#include <string_view>

#include "store/dataset.h"

namespace kenmo {

// Puts `prefix` in front of every object's relative background name (one without a drive or a
// leading separator), unless the two together would reach 256 characters. A name whose new form
// cannot be stored keeps its old one.
void rebaseRelativeNames(Dataset& ds, std::string_view prefix);

}  // namespace kenmo
