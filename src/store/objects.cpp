/*
 * Creates, copies, deletes and searches objects while keeping the tree, its count, the search list
 * and the pairs' object lists in step. createObject makes the record and its tree entry but leaves
 * the pairs' side of the links to its caller; commitObjectCopy adds that side and the search list
 * entry. deleteObjectById takes an object out of all these places. objectsWhere changes no object
 * and builds a new list for the caller.
 */
#include "store/objects.h"

#include <charconv>
#include <limits>
#include <string>

#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/records.h"
#include "store/text_cleaning.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

constexpr int kTreeNodeFailed = 7;
constexpr int kRecordFailed = 10;

// The text read as a decimal integer the way atoi does; 0 when unreadable. A number too large
// for a long reads as the nearest long, which no frame number equals, rather than as 0, which
// would match every object without a foreground.
long readDecimalInteger(std::string_view text) {
  // Unlike atoi, from_chars accepts neither leading white space nor a plus sign, so both are
  // skipped first: " +12x" reads as 12.
  std::size_t i = text.find_first_not_of(" \t\n\r\f\v");
  if (i == std::string_view::npos) return 0;
  if (text[i] == '+') ++i;
  long value = 0;
  const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    return text[i] == '-' ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
  }
  return value;
}

}  // namespace

std::int32_t createObject(Dataset& ds, std::int32_t id, std::int16_t foreground,
                          std::string_view background, std::int16_t backgroundType,
                          std::string_view description, std::int32_t pairs) {
  std::string desc(description.substr(0, description.find('\0')));
  cleanText(desc, &ds.host());
  const std::int32_t obj = newObj(ds, id, foreground, background, backgroundType, desc, pairs);
  if (obj == 0) {
    ds.host().reportMessage(kRecordFailed);
    freeList(ds, pairs);
    return 0;
  }
  const std::int32_t node = newTreeNode(ds, obj);
  if (node == 0) {
    ds.host().reportMessage(kTreeNodeFailed);
    // `pairs` already belongs to the record here, so it is not freed separately as it is above.
    deleteObj(ds, obj);
    return 0;
  }
  // The ID is taken only once both allocations have succeeded, so a failure uses up no number, and
  // before treeInsert, because the tree is ordered by ID.
  if (id == 0) ds.objs[obj].id = countUp(ds.maxObjectId);
  countUp(ds.treeCount[3]);
  treeInsert(ds, kObjectsTree, node);
  return obj;
}

int commitObjectCopy(Dataset& ds, std::int32_t obj) {
  // The record and its strings are copied because createObject adds to the same table and heap
  // they are read from.
  const Obj source = ds.objs[obj];
  const std::int32_t copied = listCopy(ds, source.pairs, true);
  // An empty pair list also copies to 0, which is not a failure.
  if (source.pairs != 0 && copied == 0) return 0;
  const std::string background(heapString(ds, source.background));
  const std::string description(heapString(ds, source.description));
  const std::int32_t made = createObject(ds, source.id, source.foreground, background,
                                         source.backgroundType, description, copied);
  if (made == 0) return 0;
  // createObject raises the maximum only for IDs it assigns itself, so a kept ID has to be counted
  // here, or a later object could be given the same one.
  if (source.id > ds.maxObjectId) ds.maxObjectId = source.id;
  if (!listPush(ds, ds.searchList, made)) return 0;
  countUp(ds.searchCount);
  bool complete = true;
  forEachCell(ds, copied, [&](std::int32_t cell) {
    forgetPairMembers(ds, ds.lists[cell].item);
    Pair& pair = ds.pairs[ds.lists[cell].item];
    if (!listPush(ds, pair.objects, made)) complete = false;
    pair.level = static_cast<std::int16_t>(ds.searchDepth + 1);
  });
  return complete ? 1 : 0;
}

int deleteObjectById(Dataset& ds, std::int32_t id) {
  const std::int32_t obj = treeFindKey(ds, kObjectsTree, {}, id);
  if (obj == 0) return 0;
  ds.observer().closeCardsShowing(obj);
  // Removing the object from a pair's list frees cells of that list only, so the walk along the
  // object's own list is not disturbed.
  forEachCell(ds, ds.objs[obj].pairs, [&](std::int32_t cell) {
    forgetPairMembers(ds, ds.lists[cell].item);
    Pair& pair = ds.pairs[ds.lists[cell].item];
    pair.objects = listRemove(ds, pair.objects, obj);
    if (pair.objects == 0) pair.level = 0;
  });
  if (findItem(ds, ds.searchList, obj)) {
    ds.searchList = listRemove(ds, ds.searchList, obj);
    countDown(ds.searchCount);
  }
  countDown(ds.treeCount[3]);
  // This comes last because the loop above still reads the object's record and pair list.
  treeDelete(ds, kObjectsTree, {}, id, true);
  return 1;
}

std::int32_t objectsWhere(Dataset& ds, int kind, std::string_view text) {
  const long frame = kind == kForegroundField ? readDecimalInteger(text) : 0;
  std::int32_t answer = 0;
  bool failed = false;
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    const std::int32_t obj = ds.trees[node].key;
    const Obj& o = ds.objs[obj];
    bool match = false;
    if (kind == kForegroundField) {
      match = o.foreground == frame;
    } else if (kind == kBackgroundField || kind == kDescriptionField) {
      const std::string_view field =
          heapString(ds, kind == kBackgroundField ? o.background : o.description);
      match = !field.empty() && field == text;
    }
    // The tree is walked in ascending ID order and each match goes to the front, so matches with
    // IDs 3 and 8 come out as 8, 3.
    if (match && !listPush(ds, answer, obj)) failed = true;
    return !failed;
  });
  if (failed) freeList(ds, answer);
  return answer;
}

}  // namespace kenmo
