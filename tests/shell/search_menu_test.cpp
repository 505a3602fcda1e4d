/*
 * Checks that the search menu is a flat list of plain commands whose ids follow display order, not
 * numeric order.
 */
#include "shell/search_menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace kenmo {
namespace {

TEST(SearchMenu, HoldsTheFiveCommandsOnTheBarInResourceOrder) {
  std::vector<int> ids;
  for (const MenuEntry& e : searchMenu()) {
    EXPECT_EQ(e.row, MenuRow::Command);
    EXPECT_FALSE(e.checkable);
    ids.push_back(e.id);
  }
  EXPECT_EQ(ids, (std::vector<int>{201, 204, 202, 203, 205}));
  EXPECT_EQ(searchMenu()[1].text, "&Query..");
}

}  // namespace
}  // namespace kenmo
