// Keeping relative background names reachable when the dataset directory changes.
#pragma once

#include <string>
#include <string_view>

#include "store/dataset.h"

namespace kenmo {

// Puts `prefix` in front of every object's relative background name (one without a drive or a
// leading separator), unless the two together would reach 256 characters. A name whose new form
// cannot be stored keeps its old one.
void rebaseRelativeNames(Dataset& ds, std::string_view prefix);

// The prefix that keeps names relative to `oldDirectory` reaching the same files once they are
// relative to `newDirectory` (an Append from elsewhere): the rest of the old directory when the
// new one is its beginning (compared without regard to case), otherwise the whole old directory.
std::string appendRebasePrefix(std::string_view oldDirectory, std::string_view newDirectory);

}  // namespace kenmo
