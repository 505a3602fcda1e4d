// The in-memory dataset: six tables of fixed-size records linked by 32-bit indices, the string
// heap, the foreground frames with their hot spots, and the dataset-level values.
//
// The binary file is, table by table, a copy of these arrays, so every record field has the exact
// width it has there; the file readers and writers encode the fields explicitly, little-endian.
// Index 0 means "none" in every table and slot 0 is never used. Heap offset 0 means "no string".
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/large_buffer.h"
#include "platform/prefetch.h"
#include "platform/silent_host.h"
#include "platform/trace_log.h"
#include "store/dataset_observer.h"
#include "store/heap_gaps.h"
#include "store/mark_set.h"
#include "store/pair_index.h"
#include "store/pair_members.h"
#include "store/tree_key_index.h"

namespace kenmo {

// Kind codes stored in each table header.
enum TableKind : std::int16_t {
  kAttKind = 1,
  kPairKind = 2,
  kObjKind = 3,
  kListKind = 4,
  kTreeKind = 5,
  kCharKind = 6,
};

// The arrays are addressed as 65,536-byte segments: no `Obj` record and no string may straddle a
// multiple of this from the start of its array.
inline constexpr std::int64_t kSegmentBytes = 65536;

// One per table, 16 bytes in the file: i16 kind, u16 handle, i32 count, i32 growStep, i32 capacity.
struct TableHeader {
  std::int16_t kind = 0;
  std::uint16_t handle = 0;   // nonzero while the table has a block; meaningless in a file
  std::int32_t count = 0;     // highest slot handed out (heap: offset of the last byte in use)
  std::int32_t growStep = 0;  // bytes added to the block at each growth
  std::int32_t capacity = 0;  // slots that fit in the block (heap: block size in bytes)

  friend bool operator==(const TableHeader&, const TableHeader&) = default;
};

// An attribute name or value (8 bytes: i32 text, i32 pairs). A free slot has text 0.
struct Att {
  std::int32_t text = 0;   // heap offset of the string
  std::int32_t pairs = 0;  // ListNode chain of Pair indices (a name's ordered by value)
  friend bool operator==(const Att&, const Att&) = default;
};

// One object (24 bytes: i32 id, i16 foreground, i32 background, i16 backgroundType,
// i32 description, i32 pairs, u32 slotMask). A free slot is all zero.
struct Obj {
  std::int32_t id = 0;
  std::int16_t foreground = 0;      // ForegroundEntry number, 0 = none
  std::int32_t background = 0;      // heap offset of the background file name
  std::int16_t backgroundType = 0;  // BackgroundType code, 0 = untyped or failed
  std::int32_t description = 0;     // heap offset
  std::int32_t pairs = 0;           // ListNode chain of Pair indices, newest first
  std::uint32_t slotMask = 0;       // search-list slots 1..32 kept by the card browser
  friend bool operator==(const Obj&, const Obj&) = default;
};

// One name = value combination (16 bytes: i32 name, i32 value, i16 level, i32 objects,
// i16 reserved). A free slot is all zero.
struct Pair {
  std::int32_t name = 0;     // Att index
  std::int32_t value = 0;    // Att index
  std::int16_t level = 0;    // 0 spare, 1 used, above 1 a search depth
  std::int32_t objects = 0;  // ListNode chain of Obj indices, newest first
  std::int16_t reserved = 0;
  friend bool operator==(const Pair&, const Pair&) = default;
};

// A list cell (8 bytes: i32 item, i32 next). A free cell is all zero.
struct ListNode {
  std::int32_t item = 0;
  std::int32_t next = 0;
  friend bool operator==(const ListNode&, const ListNode&) = default;
};

// An AVL tree node (16 bytes: i16 balance, i32 key, i32 left, i32 right, i16 reserved).
// A free node has key 0.
struct TreeNode {
  std::int16_t balance = 0;  // height(right) - height(left)
  std::int32_t key = 0;      // Att index (trees 1, 2) or Obj index (tree 3)
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int16_t reserved = 0;
  friend bool operator==(const TreeNode&, const TreeNode&) = default;
};

// The records of a table. Large tables are reached at random (list chains, tree descents): with
// huge pages behind them those reaches miss the address cache far less often.
template <typename Record>
using TableSlots = std::vector<Record, HugePageAllocator<Record>>;

// One table: its header and its block of records. `slots` always holds exactly
// `header.capacity` records; `blockBytes` is the block's size in bytes (which for 24-byte objects
// need not be a multiple of the record size). Indexing outside the block yields a zeroed scratch
// record, so damaged indices read as "free" and writes through them go nowhere.
template <typename Record, std::int16_t Kind, std::int32_t GrowStep, int RecordSize>
struct Table {
  static constexpr std::int16_t kKind = Kind;
  static constexpr std::int32_t kGrowStep = GrowStep;
  static constexpr int kRecordSize = RecordSize;

