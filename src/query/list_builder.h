// Builds an object list in order, linking each new cell after the last one, so that a list of n
// items costs n steps rather than the n^2 of appending by walking to the end each time.
#pragma once

#include <cstdint>

#include "store/dataset.h"

namespace kenmo {

class ListBuilder {
 public:
  explicit ListBuilder(Dataset& ds) : ds_(ds) {}

  // Adds `item` at the end; false, with message 7, when no list cell can be had.
  bool append(std::int32_t item);

  // The list built so far; the builder starts empty again.
  std::int32_t take();

 private:
  Dataset& ds_;
  std::int32_t head_ = 0;
  std::int32_t last_ = 0;
};

}  // namespace kenmo
