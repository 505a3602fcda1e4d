#include "store/structure_check.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "store/bit_marks.h"
#include "store/chains_side_by_side.h"
#include "store/link_print.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

// Traced problems are capped: one damaged table can break every link that uses it.
constexpr int kTracedProblems = 20;

// The pairs met so far on each lane's current object list, while they are few: whether an object
// names a pair twice is told by looking back along its own list.
class RepeatWatch {
 public:
  // False when `pair` is on `obj`'s list already, or the list is too long to tell.
  bool firstTime(int lane, std::int32_t obj, std::int32_t pair) {
    Seen& seen = lanes_[static_cast<std::size_t>(lane)];
    if (seen.obj != obj) {
      seen.obj = obj;
      seen.count = 0;
      seen.filter = 0;
    }
    if (seen.count == kRemembered) return false;
    // One bit per pair met: only a pair whose bit is set already is looked for.
    const std::uint64_t bit = std::uint64_t{1}
                              << ((static_cast<std::uint32_t>(pair) * 0x9E3779B1u) >> 26);
    const auto end = seen.pairs.begin() + seen.count;
    if ((seen.filter & bit) != 0 && std::find(seen.pairs.begin(), end, pair) != end) return false;
    seen.filter |= bit;
    seen.pairs[static_cast<std::size_t>(seen.count++)] = pair;
    return true;
  }

 private:
  static constexpr int kRemembered = 64;
  struct Seen {
    std::int32_t obj = 0;
    int count = 0;
    std::uint64_t filter = 0;
    std::array<std::int32_t, kRemembered> pairs{};
  };
  std::array<Seen, kSideBySideLanes> lanes_{};
};

class StructureCheck {
 public:
  explicit StructureCheck(Dataset& ds) : ds_(ds) {}

  bool run() {
    if (!cells_.reset(ds_.lists.slots.size()) || !nodes_.reset(ds_.trees.slots.size()) ||
        !noteLiveRecords()) {
      return true;  // without memory for the marks the count checks stand alone
    }
    checkHeap();
    checkAtts();
    checkPairs();
    checkObjs();
    checkOtherLists();
    checkTrees();
    checkFrames();
    if (cellsOnChains_ != ds_.listNodesInUse) {
      fail("list cells in use differ from the cells on chains", ds_.listNodesInUse, cellsOnChains_);
    }
    linksMirrored_ = ok_ && pairsNamedOnce_;
    return ok_;
  }

  // After a run that followed every link: both sides name the same links, each once.
  bool linksMirrored() const { return linksMirrored_; }

 private:
  void fail(const char* what, long a = 0, long b = 0) {
    if (problems_++ < kTracedProblems) {
      ds_.trace().record("Damaged structure: %s (%ld, %ld)\n", what, a, b);
    }
    ok_ = false;
  }

  // A string offset: none, or the first byte of a string of the heap.
  bool stringOk(std::int32_t offset) const {
    if (offset == 0) return true;
    return offset > 0 && offset <= ds_.chars.header.count && ds_.chars.inBlock(offset) &&
           ds_.chars[offset - 1] == 0;
  }
  bool namedPair(std::int32_t p) const { return namedPairs_.marked(p); }
  bool liveObj(std::int32_t o) const { return liveObjs_.marked(o); }
  bool liveAtt(std::int32_t a) const { return liveAtts_.marked(a); }

  // The records in use, one table pass each, for the tests above.
  bool noteLiveRecords() {
    auto note = [](BitMarks& bits, const auto& table, auto live) {
      const std::int32_t count = std::max(table.header.count, 0);
      if (!bits.reset(static_cast<std::size_t>(count) + 1)) return false;
      for (std::int32_t i = 1; i <= count && table.inBlock(i); ++i) {
        if (live(table[i])) bits.mark(i);
      }
      return true;
    };
    return note(namedPairs_, ds_.pairs, [](const Pair& p) { return p.name != 0; }) &&
           note(liveObjs_, ds_.objs, [](const Obj& o) { return o.id != 0; }) &&
           note(liveAtts_, ds_.atts, [](const Att& a) { return a.text != 0; });
  }

  // Walks a chain marking its cells; a cell outside the table's count, free, or met before
  // (a loop, or a cell two chains share) is damage and ends the walk.
  template <typename Visit>
  void walk(std::int32_t head, const char* owner, long index, Visit&& visit) {
    for (std::int32_t cell = head; cell != 0 && step(cell, owner, index);) {
      visit(ds_.lists[cell].item);
      cell = ds_.lists[cell].next;
    }
  }

