/*
 * Checks the dialog that asks for a text and for whether it makes a new entry. The text comes in
 * as single-byte characters, is edited as a QString and leaves through saved() as bytes again.
 * askSavedText() wraps this in a modal run and gives no value for Cancel.
 */
#include "ui/save_text_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/dialog_controls.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

class SaveTextDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { kenmo::testing::testApplication(); }
};

TEST_F(SaveTextDialogTest, StartsFromTheTextAndTheBox) {
  for (bool newEntry : {false, true}) {
    // The literal is split so that the 5 is not read as part of the hex escape. Byte a3 must
    // appear in the field as the pound sign, which is c2 a3 in UTF-8.
    SaveTextDialog d("Save Object", "&Description:",
                     {"Gear \xa3"
                      "5",
                      newEntry});
    EXPECT_EQ(d.windowTitle(), "Save Object");
    auto* field = findControl<QLineEdit>(&d, 700);
    EXPECT_EQ(field->text(), QString::fromUtf8("Gear \xc2\xa3"
                                               "5"));
    EXPECT_EQ(field->maxLength(), 900);
    auto* box = findControl<QCheckBox>(&d, 705);
    EXPECT_EQ(box->text(), "&New entry");
    EXPECT_EQ(box->isChecked(), newEntry);
    EXPECT_EQ(findControl<QPushButton>(&d, 1)->text(), "Save");
  }
}

// The caller checks the text and asks again, so even an empty or refused text is handed back.
TEST_F(SaveTextDialogTest, SaveHandsBackWhatTheUserLeft) {
  struct Row {
    const char* name;
    QString typed;
    bool tick;
    SavedText expected;
  };
  // The accented row goes through the conversion: the letter typed as c3 a9 in UTF-8 comes back as
  // the single byte e9.
  for (const Row& row :
       {Row{"changed_text_ticked", "Gear wheel", true, {"Gear wheel", true}},
        Row{"empty_text", "", false, {"", false}},
        Row{"double_quote", "a\"b", false, {"a\"b", false}},
        Row{"accented", QString::fromUtf8("caf\xc3\xa9"), false, {"caf\xe9", false}}}) {
    // Each row starts from Plan, so the empty row shows that a cleared field is not replaced by
    // the starting text.
    SaveTextDialog d("Save Foreground", "&Name:", {"Plan", false});
    findControl<QLineEdit>(&d, 700)->setText(row.typed);
    findControl<QCheckBox>(&d, 705)->setChecked(row.tick);
    findControl<QPushButton>(&d, 1)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted) << row.name;
    SavedText saved = d.saved();
    EXPECT_EQ(saved.text, row.expected.text) << row.name;
    EXPECT_EQ(saved.newEntry, row.expected.newEntry) << row.name;
  }
}

TEST_F(SaveTextDialogTest, ModalRunGivesNothingForCancel) {
  kenmo::testing::onNextModal<QDialog>([](QDialog* d) { findControl<QPushButton>(d, 2)->click(); });
  EXPECT_FALSE(askSavedText(nullptr, "Save Object", "&Description:", {"Gear", false}));
  kenmo::testing::onNextModal<QDialog>([](QDialog* d) {
    findControl<QLineEdit>(d, 700)->setText("Axle");
    findControl<QPushButton>(d, 1)->click();
  });
  std::optional<SavedText> saved =
      askSavedText(nullptr, "Save Object", "&Description:", {"", true});
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->text, "Axle");
  // The handler did not touch the box, so the true passed in comes back.
  EXPECT_TRUE(saved->newEntry);
}

}  // namespace
}  // namespace kenmo::ui
