// One level of undo for the edits of many objects, renames and merges: an exact copy of the six
// tables, the foreground frames and the dataset-level values from before the command. The copy
// is not compacted, so every index in it still names what it named then; a compaction (which
// every save runs) makes it useless, so the windows forget it then.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/dataset.h"

namespace kenmo {

struct DatasetSnapshot {
  AttTable atts;
  PairTable pairs;
  ObjTable objs;
  ListTable lists;
  TreeTable trees;
  CharHeap chars;
  std::array<std::int32_t, 5> treeRoot{};
  std::array<std::int32_t, 5> treeCount{};
  std::int32_t treeNodesInUse = 0;
  std::int32_t listNodesInUse = 0;
  std::int32_t maxObjectId = 0;
  std::int32_t maxForegroundNumber = 0;
  std::int32_t searchCount = 0;
  std::int32_t searchList = 0;
  std::int32_t blackboard = 0;
  std::int32_t primaryNames = 0;
  std::int32_t reservedObjects = 0;
  std::int32_t starterObject = 0;
  std::vector<ForegroundEntry> foregrounds;
  std::int16_t searchDepth = 0;
  // A working object (the single-edit card's) that lived in the object table when the copy was
  // taken; it is dropped again on restoring, since its card is gone by then.
  std::int32_t workingObject = 0;
};

// A copy of what an edit may change; nothing when memory runs out.
std::optional<DatasetSnapshot> takeSnapshot(const Dataset& ds, std::int32_t workingObject);

// Puts the copy back: the dataset is again exactly as it was (and marked modified).
void restoreSnapshot(Dataset& ds, DatasetSnapshot snapshot);

// Figures that change with every edit other than a search: an undo copy stays usable only while
// the dataset still has the figures it had right after the command (a later single edit, spot
// change or compaction would otherwise be lost or mismatched by restoring).
std::vector<std::int64_t> changeStamp(const Dataset& ds);

// Bytes the copy holds: the six blocks and the frames' hot spots.
std::int64_t snapshotBytes(const DatasetSnapshot& snapshot);

}  // namespace kenmo
