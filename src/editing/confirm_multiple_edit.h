// The question every command that changes many objects or frames at once asks first, unless
// the "Confirm Multiple Edits" option is off.
#pragma once

#include <string_view>

#include "platform/host.h"
#include "shell/options.h"

namespace kenmo {

// True when the command may go on: at once with the option off, else after OK in the "Confirm
// Multiple Edit" box, whose text is `text` followed by "\nOK to continue ?".
bool confirmMultipleEdit(Host& host, const Options& options, std::string_view text);

}  // namespace kenmo
