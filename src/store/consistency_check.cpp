/*
 * Checks a dataset's counts, trees and links, and repairs it when its version lies outside 100 to
 * 200. checkDataset drives the work: it first puts the three trees in order, because the later
 * lookups by text and ID depend on that, then compares table counts with tree counts, writes a
 * detailed report if tracing is on, runs the repairs and finally follows the links. The report
 * leaves the verdict alone; the count, balance and structure checks and a disordered objects tree
 * can turn it to failure. The order of these steps matters, since each relies on the state the one
 * before has left.
 */
#include "store/consistency_check.h"

#include <new>
#include <string>
#include <unordered_set>
#include <vector>

#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/object_links.h"
#include "store/records.h"
#include "store/structure_check.h"
#include "store/text_cleaning.h"
#include "store/tree_check.h"
#include "store/tree_index.h"
#include "store/value_order.h"

namespace kenmo {
namespace {

constexpr int kIllegalCharactersReplaced = 94;
constexpr int kIllegalCharactersInAttribute = 108;
constexpr int kCannotAllocate = 7;

// Returns a copy, which gives the trace's %s a terminated string and stays unchanged when the heap
// bytes are rewritten.
std::string text(const Dataset& ds, std::int32_t offset) {
  return std::string(heapString(ds, offset));
}
std::string attString(const Dataset& ds, std::int32_t att) {
  return text(ds, ds.atts[att].text);
}

long sum(std::initializer_list<std::int32_t> values) {
  long total = 0;
  for (std::int32_t v : values) total += v;
  return total;
}

void traceHeader(Dataset& ds, VersionStamp stamp) {
  TraceLog& t = ds.trace();
  t.record("(v%d%c)\n\n", stamp.version, static_cast<char>(stamp.suffix));
  t.record("Array sizes\n\n");
  t.record("       Allocated    Used\n");
  t.record("Atts: %8ld  %8ld\n", static_cast<long>(ds.atts.header.count),
           sum({ds.treeCount[1], ds.treeCount[2]}));
  t.record("Objs: %8ld  %8ld\n", static_cast<long>(ds.objs.header.count),
           static_cast<long>(ds.treeCount[3]));
  t.record("Pairs:%8ld  %8ld\n", static_cast<long>(ds.pairs.header.count),
           static_cast<long>(ds.treeCount[4]));
  t.record("Trees:%8ld  %8ld\n", static_cast<long>(ds.trees.header.count),
           static_cast<long>(ds.treeNodesInUse));
  t.record("Lists:%8ld  %8ld\n", static_cast<long>(ds.lists.header.count),
           static_cast<long>(ds.listNodesInUse));
  t.record("Chars:%8ld\n", static_cast<long>(ds.chars.header.count));
}

// Slot 0 is left out: records are numbered from 1 to the header's count.
template <typename T, typename Pred>
long countSlots(const T& table, Pred&& pred) {
  long n = 0;
  for (std::int32_t i = 1; i <= table.header.count; ++i) n += pred(table[i]) ? 1 : 0;
  return n;
}

// The count checks; false when one fails.
bool checkCounts(Dataset& ds) {
  bool ok = true;
  // A failed count does not end the checks, so the trace lists each mismatch.
  auto fail = [&](const char* line) {
    ds.trace().record("%s", line);
    ok = false;
  };

  const long atts = ds.atts.header.count;
  const long keys = sum({ds.treeCount[1], ds.treeCount[2]});
  // A mismatch may only mean free slots, so the table is scanned just when the plain figures
  // differ. With 10 slots, 8 keys and 2 slots without text, 8 + 2 = 10 passes.
  if (keys != atts) {
    const long empty = countSlots(
        ds.atts, [&](const Att& a) { return a.text == 0 || heapString(ds, a.text).empty(); });
    if (keys + empty != atts) fail("Mismatch in attribute count.\n");
  }

  const long objs = ds.objs.header.count;
  // Slots that straddle a boundary hold no object. Their number is taken off here by division, so
  // the loop below discounts only free slots that do not straddle; otherwise they would be
  // subtracted twice.
  const long boundary = objs * ObjTable::kRecordSize / 65535;
  long expected = objs - boundary;
  if (expected != ds.treeCount[3]) {
    for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
      if (ds.objs[i].id == 0 && !objSlotStraddles(i)) --expected;
    }
  }
  if (expected != ds.treeCount[3]) {
    fail("Mismatch in object count.\n");
    if (ds.tracing()) {
      for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
        if (ds.objs[i].id == 0) continue;
        // The tree names one slot per lookup. A different slot coming back for this ID means that
        // two records carry it.
        const std::int32_t found = treeFindKey(ds, kObjectsTree, {}, ds.objs[i].id);
        if (found != 0 && found != i) reportDuplicateId(ds, i, found);
      }
    }
  }

