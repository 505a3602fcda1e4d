// The check every description and attribute text of update mode passes before it is taken.
#pragma once

#include <string_view>

#include "platform/host.h"

namespace kenmo {

// True when `text` may be stored. An empty text is refused silently; a double quote with
// message 106, an extended character (127, or 128..255 other than 162..165) with message 107.
bool checkEditText(std::string_view text, Host& host);

}  // namespace kenmo
