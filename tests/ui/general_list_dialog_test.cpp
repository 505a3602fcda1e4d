/*
 * Checks a reusable pick-one list dialog whose title, OK text, entries and list options come from
 * the caller. Entries made by listEntry carry an object index behind the visible text, and
 * chosen() returns the entire entry so that entryIndex can recover the index after sorting. OK or
 * a double click sets the choice; cancelling leaves it empty.
 */
#include "ui/general_list_dialog.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "query/list_entry.h"
#include "ui/dialog_controls.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

class GeneralListDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { kenmo::testing::testApplication(); }
  // Given out of order on purpose. Sorted, the rows are Axle (index 3), Bolt (index 1) and Gear
  // (index 2).
  std::vector<std::string> objects{listEntry("Gear", 2), listEntry("Axle", 3),
                                   listEntry("Bolt", 1)};
};

TEST_F(GeneralListDialogTest, ObjectsAreSortedAndOkHandsBackTheWholeEntry) {
  GeneralListDialog d("Load Object", "Load", objects, {});
  EXPECT_EQ(d.windowTitle(), "Load Object");
  EXPECT_EQ(findControl<QPushButton>(&d, 1)->text(), "Load");
  EXPECT_EQ(findControl<QPushButton>(&d, 2)->text(), "Cancel");
  auto* list = findControl<QListWidget>(&d, 702);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "Axle");
  EXPECT_EQ(list->item(2)->text(), "Gear");
  list->setCurrentRow(2);
  findControl<QPushButton>(&d, 1)->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // Stops the test here if nothing was chosen, since reading an empty optional is undefined.
  ASSERT_TRUE(d.chosen().has_value());
  EXPECT_EQ(entryIndex(*d.chosen()), 2);
}

TEST_F(GeneralListDialogTest, OkWithoutASelectionStaysAndCancelChoosesNothing) {
  GeneralListDialog d("Direct Link to Object", "Link", objects, {});
  // The dialog has to be visible first for "stays open" to be observable after OK.
  d.show();
  findControl<QPushButton>(&d, 1)->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.chosen().has_value());
  // A row is selected before Cancel to show that a mere selection is not taken as the choice.
  findControl<QListWidget>(&d, 702)->setCurrentRow(0);
  findControl<QPushButton>(&d, 2)->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_FALSE(d.chosen().has_value());
}

TEST_F(GeneralListDialogTest, ADoubleClickChooses) {
  GeneralListDialog d("Load Object", "Load", objects, {});
  auto* list = findControl<QListWidget>(&d, 702);
  list->setCurrentRow(1);  // "Bolt", as the first click of a double click selects it
  Q_EMIT list->itemDoubleClicked(list->item(1));
  EXPECT_EQ(d.result(), QDialog::Accepted);
  ASSERT_TRUE(d.chosen().has_value());
  EXPECT_EQ(entryIndex(*d.chosen()), 1);
}

TEST_F(GeneralListDialogTest, UnsortedListsKeepTheirOrderAndShowWholeTexts) {
  std::vector<std::string> frames{"   7 : Plan", "  12 : A much longer frame name"};
  // False turns sorting off, and npos as the text length means nothing is cut. These entries are
  // plain text with no object index, and their leading blanks must survive.
  GeneralListDialog d("Load Foreground", "Overlay", frames, {false, std::string::npos});
  auto* list = findControl<QListWidget>(&d, 702);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "   7 : Plan");
  EXPECT_EQ(list->item(1)->text(), "  12 : A much longer frame name");
}

}  // namespace
}  // namespace kenmo::ui
