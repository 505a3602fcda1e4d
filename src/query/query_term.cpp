/*
 * Answers questions about query terms that may not be lists yet, and makes them into lists when
 * asked. A complement is worked out by marking the objects it leaves out and then walking the
 * objects tree for unmarked ones, which gives the result the tree's order. Making the list uses
 * the term up, while the size and emptiness questions leave it as it is. ObjectTest works from
 * marks set by prepare, so holds is meaningful only after prepare has returned true for that term.
 */
#include "query/query_term.h"

#include <algorithm>
#include <new>

#include "query/list_builder.h"
#include "store/list_walk.h"
#include "store/object_links.h"
#include "store/pair_members.h"
#include "store/records.h"
#include "store/tree_index.h"
#include "store/union_builder.h"

namespace kenmo {
namespace {

constexpr int kCannotAllocate = 7;

// The walk ends once the callback returns true, so a chain of ten cells with limit 3 costs three
// steps and gives 3.
std::int64_t chainLengthUpTo(const Dataset& ds, std::int32_t chain, std::int64_t limit) {
  std::int64_t n = 0;
  findCell(ds, chain, [&](std::int32_t) { return ++n >= limit; });
  return n;
}

// A pair's members entry, when one is held, gives the length without a walk.
std::int64_t pairsLengthUpTo(const Dataset& ds, const std::vector<std::int32_t>& pairs,
                             std::int64_t limit) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < pairs.size() && n < limit; ++i) {
    const PairMembers* held = heldPairMembers(ds, pairs[i]);
    n += held != nullptr ? static_cast<std::int64_t>(held->items.size())
                         : chainLengthUpTo(ds, ds.pairs[pairs[i]].objects, limit - n);
  }
  // A held entry adds its whole size, so the sum can pass the limit: sizes 3 and 4 with limit 5
  // make 7, cut to 5.
  return std::min(n, limit);
}

// Marks every object that the complement leaves out.
bool markLeftOut(const Dataset& ds, const QueryTerm& term, MarkSet& marks) {
  // The marks are indexed by object number, so they are sized by the slots and not by the number
  // of objects in the tree.
  if (!marks.reset(static_cast<std::int64_t>(ds.objs.slots.size()))) return false;
  auto mark = [&](std::int32_t obj) { marks.mark(obj); };
  forEachItem(ds, term.list, mark);
  for (std::int32_t pair : term.pairs) forEachItem(ds, ds.pairs[pair].objects, mark);
  return true;
}

}  // namespace

// A result of 0 is also what a complement with no objects gives; only the message tells failed
// marks from that.
ObjectList complementList(Dataset& ds, const QueryTerm& term) {
  MarkSet leftOut;
  if (!markLeftOut(ds, term, leftOut)) {
    ds.host().reportMessage(kCannotAllocate);
    return 0;
  }
  ListBuilder result(ds);
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    const std::int32_t obj = ds.trees[node].key;
    // Unlike findCell, treeWalk goes on while the callback returns true: a marked object is passed
    // over, and a refused append ends the walk.
    return leftOut.marked(obj) || result.append(obj);
  });
  return result.take();
}

// Appends to `items` without clearing it. On false, `items` may already hold some of the objects.
bool complementItems(Dataset& ds, const QueryTerm& term, std::vector<std::int32_t>& items) {
  MarkSet leftOut;
  bool ok = markLeftOut(ds, term, leftOut);
  try {
    if (ok) {
      treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
        const std::int32_t obj = ds.trees[node].key;
        if (!leftOut.marked(obj)) items.push_back(obj);
        return true;
      });
    }
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) ds.host().reportMessage(kCannotAllocate);
  return ok;
}

ObjectList makeTermList(Dataset& ds, QueryTerm& term) {
  ObjectList made = 0;
  switch (term.kind) {
    case QueryTerm::Kind::Made:
      made = term.list;
      // Hands the list over to the caller; without this, releaseTerm below would free the list
      // being returned.
      term.list = 0;
      break;
    case QueryTerm::Kind::Pairs: {
      // One pair's answer is its copy: no marks needed.
      if (term.pairs.size() == 1) {
        made = copyPairObjects(ds, term.pairs[0]);
        break;
      }
      UnionBuilder answer(ds, ds.scratch.unionMarks);
      answer.addPairCopies(term.pairs);
      made = answer.take();
      break;
    }
    case QueryTerm::Kind::Complement:
      made = complementList(ds, term);
      break;
  }
  // Must come after the switch, since a complement still reads its left-out list and pairs there.
  releaseTerm(ds, term);
  return made;
}

