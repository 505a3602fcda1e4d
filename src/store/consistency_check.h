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
// report. Before anything else a tree whose keys are not in ascending order under our collation
// (a file written under another string order) is rebuilt from its nodes. For files outside
// versions 100..200 it also repairs the object ID counter, the names count, tree balances and
// illegal characters (message 94 or 108). Last, for every file, the links are followed both
// ways (checkStructure). Returns 1 when consistent, 0 when damaged (the caller shows message
// 46); the data stays loaded either way.
int checkDataset(Dataset& ds, VersionStamp stamp);

// Cleans the illegal characters of an Att's text in place and re-files it in its tree (and, for
// a value, its pairs in their names' value order). 0 = nothing to clean, 1 = cleaned, 2 = found
// in neither tree (left unchanged).
int repairAttText(Dataset& ds, std::int32_t att);

// Traces two object slots holding the same ID, with their fields and pairs.
void reportDuplicateId(Dataset& ds, std::int32_t slot, std::int32_t otherSlot);

}  // namespace kenmo
