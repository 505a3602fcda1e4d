// The count beside each value in the Filter and Values dialogs, and sorting by it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "query/list_entry.h"
#include "query/search_list.h"
#include "query/value_counts.h"
#include "scripted_host.h"
#include "small_dataset.h"
#include "store/tree_index.h"
#include "ui/dialog_controls.h"
#include "ui/filter_dialog.h"
#include "ui/value_counts_column.h"
#include "ui/value_picker_dialog.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

// Member order matters: `three` fills `ds` while the fixture is constructed, before SetUp runs,
// and both `three` and `ctx` need `ds` to exist already.
class ValueCountsColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    ds.attach(&host, nullptr, nullptr);
    // Runs once the objects exist, so that the search the counts are taken from holds all three.
    resetSearchList(ctx, true);
  }
  kenmo::testing::ScriptedHost host;
  Dataset ds;
  kenmo::testing::ThreeObjects three{ds};  // Material: steel twice, brass once
  QueryContext ctx{ds};
};

TEST_F(ValueCountsColumnTest, TheFilterDialogCountsEachValueAndSortsByCount) {
  FilterDialog d(ctx);
  auto* names = findControl<QListWidget>(&d, 707);
  // Selecting the name fills the value list; without it there would be no values to count.
  names->setCurrentItem(names->findItems("Material", Qt::MatchExactly).at(0));
  auto* values = findControl<QListWidget>(&d, 708);
  ASSERT_EQ(values->count(), 2);
  EXPECT_EQ(values->item(0)->text(), "brass");
  EXPECT_EQ(shownValueCount(values, 0), 1);
  EXPECT_EQ(shownValueCount(values, 1), 2);
  // Ticking the box puts the highest count first, so steel with 2 passes brass with 1; unticking
  // goes back to text order.
  d.findChild<QCheckBox*>()->setChecked(true);
  EXPECT_EQ(values->item(0)->text(), "steel");
  d.findChild<QCheckBox*>()->setChecked(false);
  EXPECT_EQ(values->item(0)->text(), "brass");
}

TEST_F(ValueCountsColumnTest, TheValuesDialogShowsCountsAndChoosesTheSameEntries) {
  std::int32_t material = treeFindKey(ds, kNamesTree, "Material", 0);
  // Each entry joins the value's text with its index in the values tree, the same dataset the
  // counts come from.
  std::vector<std::string> entries{listEntry("brass", treeFindKey(ds, kValuesTree, "brass", 0)),
                                   listEntry("steel", treeFindKey(ds, kValuesTree, "steel", 0))};
  ValuePickerDialog d("Material", entries);
  d.showCounts(valueCountsInSearch(ds, material));
  auto* list = findControl<QListWidget>(&d, 708);
  d.findChild<QCheckBox*>()->setChecked(true);
  EXPECT_EQ(list->item(0)->text(), "steel");
  EXPECT_EQ(shownValueCount(list, 0), 2);
  list->item(0)->setSelected(true);
  findControl<QPushButton>(&d, 1)->click();
  // Sorting moved steel to row 0, but it is the second entry passed in, so the choice must be 1.
  // Returning the row would pick brass.
  EXPECT_EQ(d.choice().chosen, (std::vector<std::size_t>{1})) << "positions in the entries given";
}

}  // namespace
}  // namespace kenmo::ui
