// RunQuery: scans and parses one query text and returns the objects it selects.
#pragma once

#include <string_view>

#include "platform/host.h"
#include "query/query_selections.h"

namespace kenmo {

// The objects that `text` selects, or 0 when the query failed (its messages already shown) or
// selected nothing (message 63, "No matching objects found : search ignored"). The text is
// scanned in place: no temporary files are made.
ObjectList runQuery(std::string_view text, QuerySelections& selections, Host& host);

}  // namespace kenmo