  // One cell of a chain: false (and damage noted) when the chain cannot go through it.
  bool step(std::int32_t cell, const char* owner, long index) {
    if (!ds_.lists.inUse(cell) || cells_.marked(cell) || ds_.lists[cell].item == 0) {
      fail(owner, index, cell);
      return false;
    }
    cells_.mark(cell);
    ++cellsOnChains_;
    return true;
  }

  // Walks the chains of records 1..last as `walk` does, `headOf(r)` giving record r's chain (0
  // for none), but several side by side (store/chains_side_by_side.h). `visit` gets the record,
  // the item and the lane, which walks one record's chain at a time.
  template <typename HeadOf, typename Visit>
  void walkAll(std::int32_t last, HeadOf&& headOf, const char* owner, Visit&& visit) {
    forEachCellSideBySide(
        ds_, last, [&](std::int64_t k) { return headOf(static_cast<std::int32_t>(k + 1)); },
        [&](std::int64_t k, std::int32_t cell, int lane) {
          const auto record = static_cast<std::int32_t>(k + 1);
          if (!step(cell, owner, record)) return false;
          visit(record, ds_.lists[cell].item, lane);
          return true;
        });
  }

  void checkHeap() {
    const std::int32_t count = ds_.chars.header.count;
    if (count > 0 && (!ds_.chars.inBlock(count) || ds_.chars[count] != 0 || ds_.chars[0] != 0)) {
      fail("heap not ended by a terminator", count);
    }
  }

  void checkAtts() {
    const std::size_t pairs = static_cast<std::size_t>(std::max(ds_.pairs.header.count, 0)) + 1;
    byName_.assign(pairs, 0);
    byValue_.assign(pairs, 0);
    auto headOf = [&](std::int32_t a) {
      const Att& att = ds_.atts[a];
      if (att.text == 0) {
        if (att.pairs != 0) fail("free attribute with pairs", a);
        return 0;
      }
      if (!stringOk(att.text)) fail("attribute text outside the heap", a, att.text);
      return att.pairs;
    };
    walkAll(ds_.atts.header.count, headOf, "attribute's pair list",
            [&](std::int32_t a, std::int32_t p, int) {
              if (!namedPair(p)) return fail("attribute lists a free or unknown pair", a, p);
              const Pair& pair = ds_.pairs[p];
              if (pair.name == a) ++byName_[p];
              if (pair.value == a) ++byValue_[p];
              if (pair.name != a && pair.value != a) {
                fail("attribute lists a pair not its own", a, p);
              }
            });
  }

  void checkPairs() {
    auto headOf = [&](std::int32_t p) {
      const Pair& pair = ds_.pairs[p];
      if (pair.name == 0) {
        if (pair.value != 0 || pair.objects != 0) fail("free pair with links", p);
        return 0;
      }
      if (!liveAtt(pair.name) || !liveAtt(pair.value)) {
        fail("pair's name or value outside the attributes", p);
      }
      if (pair.level < 0) fail("pair with a negative search depth", p, pair.level);
      if (byName_[p] != 1) fail("pair not once on its name's list", p, byName_[p]);
      if (byValue_[p] != 1) fail("pair not once on its value's list", p, byValue_[p]);
      return pair.objects;
    };
    walkAll(ds_.pairs.header.count, headOf, "pair's object list",
            [&](std::int32_t p, std::int32_t o, int) {
              if (!liveObj(o)) return fail("pair lists a free or unknown object", p, o);
              ++pairLinks_;
              pairPrints_ += linkPrint(o, p);
            });
  }

  void checkObjs() {
    std::uint64_t links = 0;
    std::uint64_t prints = 0;
    auto headOf = [&](std::int32_t o) {
      const Obj& obj = ds_.objs[o];
      if (obj.id == 0) {
        if (obj.pairs != 0 || obj.description != 0 || obj.background != 0) {
          fail("free object slot with contents", o);
        }
        return 0;
      }
      if (objSlotStraddles(o)) fail("object in a slot that crosses a segment", o);
      if (!stringOk(obj.description) || !stringOk(obj.background)) {
        fail("object's description or background outside the heap", o);
      }
      return obj.pairs;
    };
    RepeatWatch repeats;
    walkAll(ds_.objs.header.count, headOf, "object's pair list",
            [&](std::int32_t o, std::int32_t p, int lane) {
              if (!namedPair(p)) return fail("object lists a free or unknown pair", o, p);
              ++links;
              prints += linkPrint(o, p);
              if (!repeats.firstTime(lane, o, p)) pairsNamedOnce_ = false;
            });
    if (links != pairLinks_ || prints != pairPrints_) {
      fail("objects and pairs do not list each other", static_cast<long>(links),
           static_cast<long>(pairLinks_));
    }
  }

