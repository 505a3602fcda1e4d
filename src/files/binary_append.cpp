#include "files/binary_append.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/binary_dataset_fields.h"
#include "files/binary_dataset_format.h"
#include "files/binary_dataset_records.h"
#include "files/dataset_file_result.h"
#include "files/read_hot_spot.h"
#include "files/read_progress.h"
#include "platform/byte_reader.h"
#include "store/attributes.h"
#include "store/consistency_check.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/tree_index.h"
#include "store/value_order.h"

namespace kenmo {
namespace {

using namespace binary_dataset;

// What the appended file brings: its tables (the tree table is skipped, the open dataset keeps
// its own trees), frames and working values.
struct Incoming {
  Dataset data;
  Options options;  // read and dropped: the open dataset keeps its options
  VersionStamp stamp;
};

class IncomingReader {
 public:
  IncomingReader(std::span<const std::uint8_t> fields, Incoming& in) : in_(fields), to_(in) {}

  int read() {
    bool ended = false;
    while (!ended && !in_.atEnd()) {
      int r = readTag(in_.u8(), ended);
      if (r != kFileLoaded) return r;
    }
    if (!in_.ok()) return kFileMalformed;
    return ended ? kFileLoaded : kFileOutOfMemory;
  }

 private:
  int readTag(std::uint8_t tag, bool& ended) {
    Dataset& d = to_.data;
    switch (tag) {
      case kTagEnd:
        ended = true;
        return kFileLoaded;
      case kTagVersion:
        to_.stamp.suffix = in_.i16le();
        to_.stamp.version = in_.i16le();
        break;
      case kTagTrees:
        in_.skip(4 * 8);  // the open dataset keeps its roots and counts
        break;
      case kTagCardSize:
        in_.skip(4);
        break;
      case kTagTables: {
        int r = readTable(d.atts);
        if (r == kFileLoaded) r = readTable(d.pairs);
        if (r == kFileLoaded) r = readTable(d.objs);
        if (r == kFileLoaded) r = readTable(d.lists);
        if (r == kFileLoaded) r = readTable(d.trees, /*keep=*/false);
        if (r == kFileLoaded) r = readTable(d.chars);
        return r;
      }
      case kTagForegrounds:
        return readForegrounds();
      default:
        for (const DatasetField& f : kDatasetFields) {
          if (f.tag == tag) d.*f.field = in_.i32le();
        }
        for (const OptionField& f : kOptionFields) {
          if (f.tag == tag) to_.options.*f.field = in_.i16le();
        }
        break;
    }
    return in_.ok() ? kFileLoaded : kFileMalformed;
  }

  template <typename T>
  int readTable(T& table, bool keep = true) {
    std::span<const std::uint8_t> headerBytes = in_.bytes(kTableHeaderBytes);
    if (!in_.ok()) return kFileMalformed;
    TableHeader h;
    decode(headerBytes, 0, h);
    if (h.kind != T::kKind || h.count < 0) return kFileMalformed;
    if (h.count == 0) return kFileLoaded;
    std::size_t bytes = 0;
    if (!checkedMultiply(static_cast<std::size_t>(h.count) + 1, T::kRecordSize, bytes)) {
      return kFileMalformed;
    }
    std::span<const std::uint8_t> block = in_.bytes(bytes);
    if (!in_.ok()) return kFileMalformed;
    if (!keep) return kFileLoaded;
    if (!resizeBlock(to_.data, table, static_cast<std::int64_t>(bytes))) return kFileOutOfMemory;
    table.header.count = h.count;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(h.count); ++i) {
      decode(block, i * T::kRecordSize, table.slots[i]);
    }
    return kFileLoaded;
  }

  int readForegrounds() {
    std::int16_t frames = in_.i16le();
    for (int f = 0; f < frames && in_.ok(); ++f) {
      std::span<const std::uint8_t> entry = in_.bytes(kForegroundEntryBytes);
      std::int16_t spots = in_.i16le();
      if (!in_.ok()) break;
      ForegroundEntry* frame = appendForeground(to_.data, loadI16(entry, 0), loadI32(entry, 2));
      if (!frame) return kFileOutOfMemory;
      for (int s = 0; s < spots; ++s) {
        std::span<const std::uint8_t> record = in_.bytes(kHotSpotBytes);
        std::span<const std::uint8_t> repeat = in_.bytes(kHotSpotRepeatBytes);
        if (!in_.ok()) return kFileMalformed;
        std::array<std::uint8_t, kHotSpotBytes> merged{};
        std::copy(record.begin(), record.end(), merged.begin());
        std::copy(repeat.begin(), repeat.end(), merged.begin());
        HotSpot spot;
        decode(merged, 0, spot);
        if (!appendHotSpot(*frame, spot)) return kFileOutOfMemory;
      }
    }
    return in_.ok() ? kFileLoaded : kFileMalformed;
  }

