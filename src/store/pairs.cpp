/*
 * Keeps pairs, their name and value Atts and the objects that carry them tied together through
 * cell lists. createPair puts a new pair on both Att lists and hands any object to linkObjectPair,
 * which fills the object's list and the pair's own. The searches go the other way: findPair meets
 * the two Att lists, objectsOfPair copies the objects of the pair found, and objectsOfName
 * combines such copies. findPair and removeSpares share the scratch marks, so marks do not outlast
 * the next reset.
 */
#include "store/pairs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/object_links.h"
#include "store/records.h"
#include "store/tree_index.h"
#include "store/value_order.h"

namespace kenmo {
namespace {

constexpr int kCannotAllocate = 7;
constexpr int kRecordFailed = 10;

// Deletes Att `att` with its record from tree `tree` when the tree holds it under its text; true
// when it did. A name also leaves the primary names list: a cell left there would name whatever
// Att compaction later moves into the freed slot.
bool deleteAttFromTree(Dataset& ds, std::int32_t att, int tree) {
  const std::string text(attText(ds, att));
  // Another Att or none under this text leaves the tree alone, so a caller can try the trees in
  // turn.
  if (treeFindKey(ds, tree, text, 0) != att) return false;
  countDown(ds.treeCount[tree]);
  treeDelete(ds, tree, text, 0, true);
  if (tree == kNamesTree) {
    while (findItem(ds, ds.primaryNames, att)) {
      ds.primaryNames = listRemove(ds, ds.primaryNames, att);
    }
  }
  return true;
}

}  // namespace

std::int32_t createPair(Dataset& ds, std::int32_t name, std::int32_t value, std::int32_t obj,
                        bool sorted) {
  const std::int32_t pair = newPair(ds, name, value, 0, 0);
  if (pair == 0) {
    ds.host().reportMessage(kRecordFailed);
    return 0;
  }
  // Counted before any list cell is asked for, so a pair that stays after a failed cell is in the
  // count; removeSpares counts it down.
  countUp(ds.treeCount[4]);
  notePairListed(ds, name, value);
  if (name != 0) {
    const std::int32_t cell = newListNode(ds, pair);
    if (cell == 0) {
      ds.host().reportMessage(kCannotAllocate);
      return 0;
    }
    if (sorted) {
      fileIntoNameList(ds, name, cell, valueKind(attText(ds, value)));
    } else {
      pushOntoNameList(ds, name, cell);
    }
  }
  if (value != 0 && !listPush(ds, ds.atts[value].pairs, pair)) return 0;
  if (obj != 0) linkObjectPair(ds, obj, pair);
  return pair;
}

int linkObjectPair(Dataset& ds, std::int32_t obj, std::int32_t pair) {
  // While the two sides of every link are known to agree, a pair that lists no object is on no
  // object's list, and the object's own list need not be walked (a new pair's first objects).
  const bool unlisted = ds.pairs[pair].objects == 0 && objectLinksKnownMirrored(ds);
  if (!unlisted && findItem(ds, ds.objs[obj].pairs, pair)) return 0;
  return linkObjectPairKnownNew(ds, obj, pair);
}

int linkObjectPairKnownNew(Dataset& ds, std::int32_t obj, std::int32_t pair) {
  if (!listPush(ds, ds.objs[obj].pairs, pair)) return 0;
  forgetPairMembers(ds, pair);
  if (!listPush(ds, ds.pairs[pair].objects, obj)) return 0;
  ds.pairs[pair].level = 1;
  return 1;
}

std::int32_t findPair(Dataset& ds, std::int32_t name, std::int32_t value) {
  if (std::int32_t pair = 0; indexedFindPair(ds, name, value, pair)) return pair;
  const std::int32_t onName = ds.atts[name].pairs;
  const std::int32_t onValue = ds.atts[value].pairs;
  MarkSet& marks = ds.scratch.marks;
  // Without memory for marks, each cell of the value's list searches the name's list: 50 value
  // cells against 1,000 name cells can take 50,000 steps, where marking takes about 1,050. Both
  // ways follow the value's list in order, so they find the same pair.
  if (!marks.reset(static_cast<std::int64_t>(ds.pairs.slots.size()))) {
    const std::int32_t cell = findCell(
        ds, onValue, [&](std::int32_t c) { return findItem(ds, onName, ds.lists[c].item) != 0; });
    return cell ? ds.lists[cell].item : 0;
  }
  forEachCell(ds, onName, [&](std::int32_t c) { marks.mark(ds.lists[c].item); });
  const std::int32_t cell =
      findCell(ds, onValue, [&](std::int32_t c) { return marks.marked(ds.lists[c].item); });
  return cell ? ds.lists[cell].item : 0;
}

std::int32_t objectsOfPair(Dataset& ds, std::int32_t name, std::int32_t value) {
  const std::int32_t pair = findPair(ds, name, value);
  return pair ? listCopy(ds, ds.pairs[pair].objects, false) : 0;
}

std::int32_t objectsOfName(Dataset& ds, std::int32_t name, std::int32_t valueList, bool any) {
  std::int32_t answer = 0;
  bool first = true;
  forEachCell(ds, valueList, [&](std::int32_t cell) {
    const std::int32_t found = objectsOfPair(ds, name, ds.lists[cell].item);
    // The first list is taken as it is, since intersecting it with the empty answer would leave
    // nothing. Objects 1, 2 for one value and 2, 3 for the next give 1, 2, 3 by union and 2 by
    // intersection.
    if (first) {
      answer = found;
      first = false;
    } else if (any) {
      answer = listUnion(ds, answer, found, true);
    } else {
      answer = listIntersection(ds, answer, found);
    }
  });
  return answer;
}

int removeSpares(Dataset& ds) {
  MarkSet& onBlackboard = ds.scratch.marks;
  const bool marked = onBlackboard.reset(static_cast<std::int64_t>(ds.pairs.slots.size()));
  forEachCell(ds, ds.blackboard, [&](std::int32_t c) { onBlackboard.mark(ds.lists[c].item); });
  // Spares are gathered before any is removed, so the tests read marks and records that no removal
  // has touched.
  std::vector<std::int32_t> spares;
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) {
    const Pair& pair = ds.pairs[p];
    if (pair.name == 0 || pair.value == 0 || pair.objects != 0) continue;
    const bool held = marked ? onBlackboard.marked(p) : findItem(ds, ds.blackboard, p) != 0;
    if (held || ds.observer().editedObjectHasPair(p)) continue;
    spares.push_back(p);
  }
  for (std::int32_t p : spares) {
    // Both are read before deletePair zeroes the record, and the pair leaves both lists first, or
    // they would name an empty slot.
    const std::int32_t name = ds.pairs[p].name;
    const std::int32_t value = ds.pairs[p].value;
    removeFromNameList(ds, name, p);
    ds.atts[value].pairs = listRemove(ds, ds.atts[value].pairs, p);
    deletePair(ds, p);
    countDown(ds.treeCount[4]);
    if (ds.atts[name].pairs == 0 && ds.atts[name].text != 0)
      deleteAttFromTree(ds, name, kNamesTree);
    // A text of 0 means the Att is already gone, as when the name above was the same Att.
    if (ds.atts[value].pairs == 0 && ds.atts[value].text != 0) {
      deleteAttFromTree(ds, value, kValuesTree);
    }
  }
  // Catches Atts that had no pairs before this call and so belonged to no spare.
  for (std::int32_t a = 1; a <= ds.atts.header.count; ++a) {
    if (ds.atts[a].text == 0 || ds.atts[a].pairs != 0) continue;
    if (!deleteAttFromTree(ds, a, kNamesTree)) deleteAttFromTree(ds, a, kValuesTree);
  }
  return 1;
}

}  // namespace kenmo
