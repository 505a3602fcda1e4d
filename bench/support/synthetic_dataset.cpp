/*
 * Creates all names and values first, then the frames, then the objects, which link to pairs made
 * on first use. Everything follows from the loop counters, so a shape gives the same dataset each
 * time. Any zero index or null pointer checked on the way stops the build and leaves it partly
 * filled.
 */
#include "support/synthetic_dataset.h"

#include <algorithm>
#include <string>
#include <vector>

#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"

namespace kenmo::bench {
namespace {

std::string numbered(const char* prefix, std::int64_t n) { return prefix + std::to_string(n); }

bool addFrames(Dataset& ds, const SyntheticDatasetShape& shape) {
  for (std::int16_t f = 1; f <= shape.frames; ++f) {
    ForegroundEntry* frame = appendForeground(ds, f, storeString(ds, numbered("FRAME", f) + ".FGD"));
    if (!frame) return false;
    for (std::int16_t s = 0; s < shape.spotsPerFrame; ++s) {
      HotSpot spot;
      spot.appearance = 2;
      spot.action = 1;
      spot.x1 = 0.1f * s;
      spot.y1 = 0.1f;
      spot.x2 = spot.x1 + 0.05f;
      spot.y2 = 0.2f;
      spot.text = storeString(ds, numbered("Spot ", s));
      // The text is an object number from 1 to shape.objects: frame 1, spot 2 with 1000 objects
      // gives 1 + 9 = 10. The max avoids a modulo by zero when there are no objects.
      spot.actionText = storeString(ds, std::to_string(1 + (f * 7 + s) % std::max(1, shape.objects)));
      if (!appendHotSpot(*frame, spot)) return false;
    }
  }
  ds.maxForegroundNumber = std::max<std::int32_t>(ds.maxForegroundNumber, shape.frames);
  return true;
}

}  // namespace

bool buildSyntheticDataset(Dataset& ds, const SyntheticDatasetShape& shape) {
  const std::int32_t names = std::max(1, shape.names);
  const std::int32_t valuesPerName = std::max(1, shape.valuesPerName);
  // Pair k of an object uses name k, hence the limit. With 20 names and 10 pairs per object, names
  // 10 to 19 get no pairs.
  const std::int32_t pairsPerObject = std::min(shape.pairsPerObject, names);
  std::vector<std::int32_t> nameAtts(names);
  std::vector<std::int32_t> valueAtts(static_cast<std::size_t>(names) * valuesPerName);
  // Laid out like valueAtts, with 0 for a pair not made yet. This replaces a findPair call for
  // each link.
  std::vector<std::int32_t> pairs(valueAtts.size(), 0);
  for (std::int32_t n = 0; n < names; ++n) {
    nameAtts[n] = findOrCreateName(ds, numbered("Name", n), true, false);
    if (nameAtts[n] == 0) return false;
    for (std::int32_t v = 0; v < valuesPerName; ++v) {
      std::int32_t& att = valueAtts[static_cast<std::size_t>(n) * valuesPerName + v];
      att = findOrCreateValue(ds, numbered("Value ", n) + "." + std::to_string(v), true, false);
      if (att == 0) return false;
    }
  }
  if (!addFrames(ds, shape)) return false;
  for (std::int32_t i = 1; i <= shape.objects; ++i) {
    // Frames are numbered from 1: with 10 frames, object 1 gets frame 2 and object 10 gets frame
    // 1. Without frames, 0 is passed.
    const std::int16_t frame = shape.frames > 0 ? static_cast<std::int16_t>(1 + i % shape.frames) : 0;
    std::int32_t obj = createObject(ds, i, frame, numbered("PLOTS\\OBJ", i) + ".HPG", 0x0101,
                                    numbered("Object ", i), 0);
    if (obj == 0) return false;
    ds.maxObjectId = std::max(ds.maxObjectId, i);
    for (std::int32_t k = 0; k < pairsPerObject; ++k) {
      // Object 1, k = 2 with 50 values per name gives 65 % 50 = 15, so slot 115. Stepping by 31
      // reaches every value in turn unless valuesPerName is a multiple of 31.
      const std::size_t slot = static_cast<std::size_t>(k) * valuesPerName +
                               static_cast<std::size_t>((i * 31 + k * 17) % valuesPerName);
      if (pairs[slot] == 0) pairs[slot] = createPair(ds, nameAtts[k], valueAtts[slot], 0, true);
      if (pairs[slot] == 0) return false;
      linkObjectPair(ds, obj, pairs[slot]);
    }
  }
  return true;
}

}  // namespace kenmo::bench
