/*
 * Makes one change to many objects, or counts what the change would touch. The edits that take a
 * choice first pass it through liveChoice, and in Count mode they leave before the first write. A
 * link between an object and a pair is stored twice, in the pair's object list and in the object's
 * pair list, so adding or taking one has to treat both sides. An Apply that runs to its end marks
 * the dataset modified, even when no object needed changing.
 */
#include "editing/multi_object_edits.h"

#include "editing/pair_links.h"
#include "shell/message_table.h"
#include "store/attributes.h"
#include "store/dataset_observer.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/mark_set.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

constexpr int kCannotAllocate = 7;
constexpr int kObjectListTooLong = 92;

// The chosen objects that exist, each once, in the order given.
std::vector<std::int32_t> liveChoice(const Dataset& ds, const std::vector<std::int32_t>& objs) {
  MarkSet seen;
  seen.reset(static_cast<std::int64_t>(ds.objs.slots.size()));
  std::vector<std::int32_t> live;
  for (std::int32_t obj : objs) {
    // inUse comes first because the choice may hold any number, and the slot may be read only
    // after it. With 5 and 3 live, the choice 5, 3, 5 gives 5, 3.
    if (!ds.objs.inUse(obj) || ds.objs[obj].id == 0 || seen.marked(obj)) continue;
    seen.mark(obj);
    live.push_back(obj);
  }
  return live;
}

}  // namespace

bool objectChoiceAllowed(Dataset& ds) {
  if (ds.searchCount <= kSearchListLimit) return true;
  ds.host().reportMessage(kObjectListTooLong);
  return false;
}

std::int32_t findOrMakePair(Dataset& ds, std::string_view name, std::string_view value) {
  if (name.empty() || value.empty()) return 0;
  const std::int32_t n = findOrCreateName(ds, name, true, true);
  if (n == 0) return 0;
  const std::int32_t v = findOrCreateValue(ds, value, true, true);
  if (v == 0) return 0;
  // A pair that already exists is returned without marking the dataset modified here.
  if (std::int32_t pair = findPair(ds, n, v)) return pair;
  const std::int32_t pair = createPair(ds, n, v, 0, true);
  if (pair != 0) ds.modified = 1;
  return pair;
}

EditChanges addPairToObjects(Dataset& ds, std::int32_t pair, const std::vector<std::int32_t>& objs,
                             EditMode mode) {
  EditChanges changes;
  if (!ds.pairs.inUse(pair) || ds.pairs[pair].name == 0) return changes;
  // Comes before the pair's object list grows; counting leaves the list alone and so skips this.
  if (mode == EditMode::Apply) forgetPairMembers(ds, pair);
  // The tail is carried through the loop, so adding many objects walks the pair's list once and
  // not once per object.
  std::int32_t tail = lastCell(ds, ds.pairs[pair].objects);
  for (std::int32_t obj : liveChoice(ds, objs)) {
    // An object that already holds the pair is neither linked again nor counted, which keeps each
    // link single.
    if (findItem(ds, ds.objs[obj].pairs, pair)) continue;
    ++changes.objects;
    if (mode == EditMode::Count) continue;
    if (!appendAfter(ds, ds.pairs[pair].objects, tail, obj)) break;
    std::int32_t objTail = lastCell(ds, ds.objs[obj].pairs);
    if (!appendAfter(ds, ds.objs[obj].pairs, objTail, pair)) {
      // The object keeps no half link: it leaves the pair's list again.
      ds.pairs[pair].objects = listRemove(ds, ds.pairs[pair].objects, obj);
      break;
    }
  }
  // One pair is involved however many objects receive it: 5 new holders give objects 5 and pairs
  // 1.
  if (changes.objects > 0) changes.pairs = 1;
  if (mode == EditMode::Apply) {
    // A pair that still has no objects keeps the level it had.
    if (ds.pairs[pair].objects != 0)
      ds.pairs[pair].level = static_cast<std::int16_t>(ds.searchDepth + 1);
    ds.modified = 1;
  }
  return changes;
}

