/*
 * Finds out whether the objects' pair lists and the pairs' object lists name the same links, and
 * remembers the answer in ds.scratch.pairMembers. The full comparison in linksAgree uses counts
 * and sums of fingerprints. checkObjectLinks runs it at once, while objectLinksMirrored puts it
 * off until enough has been read the plain way. While the index is not enabled, both functions
 * that query the answer return false.
 */
#include "store/object_links.h"

#include <new>
#include <vector>

#include "store/bit_marks.h"
#include "store/link_print.h"
#include "store/list_walk.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

bool pairInUse(const Dataset& ds, std::int32_t pair) {
  return ds.pairs.inUse(pair) && ds.pairs[pair].name != 0;
}

bool linksAgree(Dataset& ds) {
  // Every object in use is in the tree once, in ascending ID order.
  BitMarks inTree;
  if (!inTree.reset(ds.objs.slots.size())) return false;
  std::int64_t treeObjects = 0;
  std::int64_t lastId = 0;
  bool ordered = true;
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    const std::int32_t obj = ds.trees[node].key;
    if (!objectInUse(ds, obj) || inTree.marked(obj) ||
        (treeObjects > 0 && ds.objs[obj].id <= lastId)) {
      ordered = false;
      return false;
    }
    inTree.mark(obj);
    lastId = ds.objs[obj].id;
    ++treeObjects;
    return true;
  });
  if (!ordered || treeObjects != ds.treeCount[kObjectsTree]) return false;

  std::vector<std::int32_t> lastObject;
  try {
    // Object slots are visited from 1, so 0 stands for a pair that no object has named yet.
    lastObject.assign(ds.pairs.slots.size(), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::uint64_t objectSide = 0;
  std::uint64_t pairSide = 0;
  std::int64_t objectLinks = 0;
  std::int64_t pairLinks = 0;
  bool sound = true;
  for (std::int32_t obj = 1; sound && obj <= ds.objs.header.count; ++obj) {
    if (ds.objs[obj].id == 0) continue;
    if (!inTree.marked(obj)) return false;
    forEachItem(ds, ds.objs[obj].pairs, [&](std::int32_t pair) {
      // A pair named twice by one object would be counted twice on both sides.
      if (!pairInUse(ds, pair) || lastObject[pair] == obj) {
        sound = false;
        return;
      }
      lastObject[pair] = obj;
      objectSide += linkPrint(obj, pair);
      ++objectLinks;
    });
  }
  for (std::int32_t pair = 1; sound && pair <= ds.pairs.header.count; ++pair) {
    if (ds.pairs[pair].name == 0) continue;
    forEachItem(ds, ds.pairs[pair].objects, [&](std::int32_t obj) {
      if (!inTree.marked(obj)) sound = false;
      pairSide += linkPrint(obj, pair);
      ++pairLinks;
    });
  }
  // Counts alone are not enough: if objects 1 and 2 both name pair 9 but pair 9 lists object 1
  // twice, each side has two links and only the sums differ.
  return sound && objectLinks == pairLinks && objectSide == pairSide;
}

}  // namespace

bool objectInUse(const Dataset& ds, std::int32_t obj) {
  return ds.objs.inUse(obj) && ds.objs[obj].id != 0;
}

bool checkObjectLinks(Dataset& ds) {
  const bool mirrored = linksAgree(ds);
  // A check that runs out of memory also records Unmirrored, and objectLinksMirrored starts a
  // check only from Unknown.
  ds.scratch.pairMembers.links = mirrored ? ObjectLinks::Mirrored : ObjectLinks::Unmirrored;
  return mirrored;
}

bool objectLinksKnownMirrored(const Dataset& ds) {
  const PairMembersIndex& index = ds.scratch.pairMembers;
  return index.enabled && index.links == ObjectLinks::Mirrored;
}

void noteObjectLinksMirrored(Dataset& ds) {
  ds.scratch.pairMembers.links = ObjectLinks::Mirrored;
}

bool objectLinksMirrored(Dataset& ds, std::int64_t reading) {
  PairMembersIndex& index = ds.scratch.pairMembers;
  if (!index.enabled) return false;
  if (index.links == ObjectLinks::Unknown) {
    // With 1,000 cells in use and 400 read per call, the total reaches 1,200 on the third call,
    // which runs the check and already returns its answer.
    index.readWhileUnknown += reading;
    if (index.readWhileUnknown >= ds.listNodesInUse) checkObjectLinks(ds);
  }
  return index.links == ObjectLinks::Mirrored;
}

}  // namespace kenmo
