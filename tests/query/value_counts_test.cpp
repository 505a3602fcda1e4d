// Value counts against a count made object by object on a random dataset.
#include "query/value_counts.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "query/dataset_selections.h"
#include "query/search_list.h"
#include "query_fixture.h"
#include "store/list_walk.h"
#include "store/tree_index.h"

namespace kenmo::testing {
namespace {

// The data comes from a generator with a fixed seed, so repeated runs on one standard library
// build the same 600 objects.
class ValueCountsTest : public ::testing::Test, public QueryFixture {};

TEST_F(ValueCountsTest, CountsMatchABruteForceCountOverTheSearchList) {
  std::mt19937 random(7);
  // Enough colours for the counting to be split between threads.
  std::uniform_int_distribution<int> value(0, 299);
  for (int id = 1; id <= 600; ++id) {
    std::string colour = "c" + std::to_string(value(random));
    // The remainder yields s0 to s3, 75 of the 300 values each, so the query below keeps about
    // half of the objects.
    std::string size = "s" + std::to_string(value(random) % 4);
    object(id, "Object " + std::to_string(id), {{"Colour", colour}, {"Size", size}});
  }
  fillSearchList();
  narrowSearchList(ctx, runQuery(ctx, "Size = s1 OR Size = s2"));
  std::int32_t colour = treeFindKey(ds, kNamesTree, "Colour", 0);
  std::map<std::int32_t, std::int64_t> expected;
  // Walks the narrowed list, not every object, so a count that ignored the search list would
  // differ from this one.
  forEachItem(ds, ds.searchList, [&](std::int32_t obj) {
    forEachItem(ds, ds.objs[obj].pairs, [&](std::int32_t pair) {
      if (ds.pairs[pair].name == colour) ++expected[ds.pairs[pair].value];
    });
  });
  auto counts = valueCountsInSearch(ds, colour);
  // Copying into a map makes the comparison independent of the order in which the counts are
  // returned.
  const std::map<std::int32_t, std::int64_t> got(counts.begin(), counts.end());
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(valueCountsInSearch(ds, 0).empty());
}

}  // namespace
}  // namespace kenmo::testing