EditChanges removePairsFromObjects(Dataset& ds, const std::vector<std::int32_t>& pairs,
                                   const std::vector<std::int32_t>& objs, EditMode mode) {
  EditChanges changes;
  const std::vector<std::int32_t> chosen = liveChoice(ds, objs);
  MarkSet selected;
  MarkSet changed;
  const auto objSlots = static_cast<std::int64_t>(ds.objs.slots.size());
  // Both sets are obtained before the first write, so a failure here returns zero figures and
  // leaves the dataset as it was.
  if (!selected.reset(objSlots) || !changed.reset(objSlots)) {
    ds.host().reportMessage(kCannotAllocate);
    return changes;
  }
  for (std::int32_t obj : chosen) selected.mark(obj);
  // Counting unlinks nothing, so a pair given twice would find its holders again and be counted
  // twice; this set keeps Count and Apply in agreement.
  MarkSet donePairs;
  donePairs.reset(static_cast<std::int64_t>(ds.pairs.slots.size()));
  for (std::int32_t pair : pairs) {
    if (!ds.pairs.inUse(pair) || ds.pairs[pair].name == 0 || donePairs.marked(pair)) continue;
    donePairs.mark(pair);
    // The holders are noted before the pair's list is cut, because the object side of each link is
    // removed afterwards from this record.
    std::vector<std::int32_t> holders;
    forEachItem(ds, ds.pairs[pair].objects, [&](std::int32_t obj) {
      if (selected.marked(obj)) holders.push_back(obj);
    });
    if (holders.empty()) continue;
    ++changes.pairs;
    for (std::int32_t obj : holders) {
      // An object that loses several pairs counts once: objects 4 and 7 both losing pairs 2 and 3
      // give objects 2 and pairs 2.
      if (!changed.marked(obj)) ++changes.objects;
      changed.mark(obj);
    }
    if (mode == EditMode::Count) continue;
    forgetPairMembers(ds, pair);
    // Takes all chosen objects off the pair's list in a single pass; the loop after it clears the
    // other half of each link.
    removeMarkedItems(ds, ds.pairs[pair].objects, selected);
    for (std::int32_t obj : holders) ds.objs[obj].pairs = listRemove(ds, ds.objs[obj].pairs, pair);
    if (ds.pairs[pair].objects == 0) ds.pairs[pair].level = 0;
  }
  if (mode == EditMode::Apply) ds.modified = 1;
  return changes;
}

EditChanges useAsDescription(Dataset& ds, std::int32_t name, const std::vector<std::int32_t>& objs,
                             EditMode mode) {
  EditChanges changes;
  for (std::int32_t obj : liveChoice(ds, objs)) {
    const std::int32_t cell = findCell(ds, ds.objs[obj].pairs, [&](std::int32_t c) {
      return ds.pairs[ds.lists[c].item].name == name;
    });
    if (cell == 0) continue;
    // Keeps its own copy of the value, so that freeing and storing heap strings below cannot
    // disturb the text being stored.
    const std::string value(attText(ds, ds.pairs[ds.lists[cell].item].value));
    // An object whose description already reads like this is left out of the figures and its
    // string is not rewritten.
    if (value == heapString(ds, ds.objs[obj].description)) continue;
    ++changes.objects;
    if (mode == EditMode::Count) continue;
    freeString(ds, ds.objs[obj].description);
    ds.objs[obj].description = storeString(ds, value);
  }
  if (mode == EditMode::Apply) ds.modified = 1;
  return changes;
}

EditChanges setForegrounds(Dataset& ds, std::int16_t number, const std::vector<std::int32_t>& objs,
                           EditMode mode) {
  EditChanges changes;
  for (std::int32_t obj : liveChoice(ds, objs)) {
    if (ds.objs[obj].foreground == number) continue;
    ++changes.objects;
    if (mode == EditMode::Apply) ds.objs[obj].foreground = number;
  }
  if (mode == EditMode::Apply) ds.modified = 1;
  return changes;
}

EditChanges setBackgrounds(Dataset& ds, std::string_view name, std::int16_t type,
                           const std::vector<std::int32_t>& objs, EditMode mode) {
  EditChanges changes;
  // Cuts the name at its first NUL; without one, find returns npos and substr keeps the whole
  // name.
  const std::string text(name.substr(0, name.find('\0')));
  // Done before the comparison, so an empty name given with type 3 matches objects that already
  // have no background and type 0, and these are not counted.
  if (text.empty()) type = 0;
  for (std::int32_t obj : liveChoice(ds, objs)) {
    if (ds.objs[obj].backgroundType == type && heapString(ds, ds.objs[obj].background) == text)
      continue;
    ++changes.objects;
    if (mode == EditMode::Count) continue;
    freeString(ds, ds.objs[obj].background);
    ds.objs[obj].background = storeString(ds, text);
    ds.objs[obj].backgroundType = type;
  }
  if (mode == EditMode::Apply) ds.modified = 1;
  return changes;
}