  ByteReader in_;
  Incoming& to_;
};

// Which kind of index the cells of each incoming list chain hold.
enum CellKind : std::uint8_t { kUnreached = 0, kPairItems, kObjItems, kAttItems };

// Grows `table` so that it holds slot `last`, in whole grow steps.
template <typename T>
bool reserveSlots(Dataset& ds, T& table, std::int64_t last) {
  const std::int64_t needed = (last + 1) * T::kRecordSize;
  if (needed <= table.blockBytes) return true;
  const std::int64_t steps = (needed - table.blockBytes + T::kGrowStep - 1) / T::kGrowStep;
  return resizeBlock(ds, table, table.blockBytes + steps * T::kGrowStep);
}

// Links the chain `chain` after the last cell of the chain at `head`.
void appendChain(Dataset& ds, std::int32_t& head, std::int32_t chain) {
  if (chain == 0) return;
  if (head == 0) {
    head = chain;
    return;
  }
  std::int32_t tail = 0;
  forEachCell(ds, head, [&](std::int32_t cell) { tail = cell; });
  if (tail != 0 && tail != chain) ds.lists[tail].next = chain;
}

class Merger {
 public:
  Merger(Dataset& ds, Incoming& in, std::int64_t fileBytes)
      : ds_(ds),
        in_(in.data),
        progress_(ds.host(), fileBytes),
        fileBytes_(fileBytes),
        stamp_(in.stamp),
        attBase_(ds.atts.header.count),
        pairBase_(ds.pairs.header.count),
        listBase_(ds.lists.header.count),
        heapBase_(ds.chars.header.count),
        idBase_(ds.maxObjectId),
        frameBase_(ds.maxForegroundNumber) {}

  int merge() {
    dropIndexes(ds_);
    classifyCells();
    mapObjects();
    if (!copyTables()) return kFileOutOfMemory;
    if (!appendFrames()) return kFileOutOfMemory;
    if (!enterObjects() || !mergeAtts()) return kFileOutOfMemory;
    if (!stopped_) mergePairs();
    appendLists();
    if (checkDataset(ds_, stamp_) == 0) ds_.host().reportMessage(46);
    return stopped_ ? kFileCancelled : kFileLoaded;
  }

 private:
  // Renumbering of incoming references; damaged ones (outside their table) become 0.
  std::int32_t att(std::int32_t i) const { return in_.atts.inUse(i) ? i + attBase_ : 0; }
  std::int32_t pair(std::int32_t i) const { return in_.pairs.inUse(i) ? i + pairBase_ : 0; }
  std::int32_t cell(std::int32_t i) const { return in_.lists.inUse(i) ? i + listBase_ : 0; }
  std::int32_t obj(std::int32_t i) const { return in_.objs.inUse(i) ? objMap_[i] : 0; }
  std::int32_t str(std::int32_t i) const {
    return i > 0 && i <= in_.chars.header.count ? i + heapBase_ : 0;
  }

  // The merge of names, values and pairs is the long part of an append: its progress stands for
  // the file's bytes. False (and the merge stops) once the user asked to stop.
  bool goOn(std::int64_t step) {
    const std::int64_t steps = std::int64_t{in_.atts.header.count} + in_.pairs.header.count;
    if (!stopped_ && steps > 0) stopped_ = !progress_.at(fileBytes_ / steps * step);
    return !stopped_;
  }

  void classifyChain(std::int32_t head, CellKind kind) {
    for (std::int32_t c = head; in_.lists.inUse(c) && kinds_[c] == kUnreached;
         c = in_.lists[c].next) {
      kinds_[c] = kind;
    }
  }

  void classifyCells() {
    kinds_.assign(static_cast<std::size_t>(in_.lists.header.count) + 1, kUnreached);
    for (std::int32_t i = 1; i <= in_.atts.header.count; ++i)
      classifyChain(in_.atts[i].pairs, kPairItems);
    for (std::int32_t i = 1; i <= in_.pairs.header.count; ++i)
      classifyChain(in_.pairs[i].objects, kObjItems);
    for (std::int32_t i = 1; i <= in_.objs.header.count; ++i)
      classifyChain(in_.objs[i].pairs, kPairItems);
    classifyChain(in_.searchList, kObjItems);
    classifyChain(in_.reservedObjects, kObjItems);
    classifyChain(in_.blackboard, kPairItems);
    classifyChain(in_.primaryNames, kAttItems);
  }