  TableHeader header{Kind, 0, 0, GrowStep, 0};
  TableSlots<Record> slots;
  std::int64_t blockBytes = 0;

  // True when `i` names a slot inside the block (slot 0 excluded).
  bool inBlock(std::int64_t i) const {
    return i > 0 && i < static_cast<std::int64_t>(slots.size());
  }
  // True when `i` is a slot handed out so far (1..count) inside the block.
  bool inUse(std::int64_t i) const { return inBlock(i) && i <= header.count; }

  // The most records a walk along links can meet in a sound table: the slots handed out. Walks
  // over damaged links (loops, indices past the count) stop after this many steps.
  std::int64_t walkBudget() const {
    const std::int64_t used = header.count > 0 ? std::int64_t{header.count} + 1 : 1;
    return used < static_cast<std::int64_t>(slots.size()) ? used
                                                          : static_cast<std::int64_t>(slots.size());
  }

  // Room in memory for `records` records, asked for by a reader that knows about how many it
  // will add, so that the block's growth moves none of them; the block, and so where records
  // land, is unchanged. Without the memory the table grows as it would have.
  void reserveRoom(std::int64_t records) {
    if (records <= 0 || static_cast<std::size_t>(records) <= slots.capacity()) return;
    try {
      slots.reserve(static_cast<std::size_t>(records));
    } catch (const std::exception&) {
    }
  }

  // Asks the memory for record `i` ahead of its use; nothing for an index outside the block.
  void prefetch(std::int64_t i) const {
    if (inBlock(i)) prefetchLine(&slots[static_cast<std::size_t>(i)]);
  }

  Record& operator[](std::int64_t i) {
    if (i >= 0 && i < static_cast<std::int64_t>(slots.size())) return slots[i];
    scratch_ = Record{};
    return scratch_;
  }
  const Record& operator[](std::int64_t i) const {
    static const Record kZero{};
    if (i >= 0 && i < static_cast<std::int64_t>(slots.size())) return slots[i];
    return kZero;
  }

 private:
  Record scratch_{};
};

using AttTable = Table<Att, kAttKind, 4096, 8>;
using PairTable = Table<Pair, kPairKind, 8192, 16>;
using ObjTable = Table<Obj, kObjKind, 2048, 24>;
using ListTable = Table<ListNode, kListKind, 16384, 8>;
using TreeTable = Table<TreeNode, kTreeKind, 8192, 16>;
// Every string of the dataset, each NUL-terminated; byte 0 is always 0.
using CharHeap = Table<std::uint8_t, kCharKind, 8192, 1>;

// One hot spot of a foreground frame (36 bytes in the file, fields in this order).
struct HotSpot {
  std::int16_t appearance = 0;  // 1 box, 2 button, 3 none, 4 red spot, 5 line, 6 inverse
  std::int16_t spotData = 0;
  std::int16_t action = 0;  // 0 none, 1 direct link, 11 prompt, others query links
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int32_t text = 0;        // heap offset
  std::int32_t actionText = 0;  // heap offset
  std::int16_t textStyle1 = 0;
  std::int16_t textStyle2 = 0;
  std::int16_t textStyle3 = 0;
  friend bool operator==(const HotSpot&, const HotSpot&) = default;
};

// A numbered foreground frame (8 bytes in the file: i16 number, i32 fileName, 2 unused bytes).
struct ForegroundEntry {
  std::int16_t number = 0;    // >= 1, referred to by Obj::foreground
  std::int32_t fileName = 0;  // heap offset
  std::vector<HotSpot> spots;
  friend bool operator==(const ForegroundEntry&, const ForegroundEntry&) = default;
};

// Tree numbers.
inline constexpr int kNamesTree = 1;
inline constexpr int kValuesTree = 2;
inline constexpr int kObjectsTree = 3;

// Working state of the store's algorithms; nothing here is part of the dataset's content.
struct StoreScratch {
  // No free TreeNode below this slot. Nodes freed other than by treeDelete must lower it.
  std::int32_t freeTreeNodeHint = 1;
  // Per tree: the last key inserted went to the far right, so the next is tried there first.
  std::array<bool, 4> risingInserts{};
  HeapGapIndex heapGaps;
  MarkSet marks;  // one operation at a time
  // Indexes beside the model (dropIndexes forgets them all). The tree keys are kept up to date by
  // lookups too, which see the dataset as const.
  PairIndex pairIndex;
  PairMembersIndex pairMembers;
  mutable TreeKeyIndex treeKeys;
  // Marks of the one-pass unions (store/union_builder.h): one for a union inside a selection,
  // one for the chain of ORs that a query's parse keeps open across selections.
  MarkSet unionMarks;
  MarkSet chainMarks;
};

// The open dataset. The saved display options (tags 15-23 of the binary file) are not held here:
// a loaded file's values replace the program's options record (shell/options.h).
struct Dataset {
  AttTable atts;
  PairTable pairs;
  ObjTable objs;
  ListTable lists;
  TreeTable trees;
  CharHeap chars;

