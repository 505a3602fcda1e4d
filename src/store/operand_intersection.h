// listIntersection for operands that need not be built first.
//
// An equality selects the objects of one pair as a copy of the pair's list. Building that copy
// only to intersect it costs a cell per object of the larger side; reading the pair's own list in
// place costs a walk. The answer, its order and what is freed are exactly listIntersection's.
#pragma once

#include <cstdint>
#include <vector>

#include "store/dataset.h"

namespace kenmo {

// One operand: a list that the intersection uses up; the backward copy of `chain` (a list that
// belongs to the dataset and is only read), standing for listCopy (chain, backward); or a list
// not yet made whose items are `items`, in order. A copied chain that is a pair's object list
// names the pair, so that its items can come from the pair's entry in the members index.
struct ListOperand {
  enum class Form { List, CopyOfChain, Items };
  std::int32_t chain = 0;
  std::int32_t pair = 0;
  Form form = Form::List;
  std::vector<std::int32_t> items;
};

// listIntersection (a, b) as if every operand had been made into its list first.
std::int32_t intersectOperands(Dataset& ds, ListOperand a, ListOperand b);

}  // namespace kenmo
