// Verifying and mending the shape of the AVL trees.
#pragma once

#include "store/dataset.h"

namespace kenmo {

inline constexpr int kTreeOutOfBalance = 1;      // some node's balance is outside -1..+1
inline constexpr int kTreeBalanceCorrected = 2;  // some stored balance was wrong and was corrected

// Recomputes every node's balance from its subtree heights, correcting wrong values and tracing
// each correction and each node out of AVL balance; the tree is not restructured. Returns the
// flags above, or -1 for a tree number outside 1..3.
int treeCheck(Dataset& ds, int t);

// Files store the tree shape, so a file written under another string order holds trees our
// searches cannot descend. When an in-order walk of tree `t` meets a key that sorts before its
// predecessor (or a node twice), the tree's nodes are relinked into a balanced tree in our order,
// with a trace record. No node is allocated or freed; counts are unchanged. True when rebuilt.
// `keysDistinct`, when given, is set when the tree was found in order with no two keys equal.
bool rebuildTreeIfDisordered(Dataset& ds, int t, bool* keysDistinct = nullptr);

}  // namespace kenmo
