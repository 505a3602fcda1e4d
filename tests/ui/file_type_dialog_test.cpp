/*
 * Checks the dialog that confirms a file's type before it is used as a background. The file name
 * leads to a preselected entry in list 702, button 1 accepts that entry and button 2 cancels, and
 * the chosen entry comes back as a numeric BackgroundCode. TypeSwitches decides which rarer types
 * are offered, which also decides whether an extension can preselect anything. The last test goes
 * through confirmFileType, which runs the dialog modally, so its answer has to be queued before
 * the call.
 */
#include "ui/file_type_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/dialog_controls.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

class FileTypeDialogTest : public ::testing::Test {
 protected:
  // Qt widgets need an application object, so it is obtained before a test builds its dialog.
  void SetUp() override { kenmo::testing::testApplication(); }

  // Gives an empty string when nothing is selected, so a test can tell "no preselection" from a
  // chosen entry without touching a missing item.
  static QString selectedText(FileTypeDialog& d) {
    QList<QListWidgetItem*> s = findControl<QListWidget>(&d, 702)->selectedItems();
    return s.isEmpty() ? QString() : s.front()->text();
  }
};

TEST_F(FileTypeDialogTest, ListsTheOfferedTypesSortedWithTheExtensionsEntryChosen) {
  FileTypeDialog d("/home/user/plots/part1.hpg", TypeSwitches{});
  EXPECT_EQ(d.windowTitle(), "/home/user.../part1.hpg");
  EXPECT_NE(d.findChild<QLabel*>(), nullptr);
  EXPECT_EQ(d.findChild<QLabel*>()->text(), "Confirm file type:");
  auto* list = findControl<QListWidget>(&d, 702);
  ASSERT_EQ(list->count(), 11);  // without the Autotrol, ANSYS and miscellaneous types
  EXPECT_EQ(list->item(0)->text(), "ASCII text file");
  EXPECT_EQ(list->item(10)->text(), "Word Perfect 5.x document");
  EXPECT_EQ(selectedText(d), "HPGL plot file");
  findControl<QPushButton>(&d, 1)->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.code(), static_cast<BackgroundCode>(BackgroundType::Hpgl));
}

TEST_F(FileTypeDialogTest, AHiddenTypeIsNotPreselectedAndOkNeedsAChoice) {
  FileTypeDialog d("X.OK", TypeSwitches{});
  // Shown on purpose: a dialog that was never shown reports isVisible() as false, and the check
  // after the OK click would then prove nothing.
  d.show();
  EXPECT_EQ(selectedText(d), QString());
  findControl<QPushButton>(&d, 1)->click();
  EXPECT_TRUE(d.isVisible());
  auto* list = findControl<QListWidget>(&d, 702);
  QListWidgetItem* gif = list->findItems("Graphics Interchange (GIF) file", Qt::MatchExactly)[0];
  list->setCurrentItem(gif);
  // Emitting the signal does not move the selection as a real double click would, so the GIF entry
  // is made current first.
  Q_EMIT list->itemDoubleClicked(gif);
  EXPECT_EQ(d.code(), static_cast<BackgroundCode>(BackgroundType::Gif));
  EXPECT_FALSE(d.isVisible());
}

TEST_F(FileTypeDialogTest, TheSwitchesOfferTheHiddenTypes) {
  FileTypeDialog d("X.OK", TypeSwitches{1, 1});
  // Both switches on add 5 types to the 11 offered by default, and the extension OK now finds its
  // entry.
  EXPECT_EQ(findControl<QListWidget>(&d, 702)->count(), 16);
  EXPECT_EQ(selectedText(d), "Autotrol Series 7000 plot (DOS format)");
}

TEST_F(FileTypeDialogTest, CancelGivesZero) {
  kenmo::testing::onNextModal<QDialog>([](QDialog* d) { findControl<QPushButton>(d, 2)->click(); });
  EXPECT_EQ(confirmFileType(nullptr, "plan.hpg", {}), 0);
  kenmo::testing::onNextModal<QDialog>([](QDialog* d) { findControl<QPushButton>(d, 1)->click(); });
  EXPECT_EQ(confirmFileType(nullptr, "notes.txt", {}),
            static_cast<BackgroundCode>(BackgroundType::AsciiText));
}

}  // namespace
}  // namespace kenmo::ui
