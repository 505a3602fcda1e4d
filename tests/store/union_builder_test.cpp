#include "store/union_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dataset_builder.h"
#include "store/list_algebra.h"
#include "store/records.h"

namespace kenmo {
namespace {

using testing::listItems;
using Items = std::vector<std::int32_t>;

class UnionBuilderTest : public ::testing::Test {
 protected:
  std::int32_t list(const Items& items) {
    std::int32_t head = 0;
    for (auto it = items.rbegin(); it != items.rend(); ++it) listPush(ds, head, *it);
    return head;
  }
  Dataset ds;
  MarkSet marks;
};

// Every way a selection adds to a union, against folding listUnion over the same steps: items
// repeated inside and across lists, empty lists first and between, items past every table.
TEST_F(UnionBuilderTest, EachStepGivesWhatFoldingListUnionGives) {
  for (int i = 0; i < 40; ++i) newObj(ds, i + 1, 0, "", 0, "", 0);
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    UnionBuilder built(ds, marks);
    std::int32_t folded = 0;
    const int steps = 1 + static_cast<int>(random() % 6);
    for (int s = 0; s < steps; ++s) {
      Items items(random() % 7);
      for (auto& item : items) item = 1 + static_cast<std::int32_t>(random() % 12);
      if (random() % 9 == 0) items.push_back(100000 + static_cast<std::int32_t>(random() % 3));
      switch (random() % 3) {
        case 0:
          built.add(list(items), true);
          folded = listUnion(ds, folded, list(items), true);
          break;
        case 1: {
          const std::int32_t kept = list(items);
          built.add(kept, false);
          folded = listUnion(ds, folded, kept, false);
          freeList(ds, const_cast<std::int32_t&>(kept));
          break;
        }
        default: {
          const std::int32_t pairObjects = list(items);
          built.addBackwardCopy(pairObjects);
          folded = listUnion(ds, folded, listCopy(ds, pairObjects, false), true);
          std::int32_t done = pairObjects;
          freeList(ds, done);
          break;
        }
      }
      ASSERT_EQ(listItems(ds, built.head()), listItems(ds, folded)) << "round " << round;
    }
    std::int32_t answer = built.take();
    EXPECT_EQ(built.head(), 0);
    freeList(ds, answer);
    freeList(ds, folded);
  }
  EXPECT_EQ(ds.listNodesInUse, 0);
}

// A union over more pairs than are read side by side at once, some lists empty and some pairs
// repeated, gives what adding each pair's copy in turn gives; so does the same union again, once
// members entries are held for its pairs.
TEST_F(UnionBuilderTest, PairCopiesGiveWhatEachCopyInTurnGives) {
  testing::DatasetBuilder build(ds);
  std::mt19937 random(5);
  std::vector<std::int32_t> pairs;
  for (int v = 0; v < 150; ++v) pairs.push_back(build.pairOf("Size", std::to_string(v)));
  for (std::int32_t id = 1; id <= 2000; ++id) {
    const std::int32_t obj = build.object(id, "");
    for (int k = 0; k < 3; ++k) linkObjectPair(ds, obj, pairs[random() % 140]);
  }
  pairs.push_back(pairs[3]);
  for (int run = 0; run < 3; ++run) {
    UnionBuilder together(ds, marks);
    together.addPairCopies(pairs);
    const std::int32_t joined = together.take();
    MarkSet otherMarks;
    UnionBuilder oneByOne(ds, otherMarks);
    for (std::int32_t pair : pairs) oneByOne.addPairCopy(pair);
    const std::int32_t each = oneByOne.take();
    EXPECT_EQ(listItems(ds, joined), listItems(ds, each)) << "run " << run;
    std::int32_t a = joined;
    std::int32_t b = each;
    freeList(ds, a);
    freeList(ds, b);
  }
}

}  // namespace
}  // namespace kenmo
