/*
 * Checks what the value and name pickers hand back, first by driving the dialogs directly and then
 * through DialogPrompts, which runs them modally. Choices come back as positions in the entries
 * passed in, whatever order the list shows, and every way of closing without a choice has its own
 * outcome.
 */
#include "ui/value_picker_dialog.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "query/list_entry.h"
#include "ui/dialog_controls.h"
#include "ui/name_picker_dialog.h"
#include "ui/query_pickers.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using Outcome = QueryPrompts::Outcome;

class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override { kenmo::testing::testApplication(); }
  // The entries are deliberately not in alphabetical order, so a row number and a position in this
  // list can differ.
  std::vector<std::string> entries{listEntry("steel", 4), listEntry("brass", 7),
                                   listEntry("copper", 9)};
};

TEST_F(PickerTest, ValuesAreChosenInSelectionOrder) {
  ValuePickerDialog d("Material", entries);
  EXPECT_EQ(d.windowTitle(), "Values of <Material>");
  auto* list = findControl<QListWidget>(&d, 708);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "steel");
  // The third row is selected before the first, so the result must be 2, 0; reading the rows from
  // top to bottom would give 0, 2.
  list->item(2)->setSelected(true);
  list->item(0)->setSelected(true);
  findControl<QPushButton>(&d, 1)->click();
  EXPECT_EQ(d.choice().outcome, Outcome::Confirmed);
  EXPECT_EQ(d.choice().chosen, (std::vector<std::size_t>{2, 0}));
}

TEST_F(PickerTest, ValuesCloseWithoutAChoice) {
  struct Row {
    const char* name;
    int button;
    bool selectFirst;
    Outcome outcome;
  };
  // The second and third rows have a value selected when the dialog closes, which shows that these
  // buttons discard the selection.
  for (const Row& row : {Row{"select_with_nothing_selected_cancels", 1, false, Outcome::Cancelled},
                         Row{"none_hands_over_none", 3, true, Outcome::None},
                         Row{"cancel_cancels", 2, true, Outcome::Cancelled}}) {
    ValuePickerDialog d("Material", entries);
    findControl<QListWidget>(&d, 708)->item(0)->setSelected(row.selectFirst);
    findControl<QPushButton>(&d, row.button)->click();
    EXPECT_EQ(d.choice().outcome, row.outcome) << row.name;
    EXPECT_TRUE(d.choice().chosen.empty()) << row.name;
  }
}

TEST_F(PickerTest, NamePickerNeedsASelectionAndSortsByText) {
  NamePickerDialog d(entries);
  EXPECT_EQ(d.windowTitle(), "Attribute Names");
  auto* list = findControl<QListWidget>(&d, 707);
  EXPECT_EQ(list->item(0)->text(), "brass");
  // With no name selected the button must not accept the dialog.
  findControl<QPushButton>(&d, 1)->click();
  EXPECT_NE(d.result(), QDialog::Accepted);
  // Sorted by text the rows are brass, copper, steel, so row 2 is steel, which is entry 0 of the
  // list given.
  list->setCurrentRow(2);  // "steel"
  findControl<QPushButton>(&d, 1)->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.chosen(), 0);
}

TEST_F(PickerTest, DialogPromptsShowTheDialogsModally) {
  DialogPrompts prompts(nullptr);
  // Queued first because pickName blocks; the timer fires in the event loop of the open dialog.
  QTimer::singleShot(10, [] {
    auto* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    findControl<QPushButton>(d, 2)->click();
  });
  // Cancelling gives -1, as 0 is a valid position.
  EXPECT_EQ(prompts.pickName(entries), -1);
  QTimer::singleShot(10, [] {
    auto* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    findControl<QListWidget>(d, 708)->item(1)->setSelected(true);
    findControl<QPushButton>(d, 1)->click();
  });
  QueryPrompts::ValuesChoice c = prompts.pickValues("Material", entries);
  EXPECT_EQ(c.outcome, Outcome::Confirmed);
  EXPECT_EQ(c.chosen, std::vector<std::size_t>{1});
}

}  // namespace
}  // namespace kenmo::ui