  const long pairs = ds.pairs.header.count;
  if (ds.treeCount[4] != pairs) {
    const long unnamed = countSlots(ds.pairs, [](const Pair& p) { return p.name == 0; });
    if (ds.treeCount[4] + unnamed != pairs) fail("Mismatch in pair count.\n");
  }

  const long nodes = ds.trees.header.count;
  // Pairs have no tree of their own, so treeCount[4] stays out of this sum.
  const long treeKeys = sum({ds.treeCount[1], ds.treeCount[2], ds.treeCount[3]});
  if (treeKeys != nodes) {
    const long free = countSlots(ds.trees, [](const TreeNode& n) { return n.key == 0; });
    if (treeKeys + free != nodes) fail("Mismatch in tree count.\n");
  }
  return ok;
}

std::uint64_t linkKey(std::int32_t obj, std::int32_t pair) {
  // The object goes in the high half and the pair in the low half: object 2 with pair 5 gives
  // 0x200000005. The pair is made unsigned first, because a negative one would otherwise fill the
  // object's half with ones.
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(obj)) << 32 |
         static_cast<std::uint32_t>(pair);
}

// The report's passes over every chain each see a cell once (list_walk.h), and membership is
// looked up in sets built in one pass, so a damaged dataset costs no more than its size.
void reportPairs(Dataset& ds) {
  TraceLog& t = ds.trace();
  const std::int32_t attCount = ds.atts.header.count;
  MarkSet visited;
  std::vector<char> byName(static_cast<std::size_t>(ds.pairs.header.count) + 1, 0);
  std::vector<char> byValue(byName.size(), 0);
  std::unordered_set<std::uint64_t> links;
  if (!visited.reset(ds.lists.walkBudget())) return;
  for (std::int32_t a = 1; a <= attCount; ++a) {
    forEachCellOnce(ds, ds.atts[a].pairs, visited, [&](std::int32_t c) {
      const std::int32_t p = ds.lists[c].item;
      // The item indexes byName and byValue below, which have one entry per pair slot, so one that
      // is not in use must be passed over first.
      if (!ds.pairs.inUse(p)) return;
      if (ds.pairs[p].name == a) byName[p] = 1;
      if (ds.pairs[p].value == a) byValue[p] = 1;
    });
  }
  // Each pass starts with fresh marks. With the old ones, a cell shared by an attribute's and an
  // object's chain would be skipped here, and its link would be missing from the set.
  visited.reset(ds.lists.walkBudget());
  for (std::int32_t o = 1; o <= ds.objs.header.count; ++o) {
    forEachCellOnce(ds, ds.objs[o].pairs, visited,
                    [&](std::int32_t c) { links.insert(linkKey(o, ds.lists[c].item)); });
  }
  visited.reset(ds.lists.walkBudget());
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) {
    const Pair& pair = ds.pairs[p];
    if (pair.name == 0) continue;
    if (pair.name < 1 || pair.name > attCount || pair.value < 1 || pair.value > attCount) {
      t.record("ERR.\n");
    }
    // The reverse direction: an object on the pair's list must itself list the pair. All the
    // objects' links were collected above, so each test is one lookup in the set.
    forEachCellOnce(ds, pair.objects, visited, [&](std::int32_t c) {
      if (!links.count(linkKey(ds.lists[c].item, p))) t.record("ERR.\n");
    });
    const std::string name = attString(ds, pair.name);
    const std::string value = attString(ds, pair.value);
    if (!byName[p])
      t.record("ERR. Pair not listed by name\n %s : %s\n", name.c_str(), value.c_str());
    if (!byValue[p]) {
      t.record("ERR. Pair not listed by value\n  %s : %s\n", name.c_str(), value.c_str());
    }
  }
}

