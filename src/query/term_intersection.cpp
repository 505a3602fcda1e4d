#include "query/term_intersection.h"

#include <algorithm>
#include <new>
#include <vector>

#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/object_links.h"
#include "store/records.h"

namespace kenmo {
namespace {

std::int64_t everything(const Dataset& ds) {
  return ds.treeCount[kObjectsTree];
}

// The pairs an object has, on average: the list cells that are not on the names' and values'
// lists or the search list hold each link twice, once on each side.
std::int64_t linksPerObject(const Dataset& ds) {
  const std::int64_t links = (std::int64_t{ds.listNodesInUse} - 2 * std::int64_t{ds.treeCount[4]} -
                              std::int64_t{ds.searchCount}) /
                             2;
  return std::max<std::int64_t>(1, links / std::max<std::int64_t>(1, everything(ds)));
}

// A complement is made by a walk of the objects tree; the other terms by reading their lists.
bool listable(const QueryTerm& t) {
  return t.kind != QueryTerm::Kind::Complement;
}

std::int64_t readCostUpTo(const Dataset& ds, const QueryTerm& t, std::int64_t limit) {
  if (!listable(t)) return std::min(limit, everything(ds) + 1);
  return termSizeUpTo(ds, t, limit);
}

// The objects of a made list or a union, each once.
bool distinctItems(const Dataset& ds, const QueryTerm& t, std::vector<std::int32_t>& items) {
  try {
    auto add = [&](std::int32_t item) { items.push_back(item); };
    forEachItem(ds, t.list, add);
    for (std::int32_t pair : t.pairs) forEachItem(ds, ds.pairs[pair].objects, add);
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Whether a few objects in use show that the tested term does not hold every object.
bool someObjectOutside(const Dataset& ds, const ObjectTest& test) {
  constexpr int kProbes = 64;
  int probed = 0;
  for (std::int32_t obj = 1; obj <= ds.objs.header.count && probed < kProbes; ++obj) {
    if (!objectInUse(ds, obj)) continue;
    ++probed;
    if (!test.holds(ds, obj)) return true;
  }
  return false;
}

// b short, a tested: the objects of b's list that a holds, each put at the front.
bool keepShortRight(Dataset& ds, QueryTerm& a, QueryTerm& b, const ObjectTest& inA,
                    ObjectList& answer) {
  if (b.kind == QueryTerm::Kind::Pairs) {
    QueryTerm made;
    made.list = makeTermList(ds, b);
    b = std::move(made);
  }
  // listIntersection hands back b itself when a holds every object, and a when b does.
  std::int64_t length = 0;
  bool outside = inA.leavesSomeOut();
  forEachItem(ds, b.list, [&](std::int32_t obj) {
    ++length;
    if (!outside && objectInUse(ds, obj) && !inA.holds(ds, obj)) outside = true;
  });
  if (length >= everything(ds)) return false;
  if (!outside && !someObjectOutside(ds, inA)) return false;
  answer = 0;
  findCell(ds, b.list, [&](std::int32_t cell) {
    const std::int32_t obj = ds.lists[cell].item;
    return inA.holds(ds, obj) && listPush(ds, answer, obj) == 0;
  });
  releaseTerm(ds, a);
  releaseTerm(ds, b);
  return true;
}

// a short, b a complement: b runs in ascending ID order, so the answer is a's objects that b
// holds, the highest ID first.
bool keepShortLeft(Dataset& ds, QueryTerm& a, QueryTerm& b, const ObjectTest& inB,
                   ObjectList& answer) {
  std::vector<std::int32_t> items;
  if (!distinctItems(ds, a, items)) return false;
  if (termSizeUpTo(ds, a, everything(ds)) >= everything(ds)) return false;
  std::vector<std::int32_t> kept;
  bool outside = inB.leavesSomeOut();
  try {
    for (std::int32_t obj : items) {
      if (inB.holds(ds, obj)) {
        kept.push_back(obj);
      } else if (objectInUse(ds, obj)) {
        outside = true;
      }
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!outside) return false;
  std::sort(kept.begin(), kept.end(),
            [&](std::int32_t x, std::int32_t y) { return ds.objs[x].id < ds.objs[y].id; });
  answer = 0;
  for (auto it = kept.begin(); it != kept.end() && listPush(ds, answer, *it) != 0; ++it) {
  }
  releaseTerm(ds, a);
  releaseTerm(ds, b);
  return true;
}

}  // namespace

bool intersectByObjects(Dataset& ds, QueryTerm& a, QueryTerm& b, ObjectList& answer) {
  if (!ds.scratch.pairMembers.enabled) return false;
  // The shorter side is found by counting both a little further each time.
  std::int64_t limit = 256;
  std::int64_t costA = 0;
  std::int64_t costB = 0;
  for (;;) {
    costA = readCostUpTo(ds, a, limit);
    costB = readCostUpTo(ds, b, limit);
    if (costA < limit || costB < limit) break;
    if (limit > everything(ds)) return false;
    limit *= 8;
  }
  const bool shortRight = costB <= costA;
  QueryTerm& shortSide = shortRight ? b : a;
  QueryTerm& longSide = shortRight ? a : b;
  // The order of the answer is the right side's: a union on the right can only be read.
  if (!listable(shortSide) || longSide.kind == QueryTerm::Kind::Made) return false;
  if (!shortRight && longSide.kind != QueryTerm::Kind::Complement) return false;

  const std::int64_t testing = (std::min(costA, costB) + 1) * (linksPerObject(ds) + 2);
  const std::int64_t reading = readCostUpTo(ds, longSide, 2 * testing);
  if (reading < 2 * testing) return false;
  // Finding out whether the links are mirrored is worth it when it costs what the long side does.
  std::int64_t budget = reading;
  if (ds.scratch.pairMembers.links == ObjectLinks::Unknown)
    budget = readCostUpTo(ds, longSide, std::int64_t{ds.listNodesInUse} + 1);
  if (!objectLinksMirrored(ds, budget)) return false;

  ObjectTest test;
  if (!test.prepare(ds, longSide)) return false;
  return shortRight ? keepShortRight(ds, a, b, test, answer)
                    : keepShortLeft(ds, a, b, test, answer);
}

}  // namespace kenmo
