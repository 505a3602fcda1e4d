// Reading many chains at once.
//
// Following one chain whose cells lie scattered over the list table waits for each cell in turn.
// Following several side by side, one cell of each per round, lets the fetches of their cells
// overlap: the chains of a dataset built object by object read several times faster so.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "store/dataset.h"

namespace kenmo {

// Sets items[k] to the items of the chain from heads[k], in chain order, each chain bounded as
// forEachCell bounds it. Throws std::bad_alloc when the vectors cannot grow.
void readItemsSideBySide(const Dataset& ds, std::span<const std::int32_t> heads,
                         std::vector<std::vector<std::int32_t>>& items);

}  // namespace kenmo
