#include "store/object_links.h"

#include <gtest/gtest.h>

#include <functional>

#include "dataset_builder.h"
#include "store/compaction.h"
#include "store/consistency_check.h"
#include "store/list_algebra.h"
#include "store/records.h"

namespace kenmo::testing {
namespace {

// Unlinks the first cell of a chain; the cell is freed.
void dropFirst(Dataset& ds, std::int32_t& head) {
  const std::int32_t cell = head;
  head = ds.lists[cell].next;
  ds.lists[cell].next = 0;
  freeListCell(ds, cell);
}

struct LinkCase {
  const char* name;
  std::function<void(Dataset&, DatasetBuilder&)> change;
  bool mirrored;
};

const LinkCase kCases[] = {
    {"made_by_the_store", [](Dataset&, DatasetBuilder&) {}, true},
    {"object_lacks_a_pair_that_lists_it",
     [](Dataset& ds, DatasetBuilder&) { dropFirst(ds, ds.objs[objectWithId(ds, 2)].pairs); },
     false},
    {"pair_lacks_an_object_that_names_it",
     [](Dataset& ds, DatasetBuilder& b) {
       dropFirst(ds, ds.pairs[b.pairOf("Colour", "red")].objects);
     },
     false},
    {"object_names_a_pair_twice",
     [](Dataset& ds, DatasetBuilder& b) {
       const std::int32_t red = b.pairOf("Colour", "red");
       listPush(ds, ds.objs[objectWithId(ds, 1)].pairs, red);
       listPush(ds, ds.pairs[red].objects, objectWithId(ds, 1));
     },
     false},
    {"two_objects_share_an_id",
     [](Dataset& ds, DatasetBuilder&) { ds.objs[objectWithId(ds, 2)].id = 1; }, false},
    {"object_outside_the_tree",
     [](Dataset& ds, DatasetBuilder& b) {
       // A second object with ID 1 stays out of the objects tree.
       b.give(createObject(ds, 1, 0, {}, 0, "again", 0), "Colour", "red");
     },
     false},
};

class ObjectLinksTest : public ::testing::TestWithParam<LinkCase> {
 protected:
  void build() {
    b.object(1, "a", {{"Colour", "red"}, {"Size", "1"}});
    b.object(2, "b", {{"Colour", "red"}, {"Size", "2"}});
    b.object(3, "c", {{"Colour", "blue"}});
    GetParam().change(ds, b);
  }
  Dataset ds;
  DatasetBuilder b{ds};
};

TEST_P(ObjectLinksTest, CheckFindsEveryOneSidedLink) {
  build();
  dropIndexes(ds);
  EXPECT_FALSE(objectLinksMirrored(ds, 0));  // unknown, and not yet worth finding out
  // Reading as many cells as the dataset holds the plain way makes the check worth it.
  EXPECT_EQ(objectLinksMirrored(ds, ds.listNodesInUse), GetParam().mirrored);
}

// The check made at every load follows each link too: after it the answer is known at once.
TEST_P(ObjectLinksTest, TheLoadsCheckLeavesTheSameAnswerKnown) {
  build();
  checkDataset(ds, VersionStamp{' ', 106});
  EXPECT_EQ(objectLinksMirrored(ds, 0), GetParam().mirrored);
}

// A save compacts the tables: links known to agree stay known, and unknown ones stay unknown.
TEST_P(ObjectLinksTest, CompactionKeepsWhatIsKnown) {
  build();
  checkObjectLinks(ds);
  compact(ds);
  EXPECT_EQ(objectLinksMirrored(ds, 0), GetParam().mirrored);
  dropIndexes(ds);
  compact(ds);
  EXPECT_FALSE(objectLinksMirrored(ds, 0));
}

INSTANTIATE_TEST_SUITE_P(Links, ObjectLinksTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kenmo::testing