  // Incoming objects take the next live slots, skipping those that would straddle a segment
  // boundary, so the map is not a plain offset.
  void mapObjects() {
    objMap_.assign(static_cast<std::size_t>(in_.objs.header.count) + 1, 0);
    std::int32_t slot = ds_.objs.header.count;
    for (std::int32_t i = 1; i <= in_.objs.header.count; ++i) {
      if (objSlotStraddles(++slot)) ++slot;
      objMap_[i] = slot;
    }
    objLast_ = slot;
  }

  bool copyTables() {
    const std::int32_t na = in_.atts.header.count, np = in_.pairs.header.count;
    const std::int32_t nl = in_.lists.header.count, nc = in_.chars.header.count;
    if (!reserveSlots(ds_, ds_.atts, std::int64_t{attBase_} + na) ||
        !reserveSlots(ds_, ds_.pairs, std::int64_t{pairBase_} + np) ||
        !reserveSlots(ds_, ds_.objs, objLast_) ||
        !reserveSlots(ds_, ds_.lists, std::int64_t{listBase_} + nl) ||
        !reserveSlots(ds_, ds_.chars, std::int64_t{heapBase_} + nc)) {
      return false;
    }
    for (std::int32_t i = 1; i <= nc; ++i) ds_.chars[heapBase_ + i] = in_.chars[i];
    ds_.chars.header.count = heapBase_ + nc;
    for (std::int32_t i = 1; i <= na; ++i) {
      const Att& a = in_.atts[i];
      ds_.atts[attBase_ + i] = Att{str(a.text), cell(a.pairs)};
    }
    ds_.atts.header.count = attBase_ + na;
    for (std::int32_t i = 1; i <= np; ++i) {
      // Search depths belong to the session that saved the file.
      const Pair& p = in_.pairs[i];
      ds_.pairs[pairBase_ + i] =
          Pair{att(p.name), att(p.value), std::min<std::int16_t>(p.level, 1), cell(p.objects), 0};
    }
    ds_.pairs.header.count = pairBase_ + np;
    for (std::int32_t i = 1; i <= in_.objs.header.count; ++i) {
      Obj o = in_.objs[i];
      if (o.id == 0) continue;  // a free slot stays free
      o.id = static_cast<std::int32_t>(std::min<std::int64_t>(
          std::int64_t{o.id} + idBase_, std::numeric_limits<std::int32_t>::max()));
      if (o.foreground > 0)
        o.foreground = static_cast<std::int16_t>(o.foreground + std::int64_t{frameBase_});
      o.background = str(o.background);
      o.description = str(o.description);
      o.pairs = cell(o.pairs);
      ds_.objs[objMap_[i]] = o;
    }
    ds_.objs.header.count = std::max(ds_.objs.header.count, objLast_);
    std::int32_t cells = 0;
    for (std::int32_t i = 1; i <= nl; ++i) {
      const ListNode& c = in_.lists[i];
      ListNode out;
      switch (kinds_[i]) {
        case kPairItems:
          out = {pair(c.item), cell(c.next)};
          break;
        case kObjItems:
          out = {obj(c.item), cell(c.next)};
          break;
        case kAttItems:
          out = {att(c.item), cell(c.next)};
          break;
        case kUnreached:
          break;  // on no chain: left free
      }
      if (kinds_[i] != kUnreached) ++cells;
      ds_.lists[listBase_ + i] = out;
    }
    ds_.lists.header.count = listBase_ + nl;
    ds_.listNodesInUse += cells;
    return true;
  }

  // Frames are renumbered past the live ones. A direct link's target ID is raised by the live
  // maximum; the longer text is stored anew rather than cut to the old length, which would
  // send the link to another object.
  bool appendFrames() {
    for (const ForegroundEntry& f : in_.foregrounds) {
      ForegroundEntry* frame = appendForeground(
          ds_, static_cast<std::int16_t>(f.number + std::int64_t{frameBase_}), str(f.fileName));
      if (!frame) return false;
      for (HotSpot spot : f.spots) {
        spot.text = str(spot.text);
        spot.actionText = str(spot.actionText);
        if (spot.action == 1 && spot.actionText != 0 && idBase_ > 0) {
          std::string target = shiftLinkTarget(heapString(ds_, spot.actionText), idBase_);
          if (target != heapString(ds_, spot.actionText)) {
            freeString(ds_, spot.actionText);
            spot.actionText = storeString(ds_, target);
          }
        }
        if (!appendHotSpot(*frame, spot)) return false;
      }
      if (frame->number > ds_.maxForegroundNumber) ds_.maxForegroundNumber = frame->number;
    }
    return true;
  }