bool termSelectsNothing(Dataset& ds, const QueryTerm& term) {
  switch (term.kind) {
    case QueryTerm::Kind::Made:
      return term.list == 0;
    case QueryTerm::Kind::Pairs:
      return std::none_of(term.pairs.begin(), term.pairs.end(), [&](std::int32_t pair) {
        return ds.lists.inBlock(ds.pairs[pair].objects);
      });
    case QueryTerm::Kind::Complement:
      break;
  }
  MarkSet leftOut;
  if (!markLeftOut(ds, term, leftOut)) return false;  // made, and found out, the plain way
  bool found = false;
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    found = !leftOut.marked(ds.trees[node].key);
    // Ends the walk at the first object that is not left out.
    return !found;
  });
  return !found;
}

void releaseTerm(Dataset& ds, QueryTerm& term) {
  freeList(ds, term.list);
  // Leaves an empty made list, so a second release does not free the same list again.
  term = QueryTerm{};
}

std::int64_t termSizeUpTo(const Dataset& ds, const QueryTerm& term, std::int64_t limit) {
  switch (term.kind) {
    case QueryTerm::Kind::Made:
      return chainLengthUpTo(ds, term.list, limit);
    case QueryTerm::Kind::Pairs:
      return pairsLengthUpTo(ds, term.pairs, limit);
    case QueryTerm::Kind::Complement: {
      const std::int64_t everything = ds.treeCount[kObjectsTree];
      // Keeps the left-out limit below at 1 or more.
      if (limit > everything) limit = everything;
      // With 100 objects and limit 10, counting stops at 91 left out, which already shows that
      // fewer than 10 remain. 30 left out gives 10; 95 on one list are counted as 91 and give 9.
      const std::int64_t leftOutLimit = everything - limit + 1;
      const std::int64_t leftOut = chainLengthUpTo(ds, term.list, leftOutLimit) +
                                   pairsLengthUpTo(ds, term.pairs, leftOutLimit);
      // An object on several left-out pairs is counted once for each, so the sum can pass the
      // total; the result is then 0, not negative.
      return leftOut >= everything ? 0 : std::min(limit, everything - leftOut);
    }
  }
  return 0;
}

bool ObjectTest::prepare(const Dataset& ds, const QueryTerm& term) {
  if (term.kind == QueryTerm::Kind::Made) return false;
  complement_ = term.kind == QueryTerm::Kind::Complement;
  listed_ = complement_ && term.list != 0;
  // Cleared here because the loops below only ever set it, and the test may be prepared again for
  // another term.
  leavesOut_ = false;
  if (!pairs_.reset(static_cast<std::int64_t>(ds.pairs.slots.size()))) return false;
  for (std::int32_t pair : term.pairs) {
    pairs_.mark(pair);
    // With mirrored links a pair's objects are in use: one of them is left out.
    if (ds.pairs[pair].objects != 0) leavesOut_ = complement_;
  }
  if (listed_) {
    if (!objects_.reset(static_cast<std::int64_t>(ds.objs.slots.size()))) return false;
    forEachItem(ds, term.list, [&](std::int32_t obj) {
      objects_.mark(obj);
      // An object not in use is outside every term anyway, so it does not prove that the
      // complement leaves one out.
      if (objectInUse(ds, obj)) leavesOut_ = true;
    });
  }
  return true;
}

bool ObjectTest::hasMarkedPair(const Dataset& ds, std::int32_t obj) const {
  // The cost depends on how many pairs the object has, not on how long the term's object lists
  // are.
  return findCell(ds, ds.objs[obj].pairs,
                  [&](std::int32_t cell) { return pairs_.marked(ds.lists[cell].item); }) != 0;
}

bool ObjectTest::holds(const Dataset& ds, std::int32_t obj) const {
  // Needed for complements above all: an unused slot with no marked pair would otherwise count as
  // selected.
  if (!objectInUse(ds, obj)) return false;
  if (!complement_) return hasMarkedPair(ds, obj);
  // objects_ is set up only when listed_ is true, so listed_ has to be tested first.
  return !(listed_ && objects_.marked(obj)) && !hasMarkedPair(ds, obj);
}

}  // namespace kenmo
