// Runs random sequences of store operations (create, link, delete, commit a copy, remove spares,
// compact) and requires the dataset to stay sound: every compaction leaves what the dataset says
// unchanged, the consistency check passes after every sequence, a compacted dataset gives a
// header-only report, a write/read round trip passes the check and writes back the same bytes,
// and primary names and blackboard pairs stay live.
//
// An input whose first byte is odd damages the dataset after building it (any field of any record,
// a count, a root) and then runs the traced check with its repairs, compaction and further
// operations, which must end without a crash or a hang.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/binary_dataset_reader.h"
#include "files/binary_dataset_writer.h"
#include "scratch_directory.h"
#include "store/attributes.h"
#include "store/compaction.h"
#include "store/consistency_check.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace {

using namespace kenmo;

class CountingHost : public Host {
 public:
  void reportMessage(int number) override { messages.push_back(number); }
  Answer ask(BoxKind, std::string_view, std::string_view) override { return Answer::Cancel; }
  std::vector<int> messages;
};

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool more() const { return pos_ < size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // A short text over a small alphabet (with digits, '.', '-', a capital, a quote and an
  // accented byte), so that names, values and descriptions collide often.
  std::string text() {
    static const char kAlphabet[] = "ab1-.9A\"\xE9";
    std::string s;
    const int n = byte() % 5;
    for (int i = 0; i < n; ++i) s.push_back(kAlphabet[byte() % (sizeof kAlphabet - 1)]);
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "store_operations_fuzz: %s\n", what);
  std::abort();
}

std::vector<std::int32_t> liveIds(const Dataset& ds) {
  std::vector<std::int32_t> ids;
  treeWalk(ds, kObjectsTree,
           [&](std::int32_t node) { ids.push_back(ds.objs[ds.trees[node].key].id); });
  return ids;
}

std::int32_t pickObject(Dataset& ds, Input& in) {
  const std::vector<std::int32_t> ids = liveIds(ds);
  if (ids.empty()) return 0;
  return treeFindKey(ds, kObjectsTree, {}, ids[in.byte() % ids.size()]);
}

std::int32_t pairOf(Dataset& ds, Input& in) {
  const std::string name = in.text();
  const std::string value = in.text();
  if (name.empty() || value.empty()) return 0;  // a name without a pair would be reported
  const std::int32_t n = findOrCreateName(ds, name, true, false);
  const std::int32_t v = findOrCreateValue(ds, value, true, false);
  if (std::int32_t existing = findPair(ds, n, v)) return existing;
  return createPair(ds, n, v, 0, true);
}

// Deletes as the editing commands do: the starter is cleared when it goes, and the reserved
// list (which nothing else maintains) drops it.
void deleteObject(Dataset& ds, std::int32_t id) {
  const std::int32_t obj = treeFindKey(ds, kObjectsTree, {}, id);
  if (obj == 0) return;
  if (ds.starterObject == obj) ds.starterObject = 0;
  ds.reservedObjects = listRemove(ds, ds.reservedObjects, obj);
  deleteObjectById(ds, id);
}

// Saves a single edit's working copy as the editing card does; the starter follows the copy.
void commitCopy(Dataset& ds, std::int32_t obj) {
  const Obj source = ds.objs[obj];
  const bool starter = ds.starterObject == obj;
  const std::string background(heapString(ds, source.background));
  const std::string description(heapString(ds, source.description));
  const std::int32_t working =
      newObj(ds, source.id, source.foreground, background, source.backgroundType, description,
             listCopy(ds, source.pairs, true));
  deleteObject(ds, source.id);
  if (commitObjectCopy(ds, working) != 1) fail("commitObjectCopy failed");
  deleteObj(ds, working);
  if (starter) ds.starterObject = treeFindKey(ds, kObjectsTree, {}, source.id);
}

