// The structural half of the consistency check: every link of the dataset followed both ways.
#pragma once

#include "store/dataset.h"

namespace kenmo {

// True when the dataset's records hang together: every index within its table and every string
// offset at the start of a string of the heap; every list chain free of loops, no cell on two
// chains, and every cell in use; every pair on its name's and its value's list and on no other,
// every object on the object list of each of its pairs and back; every tree walk free of loops
// and shared nodes, with as many keys as its count, every name and value in one of the two
// attribute trees and every object in the objects tree, no node more than one level out of
// balance; the counts of list cells in use and of the search list as the chains have them; no
// negative search depth.
// With tracing on, the first problems found are written to the trace log. Costs grow with the
// dataset's size (marks, counts and sums of fingerprints; no nested walks).
// `linksMirrored`, when given, is set when every link was followed and every object names each
// of its pairs once, on lists that name the same links as the pairs' object lists.
bool checkStructure(Dataset& ds, bool* linksMirrored = nullptr);

}  // namespace kenmo
