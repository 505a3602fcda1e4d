/*
 * Checks that QueryLinkDialog translates the code of a query link into three check boxes and back.
 * The constructor ticks the boxes from the code, button 1 accepts the dialog, and link() then
 * builds query and code from the controls. editQueryLink() runs the same dialog modally and gives
 * nothing when it is cancelled.
 */
#include "ui/query_link_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/dialog_controls.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

class QueryLinkDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { kenmo::testing::testApplication(); }
  static QCheckBox* box(QDialog& d, int id) { return findControl<QCheckBox>(&d, id); }
};

TEST_F(QueryLinkDialogTest, TheBoxesStartFromTheCode) {
  struct Row {
    const char* name;
    std::int16_t code;
    bool narrow, showFirst, prompt;
  };
  // The codes add up from 2, with 1 more for showFirst, 2 more for narrow and 10 more for prompt:
  // 13 is 2 + 1 + 10, and 15 is 2 + 1 + 2 + 10.
  for (const Row& row :
       {Row{"replace", 2, false, false, false}, Row{"replace_and_show", 3, false, true, false},
        Row{"narrow", 4, true, false, false}, Row{"narrow_and_show", 5, true, true, false},
        Row{"prompting_replace", 12, false, false, true},
        Row{"prompting_show", 13, false, true, true},
        Row{"prompting_narrow_and_show", 15, true, true, true}}) {
    QueryLinkDialog d({"Material = steel", row.code});
    EXPECT_EQ(findControl<QLineEdit>(&d, 700)->text(), "Material = steel") << row.name;
    EXPECT_EQ(findControl<QLineEdit>(&d, 700)->maxLength(), 900) << row.name;
    EXPECT_EQ(box(d, 705)->isChecked(), row.narrow) << row.name;
    EXPECT_EQ(box(d, 1018)->isChecked(), row.showFirst) << row.name;
    EXPECT_EQ(box(d, 1025)->isChecked(), row.prompt) << row.name;
  }
  QueryLinkDialog d({"", 5});
  EXPECT_EQ(box(d, 705)->text(), "&Apply to current search list");
  EXPECT_EQ(box(d, 1018)->text(), "Show 1st &matching object");
  EXPECT_EQ(box(d, 1025)->text(), "&Prompt for missing blackboard data");
  EXPECT_EQ(findControl<QPushButton>(&d, 1)->text(), "Save &Query");
}

TEST_F(QueryLinkDialogTest, SaveMakesTheCodeFromTheBoxes) {
  struct Row {
    const char* name;
    bool narrow, showFirst, prompt;
    std::int16_t code;
  };
  for (const Row& row :
       {Row{"none_ticked", false, false, false, 2}, Row{"show_first", false, true, false, 3},
        Row{"narrow", true, false, false, 4}, Row{"narrow_and_prompt", true, false, true, 14},
        Row{"all_three", true, true, true, 15}}) {
    // Code 5 starts with narrow and showFirst ticked, so a row that clears them shows that the
    // boxes decide and not the code passed in.
    QueryLinkDialog d({"", 5});
    findControl<QLineEdit>(&d, 700)->setText("Material = brass");
    box(d, 705)->setChecked(row.narrow);
    box(d, 1018)->setChecked(row.showFirst);
    box(d, 1025)->setChecked(row.prompt);
    findControl<QPushButton>(&d, 1)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted) << row.name;
    EXPECT_EQ(d.link().code, row.code) << row.name;
    EXPECT_EQ(d.link().query, "Material = brass") << row.name;
  }
}

TEST_F(QueryLinkDialogTest, AnEmptyQueryStaysAndCancelGivesNothing) {
  QueryLinkDialog d({"", 5});
  // The dialog is shown first, because only then does isVisible() tell a refused save from a
  // closed dialog.
  d.show();
  findControl<QPushButton>(&d, 1)->click();
  EXPECT_TRUE(d.isVisible());
  kenmo::testing::onNextModal<QDialog>([](QDialog* w) {
    // The text is changed before cancelling to show that an edit is dropped as well.
    findControl<QLineEdit>(w, 700)->setText("changed");
    findControl<QPushButton>(w, 2)->click();
  });
  EXPECT_FALSE(editQueryLink(nullptr, {"Material = steel", 3}));
}

}  // namespace
}  // namespace kenmo::ui
