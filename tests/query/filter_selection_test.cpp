/*
 * Follows the steps by which a user narrows the search list: the names on offer, the values of a
 * chosen name, then the objects that hold the chosen values. An entry can carry an index behind
 * its visible text, which entryIndex reads back; -1, -2 and -3 stand for foreground, background
 * and description. Narrowing changes the search list itself, so later checks in the same test see
 * only what is left.
 */
#include "query/filter_selection.h"

#include <gtest/gtest.h>

#include "query/dataset_selections.h"
#include "query/list_entry.h"
#include "query/list_filling.h"
#include "query/search_list.h"
#include "query_fixture.h"
#include "store/list_algebra.h"
#include "store/records.h"

namespace kenmo::testing {
namespace {

using Ids = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

// The text part of entries (without the padding and the hexadecimal tail).
Texts textsOf(const std::vector<std::string>& entries) {
  Texts out;
  for (const std::string& e : entries) {
    std::string t = e.substr(0, std::min<std::size_t>(e.size(), 72));
    // For a text of blanks only the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    t.erase(t.find_last_not_of(' ') + 1);
    out.push_back(t);
  }
  return out;
}

class FilterTest : public ::testing::Test, public QueryFixture {
 protected:
  // Two backgrounds differ only in case, and no object uses foreground 3, so the value lists have
  // something to merge and something to leave out.
  void build() {
    object(1, "one", {{"Colour", "red"}, {"Size", "10"}}, 2, "PLOTS\\A.HPG");
    object(2, "two", {{"Colour", "blue"}, {"Size", "9"}}, 0, "plots\\a.hpg");
    object(3, "three", {{"Colour", "red"}, {"Shade", "dark"}});
    object(4, "four", {{"Shade", "light"}}, 1, "B.TXT");
    appendForeground(ds, 1, storeString(ds, "ONE.FGD"));
    appendForeground(ds, 2, storeString(ds, "TWO.FGD"));
    appendForeground(ds, 3, storeString(ds, "UNUSED.FGD"));
    fillSearchList();
  }
  int narrow(std::string_view text) { return narrowSearchList(ctx, runQuery(ctx, text)); }
};

TEST_F(FilterTest, ListsNamesInSearchAndThePseudoNamesThatApply) {
  build();
  narrow("Colour = red");
  EXPECT_EQ(textsOf(listNames(ctx, NameListMode::All)), (Texts{"Colour", "Shade", "Size"}));
  EXPECT_EQ(textsOf(filterNames(ctx)),
            (Texts{"Colour", "Shade", "Size", "_foreground", "_background", "_description"}));
  EXPECT_EQ(entryIndex(filterNames(ctx).back()), -3);

  narrow("Shade = dark");  // object 3 has no frame and no background
  EXPECT_EQ(textsOf(filterNames(ctx)), (Texts{"Colour", "Shade", "_description"}));
  // Combo still lists Size although the one object left has none; All keeps to the search list.
  EXPECT_EQ(listNames(ctx, NameListMode::Combo), (Texts{"Colour", "Shade", "Size"}));
}

TEST_F(FilterTest, SecondaryNamesHideUnlessShown) {
  build();
  // Once Size is the only primary name, the pseudo names are hidden along with Colour and Shade.
  listPush(ds, ds.primaryNames, findName(ctx, "Size"));
  ctx.options.showSecondaries = false;
  EXPECT_EQ(textsOf(filterNames(ctx)), Texts{"Size"});
  ctx.options.showSecondaries = true;
  EXPECT_EQ(filterNames(ctx).size(), 6u);
}

TEST_F(FilterTest, ValuesOfEachKind) {
  build();
  // The order is by number; as text, 10 would come before 9.
  EXPECT_EQ(textsOf(filterValues(ctx, findName(ctx, "Size"))), (Texts{"9", "10"}));
  EXPECT_EQ(filterValues(ctx, -1), (Texts{"   1 : ONE.FGD", "   2 : TWO.FGD"}));
  // In search-list order (highest ID first); a name already listed, ignoring case, is left out.
  EXPECT_EQ(filterValues(ctx, -2), (Texts{"B.TXT", "plots\\a.hpg"}));
  EXPECT_EQ(filterValues(ctx, -3).size(), 4u);

  narrow("Colour = red");
  // Only objects 1 and 3 are left, so light, which belongs to object 4, is gone.
  EXPECT_EQ(textsOf(filterValues(ctx, findName(ctx, "Shade"))), Texts{"dark"});
}

TEST_F(FilterTest, SelectionNarrowsToTheChosenValues) {
  build();
  std::vector<std::string> sizes = filterValues(ctx, findName(ctx, "Size"));
  EXPECT_EQ(ids(filterObjects(ctx, findName(ctx, "Size"), sizes)), (Ids{1, 2}));
  Texts frame{"   2 : TWO.FGD"};
  // The 2 is the foreground number given to object 1, not an object ID.
  EXPECT_EQ(ids(filterObjects(ctx, -1, frame)), Ids{1});
  Texts file{"B.TXT"};
  EXPECT_EQ(ids(filterObjects(ctx, -2, file)), Ids{4});

  std::vector<std::string> descriptions = filterValues(ctx, -3);
  std::vector<std::string> two{descriptions[0], descriptions[2]};
  // The indexes are read from the chosen entries, so the expected IDs hold whatever order the
  // descriptions are listed in.
  std::int32_t a = entryIndex(two[0]), b = entryIndex(two[1]);
  EXPECT_EQ(applyFilter(ctx, -3, two), 1);
  Ids expected{ds.objs[a].id, ds.objs[b].id};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(searchIds(), expected);
  EXPECT_EQ(applyFilter(ctx, -3, {}), 0);
}

TEST_F(FilterTest, DescriptionValuesAreTheSearchWindowsEntries) {
  for (int id = 1; id <= 500; ++id) object(id, "object " + std::to_string(id));
  fillSearchList();
  // The window shows the first 499 objects visited (IDs 1 to 499), although the search list
  // runs from the highest ID down.
  Texts descriptions = textsOf(filterValues(ctx, -3));
  EXPECT_EQ(descriptions.size(), 499u);
  EXPECT_NE(std::find(descriptions.begin(), descriptions.end(), "object 1"), descriptions.end());
  EXPECT_EQ(std::find(descriptions.begin(), descriptions.end(), "object 500"), descriptions.end());
}

TEST_F(FilterTest, ValueListsStopAtTheirCapacity) {
  build();
  // Colour has two values and room for one, so the list is cut and 93 is sent. With the warning
  // off, the second cut adds no message.
  EXPECT_EQ(listValuesOf(ctx, findName(ctx, "Colour"), ValueListMode::All, 1).size(), 1u);
  EXPECT_EQ(host.messages, std::vector<int>{93});
  ctx.options.truncateValuesWarning = false;
  listValuesOf(ctx, findName(ctx, "Colour"), ValueListMode::Combo, 1);
  EXPECT_EQ(host.messages, std::vector<int>{93});

  ValueList all = listAllValues(ctx, true);
  EXPECT_TRUE(all.complete);
  // The six values are red, blue, 10, 9, dark and light; red counts once although two objects have
  // it.
  EXPECT_EQ(all.items.size(), 6u);
  ValueList cut = listAllValues(ctx, false, 3);
  EXPECT_FALSE(cut.complete);
  EXPECT_EQ(cut.items.size(), 3u);
}

}  // namespace
}  // namespace kenmo::testing