// Puts a name on the primary names list or a pair on the blackboard, once each.
void holdInList(Dataset& ds, Input& in) {
  const std::int32_t pair = pairOf(ds, in);
  if (pair == 0) return;
  std::int32_t& list = in.byte() % 2 ? ds.primaryNames : ds.blackboard;
  const std::int32_t item = &list == &ds.blackboard ? pair : ds.pairs[pair].name;
  if (!findItem(ds, list, item)) listPush(ds, list, item);
}

// Every primary name is a name of the names tree and every blackboard entry a live pair.
void checkHeldLists(Dataset& ds) {
  forEachCell(ds, ds.primaryNames, [&](std::int32_t cell) {
    const std::int32_t att = ds.lists[cell].item;
    if (treeFindKey(ds, kNamesTree, attText(ds, att), 0) != att) fail("stale primary name");
  });
  forEachCell(ds, ds.blackboard, [&](std::int32_t cell) {
    const Pair& p = ds.pairs[ds.lists[cell].item];
    if (p.name == 0 || findPair(ds, p.name, p.value) != ds.lists[cell].item) {
      fail("stale blackboard pair");
    }
  });
}

// A frame with a file name and a hot spot, so that compaction repacks their strings too.
void addFrame(Dataset& ds, Input& in) {
  const auto number = static_cast<std::int16_t>(ds.foregrounds.size() + 1);
  ForegroundEntry* frame = appendForeground(ds, number, storeString(ds, in.text()));
  if (!frame) return;
  HotSpot spot;
  spot.text = storeString(ds, in.text());
  spot.actionText = storeString(ds, in.text());
  appendHotSpot(*frame, spot);
}

// What the dataset says, read through its indices and offsets: compaction may renumber records
// and move strings but must not change any of it.
std::string meaning(const Dataset& ds) {
  std::string out;
  auto add = [&](std::string_view piece) {
    out.append(piece);
    out.push_back('|');
  };
  auto pairText = [&](std::int32_t pair) {
    const Pair& p = ds.pairs[pair];
    add(std::string(attText(ds, p.name)) + "=" + std::string(attText(ds, p.value)));
  };
  auto objects = [&](std::int32_t list) {
    forEachCell(ds, list,
                [&](std::int32_t c) { add(std::to_string(ds.objs[ds.lists[c].item].id)); });
    add("/");
  };
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    const Obj& o = ds.objs[ds.trees[node].key];
    add(std::to_string(o.id) + ":" + std::to_string(o.foreground));
    add(heapString(ds, o.description));
    add(heapString(ds, o.background));
    forEachCell(ds, o.pairs, [&](std::int32_t c) { pairText(ds.lists[c].item); });
  });
  for (int tree : {kNamesTree, kValuesTree}) {
    treeWalk(ds, tree, [&](std::int32_t node) {
      const Att& a = ds.atts[ds.trees[node].key];
      add(heapString(ds, a.text));
      forEachCell(ds, a.pairs, [&](std::int32_t c) {
        pairText(ds.lists[c].item);
        objects(ds.pairs[ds.lists[c].item].objects);
      });
    });
  }
  objects(ds.searchList);
  objects(ds.reservedObjects);
  add(std::to_string(ds.objs[ds.starterObject].id));
  forEachCell(ds, ds.blackboard, [&](std::int32_t c) { pairText(ds.lists[c].item); });
  forEachCell(ds, ds.primaryNames, [&](std::int32_t c) { add(attText(ds, ds.lists[c].item)); });
  for (const ForegroundEntry& frame : ds.foregrounds) {
    add(heapString(ds, frame.fileName));
    for (const HotSpot& spot : frame.spots) {
      add(heapString(ds, spot.text));
      add(heapString(ds, spot.actionText));
    }
  }
  return out;
}

void compactKeepingMeaning(Dataset& ds) {
  const std::string before = meaning(ds);
  compact(ds);
  if (meaning(ds) != before) fail("compaction changed what the dataset says");
}

