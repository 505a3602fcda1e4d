// Builds small datasets in code for tests, through the store's own operations, and reads
// them back in forms that are easy to compare. Header-only so other test folders can use it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/attributes.h"
#include "store/dataset.h"
#include "store/list_walk.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/tree_index.h"

namespace kenmo::testing {

using PairText = std::pair<std::string_view, std::string_view>;

class DatasetBuilder {
 public:
  explicit DatasetBuilder(Dataset& ds) : ds_(ds) {}

  // Creates object `id` (0 = next free ID) with its pairs, the way the file readers do:
  // names and values looked up first, a pair reused when it exists, pairs sorted by value.
  std::int32_t object(std::int32_t id, std::string_view description,
                      std::initializer_list<PairText> pairs = {}, std::string_view background = "",
                      std::int16_t foreground = 0) {
    const std::int32_t obj = createObject(ds_, id, foreground, background, 0, description, 0);
    if (id > ds_.maxObjectId) ds_.maxObjectId = id;
    for (const auto& [name, value] : pairs) give(obj, name, value);
    return obj;
  }

  // Gives object `obj` the pair name = value; returns the pair.
  std::int32_t give(std::int32_t obj, std::string_view name, std::string_view value) {
    const std::int32_t pair = pairOf(name, value);
    if (obj) linkObjectPair(ds_, obj, pair);
    return pair;
  }

  // The pair name = value, made (as a spare) when it does not exist.
  std::int32_t pairOf(std::string_view name, std::string_view value) {
    const std::int32_t n = findOrCreateName(ds_, name, true, false);
    const std::int32_t v = findOrCreateValue(ds_, value, true, false);
    if (std::int32_t existing = findPair(ds_, n, v)) return existing;
    return createPair(ds_, n, v, 0, true);
  }

 private:
  Dataset& ds_;
};

// The items of a list, in order.
inline std::vector<std::int32_t> listItems(const Dataset& ds, std::int32_t head) {
  std::vector<std::int32_t> items;
  forEachCell(ds, head, [&](std::int32_t cell) { items.push_back(ds.lists[cell].item); });
  return items;
}

// "name = value" for each pair of a list of Pair indices, in order.
inline std::vector<std::string> pairTexts(const Dataset& ds, std::int32_t pairList) {
  std::vector<std::string> out;
  for (std::int32_t p : listItems(ds, pairList)) {
    out.push_back(std::string(attText(ds, ds.pairs[p].name)) + " = " +
                  std::string(attText(ds, ds.pairs[p].value)));
  }
  return out;
}

// The IDs of a list of Obj indices, in order.
inline std::vector<std::int32_t> objectIds(const Dataset& ds, std::int32_t objList) {
  std::vector<std::int32_t> ids;
  for (std::int32_t o : listItems(ds, objList)) ids.push_back(ds.objs[o].id);
  return ids;
}

// The Obj index of the object with ID `id`, or 0.
inline std::int32_t objectWithId(const Dataset& ds, std::int32_t id) {
  return treeFindKey(ds, kObjectsTree, {}, id);
}

}  // namespace kenmo::testing