  void checkOtherLists() {
    long found = 0;
    walk(ds_.searchList, "search list", 0, [&](std::int32_t o) {
      ++found;
      if (!liveObj(o)) fail("search list holds a free or unknown object", o);
    });
    if (found != ds_.searchCount) fail("search count differs from the search list", found);
    walk(ds_.blackboard, "blackboard", 0, [](std::int32_t) {});
    walk(ds_.primaryNames, "primary names list", 0, [](std::int32_t) {});
    walk(ds_.reservedObjects, "reserved object list", 0, [](std::int32_t) {});
    if (ds_.starterObject != 0 && !liveObj(ds_.starterObject)) {
      fail("starter is not an object", ds_.starterObject);
    }
  }

  // Walks tree `t` marking its nodes; returns the number of keys met.
  long walkTree(int t, std::vector<std::int32_t>& keys) {
    std::vector<std::int32_t> pending{ds_.treeRoot[t]};
    long n = 0;
    while (!pending.empty()) {
      const std::int32_t node = pending.back();
      pending.pop_back();
      if (node == 0) continue;
      if (!ds_.trees.inUse(node) || nodes_.marked(node) || ds_.trees[node].key == 0) {
        fail("tree node outside its table, free, or met twice", t, node);
        continue;
      }
      nodes_.mark(node);
      ++n;
      // Whatever the stored balances' accuracy, an AVL node is never more than one level out.
      if (ds_.trees[node].balance < -1 || ds_.trees[node].balance > 1) {
        fail("tree node with an impossible balance", t, node);
      }
      keys.push_back(ds_.trees[node].key);
      pending.push_back(ds_.trees[node].left);
      pending.push_back(ds_.trees[node].right);
    }
    return n;
  }

  void checkTrees() {
    std::vector<char> attInTree(static_cast<std::size_t>(std::max(ds_.atts.header.count, 0)) + 1);
    std::vector<char> objInTree(static_cast<std::size_t>(std::max(ds_.objs.header.count, 0)) + 1);
    for (int t = kNamesTree; t <= kObjectsTree; ++t) {
      std::vector<std::int32_t> keys;
      if (walkTree(t, keys) != ds_.treeCount[t]) fail("tree holds another number of keys", t);
      for (std::int32_t key : keys) {
        const bool objects = t == kObjectsTree;
        if (objects ? !liveObj(key) : !liveAtt(key)) {
          fail("tree key is not a record in use", t, key);
          continue;
        }
        char& seen = objects ? objInTree[key] : attInTree[key];
        if (seen) fail("key in a tree twice", t, key);
        seen = 1;
      }
    }
    for (std::int32_t a = 1; a <= ds_.atts.header.count; ++a) {
      if (liveAtt(a) && !attInTree[a] && !attText(ds_, a).empty()) fail("attribute in no tree", a);
    }
    for (std::int32_t o = 1; o <= ds_.objs.header.count; ++o) {
      if (liveObj(o) && !objInTree[o]) fail("object not in the objects tree", o);
    }
  }

  void checkFrames() {
    for (const ForegroundEntry& frame : ds_.foregrounds) {
      if (!stringOk(frame.fileName)) fail("frame's file name outside the heap", frame.number);
      for (const HotSpot& spot : frame.spots) {
        if (!stringOk(spot.text) || !stringOk(spot.actionText)) {
          fail("hot spot's text outside the heap", frame.number);
        }
      }
    }
  }

  Dataset& ds_;
  BitMarks cells_;
  BitMarks nodes_;
  BitMarks namedPairs_;
  BitMarks liveObjs_;
  BitMarks liveAtts_;
  std::vector<std::int32_t> byName_;
  std::vector<std::int32_t> byValue_;
  std::uint64_t pairLinks_ = 0;   // links seen from the pairs' object lists
  std::uint64_t pairPrints_ = 0;  // the sum of their fingerprints
  std::int64_t cellsOnChains_ = 0;
  bool pairsNamedOnce_ = true;  // known: no object names a pair twice
  bool linksMirrored_ = false;
  int problems_ = 0;
  bool ok_ = true;
};

}  // namespace

bool checkStructure(Dataset& ds, bool* linksMirrored) {
  if (linksMirrored != nullptr) *linksMirrored = false;
  try {
    StructureCheck check(ds);
    const bool ok = check.run();
    if (linksMirrored != nullptr) *linksMirrored = check.linksMirrored();
    return ok;
  } catch (const std::bad_alloc&) {
    return true;  // the count checks stand alone without memory for this one
  }
}

}  // namespace kenmo