void apply(Dataset& ds, Input& in) {
  switch (in.byte() % 10) {
    case 0:
    case 1: {
      const std::int32_t id = in.byte() % 3 == 0 ? 0 : 1 + in.byte() % 40;
      if (treeFindKey(ds, kObjectsTree, {}, id) != 0) break;  // readers never duplicate IDs
      const std::string background = in.text();
      if (createObject(ds, id, in.byte() % 3, background, 0, in.text(), 0) == 0) {
        fail("createObject failed");
      }
      if (id > ds.maxObjectId) ds.maxObjectId = id;
      break;
    }
    case 2:
    case 3:
      if (std::int32_t obj = pickObject(ds, in)) {
        if (std::int32_t pair = pairOf(ds, in)) linkObjectPair(ds, obj, pair);
      }
      break;
    case 4:
      deleteObject(ds, in.byte() % 42);
      break;
    case 5:
      if (in.byte() % 2) {
        removeSpares(ds);
      } else {
        pairOf(ds, in);
      }
      break;
    case 6:
      if (std::int32_t obj = pickObject(ds, in)) {
        if (in.byte() % 2) {
          commitCopy(ds, obj);
        } else if (!findItem(ds, ds.searchList, obj) && listPush(ds, ds.searchList, obj)) {
          ++ds.searchCount;
        }
      }
      break;
    case 7:
      holdInList(ds, in);
      break;
    case 8:
      if (in.byte() % 4 == 0) {
        addFrame(ds, in);
      } else if (std::int32_t obj = pickObject(ds, in)) {
        ds.starterObject = obj;
        if (!findItem(ds, ds.reservedObjects, obj)) listPush(ds, ds.reservedObjects, obj);
      }
      break;
    default:
      compactKeepingMeaning(ds);
      break;
  }
}

std::int32_t damagedValue(Input& in) {
  switch (in.byte() % 4) {
    case 0:
      return 0;
    case 1:
      return in.byte() % 40;
    case 2:
      return -static_cast<std::int32_t>(in.byte());
    default:
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(in.byte()) << 24 |
                                       static_cast<std::uint32_t>(in.byte()) << 8 | in.byte());
  }
}

void damage(Dataset& ds, Input& in) {
  const std::int32_t v = damagedValue(in);
  const std::int32_t slot = in.byte() % 48;
  const int field = in.byte() % 4;
  switch (in.byte() % 8) {
    case 0: {
      Att& a = ds.atts[slot];
      (field % 2 ? a.pairs : a.text) = v;
      break;
    }
    case 1: {
      Obj& o = ds.objs[slot];
      if (field == 0) o.id = v;
      if (field == 1) o.pairs = v;
      if (field == 2) o.description = v;
      if (field == 3) o.foreground = static_cast<std::int16_t>(v);
      break;
    }
    case 2: {
      Pair& p = ds.pairs[slot];
      if (field == 0) p.name = v;
      if (field == 1) p.value = v;
      if (field == 2) p.objects = v;
      if (field == 3) p.level = static_cast<std::int16_t>(v);
      break;
    }
    case 3:
      (field % 2 ? ds.lists[slot].item : ds.lists[slot].next) = v;
      break;
    case 4: {
      TreeNode& n = ds.trees[slot];
      if (field == 0) n.key = v;
      if (field == 1) n.left = v;
      if (field == 2) n.right = v;
      if (field == 3) n.balance = static_cast<std::int16_t>(v);
      break;
    }
    case 5:
      ds.chars[slot] = static_cast<std::uint8_t>(v);
      break;
    case 6:
      ds.treeCount[1 + field] = v;
      break;
    default:
      if (field == 0) ds.treeRoot[1 + in.byte() % 3] = v;
      if (field == 1) ds.searchList = v;
      if (field == 2) ds.blackboard = v;
      if (field == 3) ds.primaryNames = v;
      break;
  }
}

