// The search steps the search window shows: one per narrowing since the last reset, with the
// query or filter that made it. Kept beside the search depth, never in a file.
#pragma once

#include <string_view>

#include "query/query_context.h"

namespace kenmo {

// After a narrowing: the step it recorded (if it recorded one) is kept under `label`. Steps that
// an undo or a reset took back are dropped first.
void noteSearchStep(QueryContext& ctx, std::string_view label);

// Drops the steps above the search depth (after an undo, a reset or a new dataset).
void trimSearchSteps(QueryContext& ctx);

}  // namespace kenmo