void reportAtts(Dataset& ds) {
  TraceLog& t = ds.trace();
  MarkSet visited;
  if (!visited.reset(ds.lists.walkBudget())) return;
  for (std::int32_t a = 1; a <= ds.atts.header.count; ++a) {
    const Att& att = ds.atts[a];
    const std::string s = attString(ds, a);
    if (s.empty()) continue;
    const std::int32_t first = ds.lists[att.pairs].item;
    // The record does not say which tree it belongs to. If its first pair cites it as the value it
    // is taken for a value, otherwise for a name, and so is one without pairs.
    int type = att.pairs != 0 && ds.pairs[first].value == a ? kValuesTree : kNamesTree;
    const std::int32_t key = treeFindKey(ds, type, s, 0);
    // Another attribute was found under the same text, so this one cannot be reached through the
    // tree.
    if (key != 0 && key != a) {
      t.record("Duplicate att    : %ld (%d) %s\n", static_cast<long>(a), type, s.c_str());
    } else if (key == 0) {
      // A name without pairs may be a value that has lost them: found there, it is one.
      if (type == kNamesTree && att.pairs == 0 && treeFindKey(ds, kValuesTree, s, 0) != 0) {
        type = kValuesTree;
      } else {
        t.record("Missing from tree: %ld (%d) %s\n", static_cast<long>(a), type, s.c_str());
      }
    }
    if (att.pairs == 0) {
      t.record("Attribute [%ld] (type %d) : %s has no pairs\n", static_cast<long>(a), type,
               s.c_str());
      continue;
    }
    forEachCellOnce(ds, att.pairs, visited, [&](std::int32_t c) {
      const Pair& pair = ds.pairs[ds.lists[c].item];
      if (pair.name == a || pair.value == a) return;
      t.record("Attribute %s not cited by pair:\n   %s : %s\n", s.c_str(),
               attString(ds, pair.name).c_str(), attString(ds, pair.value).c_str());
    });
  }
}

void traceObjectFields(Dataset& ds, const Obj& o) {
  ds.trace().record("   Desc=%s\n   Fore=%d\n   Back=%s (%d)\n", text(ds, o.description).c_str(),
                    o.foreground, text(ds, o.background).c_str(), o.backgroundType);
}

void reportObjs(Dataset& ds) {
  TraceLog& t = ds.trace();
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    // These slots are empty by design and would otherwise be reported as anomalous.
    if (objSlotStraddles(i)) continue;
    const Obj& o = ds.objs[i];
    const char* what = nullptr;
    if (o.id == 0) {
      what = "Anomalous object:\n";
    } else {
      const std::int32_t found = treeFindKey(ds, kObjectsTree, {}, o.id);
      if (found == i) continue;
      what = found ? "Duplicate object entry:\n" : "Object missing from binary tree:\n";
    }
    t.record("%s   obj=%lu\n   oID=%lu\n", what, static_cast<unsigned long>(i),
             static_cast<unsigned long>(static_cast<std::uint32_t>(o.id)));
    traceObjectFields(ds, o);
  }
}

long countNodes(const Dataset& ds, int tree) {
  long n = 0;
  treeWalk(ds, tree, [&](std::int32_t) { ++n; });
  return n;
}

// Cleans a heap string in place (its length is kept); true when something changed.
bool cleanInPlace(Dataset& ds, std::int32_t offset) {
  bool changed = false;
  // An offset of 0 means no string. The block test ends the loop when a damaged string has no
  // terminator.
  for (std::int64_t i = offset; offset > 0 && ds.chars.inBlock(i) && ds.chars[i] != 0; ++i) {
    const std::uint8_t c = ds.chars[i];
    if (!isIllegalTextByte(c)) continue;
    ds.chars[i] = cleanedByte(c);
    changed = true;
  }
  return changed;
}

