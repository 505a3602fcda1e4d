/*
 * Adds objects, pairs and frames to a dataset one at a time and looks them up again for the
 * checks. Objects and pairs are passed around as indexes, with 0 meaning none. addObject sends its
 * pairs through addPair, which reuses names, values and pairs already there, and idsOfPair builds
 * on pairOf. Adding also raises the dataset's largest object and frame numbers, which the store
 * calls here are not relied on to do.
 */
#include "dataset_builder.h"

#include <algorithm>

#include "store/attributes.h"
#include "store/list_walk.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo::testing {

std::int32_t addObject(Dataset& ds, std::int32_t id, std::string_view description,
                       std::initializer_list<NameValue> pairs, std::int16_t frame,
                       std::string_view background, std::int16_t type) {
  const std::int32_t obj = createObject(ds, id, frame, background, type, description, 0);
  // An import numbers its objects from this maximum, so it must cover ids chosen freely here; a
  // smaller id leaves it alone.
  if (id > ds.maxObjectId) ds.maxObjectId = id;
  for (const NameValue& nv : pairs) addPair(ds, obj, nv.first, nv.second);
  return obj;
}

std::int32_t addPair(Dataset& ds, std::int32_t obj, std::string_view name, std::string_view value) {
  const std::int32_t n = findOrCreateName(ds, name, true, false);
  const std::int32_t v = findOrCreateValue(ds, value, true, false);
  std::int32_t pair = findPair(ds, n, v);
  // A new pair receives its object at creation. An existing one has to be linked separately, and
  // with obj 0 it is returned unchanged.
  if (pair == 0) return createPair(ds, n, v, obj, true);
  if (obj != 0) linkObjectPair(ds, obj, pair);
  return pair;
}

void addFrame(Dataset& ds, std::int16_t number, std::string_view fileName,
              std::initializer_list<SpotSpec> spots) {
  ForegroundEntry* frame = appendForeground(ds, number, storeString(ds, fileName));
  // Each spot is shifted so that no two share coordinates: the first spans (1.5, 3) to (11.75,
  // 8.125), the second (2.5, 5) to (12.75, 10.125). These fractions are exact in binary, so a
  // saved and reloaded value can be compared for equality.
  float at = 1.5f;
  for (const SpotSpec& s : spots) {
    HotSpot spot;
    spot.appearance = 1;
    spot.action = s.action;
    spot.x1 = at;
    spot.y1 = at * 2;
    spot.x2 = at + 10.25f;
    spot.y2 = at * 2 + 5.125f;
    spot.textStyle1 = 4;
    spot.textStyle3 = 7;
    spot.text = storeString(ds, s.text);
    spot.actionText = storeString(ds, s.actionText);
    appendHotSpot(*frame, spot);
    at += 1;
  }
  if (number > ds.maxForegroundNumber) ds.maxForegroundNumber = number;
}

std::int32_t objectWithId(const Dataset& ds, std::int32_t id) {
  // Objects are looked up by number, so the text key stays empty; names and values are the
  // reverse, with text and a number of 0.
  return treeFindKey(ds, kObjectsTree, {}, id);
}

std::int32_t pairOf(Dataset& ds, std::string_view name, std::string_view value) {
  const std::int32_t n = treeFindKey(ds, kNamesTree, name, 0);
  const std::int32_t v = treeFindKey(ds, kValuesTree, value, 0);
  // A name or value that was not found ends the search here, so findPair gets real indexes only.
  return n && v ? findPair(ds, n, v) : 0;
}

std::vector<std::int32_t> idsOfPair(Dataset& ds, std::string_view name, std::string_view value) {
  std::vector<std::int32_t> ids;
  const std::int32_t pair = pairOf(ds, name, value);
  if (pair == 0) return ids;
  // A cell holds an object's index, not its id, hence the extra step through objs. Sorting
  // afterwards frees the tests from the order of the list.
  forEachCell(ds, ds.pairs[pair].objects,
              [&](std::int32_t c) { ids.push_back(ds.objs[ds.lists[c].item].id); });
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace kenmo::testing
