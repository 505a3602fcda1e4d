// Runs a random sequence of the operations that add, remove, move and merge pairs (sorted and
// unsorted creation, links, deletions, removal of spares, compaction, the binary append of the
// dataset to itself, the consistency check, a direct change of a list followed by a drop) on
// two datasets, one using the pair index and one walking the lists. After every step the index
// must agree with a walk, findPair must give the walk's answer for every pair, the tree key
// index the descent's for every key, and the two datasets must hold the same tables.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/binary_append.h"
#include "files/binary_dataset_writer.h"
#include "shell/options.h"
#include "store/attributes.h"
#include "store/compaction.h"
#include "store/consistency_check.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/tree_index.h"

namespace {

using namespace kenmo;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "pair_index_fuzz: %s\n", what);
  std::abort();
}

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool more() const { return pos_ < size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // A short value text over an alphabet that makes integers, reals, dates, text, case variants
  // and texts that read as odd numbers ("nan", "inf").
  std::string value() {
    static const char kAlphabet[] = "0123-.-aAnif";
    std::string s;
    const int n = 1 + byte() % 8;
    for (int i = 0; i < n; ++i) s.push_back(kAlphabet[byte() % (sizeof kAlphabet - 1)]);
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

std::int32_t walkFindPair(const Dataset& ds, std::int32_t name, std::int32_t value) {
  std::vector<std::int32_t> onName;
  forEachCell(ds, ds.atts[name].pairs, [&](std::int32_t c) { onName.push_back(ds.lists[c].item); });
  const std::int32_t cell = findCell(ds, ds.atts[value].pairs, [&](std::int32_t c) {
    for (std::int32_t p : onName) {
      if (p == ds.lists[c].item) return true;
    }
    return false;
  });
  return cell ? ds.lists[cell].item : 0;
}

// The n-th live object (by slot), or 0.
std::int32_t someObject(const Dataset& ds, std::uint8_t n) {
  std::vector<std::int32_t> live;
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    live.push_back(ds.trees[node].key);
    return true;
  });
  return live.empty() ? 0 : live[n % live.size()];
}

// One step, read from the input; the same bytes give the same step on either dataset.
void step(Dataset& ds, const std::vector<std::uint8_t>& bytes) {
  Input in(bytes.data(), bytes.size());
  switch (in.byte() % 12) {
    case 0:
      createObject(ds, 0, 0, "", 0, "Object", 0);
      break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: {
      const std::string nameText = "N" + std::to_string(in.byte() % 4);
      const std::string valueText = in.value();
      const bool sorted = in.byte() % 8 != 0;
      const bool duplicate = in.byte() % 16 == 0;
      const std::uint8_t which = in.byte();
      const std::int32_t n = findOrCreateName(ds, nameText, true, false);
      const std::int32_t v = findOrCreateValue(ds, valueText, true, false);
      if (n == 0 || v == 0) break;
      std::int32_t pair = findPair(ds, n, v);
      if (pair == 0 || duplicate) pair = createPair(ds, n, v, 0, sorted);
      if (const std::int32_t obj = someObject(ds, which); obj && pair)
        linkObjectPair(ds, obj, pair);
      break;
    }
    case 6:
      if (const std::int32_t obj = someObject(ds, in.byte())) deleteObjectById(ds, ds.objs[obj].id);
      break;
    case 7:
      removeSpares(ds);
      break;
    case 8:
      compact(ds);
      break;
    case 9: {
      const std::vector<std::uint8_t> file = encodeBinaryDataset(ds, Options{});
      if (file.size() < 4000) {
        appendBinaryDataset(ds, std::span<const std::uint8_t>(file).subspan(10));
      }
      break;
    }
    case 10:
      checkDataset(ds, VersionStamp{});
      break;
    default: {
      // A change made behind the index's back: the name's first pair moves to the end.
      const std::int32_t n = treeFindKey(ds, kNamesTree, "N" + std::to_string(in.byte() % 4), 0);
      if (n == 0 || ds.atts[n].pairs == 0) break;
      const std::int32_t cell = listDetach(ds, ds.atts[n].pairs, ds.lists[ds.atts[n].pairs].item);
      ds.atts[n].pairs = listAppend(ds, cell, ds.atts[n].pairs);
      dropIndexes(ds);
      break;
    }
  }
}

void expectAgreement(Dataset& indexed, const Dataset& plain) {
  if (!pairIndexDisagreement(indexed).empty()) fail(pairIndexDisagreement(indexed).c_str());
  for (std::int32_t p = 1; p <= indexed.pairs.header.count; ++p) {
    const Pair& pair = indexed.pairs[p];
    if (pair.name == 0) continue;
    if (findPair(indexed, pair.name, pair.value) != walkFindPair(indexed, pair.name, pair.value)) {
      fail("findPair differs from the walk");
    }
  }
  for (std::int32_t a = 1; a <= indexed.atts.header.count; ++a) {
    const std::string_view text = attText(indexed, a);
    for (int t : {kNamesTree, kValuesTree}) {
      const std::int32_t node = treeFind(indexed, t, text, 0, true);
      if (treeFindKey(indexed, t, text, 0) != (node ? indexed.trees[node].key : 0)) {
        fail("tree key index differs from the descent");
      }
    }
  }
  for (std::int32_t id = 0; id <= indexed.maxObjectId + 1; ++id) {
    const std::int32_t node = treeFind(indexed, kObjectsTree, {}, id, true);
    if (treeFindKey(indexed, kObjectsTree, {}, id) != (node ? indexed.trees[node].key : 0)) {
      fail("object index differs from the descent");
    }
  }
  if (indexed.lists.slots != plain.lists.slots || indexed.atts.slots != plain.atts.slots ||
      indexed.pairs.slots != plain.pairs.slots || indexed.objs.slots != plain.objs.slots) {
    fail("tables differ from those built without the index");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Dataset indexed;
  Dataset plain;
  plain.scratch.pairIndex.enabled = false;
  plain.scratch.treeKeys.enabled = false;
  // Each step takes the next bytes up to a 0xFF separator, so that steps do not shift one
  // another's meaning.
  std::vector<std::uint8_t> bytes;
  int steps = 0;
  for (std::size_t i = 0; i <= size && steps < 400; ++i) {
    if (i < size && data[i] != 0xFF) {
      bytes.push_back(data[i]);
      continue;
    }
    step(indexed, bytes);
    step(plain, bytes);
    expectAgreement(indexed, plain);
    bytes.clear();
    ++steps;
  }
  return 0;
}