// Takes each of a value's pairs off its name's list and files it again in value order.
void refileValuePairs(Dataset& ds, std::int32_t value) {
  // All these pairs share the one value, so its kind is worked out once.
  const ValueKind kind = valueKind(attText(ds, value));
  forEachCell(ds, ds.atts[value].pairs, [&](std::int32_t c) {
    const std::int32_t p = ds.lists[c].item;
    Att& name = ds.atts[ds.pairs[p].name];
    const std::int32_t cell = listDetach(ds, name.pairs, p);
    // The pair was not on its name's list, so there is no cell to file again; the walk goes on
    // with the next pair.
    if (cell == 0) return;
    name.pairs = listInsertSorted(ds, cell, name.pairs, kSortPairsByValue, kind);
  });
}

// Mends the counts before the texts, because repairAttText moves the tree counts down and up
// again. A failing balance check clears `ok`, and nothing here sets it back to true.
void repairs(Dataset& ds, bool& ok) {
  TraceLog& t = ds.trace();
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    if (ds.objs[i].id > ds.maxObjectId) {
      ds.maxObjectId = ds.objs[i].id;
      t.record("Max object ID corrected\n");
    }
  }

  const long names = countNodes(ds, kNamesTree);
  if (names != ds.treeCount[1]) {
    t.record("\ntotal_count[0]=%ld >>> %ld", static_cast<long>(ds.treeCount[1]), names);
    t.record("(total_count[1]=%ld) \n", static_cast<long>(ds.treeCount[2]));
    // The difference goes to the values, which keeps the sum of both. With 12 names and 5 values
    // recorded but 10 names walked, the counts become 10 and 7.
    ds.treeCount[2] = static_cast<std::int32_t>(ds.treeCount[2] + (ds.treeCount[1] - names));
    ds.treeCount[1] = static_cast<std::int32_t>(names);
  }

  for (int tree = 1; tree <= 3; ++tree) {
    if (treeCheck(ds, tree) & kTreeOutOfBalance) ok = false;
  }

  bool cleaned = false;
  bool lost = false;
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    // Descriptions are not tree keys, so they can change where they stand. Attribute texts are
    // keys and need repairAttText, which takes them out of their tree first.
    if (cleanInPlace(ds, ds.objs[i].description)) cleaned = true;
  }
  for (std::int32_t a = 1; a <= ds.atts.header.count; ++a) {
    const int r = repairAttText(ds, a);
    if (r == 1) cleaned = true;
    if (r == 2) lost = true;
  }
  // At most one message is shown however many texts were changed, and an attribute that could not
  // be repaired takes precedence.
  if (lost) {
    ds.host().reportMessage(kIllegalCharactersInAttribute);
  } else if (cleaned) {
    ds.host().reportMessage(kIllegalCharactersReplaced);
  }
}

}  // namespace

// Returns 0 when the text has nothing to replace, 1 when it was cleaned, and 2 when it needs
// cleaning but neither tree leads to this attribute; the text then stays as it was.
int repairAttText(Dataset& ds, std::int32_t att) {
  const std::string old = attString(ds, att);
  std::string cleaned = old;
  if (!cleanText(cleaned)) return 0;
  ds.trace().record("Replace illegal characters...\n  %s\n  %s\n", old.c_str(), cleaned.c_str());
  int tree = 0;
  for (int t : {kNamesTree, kValuesTree}) {
    // The key must be this very attribute: another one with the same text does not count, as
    // deleting by text would then remove the wrong node.
    if (treeFindKey(ds, t, old, 0) == att) {
      tree = t;
      break;
    }
  }
  if (tree == 0) {
    ds.trace().record("...string not found !!!\n");
    return 2;
  }
  countDown(ds.treeCount[tree]);
  // The node must go while the heap still holds the old text, since the search compares texts.
  // Cleaned first, the text could sort elsewhere and the node would not be found.
  treeDelete(ds, tree, old, 0, false);
  cleanInPlace(ds, ds.atts[att].text);
  // Without a new node the count stays one lower, in step with the tree.
  if (const std::int32_t node = newTreeNode(ds, att)) {
    countUp(ds.treeCount[tree]);
    treeInsert(ds, tree, node);
  } else {
    ds.host().reportMessage(kCannotAllocate);
  }
  // Lists of a name's pairs are sorted by value text, so a changed value may belong at another
  // place in them. A changed name does not affect that order.
  if (tree == kValuesTree) refileValuePairs(ds, att);
  return 1;
}

