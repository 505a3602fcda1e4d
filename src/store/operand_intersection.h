// listIntersection for operands that need not be built first.
//
// An equality selects the objects of one pair as a copy of the pair's list. Building that copy
// only to intersect it costs a cell per object of the larger side; reading the pair's own list in
// place costs a walk. The answer, its order and what is freed are exactly listIntersection's.
#pragma once

#include <cstdint>

#include "store/dataset.h"

namespace kenmo {

// One operand: a list that the intersection uses up, or the backward copy of `chain` (a list
// that belongs to the dataset and is only read), standing for listCopy (chain, backward).
struct ListOperand {
  std::int32_t chain = 0;
  bool copyOfChain = false;
};

// listIntersection (a, b) as if every copy operand had been made with listCopy first.
std::int32_t intersectOperands(Dataset& ds, ListOperand a, ListOperand b);

}  // namespace kenmo
