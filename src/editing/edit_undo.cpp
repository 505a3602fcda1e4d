/*
 * Copies the tables and dataset-level values out of a dataset and later moves them back, as one
 * level of undo. takeSnapshot and restoreSnapshot go through the same members one by one, so a
 * member added to DatasetSnapshot needs a line in both. Restoring also resets the working state
 * that belonged to the replaced tables. changeStamp and snapshotBytes only read: one gives figures
 * to compare, the other a size.
 */
#include "editing/edit_undo.h"

#include <new>
#include <utility>

#include "store/records.h"

namespace kenmo {
namespace {

template <typename T>
std::int64_t tableBytes(const T& table) {
  // Counts slots whether used or not. sizeof does not evaluate slots[0], so an empty table gives
  // 0.
  return static_cast<std::int64_t>(table.slots.size()) *
         static_cast<std::int64_t>(sizeof(table.slots[0]));
}

}  // namespace

std::optional<DatasetSnapshot> takeSnapshot(const Dataset& ds, std::int32_t workingObject) {
  // Copying a table may throw; the half-filled snapshot is then destroyed on the way out, and the
  // dataset has only been read.
  try {
    DatasetSnapshot s;
    s.atts = ds.atts;
    s.pairs = ds.pairs;
    s.objs = ds.objs;
    s.lists = ds.lists;
    s.trees = ds.trees;
    s.chars = ds.chars;
    s.treeRoot = ds.treeRoot;
    s.treeCount = ds.treeCount;
    s.treeNodesInUse = ds.treeNodesInUse;
    s.listNodesInUse = ds.listNodesInUse;
    s.maxObjectId = ds.maxObjectId;
    s.maxForegroundNumber = ds.maxForegroundNumber;
    s.searchCount = ds.searchCount;
    s.searchList = ds.searchList;
    s.blackboard = ds.blackboard;
    s.primaryNames = ds.primaryNames;
    s.reservedObjects = ds.reservedObjects;
    s.starterObject = ds.starterObject;
    s.foregrounds = ds.foregrounds;
    s.searchDepth = ds.searchDepth;
    s.workingObject = workingObject;
    return s;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// Takes the snapshot by value so that the big blocks can be moved into the dataset; a caller that
// passes it with std::move avoids a second copy.
void restoreSnapshot(Dataset& ds, DatasetSnapshot s) {
  ds.atts = std::move(s.atts);
  ds.pairs = std::move(s.pairs);
  ds.objs = std::move(s.objs);
  ds.lists = std::move(s.lists);
  ds.trees = std::move(s.trees);
  ds.chars = std::move(s.chars);
  ds.treeRoot = s.treeRoot;
  ds.treeCount = s.treeCount;
  ds.treeNodesInUse = s.treeNodesInUse;
  ds.listNodesInUse = s.listNodesInUse;
  ds.maxObjectId = s.maxObjectId;
  ds.maxForegroundNumber = s.maxForegroundNumber;
  ds.searchCount = s.searchCount;
  ds.searchList = s.searchList;
  ds.blackboard = s.blackboard;
  ds.primaryNames = s.primaryNames;
  ds.reservedObjects = s.reservedObjects;
  ds.starterObject = s.starterObject;
  ds.foregrounds = std::move(s.foregrounds);
  ds.searchDepth = s.searchDepth;
  // The store's working state described the tables that were replaced.
  ds.scratch.heapGaps.invalidate();
  dropIndexes(ds);
  ds.scratch.freeTreeNodeHint = 1;
  // This has to follow the moves above, because the index names a slot of the restored object
  // table. 0 means there was no working object.
  if (s.workingObject > 0 && ds.objs.inBlock(s.workingObject)) deleteObj(ds, s.workingObject);
  ds.modified = 1;
}

// Holds 9 fixed figures, 4 tree counts and one spot count per frame, so 2 frames give 15 numbers.
// The search list, its count and depth, and the size of the list table stay out, so that a search
// does not alter the stamp.
std::vector<std::int64_t> changeStamp(const Dataset& ds) {
  std::vector<std::int64_t> stamp = {ds.atts.header.count,
                                     ds.pairs.header.count,
                                     ds.objs.header.count,
                                     ds.trees.header.count,
                                     ds.chars.header.count,
                                     ds.maxObjectId,
                                     ds.starterObject,
                                     ds.primaryNames,
                                     static_cast<std::int64_t>(ds.foregrounds.size())};
  for (int t = 1; t <= 4; ++t) stamp.push_back(ds.treeCount[t]);
  for (const ForegroundEntry& frame : ds.foregrounds)
    stamp.push_back(static_cast<std::int64_t>(frame.spots.size()));
  return stamp;
}

std::int64_t snapshotBytes(const DatasetSnapshot& s) {
  std::int64_t bytes = tableBytes(s.atts) + tableBytes(s.pairs) + tableBytes(s.objs) +
                       tableBytes(s.lists) + tableBytes(s.trees) + tableBytes(s.chars);
  for (const ForegroundEntry& frame : s.foregrounds)
    bytes +=
        static_cast<std::int64_t>(sizeof(ForegroundEntry) + frame.spots.size() * sizeof(HotSpot));
  return bytes;
}

}  // namespace kenmo
