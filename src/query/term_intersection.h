// An AND whose one side is short and whose other side is long: the long side is tested object by
// object, from each short-side object's own pairs, instead of being read or made. The answer, its
// order and what is freed are exactly listIntersection's on the two terms' lists.
#pragma once

#include "query/query_term.h"

namespace kenmo {

// listIntersection (list of a, list of b) when testing objects is cheaper than making the long
// side; false, with both terms still the caller's (a union of b may have been made into its
// list), when the plain way is to be taken. Needs mirrored links (store/object_links.h).
bool intersectByObjects(Dataset& ds, QueryTerm& a, QueryTerm& b, ObjectList& answer);

}  // namespace kenmo
