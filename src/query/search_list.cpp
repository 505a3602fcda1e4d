#include "query/search_list.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "query/list_entry.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/mark_set.h"
#include "store/object_links.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

constexpr int kMessageEntriesTruncated = 80;
// Levels are 16-bit and run one above the depth: past this depth a step would overflow them, so
// further narrowings still narrow but record no undo step.
constexpr std::int16_t kDeepestRecordedStep = INT16_MAX - 1;

std::int32_t totalObjects(const Dataset& ds) {
  return ds.treeCount[kObjectsTree];
}

void showEntries(QueryContext& ctx, const std::vector<std::string>& entries) {
  ctx.shownEntries = entries;
  if (ctx.view) ctx.view->showEntries(entries);
}

void warnIfTruncated(QueryContext& ctx, std::int64_t objects) {
  if (objects > static_cast<std::int64_t>(kSearchDisplayLimit) &&
      ctx.options.truncateEntriesWarning)
    ctx.host().reportMessage(kMessageEntriesTruncated);
}

// Only the search window's list box is cut; without the window there is nothing to warn about.
void warnIfWindowTruncated(QueryContext& ctx, std::int64_t objects) {
  if (ctx.view) warnIfTruncated(ctx, objects);
}

// Marks every object of the search list.
bool markSearchList(const Dataset& ds, MarkSet& marks) {
  if (!marks.reset(ds.objs.header.count + 1)) return false;
  forEachItem(ds, ds.searchList, [&](std::int32_t obj) { marks.mark(obj); });
  return true;
}

// Calls visit(pair) for every pair of every object of the search list. The objects' records and
// pair lists lie anywhere: those of the objects a few places ahead are asked for early, so that
// the fetches overlap instead of waiting one after another.
template <typename Visit>
void forEachPairOfListedObjects(Dataset& ds, Visit&& visit) {
  std::vector<std::int32_t> objs;
  try {
    forEachItem(ds, ds.searchList, [&](std::int32_t obj) { objs.push_back(obj); });
  } catch (const std::bad_alloc&) {
    objs.clear();
    forEachItem(ds, ds.searchList,
                [&](std::int32_t obj) { forEachItem(ds, ds.objs[obj].pairs, visit); });
    return;
  }
  constexpr std::size_t kRecordsAhead = 16;
  constexpr std::size_t kCellsAhead = 8;
  for (std::size_t i = 0; i < objs.size(); ++i) {
    if (i + kRecordsAhead < objs.size()) ds.objs.prefetch(objs[i + kRecordsAhead]);
    if (i + kCellsAhead < objs.size()) ds.lists.prefetch(ds.objs[objs[i + kCellsAhead]].pairs);
    forEachItem(ds, ds.objs[objs[i]].pairs, visit);
  }
}

// Every pair above the depth with an object of the search list on its object list goes one level
// up. Each pair's list is searched for a listed object, which a long search list meets within a
// few cells; a short one reads its objects' own pairs instead when both sides of every link agree.
void raiseListedPairs(Dataset& ds) {
  const std::int64_t objects = std::max(1, ds.treeCount[kObjectsTree]);
  const std::int64_t inList = std::max(1, ds.searchCount);
  const std::int64_t testing = inList * (1 + ds.listNodesInUse / objects);
  const std::int64_t searching = inList + std::int64_t{ds.treeCount[4]} * (objects / inList);
  MarkSet seen;
  if (testing < std::min<std::int64_t>(searching, ds.listNodesInUse) &&
      objectLinksMirrored(ds, 0) && seen.reset(static_cast<std::int64_t>(ds.pairs.slots.size()))) {
    forEachPairOfListedObjects(ds, [&](std::int32_t p) {
      if (seen.marked(p)) return;
      seen.mark(p);
      if (ds.pairs[p].level > ds.searchDepth) ++ds.pairs[p].level;
    });
    return;
  }
  MarkSet listed;
  if (!markSearchList(ds, listed)) return;
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) {
    Pair& pair = ds.pairs[p];
    if (pair.level <= ds.searchDepth) continue;
    auto listedCell = [&](std::int32_t cell) { return listed.marked(ds.lists[cell].item); };
    if (findCell(ds, pair.objects, listedCell) != 0) ++pair.level;
  }
}

}  // namespace

std::string objectEntry(const Dataset& ds, std::int32_t obj) {
  return listEntry(heapString(ds, ds.objs[obj].description), obj);
}

std::vector<std::string> searchListEntries(const Dataset& ds) {
  std::vector<std::string> entries;
  findCell(ds, ds.searchList, [&](std::int32_t cell) {
    entries.push_back(objectEntry(ds, ds.lists[cell].item));
    return entries.size() == kSearchDisplayLimit;
  });
  return entries;
}