  // Inserts `key` into tree `t`; false when no node can be had. A refused duplicate gives its
  // node back.
  bool enterIntoTree(int t, std::int32_t key) {
    const std::int32_t node = newTreeNode(ds_, key);
    if (node == 0) {
      ds_.host().reportMessage(7);
      return false;
    }
    const std::int32_t before = ds_.treeCount[t]++;
    treeInsert(ds_, t, node);
    if (ds_.treeCount[t] == before) {
      ds_.trees[node] = TreeNode{};
      --ds_.treeNodesInUse;
    }
    return true;
  }

  bool enterObjects() {
    for (std::int32_t i = 1; i <= in_.objs.header.count; ++i) {
      if (ds_.objs[objMap_[i]].id != 0 && !enterIntoTree(kObjectsTree, objMap_[i])) return false;
    }
    return true;
  }

  // A name unless the first pair on its list has it as value; a spare counts as a name.
  bool isValue(std::int32_t a) const {
    const std::int32_t first = ds_.atts[a].pairs;
    return first != 0 && ds_.pairs[ds_.lists[first].item].value == a;
  }

  bool mergeAtts() {
    for (std::int32_t a = attBase_ + 1; a <= ds_.atts.header.count; ++a) {
      if (!goOn(a - attBase_)) return true;
      if (ds_.atts[a].text == 0) continue;
      const int t = isValue(a) ? kValuesTree : kNamesTree;
      const std::int32_t existing = treeFindKey(ds_, t, heapString(ds_, ds_.atts[a].text), 0);
      if (existing != 0 && existing != a) {
        absorbAtt(a, existing, t);
      } else if (existing == 0 && !enterIntoTree(t, a)) {
        return false;
      }
    }
    return true;
  }

  // The existing Att takes over the appended one's pairs: a name's in value order, a value's at
  // the end of its list.
  void absorbAtt(std::int32_t a, std::int32_t existing, int t) {
    attRedirect_[a] = existing;
    std::int32_t chain = ds_.atts[a].pairs;
    ds_.atts[a].pairs = 0;
    forEachCell(ds_, chain, [&](std::int32_t c) {
      const std::int32_t pair = ds_.lists[c].item;
      if (t == kValuesTree) noteValueReplaced(ds_, pair, existing);
      Pair& p = ds_.pairs[pair];
      (t == kNamesTree ? p.name : p.value) = existing;
    });
    if (t == kValuesTree) {
      appendChain(ds_, ds_.atts[existing].pairs, chain);
    } else {
      forEachCell(ds_, chain, [&](std::int32_t c) {
        ds_.lists[c].next = 0;
        const Pair& p = ds_.pairs[ds_.lists[c].item];
        fileIntoNameList(ds_, existing, c, valueKind(heapString(ds_, ds_.atts[p.value].text)));
      });
    }
    deleteAtt(ds_, a);
  }

  // An appended pair equal to another one (same name and value) is folded into it.
  void mergePairs() {
    for (std::int32_t p = pairBase_ + 1; p <= ds_.pairs.header.count; ++p) {
      if (!goOn(std::int64_t{in_.atts.header.count} + (p - pairBase_))) break;
      const Pair pp = ds_.pairs[p];
      if (pp.name == 0) continue;
      const std::int32_t same =
          pp.value == 0 ? 0 : findCell(ds_, ds_.atts[pp.value].pairs, [&](std::int32_t c) {
            const std::int32_t q = ds_.lists[c].item;
            return q != p && ds_.pairs[q].name == pp.name && ds_.pairs[q].value == pp.value;
          });
      if (same == 0) {
        ++ds_.treeCount[4];
        continue;
      }
      const std::int32_t q = ds_.lists[same].item;
      pairRedirect_[p] = q;
      appendChain(ds_, ds_.pairs[q].objects, pp.objects);
      if (ds_.pairs[q].objects != 0 && ds_.pairs[q].level == 0) ds_.pairs[q].level = 1;
      ds_.pairs[p].objects = 0;
      removeFromNameList(ds_, pp.name, p);
      ds_.atts[pp.value].pairs = listRemove(ds_, ds_.atts[pp.value].pairs, p);
      deletePair(ds_, p);
    }
    redirectObjectPairs();
  }

