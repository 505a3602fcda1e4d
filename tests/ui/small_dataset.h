// A few objects built in code for the window and dialog tests, each with one Material value.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/attributes.h"
#include "store/dataset.h"
#include "store/objects.h"
#include "store/pairs.h"

namespace kenmo::testing {

// The pair (name, value), made as a spare pair when missing.
inline std::int32_t makePair(Dataset& ds, std::string_view name, std::string_view value) {
  std::int32_t n = findOrCreateName(ds, name, 1, 0);
  std::int32_t v = findOrCreateValue(ds, value, 1, 0);
  std::int32_t p = findPair(ds, n, v);
  return p != 0 ? p : createPair(ds, n, v, 0, 1);
}

// An object of ID `id` with the pair (Material, `material`); returns its Obj index.
inline std::int32_t makeObject(Dataset& ds, std::int32_t id, std::string_view description,
                               std::string_view material) {
  std::int32_t obj = createObject(ds, id, 0, {}, 0, description, 0);
  if (id > ds.maxObjectId) ds.maxObjectId = id;
  linkObjectPair(ds, obj, makePair(ds, "Material", material));
  return obj;
}

// Bolt (steel), Gear (steel) and Axle (brass), IDs 1 to 3.
struct ThreeObjects {
  explicit ThreeObjects(Dataset& ds)
      : bolt(makeObject(ds, 1, "Bolt", "steel")),
        gear(makeObject(ds, 2, "Gear", "steel")),
        axle(makeObject(ds, 3, "Axle", "brass")) {}
  std::int32_t bolt, gear, axle;
};

}  // namespace kenmo::testing
