// Pairs (name = value combinations shared by objects): creating, linking and the questions on
// them, and removing spare pairs, names and values.
#pragma once

#include <cstdint>

#include "store/dataset.h"

namespace kenmo {

// Makes the pair name = value (level 0, no objects; message 10 and 0 when memory runs out) and
// lists it with its name (in value order when `sorted`, else first) and its value (first). With
// `obj` given the object is linked to it. After a list cell fails (message 7) the pair stays.
std::int32_t createPair(Dataset& ds, std::int32_t name, std::int32_t value, std::int32_t obj,
                        bool sorted);

// Gives object `obj` pair `pair` (both lists, newest first; the pair's level becomes 1).
// 0 when the object already has the pair or a cell cannot be had.
int linkObjectPair(Dataset& ds, std::int32_t obj, std::int32_t pair);

// linkObjectPair for a caller that knows the object lacks the pair (a pair it has just made and
// linked to other objects only): no walk over the object's pairs. 0 when a cell cannot be had.
int linkObjectPairKnownNew(Dataset& ds, std::int32_t obj, std::int32_t pair);

// The first pair on the value's list that is also on the name's list, or 0.
std::int32_t findPair(Dataset& ds, std::int32_t name, std::int32_t value);

// A new list of the objects having name = value, in the backward order of the pair's objects.
// 0 when there is no such pair.
std::int32_t objectsOfPair(Dataset& ds, std::int32_t name, std::int32_t value);

// objectsOfPair for each value on `valueList` (a list of value Atts), combined by union when
// `any`, else by intersection.
std::int32_t objectsOfName(Dataset& ds, std::int32_t name, std::int32_t valueList, bool any);

// Removes every spare pair that is neither used by an open single-edit card nor on the
// blackboard, then every name and value left without pairs. Returns 1.
int removeSpares(Dataset& ds);

}  // namespace kenmo
