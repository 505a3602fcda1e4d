// The file-name filters of the "Load Background File" dialog: pairs of a description and a
// pattern list, each followed by '|'.
#pragma once

#include <string>
#include <string_view>

#include "render/background_type.h"

namespace kenmo {

// Message-table texts 804 (short list), 805, 810 and 811 (the long list in three parts) and 808
// (the undocumented plot types).
std::string_view backgroundFilterText(int number);

// The list the dialog offers: 804 without the image filter, else 805 + 810 + 811; with
// "Undocumented" set, 808 appended.
std::string backgroundFilterList(const TypeSwitches& switches);

}  // namespace kenmo