  // Index 1..4 used; index 0 unused so that tree numbers index directly.
  std::array<std::int32_t, 5> treeRoot{};   // roots of trees 1..3; root 4 is always 0
  std::array<std::int32_t, 5> treeCount{};  // names, values, objects, pairs
  std::int32_t treeNodesInUse = 0;
  std::int32_t listNodesInUse = 0;
  std::int32_t maxObjectId = 0;
  std::int32_t maxForegroundNumber = 0;
  std::int32_t searchCount = 0;
  std::int32_t searchList = 0;       // ListNode chain of Obj indices found
  std::int32_t blackboard = 0;       // ListNode chain of Pair indices
  std::int32_t primaryNames = 0;     // ListNode chain of name Att indices
  std::int32_t reservedObjects = 0;  // ListNode chain of Obj indices, kept but unused
  std::int32_t starterObject = 0;    // Obj index (not ID)
  std::int32_t cardWindows = 0;      // ListNode chain of open card window ids (never in a file)

  std::vector<ForegroundEntry> foregrounds;  // in load order

  std::int16_t searchDepth = 0;
  std::int16_t modified = 0;
  std::string path;         // full path of the dataset file
  std::string defaultPath;  // directory background names are stored relative to

  // Bytes the six table blocks together may occupy; -1 = no limit. Lets tests reach the
  // out-of-memory paths; a growth beyond it fails like an allocation failure.
  std::int64_t allocationLimit = -1;

  StoreScratch scratch;

  // The services the store calls: messages, trace records and the card/search windows. Each is
  // optional; an unset one is a silent stand-in owned by the dataset.
  void attach(Host* host, TraceLog* trace, DatasetObserver* observer) {
    host_ = host;
    trace_ = trace;
    observer_ = observer;
  }
  Host& host() { return host_ ? *host_ : silentHost_; }
  TraceLog& trace() { return trace_ ? *trace_ : silentTrace_; }
  DatasetObserver& observer() { return observer_ ? *observer_ : silentObserver_; }
  bool tracing() { return trace().enabled(); }

 private:
  Host* host_ = nullptr;
  TraceLog* trace_ = nullptr;
  DatasetObserver* observer_ = nullptr;
  SilentHost silentHost_;
  TraceLog silentTrace_;
  DatasetObserver silentObserver_;
};

// Counters read from a file may hold any value: they wrap rather than overflow.
inline std::int32_t countUp(std::int32_t& counter) {
  return counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}
inline std::int32_t countDown(std::int32_t& counter) {
  return counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) - 1u);
}

// Empties the dataset: cards closed, search window emptied, every block freed, every head, count
// and counter zeroed, foregrounds dropped and the path cleared (the default path stays).
void clearDataset(Dataset& ds);

// Forgets the indexes kept beside the model (pair lists, tree keys), which are rebuilt when next
// needed. For whatever changes lists, trees, key texts or record indices other than through the
// store's routines: a file read, a repair, a compaction.
void dropIndexes(Dataset& ds);

// Sum of the six blocks' sizes in bytes.
std::int64_t blockBytesInUse(const Dataset& ds);

// Gives `table` a zero-filled block of `bytes` bytes, keeping the records that still fit, and
// recomputes `capacity` (bytes / record size) and `handle`; `count` is left alone. 0 bytes frees
// the block. Returns false, leaving the table as it was, when memory (or the allocation limit)
// runs out.
bool resizeBlock(Dataset& ds, AttTable& table, std::int64_t bytes);
bool resizeBlock(Dataset& ds, PairTable& table, std::int64_t bytes);
bool resizeBlock(Dataset& ds, ObjTable& table, std::int64_t bytes);
bool resizeBlock(Dataset& ds, ListTable& table, std::int64_t bytes);
bool resizeBlock(Dataset& ds, TreeTable& table, std::int64_t bytes);
bool resizeBlock(Dataset& ds, CharHeap& table, std::int64_t bytes);

// The string at heap offset `offset`, up to its terminator or the end of the block; empty for 0
// or an offset outside the heap.
std::string_view heapString(const Dataset& ds, std::int32_t offset);

// Appends a frame / a hot spot; nullptr when memory runs out.
ForegroundEntry* appendForeground(Dataset& ds, std::int16_t number, std::int32_t fileName);
HotSpot* appendHotSpot(ForegroundEntry& frame, const HotSpot& spot);

// The frame numbered `number`, or nullptr.
ForegroundEntry* findForeground(Dataset& ds, std::int16_t number);
const ForegroundEntry* findForeground(const Dataset& ds, std::int16_t number);

}  // namespace kenmo
