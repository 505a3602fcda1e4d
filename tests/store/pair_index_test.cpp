#include "store/pair_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dataset_builder.h"
#include "store/attributes.h"
#include "store/compaction.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/tree_index.h"
#include "store/value_order.h"

namespace kenmo {
namespace {

using testing::listItems;

TEST(CellSequence, InsertsErasesAndSearchesLikeAVector) {
  std::mt19937 random(7);
  CellSequence cells;
  std::vector<std::int32_t> plain;  // kept sorted, so that firstWhere has a suffix to find
  for (int step = 0; step < 20000; ++step) {
    const std::int32_t key = static_cast<std::int32_t>(random() % 3000) + 1;
    const bool erase = !plain.empty() && random() % 3 == 0;
    auto atLeast = [&](const CellSequence::Entry& e) { return e.cell >= key; };
    const CellSequence::Place at = cells.firstWhere(atLeast);
    const auto it = std::lower_bound(plain.begin(), plain.end(), key);
    ASSERT_EQ(cells.at(at).cell, it == plain.end() ? 0 : *it);
    ASSERT_EQ(cells.before(at).cell, it == plain.begin() ? 0 : *(it - 1));
    if (erase) {
      if (it == plain.end()) continue;
      cells.erase(at);
      plain.erase(it);
    } else {
      cells.insert(at, {key, -key});
      plain.insert(it, key);
    }
    ASSERT_EQ(cells.size(), plain.size());
  }
  std::vector<std::int32_t> walked;
  for (auto p = cells.begin(); p != cells.end(); p = cells.next(p)) {
    ASSERT_EQ(cells.at(p).text, -cells.at(p).cell);
    walked.push_back(cells.at(p).cell);
  }
  EXPECT_EQ(walked, plain);
  // Built in order, the blocks are full: about twelve bytes a cell.
  CellSequence built;
  for (std::int32_t c = 1; c <= 100000; ++c) built.pushBack({c, c});
  EXPECT_LT(built.bytes(), 100000u * 13);
}

// The pair findPair must answer, found the plain way: the first pair on the value's list that
// is also on the name's list.
std::int32_t walkFindPair(const Dataset& ds, std::int32_t name, std::int32_t value) {
  const std::vector<std::int32_t> onName = listItems(ds, ds.atts[name].pairs);
  for (std::int32_t p : listItems(ds, ds.atts[value].pairs)) {
    if (std::find(onName.begin(), onName.end(), p) != onName.end()) return p;
  }
  return 0;
}

// Value texts that mix every kind within one name, with case variants, ties and texts that read
// as odd numbers, so that names keep and lose their orders.
std::string randomValue(std::mt19937& random, int name) {
  static const char* const kOdd[] = {"nan",      "inf", "-",    "007",  "7",
                                     "7.0",      "1e5", "Abc",  "abc",  "31-12-99",
                                     "01-01-00", "-3",  "-3.5", "12ab", "zz"};
  const unsigned r = random();
  switch ((name + r % 7 == 0 ? 4 : name) % 5) {
    case 0:
      return std::to_string(r % 500);
    case 1:
      return std::to_string(r % 50) + "." + std::to_string(r % 7);
    case 2: {
      char date[16];
      std::snprintf(date, sizeof date, "%02u-%02u-%02u", 1 + r % 28, 1 + r / 28 % 12,
                    r / 400 % 100);
      return date;
    }
    case 3:
      return (r % 2 ? "Item " : "item ") + std::to_string(r % 300);
    default:
      return kOdd[r % (sizeof kOdd / sizeof kOdd[0])];
  }
}

// One random sequence of store operations on a dataset; two runs with the same seed, one with
// the index and one without, must build the same tables.
class RandomSteps {
 public:
  explicit RandomSteps(bool indexed) {
    ds.scratch.pairIndex.enabled = indexed;
    ds.scratch.treeKeys.enabled = indexed;
  }

  void step(int number) {
    const unsigned what = random_() % 20;
    if (what < 3) {
      objects_.push_back(createObject(ds, 0, 0, "", 0, "Object " + std::to_string(number), 0));
    } else if (what < 14) {
      makePair(what != 13);
    } else if (what < 17 && !objects_.empty()) {
      const std::size_t i = random_() % objects_.size();
      deleteObjectById(ds, ds.objs[objects_[i]].id);
      objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
      if (what == 16) removeSpares(ds);
    } else if (what == 17) {
      removeSpares(ds);
    } else if (what == 18 && number % 10 == 0) {
      compact(ds);
      objects_.clear();
      treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
        objects_.push_back(ds.trees[node].key);
        return true;
      });
    } else if (what == 19) {
      // A change made behind the index's back, as a repair does: move a name's first pair last.
      const std::int32_t n = treeFindKey(ds, kNamesTree, "Name3", 0);
      if (n != 0 && ds.atts[n].pairs != 0) {
        const std::int32_t first = ds.lists[ds.atts[n].pairs].item;
        const std::int32_t cell = listDetach(ds, ds.atts[n].pairs, first);
        ds.atts[n].pairs = listAppend(ds, cell, ds.atts[n].pairs);
        dropIndexes(ds);
      }
    }
  }