  // The incoming objects' pair lists name the pairs they were folded into: one pass over the
  // objects in table order rather than a search of each object's list per folded pair. An
  // object lists a pair once; only the first cell naming it is redirected, as a search would.
  void redirectObjectPairs() {
    if (pairRedirect_.empty()) return;
    // By incoming pair; a pair may have been folded into one that was folded in its turn.
    std::vector<std::int32_t> into(static_cast<std::size_t>(in_.pairs.header.count) + 1, 0);
    for (const auto& [p, q] : pairRedirect_) {
      std::int32_t last = q;
      for (auto it = pairRedirect_.find(last); it != pairRedirect_.end();
           it = pairRedirect_.find(last)) {
        last = it->second;
      }
      into[static_cast<std::size_t>(p - pairBase_)] = last;
    }
    // The incoming object that last had a cell naming the pair redirected.
    std::vector<std::int32_t> redirectedFor(into.size(), 0);
    for (std::int32_t i = 1; i <= in_.objs.header.count; ++i) {
      forEachCell(ds_, ds_.objs[objMap_[i]].pairs, [&](std::int32_t c) {
        const std::int32_t p = ds_.lists[c].item;
        if (p <= pairBase_ || p - pairBase_ > in_.pairs.header.count) return;
        const auto incoming = static_cast<std::size_t>(p - pairBase_);
        if (into[incoming] == 0 || redirectedFor[incoming] == i) return;
        redirectedFor[incoming] = i;
        ds_.lists[c].item = into[incoming];
      });
    }
  }

  template <typename Redirect>
  std::int32_t redirected(std::int32_t head, const Redirect& redirect) {
    forEachCell(ds_, head, [&](std::int32_t c) {
      if (auto it = redirect.find(ds_.lists[c].item); it != redirect.end())
        ds_.lists[c].item = it->second;
    });
    return head;
  }

  void appendLists() {
    appendChain(ds_, ds_.searchList, cell(in_.searchList));
    appendChain(ds_, ds_.reservedObjects, cell(in_.reservedObjects));
    appendChain(ds_, ds_.primaryNames, redirected(cell(in_.primaryNames), attRedirect_));
    // A pair folded into one the blackboard already holds is not listed twice.
    std::int32_t board = redirected(cell(in_.blackboard), pairRedirect_);
    std::int32_t kept = 0;
    forEachCell(ds_, board, [&](std::int32_t c) {
      ds_.lists[c].next = 0;
      if (findItem(ds_, ds_.blackboard, ds_.lists[c].item) != 0) {
        ds_.lists[c] = ListNode{};
        --ds_.listNodesInUse;
        return;
      }
      if (kept == 0)
        appendChain(ds_, ds_.blackboard, c);
      else
        ds_.lists[kept].next = c;
      kept = c;
    });
    ds_.searchCount += in_.searchCount;
    std::int64_t maxId = std::int64_t{idBase_} + in_.maxObjectId;
    for (std::int32_t i = 1; i <= in_.objs.header.count; ++i)
      maxId = std::max<std::int64_t>(maxId, ds_.objs[objMap_[i]].id);
    ds_.maxObjectId = static_cast<std::int32_t>(
        std::min<std::int64_t>(maxId, std::numeric_limits<std::int32_t>::max()));
    const std::int64_t maxFrame = std::int64_t{frameBase_} + in_.maxForegroundNumber;
    ds_.maxForegroundNumber = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        maxFrame, ds_.maxForegroundNumber, std::numeric_limits<std::int32_t>::max()));
  }

  Dataset& ds_;
  Dataset& in_;
  ReadProgress progress_;
  const std::int64_t fileBytes_;
  bool stopped_ = false;
  VersionStamp stamp_;
  const std::int32_t attBase_, pairBase_, listBase_, heapBase_, idBase_, frameBase_;
  std::vector<std::int32_t> objMap_;
  std::int32_t objLast_ = 0;
  std::vector<CellKind> kinds_;
  std::unordered_map<std::int32_t, std::int32_t> attRedirect_;
  std::unordered_map<std::int32_t, std::int32_t> pairRedirect_;
};

}  // namespace

int appendBinaryDataset(Dataset& ds, std::span<const std::uint8_t> fields) {
  try {
    Incoming in;
    if (int r = IncomingReader(fields, in).read(); r != kFileLoaded) return r;
    return Merger(ds, in, static_cast<std::int64_t>(fields.size())).merge();
  } catch (const std::bad_alloc&) {
    return kFileOutOfMemory;
  }
}

}  // namespace kenmo
