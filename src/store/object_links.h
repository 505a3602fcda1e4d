// Whether the two sides of every object-pair link agree: an object's pair list names exactly the
// pairs whose object lists name the object. When they do, whether an object has a pair can be
// read from the object's own short list instead of the pair's long one.
//
// The store's routines link and unlink both sides together, so the answer, once known, holds
// until the indexes are dropped (a file read, a compaction, an undo of the tables).
#pragma once

#include <cstdint>

#include "store/dataset.h"

namespace kenmo {

// True when the links are known to agree. An unknown answer is found out now when the check
// costs (in list cells read) at most `budget`; otherwise, and when they do not agree, false.
bool objectLinksMirrored(Dataset& ds, std::int64_t budget);

// Follows every link both ways now and records the answer: that every object in use is in the
// objects tree (in ascending ID order) and names each of its pairs once, that every pair in
// use lists only objects in use, and that the two sides name the same links. Costs a walk of
// every object's and every pair's list.
bool checkObjectLinks(Dataset& ds);

}  // namespace kenmo
