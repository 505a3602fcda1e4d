/*
 * Checks how background names follow a change of dataset directory. rebaseRelativeNames puts a
 * prefix before the relative names in a dataset, and appendRebasePrefix works out a prefix from
 * the old and the new directory.
 */
#include "files/rebase_relative_names.h"

#include <gtest/gtest.h>

#include "dataset_fixture.h"
#include "store/records.h"

namespace kenmo::testing {
namespace {

TEST(RebaseRelativeNames, PrefixesOnlyRelativeNamesThatStayWithinTheLimit) {
  struct Case {
    const char* name;
    std::string background;
    std::string expected;
  };
  // The prefix has 9 characters: 240 + 7 + 9 = 256 reaches the limit and leaves the name alone,
  // while 240 + 6 + 9 = 255 still gets the prefix.
  const std::string longName(240, 'A');
  const Case cases[] = {
      {"relative", "PLOTS\\PUMP.HPG", "/old/dir/PLOTS\\PUMP.HPG"},
      {"drive", "C:\\PLOTS\\PUMP.HPG", "C:\\PLOTS\\PUMP.HPG"},
      {"rooted", "\\PLOTS\\PUMP.HPG", "\\PLOTS\\PUMP.HPG"},
      {"reaching_256", longName + "1234567", longName + "1234567"},
      {"just_under_256", longName + "123456", "/old/dir/" + longName + "123456"},
  };
  for (const Case& c : cases) {
    Dataset ds;
    buildSmallDataset(ds);
    ds.objs[1].background = storeString(ds, c.background);
    rebaseRelativeNames(ds, "/old/dir/");
    EXPECT_EQ(heapString(ds, ds.objs[1].background), c.expected) << c.name;
  }
}

TEST(AppendRebasePrefix, IsTheRestOfTheOldDirectoryBelowTheNewOneElseAllOfIt) {
  struct Case {
    const char* name;
    const char* oldDirectory;
    const char* newDirectory;
    const char* prefix;
  };
  // Directories are compared without regard to case, but the prefix keeps the old directory's
  // spelling, as in Set/. Equal directories leave nothing to add.
  const Case cases[] = {
      {"new_is_a_parent", "/data/set/sub/", "/data/", "set/sub/"},
      {"parent_in_other_case", "/Data/Set/", "/data/", "Set/"},
      {"sibling", "/data/a/", "/data/b/", "/data/a/"},
      {"new_is_below_old", "/data/", "/data/set/", "/data/"},
      {"same", "/data/", "/data/", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(appendRebasePrefix(c.oldDirectory, c.newDirectory), c.prefix) << c.name;
  }
}

}  // namespace
}  // namespace kenmo::testing