void reportDuplicateId(Dataset& ds, std::int32_t slot, std::int32_t otherSlot) {
  if (!ds.tracing()) return;
  TraceLog& t = ds.trace();
  const Obj& a = ds.objs[slot];
  const Obj& b = ds.objs[otherSlot];
  t.record("Duplicated object ID:%6ld (%ld<>%ld)\n", static_cast<long>(a.id),
           static_cast<long>(slot), static_cast<long>(otherSlot));
  // Differing descriptions suggest two objects sharing an ID rather than one object stored twice.
  if (heapString(ds, a.description) != heapString(ds, b.description)) {
    t.record("********DIFFERENT DESCRIPTIONS**********\n");
  }
  for (std::int32_t s : {slot, otherSlot}) {
    const Obj& o = ds.objs[s];
    t.record("%ld:\n", static_cast<long>(s));
    traceObjectFields(ds, o);
    forEachCell(ds, o.pairs, [&](std::int32_t c) {
      const Pair& p = ds.pairs[ds.lists[c].item];
      t.record("   %s = %s\n", attString(ds, p.name).c_str(), attString(ds, p.value).c_str());
    });
  }
}

int checkDataset(Dataset& ds, VersionStamp stamp) {
  // A dataset just read has no index yet, and the repairs change trees, texts and lists directly.
  dropIndexes(ds);
  // Derived from the tree counts, as each key of the three trees takes one node. The trace header
  // below prints it.
  ds.treeNodesInUse =
      static_cast<std::int32_t>(sum({ds.treeCount[1], ds.treeCount[2], ds.treeCount[3]}));
  // Names and values may come sorted under another string order and are rebuilt in ours; object
  // IDs have one order only, so an objects tree out of it is damage, though rebuilt all the same.
  bool objectsDisordered = false;
  bool objectIdsDistinct = false;
  for (int tree = 1; tree <= 3; ++tree) {
    bool* distinct = tree == kObjectsTree ? &objectIdsDistinct : nullptr;
    // The rebuild must stay on the left of the &&, so that it runs for the names and values trees
    // too.
    if (rebuildTreeIfDisordered(ds, tree, distinct) && tree == kObjectsTree) {
      objectsDisordered = true;
    }
  }
  traceHeader(ds, stamp);
  bool ok = checkCounts(ds);
  if (ds.tracing()) {
    try {
      reportPairs(ds);
      reportAtts(ds);
      reportObjs(ds);
    } catch (const std::bad_alloc&) {
      // The report is diagnostics only; without memory for it the check's result still stands.
    }
  }
  // Versions 100 to 200, both included, are only checked; 99 or 201, for example, are also
  // repaired.
  const bool repairing = stamp.version < 100 || stamp.version > 200;
  if (repairing) repairs(ds, ok);
  // An index built since the first drop could still describe the trees and lists as they were
  // before the repairs.
  dropIndexes(ds);
  // The counts alone pass most damage; the links are followed both ways too (after the
  // repairs, which mend counts that older programs left wrong).
  bool linksMirrored = false;
  // The structure check stands first so that it runs, and fills linksMirrored, even when the
  // objects tree was disordered.
  if (!checkStructure(ds, &linksMirrored) || objectsDisordered) ok = false;
  // Once every link has been followed and both sides found alike, queries may answer from an
  // object's own pairs from the first. Not after repairs: they change objects after the tree's
  // order was seen.
  if (ok && linksMirrored && objectIdsDistinct && !repairing) noteObjectLinksMirrored(ds);
  return ok ? 1 : 0;
}

}  // namespace kenmo
