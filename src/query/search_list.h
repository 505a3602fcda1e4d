// The search list: the dataset's current selection of objects, narrowed by queries and filters,
// with undo steps recorded as search levels in the pair records instead of copies of old lists.
//
// A pair belongs to the current search list when its level is above the search depth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "query/query_context.h"
#include "query/query_selections.h"

namespace kenmo {

// The search window's list shows at most this many objects.
inline constexpr std::size_t kSearchDisplayLimit = 499;

// Makes the search list every object again (depth 0, levels above 1 lowered to 1). Unless
// `force`, does nothing and returns 0 when the list already is the whole dataset.
int resetSearchList(QueryContext& ctx, bool force);

// Intersects the search list with `found` (used up) and records one undo step (none beyond a
// depth of 32766, where the 16-bit levels end). Returns 0, and records no step, when the result
// is the whole dataset.
int narrowSearchList(QueryContext& ctx, ObjectList found);

// The rest of a narrowing once the search list has been made its intersection with what was
// found: the count, the window and the undo step, with narrowSearchList's result.
int recordNarrowing(QueryContext& ctx);

// Undoes the last narrowing; 0 when there is nothing to undo.
int undoSearchStep(QueryContext& ctx);

// Builds the search list from all objects (in front of what it holds) and shows the first 499.
void fillSearchListAll(QueryContext& ctx);

// Entries of the first 499 objects of the search list, in list order.
std::vector<std::string> searchListEntries(const Dataset& ds);

// Puts those entries into the search window (message 80 when more objects are in the list).
void showSearchList(QueryContext& ctx);

// The same entries for the object list of a dialog (the object pickers of single and multiple
// edits), with message 80 when more objects are in the search list.
std::vector<std::string> searchListForDialog(QueryContext& ctx);

// "%ld out of %ld objects", with " (Truncated)" when more than 499 objects are in the list.
std::string searchStatusText(const Dataset& ds);

// Refills the window's list and status; unless `force`, not when it already shows every object
// and the search list is the whole dataset.
void refreshSearchWindow(QueryContext& ctx, bool force);

// An object's list-box entry: its description and its Obj index.
std::string objectEntry(const Dataset& ds, std::int32_t obj);

}  // namespace kenmo