// Building, damaging, then everything that must survive damage.
void runDamaged(Input& in, const std::filesystem::path& traceDir) {
  CountingHost host;
  TraceLog trace;
  trace.setStartDirectory(traceDir.string());
  Dataset ds;
  ds.attach(&host, &trace, nullptr);
  for (int step = 0; step < 60 && in.more(); ++step) apply(ds, in);
  const int damages = 1 + in.byte() % 8;
  for (int i = 0; i < damages; ++i) damage(ds, in);
  std::filesystem::remove(traceDir / TraceLog::kFileName);
  trace.setEnabled(true);
  checkDataset(ds, VersionStamp{' ', 900});
  trace.setEnabled(false);
  for (int step = 0; step < 20 && in.more(); ++step) {
    switch (in.byte() % 5) {
      case 0:
        deleteObjectById(ds, in.byte() % 42);
        break;
      case 1:
        removeSpares(ds);
        break;
      case 2: {
        std::int32_t found = objectsWhere(ds, kDescriptionField, in.text());
        freeList(ds, found);
        break;
      }
      case 3:
        pairOf(ds, in);
        break;
      default:
        compact(ds);
        break;
    }
  }
  compact(ds);
  Options options;
  const std::vector<std::uint8_t> bytes = encodeBinaryDataset(ds, options);
  Dataset back;
  back.attach(&host, nullptr, nullptr);
  readBinaryDatasetBytes(back, options, bytes);
}

std::string read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One folder per process, so that parallel runs never read each other's reports; it goes
  // with the process, and each input's report with the input.
  static const kenmo::fuzzing::ScratchDirectory scratch("kenmo-store-fuzz-");
  const std::filesystem::path& traceDir = scratch.path();
  if (traceDir.empty()) return 0;
  struct RemoveReport {
    ~RemoveReport() {
      std::error_code ec;
      std::filesystem::remove(file, ec);
    }
    std::filesystem::path file;
  } removeReport{traceDir / TraceLog::kFileName};
  Input in(data, size);
  if (in.byte() % 2) {
    runDamaged(in, traceDir);
    return 0;
  }
  CountingHost host;
  TraceLog trace;
  trace.setStartDirectory(traceDir.string());
  Dataset ds;
  ds.attach(&host, &trace, nullptr);
  for (int step = 0; step < 400 && in.more(); ++step) apply(ds, in);

  if (checkDataset(ds, VersionStamp{' ', 106}) != 1) fail("check failed after the operations");
  checkHeldLists(ds);
  Options options;
  const std::vector<std::uint8_t> loose = encodeBinaryDataset(ds, options);
  {
    Dataset back;
    back.attach(&host, nullptr, nullptr);
    if (readBinaryDatasetBytes(back, options, loose) != 1) fail("uncompacted file did not load");
  }

  compactKeepingMeaning(ds);
  const std::filesystem::path log = traceDir / TraceLog::kFileName;
  std::filesystem::remove(log);
  trace.setEnabled(true);
  if (checkDataset(ds, VersionStamp{' ', 106}) != 1) fail("check failed after compaction");
  checkHeldLists(ds);
  trace.setEnabled(false);
  const std::string report = read(log);
  if (report.find("Chars:") == std::string::npos ||
      report.find("\r\n", report.find("Chars:")) + 2 != report.size()) {
    fail(("compacted dataset reported more than the header:\n" + report).c_str());
  }

  const std::vector<std::uint8_t> bytes = encodeBinaryDataset(ds, options);
  Dataset back;
  back.attach(&host, nullptr, nullptr);
  if (readBinaryDatasetBytes(back, options, bytes) != 1) fail("compacted file did not load");
  if (encodeBinaryDataset(back, options) != bytes) fail("round trip changed the bytes");
  for (int message : host.messages) {
    if (message != 94) fail("unexpected message");
  }
  return 0;
}
