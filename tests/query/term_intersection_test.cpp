#include "query/term_intersection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "query/dataset_selections.h"
#include "query/search_list.h"
#include "query_fixture.h"
#include "store/list_walk.h"
#include "store/object_links.h"
#include "store/records.h"

namespace kenmo::testing {
namespace {

// 400 objects: a rare value against common ones, a name every object has and a value none has,
// so that the short side of an AND is worth testing object by object against the long one.
void fill(QueryFixture& f) {
  for (int id = 1; id <= 400; ++id) {
    const bool rare = id == 3 || id == 17 || id == 50 || id == 51 || id == 399;
    f.object(id, "o",
             {{"All", "yes"},
              {"Common", id % 10 == 3 ? "d" : "c"},
              {"Size", std::to_string(id % 7)},
              {"Rare", rare ? "r" : "s"}});
  }
  f.pair("Common", "spare");
  f.fillSearchList();
}

class TermIntersectionTest : public ::testing::Test, public QueryFixture {
 protected:
  void SetUp() override { fill(*this); }

  std::vector<std::int32_t> items(std::string_view text) {
    std::vector<std::int32_t> out;
    std::int32_t list = runQuery(ctx, text);
    forEachItem(ds, list, [&](std::int32_t o) { out.push_back(o); });
    freeList(ds, list);
    return out;
  }
  // The answer with every list read as it is: no members index, no object tested by its pairs.
  std::vector<std::int32_t> plainItems(std::string_view text) {
    ds.scratch.pairMembers.enabled = false;
    std::vector<std::int32_t> out = items(text);
    ds.scratch.pairMembers.enabled = true;
    return out;
  }
};

// Each side short or long, on the left or the right, and the sides that listIntersection hands
// back whole because they hold every object.
constexpr const char* kQueries[] = {
    "Common = c AND Rare = r",
    "Rare = r AND Common = c",
    "Size > 1 AND Rare = r",
    "Rare = r AND NOT Common = c",
    "NOT Common = c AND Rare = r",
    "NOT Size < 2 AND Rare = r",
    "(Rare = r OR Common = d) AND NOT Size = 3",
    "Common = d AND NOT Rare = r AND Size <> 4",
    "All = yes AND Rare = r",
    "Rare = r AND NOT Common = spare",
    "NOT Common = spare AND Rare = r",
    "Rare = r AND NOT All = yes",
    "NOT Rare = r AND Rare = r",
};

TEST_F(TermIntersectionTest, AnswersInTheOrderOfThePlainWay) {
  ASSERT_TRUE(checkObjectLinks(ds));
  for (const char* text : kQueries) {
    SCOPED_TRACE(text);
    EXPECT_EQ(items(text), plainItems(text));
  }
}

// A file may hold a link on one side only: the load's check finds it, and every AND then reads
// the lists, which stay the truth.
TEST_F(TermIntersectionTest, LinksOnOneSideOnlyAreReadFromTheLists) {
  const std::int32_t obj = objIndex(17);
  const std::int32_t cell = ds.objs[obj].pairs;
  ds.objs[obj].pairs = ds.lists[cell].next;
  ds.lists[cell].next = 0;
  freeListCell(ds, cell);
  dropIndexes(ds);
  ASSERT_FALSE(checkObjectLinks(ds));
  for (const char* text : kQueries) {
    SCOPED_TRACE(text);
    EXPECT_EQ(items(text), plainItems(text));
  }
}

// What a narrowing leaves: the search list in order, its count, the depth and every pair's level.
std::vector<std::int32_t> narrowed(QueryFixture& f) {
  std::vector<std::int32_t> state;
  forEachItem(f.ds, f.ds.searchList, [&](std::int32_t o) { state.push_back(o); });
  state.push_back(f.ds.searchCount);
  state.push_back(f.ds.searchDepth);
  for (std::int32_t p = 1; p <= f.ds.pairs.header.count; ++p) state.push_back(f.ds.pairs[p].level);
  return state;
}

// Narrowing by a query in one step leaves what running the query and then narrowing by its
// answer the plain way leaves, from the whole dataset and from a short search list.
TEST_F(TermIntersectionTest, NarrowingByAQueryIsQueryThenNarrow) {
  QueryFixture twin;
  fill(twin);
  twin.ds.scratch.pairMembers.enabled = false;
  const char* kNarrowings[] = {"Rare = r",     "Common = c", "NOT Common = c", "Size > 2",
                               "NOT Size = 3", "All = yes",  "Common = spare", "Nobody = x"};
  for (const char* start : {"", "Size = 2 OR Rare = r", "Rare = r"}) {
    for (const char* text : kNarrowings) {
      SCOPED_TRACE(std::string(start) + " / " + text);
      for (QueryFixture* f : {static_cast<QueryFixture*>(this), &twin}) {
        resetSearchList(f->ctx, true);
        if (*start != 0) {
          ASSERT_EQ(narrowSearchList(f->ctx, runQuery(f->ctx, start)), 1);
        }
        f->host.messages.clear();
      }
      const int result = narrowSearchListByQuery(ctx, text);
      const std::int32_t found = runQuery(twin.ctx, text);
      EXPECT_EQ(result, found == 0 ? -1 : narrowSearchList(twin.ctx, found));
      EXPECT_EQ(narrowed(*this), narrowed(twin));
      EXPECT_EQ(host.messages, twin.host.messages);
    }
  }
}

}  // namespace
}  // namespace kenmo::testing
