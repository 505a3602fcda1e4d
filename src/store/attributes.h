// Finding or creating attribute names (names tree) and values (values tree).
#pragma once

#include <cstdint>
#include <string_view>

#include "store/dataset.h"

namespace kenmo {

// With `lookUp`, the text is cleaned (message 94 when something was replaced; skipped for
// `interactive` callers, whose dialogs check texts themselves) and an existing Att with exactly
// that text is returned. Otherwise, or when none exists, a new Att is made and put in the tree
// (message 10 or 7 and 0 when memory runs out). `interactive` marks the dataset modified.
// An empty text makes no Att: 0, since an Att without a string would read as a free slot.
std::int32_t findOrCreateName(Dataset& ds, std::string_view text, bool lookUp, bool interactive);
std::int32_t findOrCreateValue(Dataset& ds, std::string_view text, bool lookUp, bool interactive);

}  // namespace kenmo
