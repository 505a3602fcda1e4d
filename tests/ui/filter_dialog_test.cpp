/*
 * Narrows a three-object search list through the filter dialog and checks which objects remain.
 * Picking a name in list 707 fills list 708 with that name's values, and button 1 keeps the
 * objects that carry a selected value. The dialog works on the shared QueryContext, so results are
 * read from the dataset's search list and its counters instead of from the dialog. The list must
 * be reset to all objects before a dialog is built, which the fixture does for each test.
 */
#include "ui/filter_dialog.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "query/list_entry.h"
#include "query/search_list.h"
#include "scripted_host.h"
#include "small_dataset.h"
#include "ui/dialog_controls.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

class FilterDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    ds.attach(&host, nullptr, nullptr);
    resetSearchList(ctx, true);
  }

  // Chooses the name shown as `name` and the values at `rows`, then presses "Filter".
  void filter(FilterDialog& d, const QString& name, std::initializer_list<int> rows) {
    auto* names = findControl<QListWidget>(&d, 707);
    auto found = names->findItems(name, Qt::MatchExactly);
    // A failed ASSERT leaves only this helper, not the calling test; here it keeps found[0] from
    // being read when the name is missing.
    ASSERT_EQ(found.size(), 1);
    // The name goes first because the rows below index the values listed for it.
    names->setCurrentItem(found[0]);
    auto* values = findControl<QListWidget>(&d, 708);
    for (int row : rows) values->item(row)->setSelected(true);
    findControl<QPushButton>(&d, 1)->click();
  }

  // Members are built in this order: the dataset must exist before the three objects are put into
  // it and before the context refers to it.
  kenmo::testing::ScriptedHost host;
  Dataset ds;
  kenmo::testing::ThreeObjects three{ds};
  QueryContext ctx{ds};
};

TEST_F(FilterDialogTest, ListsTheNamesInTheSearchListAndTheDescription) {
  FilterDialog d(ctx);
  EXPECT_EQ(d.windowTitle(), "Filter");
  auto* names = findControl<QListWidget>(&d, 707);
  ASSERT_EQ(names->count(), 2);
  EXPECT_EQ(names->item(0)->text(), "Material");
  EXPECT_EQ(names->item(1)->text(), "_description");
}

TEST_F(FilterDialogTest, AStoredNameNarrowsToTheObjectsOfTheChosenValues) {
  FilterDialog d(ctx);
  filter(d, "Material", {1});  // brass, steel in value order
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // Row 1 is steel, which two of the three objects have, so the count drops from 3 to 2 and the
  // depth shows one narrowing.
  EXPECT_EQ(ds.searchCount, 2);
  EXPECT_EQ(ds.searchDepth, 1);
}

TEST_F(FilterDialogTest, TwoDescriptionsNarrowToExactlyThoseObjects) {
  // The description values come from these entries, so they are set before the dialog is built.
  ctx.shownEntries = searchListEntries(ds);
  FilterDialog d(ctx);
  // Listed as the search window lists them, sorted: Axle, Bolt, Gear (not in object order).
  auto* names = findControl<QListWidget>(&d, 707);
  names->setCurrentItem(names->findItems("_description", Qt::MatchExactly).front());
  auto* values = findControl<QListWidget>(&d, 708);
  ASSERT_EQ(values->count(), 3);
  EXPECT_EQ(values->item(0)->text(), "Axle");
  EXPECT_EQ(values->item(1)->text(), "Bolt");
  EXPECT_EQ(values->item(2)->text(), "Gear");
  // Rows 0 and 2 are Axle and Gear; Bolt between them must drop out, which a range from first to
  // last would not achieve.
  filter(d, "_description", {0, 2});
  std::vector<std::int32_t> left;
  for (const std::string& e : searchListEntries(ds)) left.push_back(entryIndex(e));
  // Sorted by object index so that the comparison does not depend on the order of the entries;
  // Gear has the lower index although Axle is listed first.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::int32_t>{three.gear, three.axle}));
}

TEST_F(FilterDialogTest, WithoutAValueNothingHappens) {
  FilterDialog d(ctx);
  filter(d, "Material", {});
  // The dialog was neither accepted nor closed, so its result still has QDialog's initial value,
  // and all three objects stay in the search list.
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_EQ(ds.searchCount, 3);
}

}  // namespace
}  // namespace kenmo::ui