  void expectIndexAgrees() {
    ASSERT_EQ(pairIndexDisagreement(ds), "");
    for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) {
      const Pair& pair = ds.pairs[p];
      if (pair.name == 0) continue;
      ASSERT_EQ(findPair(ds, pair.name, pair.value), walkFindPair(ds, pair.name, pair.value));
    }
  }

  Dataset ds;

 private:
  void makePair(bool sorted) {
    const int name = static_cast<int>(random_() % 6);
    const std::int32_t n = findOrCreateName(ds, "Name" + std::to_string(name), true, false);
    const std::int32_t v = findOrCreateValue(ds, randomValue(random_, name), true, false);
    const std::int32_t found = findPair(ds, n, v);
    ASSERT_EQ(found, walkFindPair(ds, n, v));
    std::int32_t pair = found;
    if (pair == 0 || random_() % 8 == 0) pair = createPair(ds, n, v, 0, sorted);
    if (!objects_.empty() && random_() % 4 != 0) {
      linkObjectPair(ds, objects_[random_() % objects_.size()], pair);
    }
  }

  std::mt19937 random_{2024};
  std::vector<std::int32_t> objects_;
};

// Creations (sorted and not, duplicates among them), deletions with the removal of spares,
// compactions and a direct change of a list followed by a drop: after each step the index
// agrees with a walk, findPair with the plain answer, and the tables with those built without
// the index.
TEST(PairIndexSteps, StaysTrueThroughRandomCreationsRemovalsAndCompactions) {
  RandomSteps indexed(true);
  RandomSteps plain(false);
  for (int step = 0; step < 3000; ++step) {
    indexed.step(step);
    plain.step(step);
    ASSERT_NO_FATAL_FAILURE(indexed.expectIndexAgrees()) << "step " << step;
    ASSERT_EQ(indexed.ds.lists.slots, plain.ds.lists.slots) << "step " << step;
    ASSERT_EQ(indexed.ds.atts.slots, plain.ds.atts.slots) << "step " << step;
    ASSERT_EQ(indexed.ds.pairs.slots, plain.ds.pairs.slots) << "step " << step;
  }
}

// Insertions into a name list whose order the index cannot trust (mixed kinds) still land
// where the walk puts them.
TEST(PairIndex, FilesAsThePlainInsertionDoesInMixedAndOrderedLists) {
  const std::vector<std::vector<std::string>> cases = {
      {"5", "3", "9", "3", "10", "-1", "4.5"},
      {"b", "A", "a", "c", "B", "aa"},
      {"01-02-99", "01-02-98", "31-01-99", "01-02-99"},
      {"5", "abc", "3", "nan", "1e5", "01-02-99", "2", "Abc", "inf", "-"},
  };
  for (const auto& values : cases) {
    for (bool enabled : {true, false}) {
      SCOPED_TRACE(values.front());
      Dataset ds;
      Dataset expected;
      expected.scratch.pairIndex.enabled = false;
      expected.scratch.treeKeys.enabled = false;
      for (Dataset* d : {&ds, &expected}) {
        const std::int32_t n = findOrCreateName(*d, "N", true, false);
        for (const std::string& text : values) {
          createPair(*d, n, findOrCreateValue(*d, text, true, false), 0, true);
        }
      }
      ds.scratch.pairIndex.enabled = enabled;
      const std::int32_t n = treeFindKey(ds, kNamesTree, "N", 0);
      EXPECT_EQ(listItems(ds, ds.atts[n].pairs), listItems(expected, expected.atts[n].pairs));
      EXPECT_EQ(pairIndexDisagreement(ds), "");
    }
  }
}

// A dataset whose lists are not sound (a pair listed under a value it does not have) is walked:
// findPair answers as the plain walk does.
TEST(PairIndex, UnsoundListsAreWalked) {
  Dataset ds;
  testing::DatasetBuilder build(ds);
  const std::int32_t red = build.pairOf("Colour", "red");
  build.pairOf("Colour", "blue");
  const std::int32_t blue = treeFindKey(ds, kValuesTree, "blue", 0);
  listPush(ds, ds.atts[blue].pairs, red);
  dropIndexes(ds);
  const std::int32_t colour = treeFindKey(ds, kNamesTree, "Colour", 0);
  EXPECT_EQ(findPair(ds, colour, blue), walkFindPair(ds, colour, blue));
  EXPECT_EQ(ds.scratch.pairIndex.soundness, PairIndex::Soundness::Unsound);
}

}  // namespace
}  // namespace kenmo
