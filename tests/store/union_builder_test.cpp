#include "store/union_builder.h"

#include <gtest/gtest.h>

#include <random>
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

}  // namespace
}  // namespace kenmo
