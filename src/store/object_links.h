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

// True when the links are known to agree. `reading` is what the caller reads the plain way when
// they are not: an unknown answer is found out once the plain reads since the indexes were
// dropped add up to what the check costs (about every list cell once), so that not knowing
// costs at most twice what knowing would. False when unknown or when they do not agree.
bool objectLinksMirrored(Dataset& ds, std::int64_t reading);

// An object slot holding an object (one with an ID).
bool objectInUse(const Dataset& ds, std::int32_t obj);

// True when the links are known to agree, without finding out (and without counting a read).
bool objectLinksKnownMirrored(const Dataset& ds);

// Records that the links were found to agree by a check that followed them all (a file's load):
// the objects tree in ascending ID order, no two objects with one ID, every object naming each
// pair once, and the two sides naming the same links.
void noteObjectLinksMirrored(Dataset& ds);

// Follows every link both ways now and records the answer: that every object in use is in the
// objects tree (in ascending ID order) and names each of its pairs once, that every pair in
// use lists only objects in use, and that the two sides name the same links. Costs a walk of
// every object's and every pair's list.
bool checkObjectLinks(Dataset& ds);

}  // namespace kenmo