void showSearchList(QueryContext& ctx) {
  showEntries(ctx, searchListEntries(ctx.dataset));
  warnIfWindowTruncated(ctx, ctx.dataset.searchCount);
}

std::vector<std::string> searchListForDialog(QueryContext& ctx) {
  std::vector<std::string> entries = searchListEntries(ctx.dataset);
  warnIfTruncated(ctx, ctx.dataset.searchCount);
  return entries;
}

std::string searchStatusText(const Dataset& ds) {
  char text[80];
  std::snprintf(text, sizeof text, "%ld out of %ld objects", static_cast<long>(ds.searchCount),
                static_cast<long>(totalObjects(ds)));
  std::string status = text;
  if (ds.searchCount > static_cast<std::int32_t>(kSearchDisplayLimit)) status += " (Truncated)";
  return status;
}

void refreshSearchWindow(QueryContext& ctx, bool force) {
  const Dataset& ds = ctx.dataset;
  if (!force && ctx.shownEntries.size() == static_cast<std::size_t>(totalObjects(ds)) &&
      ds.searchCount == totalObjects(ds))
    return;
  showSearchList(ctx);
  if (ctx.view) ctx.view->showStatus(searchStatusText(ds));
}

void fillSearchListAll(QueryContext& ctx) {
  Dataset& ds = ctx.dataset;
  // A damaged file may store a count without a list; the count must be that of the list built.
  if (ds.searchList == 0) ds.searchCount = 0;
  std::vector<std::string> entries;
  std::int64_t visited = 0;
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    std::int32_t obj = ds.trees[node].key;
    // The list keeps the objects that cells could be had for.
    if (listPush(ds, ds.searchList, obj) == 0) return false;
    ++ds.searchCount;
    if (visited++ < static_cast<std::int64_t>(kSearchDisplayLimit))
      entries.push_back(objectEntry(ds, obj));
    return true;
  });
  showEntries(ctx, entries);
  warnIfWindowTruncated(ctx, visited);
}

int resetSearchList(QueryContext& ctx, bool force) {
  Dataset& ds = ctx.dataset;
  ds.searchDepth = 0;
  if (!force && ds.searchCount == totalObjects(ds)) return 0;
  if (ds.searchList != 0) {
    showEntries(ctx, {});
    freeList(ds, ds.searchList);
    ds.searchCount = 0;
  }
  if (totalObjects(ds) > 0) fillSearchListAll(ctx);
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p)
    if (ds.pairs[p].level > 1) ds.pairs[p].level = 1;
  return 1;
}

int narrowSearchList(QueryContext& ctx, ObjectList found) {
  Dataset& ds = ctx.dataset;
  ds.searchList = listIntersection(ds, ds.searchList, found);
  return recordNarrowing(ctx);
}

int recordNarrowing(QueryContext& ctx) {
  Dataset& ds = ctx.dataset;
  ds.searchCount = static_cast<std::int32_t>(listLength(ds, ds.searchList));
  refreshSearchWindow(ctx, false);
  if (ds.searchCount == totalObjects(ds)) return 0;
  ctx.host().setWaitCursor(true);
  if (ds.searchDepth == 0) {
    forEachPairOfListedObjects(ds, [&](std::int32_t pair) { ds.pairs[pair].level = 2; });
    ds.searchDepth = 1;
  } else if (ds.searchDepth < kDeepestRecordedStep) {
    raiseListedPairs(ds);
    ++ds.searchDepth;
  }
  ctx.host().setWaitCursor(false);
  return 1;
}

int undoSearchStep(QueryContext& ctx) {
  Dataset& ds = ctx.dataset;
  if (ds.searchDepth == 0) return 0;
  if (ds.searchDepth == 1) {
    resetSearchList(ctx, false);
    return 1;
  }
  const std::int16_t depth = ds.searchDepth;
  MarkSet listed;
  if (!markSearchList(ds, listed)) return 0;
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) {
    Pair& pair = ds.pairs[p];
    if (pair.level == depth) {
      forEachItem(ds, pair.objects, [&](std::int32_t obj) {
        if (listed.marked(obj)) return;
        bool allInEarlierList = true;
        forEachItem(ds, ds.objs[obj].pairs, [&](std::int32_t q) {
          allInEarlierList = allInEarlierList && ds.pairs[q].level >= depth;
        });
        if (!allInEarlierList) return;
        if (listPush(ds, ds.searchList, obj) == 0) return;
        ++ds.searchCount;
        listed.mark(obj);
      });
    } else if (pair.level > depth) {
      pair.level = depth;
    }
  }
  --ds.searchDepth;
  if (totalObjects(ds) > 0) showSearchList(ctx);
  return 1;
}

}  // namespace kenmo
