#include "query/term_intersection.h"

#include <algorithm>
#include <new>
#include <vector>

#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/object_links.h"
#include "store/pair_members.h"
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

// How many objects the term's list is likely to hold, reading little: a held members entry's
// length; a short list's own length, while a few hundred cells are counted; else an even share
// of the objects for each value of the name (a comparison's pairs all have one name). A made
// list is counted; a complement costs a walk of every object.
std::int64_t estimate(const Dataset& ds, const QueryTerm& t) {
  if (t.kind == QueryTerm::Kind::Made) return termSizeUpTo(ds, t, everything(ds) + 1);
  if (t.kind == QueryTerm::Kind::Complement) return everything(ds) + 1;
  constexpr std::int64_t kCellsCounted = 256;
  std::int64_t counting = kCellsCounted;
  std::int64_t share = -1;
  std::int64_t sum = 0;
  for (std::int32_t pair : t.pairs) {
    if (const PairMembers* held = heldPairMembers(ds, pair)) {
      sum += static_cast<std::int64_t>(held->items.size());
      continue;
    }
    std::int64_t counted = 0;
    if (counting > 0) {
      counted = termSizeUpTo(ds, QueryTerm{QueryTerm::Kind::Pairs, 0, {pair}}, counting + 1);
      if (counted <= counting) {
        counting -= counted;
        sum += counted;
        continue;
      }
      counting = 0;
    }
    if (share < 0) {
      std::int64_t values = 0;
      findCell(ds, ds.atts[ds.pairs[pair].name].pairs,
               [&](std::int32_t) { return ++values >= kCellsCounted; });
      share = everything(ds) / std::max<std::int64_t>(values, 1);
    }
    sum += std::max(counted, share);
  }
  return sum;
}

// The objects of a made list or a union, each once, and the cells of the term's list: a union
// of mirrored lists lists each of its objects once.
bool distinctItems(const Dataset& ds, const QueryTerm& t, std::vector<std::int32_t>& items,
                   std::int64_t& cells) {
  try {
    auto add = [&](std::int32_t item) { items.push_back(item); };
    forEachItem(ds, t.list, add);
    for (std::int32_t pair : t.pairs) forEachItem(ds, ds.pairs[pair].objects, add);
    cells = static_cast<std::int64_t>(items.size());
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    if (t.kind == QueryTerm::Kind::Pairs) cells = static_cast<std::int64_t>(items.size());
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

// A list of `items`, each pushed onto the front in turn (the last first); it stops where a cell
// cannot be had, as listPush reports.
ObjectList pushedInTurn(Dataset& ds, const std::vector<std::int32_t>& items) {
  ObjectList list = 0;
  for (auto it = items.begin(); it != items.end() && listPush(ds, list, *it) != 0; ++it) {
  }
  return list;
}

// Keeps `obj` when the test holds it; notes an object in use that it does not hold.
void sortOut(const Dataset& ds, const ObjectTest& test, std::int32_t obj,
             std::vector<std::int32_t>& kept, bool& outside) {
  if (test.holds(ds, obj)) {
    kept.push_back(obj);
  } else if (objectInUse(ds, obj)) {
    outside = true;
  }
}

// b short, a tested: the objects of b's list that a holds, each put at the front.
bool keepShortRight(Dataset& ds, QueryTerm& a, QueryTerm& b, const ObjectTest& inA,
                    ObjectList& answer) {
  if (b.kind == QueryTerm::Kind::Pairs) {
    QueryTerm made;
    made.list = makeTermList(ds, b);
    b = std::move(made);
  }
  std::vector<std::int32_t> kept;
  bool outside = inA.leavesSomeOut();
  std::int64_t length = 0;
  try {
    forEachItem(ds, b.list, [&](std::int32_t obj) {
      ++length;
      sortOut(ds, inA, obj, kept, outside);
    });
  } catch (const std::bad_alloc&) {
    return false;
  }
  // listIntersection hands back b itself when a holds every object, and a when b does.
  if (length >= everything(ds)) return false;
  if (!outside && !someObjectOutside(ds, inA)) return false;
  answer = pushedInTurn(ds, kept);
  releaseTerm(ds, a);
  releaseTerm(ds, b);
  return true;
}

// a short, b a complement: b runs in ascending ID order, so the answer is a's objects that b
// holds, the highest ID first.
bool keepShortLeft(Dataset& ds, QueryTerm& a, QueryTerm& b, const ObjectTest& inB,
                   ObjectList& answer) {
  std::vector<std::int32_t> items;
  std::int64_t cells = 0;
  if (!distinctItems(ds, a, items, cells) || cells >= everything(ds)) return false;
  std::vector<std::int32_t> kept;
  bool outside = inB.leavesSomeOut();
  try {
    for (std::int32_t obj : items) sortOut(ds, inB, obj, kept, outside);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!outside) return false;
  std::sort(kept.begin(), kept.end(),
            [&](std::int32_t x, std::int32_t y) { return ds.objs[x].id < ds.objs[y].id; });
  answer = pushedInTurn(ds, kept);
  releaseTerm(ds, a);
  releaseTerm(ds, b);
  return true;
}

}  // namespace

bool intersectByObjects(Dataset& ds, QueryTerm& a, QueryTerm& b, ObjectList& answer) {
  if (!ds.scratch.pairMembers.enabled) return false;
  const std::int64_t estimateA = estimate(ds, a);
  const std::int64_t estimateB = estimate(ds, b);
  const bool shortRight = estimateB <= estimateA;
  QueryTerm& shortSide = shortRight ? b : a;
  QueryTerm& longSide = shortRight ? a : b;
  // The order of the answer is the right side's: a union on the right can only be read.
  if (!listable(shortSide) || longSide.kind == QueryTerm::Kind::Made) return false;
  if (!shortRight && longSide.kind != QueryTerm::Kind::Complement) return false;
  // A long pair whose members are held answers each short-side object from memory in a row.
  if (longSide.kind == QueryTerm::Kind::Pairs && longSide.pairs.size() == 1 &&
      heldPairMembers(ds, longSide.pairs[0]) != nullptr)
    return false;
  // An object's pairs lie apart from the next object's while a list's cells follow each other
  // closely: testing pays when the long side is twice as long as the short side's links.
  const std::int64_t testing =
      (termSizeUpTo(ds, shortSide, everything(ds) + 1) + 1) * (linksPerObject(ds) + 2);
  const std::int64_t longEstimate = shortRight ? estimateA : estimateB;
  if (longEstimate < 2 * testing || !objectLinksMirrored(ds, longEstimate)) return false;

  ObjectTest test;
  if (!test.prepare(ds, longSide)) return false;
  return shortRight ? keepShortRight(ds, a, b, test, answer)
                    : keepShortLeft(ds, a, b, test, answer);
}

}  // namespace kenmo
