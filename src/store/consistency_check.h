// The consistency check run after every binary load or append, with its repairs.
#pragma once

#include <cstdint>

#include "store/dataset.h"

namespace kenmo {

// The version stamp of a binary file (tag 9): suffix character and version number. A file
// without one is checked as (blank, 900); the program writes (blank, 106).
struct VersionStamp {
  std::int16_t suffix = ' ';
  std::int16_t version = 900;
};

// Checks the table counts against the dataset figures and, with tracing on, writes the detailed
// report. Before anything else a tree whose keys are not strictly ascending under our collation
// (a file written under another string order) is rebuilt from its nodes. For files outside
// versions 100..200 it also repairs the object ID counter, the names count, tree balances and
// illegal characters. Returns 1 when consistent, 0 when damaged (the caller shows message 46).
int checkDataset(Dataset& ds, VersionStamp stamp);

}  // namespace kenmo
