// Where the hot spots of a dataset lead: every spot with an action and whether it works, and
// the objects whose frames link straight to an object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "query/query_context.h"
#include "store/dataset.h"

namespace kenmo {

struct LinkReportRow {
  std::int16_t frame = 0;
  int spot = 0;  // index in the frame, from 0
  std::int16_t action = 0;
  std::string actionText;
  std::string status;  // "ok", "missing ID", "ok N", "ok card", "ok blackboard" or a message number
  bool broken = false;
};

// One row per spot with an action, frames in list order, spots in frame order. Query links run
// on the whole dataset (the search list is left as it was); those that need a card or a
// blackboard value are parsed, not run.
std::vector<LinkReportRow> linkReport(QueryContext& ctx);

// The objects (Obj indices, in slot order) whose frame has a direct link to object `id`.
std::vector<std::int32_t> objectsLinkingTo(const Dataset& ds, std::int32_t id);

// The object ID a direct link's text names (blanks before it allowed), 0 when none.
std::int32_t directLinkTarget(std::string_view actionText);

}  // namespace kenmo
