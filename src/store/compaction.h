// Compaction: closes the gaps left by deleted records before a dataset is written.
#pragma once

#include "store/dataset.h"

namespace kenmo {

// Moves live records into free slots (Atts, Objs, Pairs), trims the tree table, renumbers the
// list cells chain by chain and repacks the string heap, rewriting every reference so that each
// index still names the same record. Cards learn moved objects through the observer; the search
// window is refilled when objects moved. Run by the writers before a file is written.
void compact(Dataset& ds);

}  // namespace kenmo
