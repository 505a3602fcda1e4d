#include "store/chains_side_by_side.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "dataset_builder.h"
#include "store/list_algebra.h"

namespace kenmo {
namespace {

using Items = std::vector<std::int32_t>;

// More chains than are followed at once, of every length, their cells interleaved as building
// object by object leaves them, and damaged ones: each reads as the plain walk reads it.
TEST(ChainsSideBySide, EachChainReadsAsTheWalkReadsIt) {
  Dataset ds;
  std::mt19937 random(3);
  std::vector<std::int32_t> heads(40, 0);
  for (int round = 0; round < 300; ++round) {
    const auto k = static_cast<std::size_t>(random() % heads.size());
    if (random() % 4 != 0) listPush(ds, heads[k], static_cast<std::int32_t>(random() % 1000));
  }
  // A chain that loops back on itself, one that leaves the table, one that starts outside it.
  std::int32_t looping = 0;
  for (int i = 1; i <= 5; ++i) listPush(ds, looping, i);
  ds.lists[ds.lists[ds.lists[looping].next].next].next = looping;
  std::int32_t leaving = 0;
  for (int i = 1; i <= 3; ++i) listPush(ds, leaving, i);
  ds.lists[ds.lists[leaving].next].next = 1 << 30;
  heads.insert(heads.begin() + 7, {looping, leaving, -5, 1 << 30});

  std::vector<Items> read;
  readItemsSideBySide(ds, heads, read);
  ASSERT_EQ(read.size(), heads.size());
  for (std::size_t k = 0; k < heads.size(); ++k) {
    Items walked;
    forEachItem(ds, heads[k], [&](std::int32_t item) { walked.push_back(item); });
    EXPECT_EQ(read[k], walked) << "chain " << k;
  }
  EXPECT_EQ(read[8], (Items{3, 2}));  // up to where it leaves
}

}  // namespace
}  // namespace kenmo
