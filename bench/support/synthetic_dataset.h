// Synthetic datasets for the benchmarks, built through the store's own operations.
#pragma once

#include <cstdint>

#include "store/dataset.h"

namespace kenmo::bench {

struct SyntheticDatasetShape {
  std::int32_t objects = 1000;
  std::int32_t names = 20;
  std::int32_t valuesPerName = 50;
  std::int32_t pairsPerObject = 10;  // each with a distinct name, so at most `names`
  std::int16_t frames = 10;
  std::int16_t spotsPerFrame = 5;
};

// Fills the empty dataset `ds` with objects 1..objects, each with a description, a background
// name, a foreground frame (when there are frames) and its pairs, spread evenly and
// deterministically over the names and values. False when memory ran out.
bool buildSyntheticDataset(Dataset& ds, const SyntheticDatasetShape& shape);

}  // namespace kenmo::bench
