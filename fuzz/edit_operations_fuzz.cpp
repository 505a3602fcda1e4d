// Runs random sequences of multi-object edits, renames and merges of names, values and
// combinations over a small generated dataset, and requires the consistency check to pass after
// every step, every name's pairs to stay in value order, an undo copy taken before a step to
// give back the same bytes, and then a compacted save to load and write back the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "editing/edit_undo.h"
#include "editing/multi_object_edits.h"
#include "editing/rename_attributes.h"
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
#include "store/value_order.h"

namespace {

using namespace kenmo;

// Answers every question from the input: OK or Cancel.
class InputHost : public Host {
 public:
  explicit InputHost(std::vector<bool>& answers) : answers_(answers) {}
  void reportMessage(int) override {}
  Answer ask(BoxKind, std::string_view, std::string_view) override {
    if (answers_.empty()) return Answer::Ok;
    const bool ok = answers_.back();
    answers_.pop_back();
    return ok ? Answer::Ok : Answer::Cancel;
  }

 private:
  std::vector<bool>& answers_;
};

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool more() const { return pos_ < size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // Short texts over a small alphabet so that renames hit existing strings often.
  std::string text() {
    static const char kAlphabet[] = "aB1-9 ";
    std::string s;
    const int n = 1 + byte() % 3;
    for (int i = 0; i < n; ++i) s.push_back(kAlphabet[byte() % (sizeof kAlphabet - 1)]);
    return s;
  }

  // A value text. Values always read as text: among values of mixed kinds the order is not
  // transitive (a number compares with a text as the number the text starts with), so a list
  // sorted under it cannot be checked pairwise. The unit tests cover numbers and dates.
  std::string value() { return "v" + text(); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "edit_operations_fuzz: %s\n", what);
  std::abort();
}

std::vector<std::int32_t> keysOf(const Dataset& ds, int tree) {
  std::vector<std::int32_t> keys;
  treeWalk(ds, tree, [&](std::int32_t node) { keys.push_back(ds.trees[node].key); });
  return keys;
}

std::int32_t pick(const std::vector<std::int32_t>& from, Input& in) {
  return from.empty() ? 0 : from[in.byte() % from.size()];
}

std::vector<std::int32_t> someObjects(const Dataset& ds, Input& in) {
  const std::vector<std::int32_t> all = keysOf(ds, kObjectsTree);
  std::vector<std::int32_t> chosen;
  const int n = in.byte() % 6;
  for (int i = 0; i < n; ++i) chosen.push_back(pick(all, in));
  return chosen;
}

// Values are texts (see Input::value), so that a name's value order is a total order to check.
void checkSound(Dataset& ds) {
  if (checkDataset(ds, VersionStamp{' ', 106}) != 1) fail("check failed after an edit");
  for (std::int32_t name : keysOf(ds, kNamesTree)) {
    std::vector<std::string> values;
    forEachItem(ds, ds.atts[name].pairs, [&](std::int32_t p) {
      if (ds.pairs[p].name != name) fail("pair on another name's list");
      values.emplace_back(attText(ds, ds.pairs[p].value));
    });
    for (std::size_t i = 1; i < values.size(); ++i) {
      if (valueGoesBefore(values[i], values[i - 1], valueKind(values[i])))
        fail("name's pairs out of value order");
    }
  }
}

void apply(Dataset& ds, Input& in, std::vector<bool>& answers) {
  InputHost host(answers);
  Options options;
  options.confirmMultiple = in.byte() % 2;
  answers.assign({in.byte() % 4 != 0, in.byte() % 4 != 0});
  const EditMode mode = in.byte() % 8 == 0 ? EditMode::Count : EditMode::Apply;
  const int op = in.byte() % 12;
  switch (op) {
    case 0:
    case 1: {
      const std::string name = in.text();
      const std::string value = in.value();
      addPairToObjects(ds, findOrMakePair(ds, name, value), someObjects(ds, in), mode);
      break;
    }
    case 2: {
      std::vector<std::int32_t> pairs;
      for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p)
        if (ds.pairs[p].name != 0 && in.byte() % 3 == 0) pairs.push_back(p);
      removePairsFromObjects(ds, pairs, someObjects(ds, in), mode);
      break;
    }
    case 3:
      useAsDescription(ds, pick(keysOf(ds, kNamesTree), in), someObjects(ds, in), mode);
      break;
    case 4:
      setForegrounds(ds, static_cast<std::int16_t>(in.byte() % 3), someObjects(ds, in), mode);
      break;
    case 5:
      setBackgrounds(ds, in.byte() % 2 ? in.text() : "", 1, someObjects(ds, in), mode);
      break;
    case 6:
      if (in.byte() % 3 == 0) deleteObjects(ds, someObjects(ds, in), mode);
      break;
    case 7:
      deleteAllSpares(ds, mode);
      break;
    case 8:
      renameName(ds, host, options, pick(keysOf(ds, kNamesTree), in), in.text(), in.byte() % 2);
      break;
    case 9:
      renameValue(ds, host, options, pick(keysOf(ds, kValuesTree), in), in.value());
      break;
    case 10:
      renameCombination(ds, host, options, pick(keysOf(ds, kNamesTree), in),
                        pick(keysOf(ds, kValuesTree), in), in.value());
      break;
    default: {
      std::vector<std::int32_t> primary;
      for (std::int32_t name : keysOf(ds, kNamesTree))
        if (in.byte() % 2) primary.push_back(name);
      setPrimaryNames(ds, primary);
      if (std::int32_t pair = pick(keysOf(ds, kNamesTree), in); pair && ds.atts[pair].pairs) {
        const std::int32_t first = ds.lists[ds.atts[pair].pairs].item;
        if (!findItem(ds, ds.blackboard, first)) listPush(ds, ds.blackboard, first);
      }
      setStarter(ds, pick(keysOf(ds, kObjectsTree), in));
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  Dataset ds;
  std::vector<bool> answers;
  // A few objects with a few pairs each, made as the readers make them.
  const int objects = 1 + in.byte() % 8;
  for (int id = 1; id <= objects; ++id) {
    const std::int32_t obj = createObject(ds, id, 0, "", 0, in.text(), 0);
    if (obj == 0) fail("createObject failed");
    ds.maxObjectId = id;
    listPush(ds, ds.searchList, obj);
    ++ds.searchCount;
    const int pairs = in.byte() % 4;
    for (int i = 0; i < pairs; ++i) {
      const std::int32_t n = findOrCreateName(ds, in.text(), true, false);
      const std::int32_t v = findOrCreateValue(ds, in.value(), true, false);
      std::int32_t pair = findPair(ds, n, v);
      if (pair == 0) pair = createPair(ds, n, v, 0, true);
      linkObjectPair(ds, obj, pair);
    }
  }
  checkSound(ds);
  Options saveOptions;
  for (int step = 0; step < 60 && in.more(); ++step) {
    // Now and then the step is taken back at once: the dataset must be exactly as before.
    const bool undo = in.byte() % 5 == 0;
    std::optional<DatasetSnapshot> before;
    std::vector<std::uint8_t> bytesBefore;
    if (undo) {
      before = takeSnapshot(ds, 0);
      bytesBefore = encodeBinaryDataset(ds, saveOptions);
    }
    apply(ds, in, answers);
    checkSound(ds);
    if (undo && before) {
      restoreSnapshot(ds, std::move(*before));
      checkSound(ds);
      if (encodeBinaryDataset(ds, saveOptions) != bytesBefore) fail("undo changed the bytes");
    }
    if (in.byte() % 16 == 0) {
      compact(ds);
      checkSound(ds);
    }
  }
  compact(ds);
  checkSound(ds);
  Options options;
  const std::vector<std::uint8_t> bytes = encodeBinaryDataset(ds, options);
  if (bytes.empty() || ds.treeCount[kObjectsTree] == 0) return 0;  // nothing left to save
  Dataset back;
  if (readBinaryDatasetBytes(back, options, bytes) != 1) fail("saved dataset did not load");
  if (encodeBinaryDataset(back, options) != bytes) fail("second save changed the bytes");
  return 0;
}