EditChanges deleteObjects(Dataset& ds, const std::vector<std::int32_t>& objs, EditMode mode) {
  EditChanges changes;
  const std::vector<std::int32_t> chosen = liveChoice(ds, objs);
  MarkSet pairsHeld;
  pairsHeld.reset(static_cast<std::int64_t>(ds.pairs.slots.size()));
  for (std::int32_t obj : chosen) {
    forEachItem(ds, ds.objs[obj].pairs, [&](std::int32_t pair) {
      // Pairs are counted once across the whole choice: two objects sharing pair 9 add 1, not 2.
      if (!pairsHeld.marked(pair)) ++changes.pairs;
      pairsHeld.mark(pair);
    });
  }
  // Deleted objects have their own figure and changes.objects stays 0, so the confirmation text,
  // which adds the two, names each object once.
  changes.objectsDeleted = static_cast<std::int64_t>(chosen.size());
  if (mode == EditMode::Count) return changes;
  // One pass over each list the objects leave, not one per object: a pair's object list may hold
  // most of the dataset.
  MarkSet going;
  if (!going.reset(static_cast<std::int64_t>(ds.objs.slots.size()))) {
    ds.host().reportMessage(kCannotAllocate);
    // Nothing has been deleted yet, so the figures already gathered are dropped for empty ones.
    return EditChanges{};
  }
  for (std::int32_t obj : chosen) going.mark(obj);
  // Cards are closed while the objects and their links are still whole, before any list is cut.
  for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) ds.observer().closeCardsShowing(*it);
  // The set is cleared to serve a second purpose: a mark now means that the pair's object list has
  // been dealt with.
  pairsHeld.reset(static_cast<std::int64_t>(ds.pairs.slots.size()));
  for (std::int32_t obj : chosen) {
    // This walks the object's own pair list, which is not altered here; only the object lists of
    // the pairs are cut.
    forEachItem(ds, ds.objs[obj].pairs, [&](std::int32_t pair) {
      if (pairsHeld.marked(pair)) return;
      pairsHeld.mark(pair);
      forgetPairMembers(ds, pair);
      removeMarkedItems(ds, ds.pairs[pair].objects, going);
      if (ds.pairs[pair].objects == 0) ds.pairs[pair].level = 0;
    });
  }
  const std::int64_t listed = removeMarkedItems(ds, ds.searchList, going);
  // Only objects that were on the search list lower its count: 10 listed and 4 deleted, of which 3
  // were listed, leaves 7.
  ds.searchCount = static_cast<std::int32_t>(ds.searchCount - listed);
  removeMarkedItems(ds, ds.reservedObjects, going);
  if (going.marked(ds.starterObject)) ds.starterObject = 0;
  // The records go last, because the steps above still read their pair lists. The objects tree is
  // searched by id, with an empty text key.
  for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
    countDown(ds.treeCount[kObjectsTree]);
    treeDelete(ds, kObjectsTree, {}, ds.objs[*it].id, true);
  }
  ds.modified = 1;
  return changes;
}

void setStarter(Dataset& ds, std::int32_t obj) {
  // An index that names no live object clears the starter instead of being stored.
  ds.starterObject = ds.objs.inUse(obj) && ds.objs[obj].id != 0 ? obj : 0;
}

void setPrimaryNames(Dataset& ds, const std::vector<std::int32_t>& primary) {
  // Emptied first, so that the search in the loop sees only names added by this call. A repeat
  // keeps its first place: 4, -1, 4 becomes 4, -1.
  freeList(ds, ds.primaryNames);
  std::int32_t tail = 0;
  for (std::int32_t name : primary) {
    if (findItem(ds, ds.primaryNames, name)) continue;
    if (!appendAfter(ds, ds.primaryNames, tail, name)) break;
  }
  ds.modified = 1;
}

EditChanges deleteAllSpares(Dataset& ds, EditMode mode) {
  EditChanges changes;
  // The totals are taken beforehand because the result is worked out as a difference: 120 pairs
  // before and 95 after give 25.
  const std::int32_t pairsBefore = ds.treeCount[4];
  const std::int32_t attsBefore = ds.treeCount[kNamesTree] + ds.treeCount[kValuesTree];
  if (mode == EditMode::Count) {
    // The pairs the deletion takes: spare, not on the blackboard, not held by a single edit.
    MarkSet onBlackboard;
    onBlackboard.reset(static_cast<std::int64_t>(ds.pairs.slots.size()));
    // Marking the blackboard's pairs once spares a search of that list for each pair in the table.
    forEachItem(ds, ds.blackboard, [&](std::int32_t p) { onBlackboard.mark(p); });
    for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) {
      const Pair& pair = ds.pairs[p];
      // A slot with name or value 0 holds no complete pair, and a pair with objects is not spare.
      if (pair.name == 0 || pair.value == 0 || pair.objects != 0 || onBlackboard.marked(p))
        continue;
      if (!ds.observer().editedObjectHasPair(p)) ++changes.pairs;
    }
    // Names and values are not forecast, so changes.values stays 0 when counting.
    return changes;
  }
  removeSpares(ds);
  changes.pairs = pairsBefore - ds.treeCount[4];
  changes.values = attsBefore - (ds.treeCount[kNamesTree] + ds.treeCount[kValuesTree]);
  ds.modified = 1;
  return changes;
}

}  // namespace kenmo
