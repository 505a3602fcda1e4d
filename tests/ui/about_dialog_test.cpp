/*
 * Shows the About dialog in a running Qt application and checks its labels by control number, its
 * default button and how it closes.
 */
#include "ui/about_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/dialog_controls.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

TEST(AboutDialog, ShowsTheVersionTheFourFiguresAndTheHelpHint) {
  kenmo::testing::testApplication();
  AboutDialog about;
  about.show();
  // Lets the pending show and focus events run before the dialog's state is read.
  QApplication::processEvents();
  EXPECT_EQ(about.windowTitle(), "About KENMO");
  EXPECT_EQ(findControl<QLabel>(&about, 1028)->text(), "v1.06");
  for (int id = 1019; id <= 1022; ++id) {
    // ASSERT ends the test on a missing label, because the next check uses the pointer.
    ASSERT_NE(findControl<QLabel>(&about, id), nullptr) << id;
    EXPECT_FALSE(findControl<QLabel>(&about, id)->text().isEmpty()) << id;
  }
  EXPECT_TRUE(findControl<QLabel>(&about, 1020)->text().startsWith("Memory:             "));
  bool hint = false;
  // The hint is looked for by its text among all the labels, as no control number is used for it.
  for (QLabel* label : about.findChildren<QLabel*>())
    hint |= label->text() ==
            "For general help press F1. For help with a specific command use Shift+F1 and then "
            "select the command.";
  EXPECT_TRUE(hint);
  auto* ok = findControl<QPushButton>(&about, 1);
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(about.focusWidget(), ok);
  about.reject();  // Cancel (Escape) closes it as OK does
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace kenmo::ui
