// Runs random sequences of store operations (create, link, delete, commit a copy, remove spares,
// compact) and requires the dataset to stay sound: the consistency check passes after every
// sequence, a compacted dataset gives a header-only report, and a write/read round trip passes
// the check and writes back the same bytes.
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/binary_dataset_reader.h"
#include "files/binary_dataset_writer.h"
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
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) { ids.push_back(ds.objs[ds.trees[node].key].id); });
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

void commitCopy(Dataset& ds, std::int32_t obj) {
  const Obj source = ds.objs[obj];
  const std::string background(heapString(ds, source.background));
  const std::string description(heapString(ds, source.description));
  const std::int32_t working = newObj(ds, source.id, source.foreground, background,
                                      source.backgroundType, description,
                                      listCopy(ds, source.pairs, true));
  deleteObjectById(ds, source.id);
  if (commitObjectCopy(ds, working) != 1) fail("commitObjectCopy failed");
  deleteObj(ds, working);
}

void apply(Dataset& ds, Input& in) {
  switch (in.byte() % 8) {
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
      deleteObjectById(ds, in.byte() % 42);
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
    default:
      compact(ds);
      break;
  }
}

std::string read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path traceDir = [] {
    auto dir = std::filesystem::temp_directory_path() / "kenmo-store-fuzz";
    std::filesystem::create_directories(dir);
    return dir;
  }();
  CountingHost host;
  TraceLog trace;
  trace.setStartDirectory(traceDir.string());
  Dataset ds;
  ds.attach(&host, &trace, nullptr);
  Input in(data, size);
  for (int step = 0; step < 400 && in.more(); ++step) apply(ds, in);

  if (checkDataset(ds, VersionStamp{' ', 106}) != 1) fail("check failed after the operations");
  Options options;
  const std::vector<std::uint8_t> loose = encodeBinaryDataset(ds, options);
  {
    Dataset back;
    back.attach(&host, nullptr, nullptr);
    if (readBinaryDatasetBytes(back, options, loose) != 1) fail("uncompacted file did not load");
  }

  compact(ds);
  const std::filesystem::path log = traceDir / TraceLog::kFileName;
  std::filesystem::remove(log);
  trace.setEnabled(true);
  if (checkDataset(ds, VersionStamp{' ', 106}) != 1) fail("check failed after compaction");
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
