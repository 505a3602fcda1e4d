/*
 * Checks the message boxes, questions and progress dialog that UiHost puts on the screen. A box
 * blocks its caller, so each test first queues closeNextBox, which copies the box's look into a
 * SeenBox and clicks a button, and then calls the host and compares the copy. Progress reports
 * return at once, so that dialog is looked up among the application's top-level widgets instead.
 */
#include "ui/ui_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

// Hidden dialogs are counted too, so a result of 0 means the dialog is really gone and not merely
// closed.
int findDialogs() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<QProgressDialog*>(w) != nullptr) ++n;
  }
  return n;
}

// What the box looked like while it was open.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  QWidget* owner = nullptr;
  // Starts as true so that a test expecting no wait cursor fails if no box was ever seen.
  bool waitCursor = true;
  int width = 0;
};

// Closes the next message box with `button` (its first button when none fits), noting its look.
void closeNextBox(SeenBox& seen, QMessageBox::StandardButton button = QMessageBox::Ok) {
  // `seen` is held by reference and must outlive the box. It is filled by the time the host call
  // returns, because that call waits for the click made here.
  kenmo::testing::onNextModal<QMessageBox>([&seen, button](QMessageBox* box) {
    // The values are matched to the fields of SeenBox by position, so both orders must change
    // together.
    seen = {box->windowTitle(),
            box->text(),
            box->icon(),
            static_cast<int>(box->buttons().size()),
            box->parentWidget(),
            QApplication::overrideCursor() != nullptr,
            box->width()};
    // Null when the box lacks that button; the first button is clicked then, because a box left
    // open would block the test for good.
    QAbstractButton* b = box->button(button);
    (b ? b : box->buttons().front())->click();
  });
}

TEST(UiHost, MessageWithDetailShowsTheFileNameAsTheSystemSpellsIt) {
  kenmo::testing::testApplication();
  UiHost host;
  SeenBox seen;
  closeNextBox(seen);
  // C3 A9 is the UTF-8 form of é. The detail must be decoded as UTF-8 and follow the text of
  // message 6 after an empty line.
  host.reportMessageDetail(6, "/home/r\xC3\xA9mi/set.duv: No space left on device");
  EXPECT_EQ(seen.title, "KENMO : Error");
  EXPECT_EQ(seen.text, QString::fromUtf8("This file name cannot be written to.\n\n"
                                         "/home/r\xC3\xA9mi/set.duv: No space left on device"));
}

TEST(UiHost, AFileMessageNamesTheFile) {
  kenmo::testing::testApplication();
  UiHost host;
  SeenBox seen;
  closeNextBox(seen);
  host.reportFileMessage(2, "/home/u/MixedDir/Data.duv");
  EXPECT_TRUE(seen.text.startsWith("The named file cannot be found.\n")) << seen.text.toStdString();
  EXPECT_TRUE(seen.text.contains("/home/u/MixedDir/Data.duv"));
}

TEST(UiHost, MessageBoxIsTitledByClassAndGivesTheFocusBack) {
  kenmo::testing::testApplication();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* other = new QLineEdit;
  auto* field = new QLineEdit;
  layout->addWidget(other);
  layout->addWidget(field);
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  // The focus goes to the second field on purpose: the first is where it could land by default,
  // which would not prove that it was given back.
  field->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), field);

  UiHost host;
  // Switched on before the message so the test can tell that the cursor is lifted while the box is
  // open.
  host.setWaitCursor(true);
  SeenBox seen;
  closeNextBox(seen);
  host.reportMessage(37);
  EXPECT_EQ(seen.title, "KENMO : Warning");
  // A number without a text of its own falls back to this sentence, which names the number.
  EXPECT_EQ(seen.text, "Unrecognised error number: 37");
  EXPECT_EQ(seen.icon, QMessageBox::Warning);  // the exclamation mark
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_EQ(seen.owner, &window);  // stays above the window it is about
  // Wide enough for its whole title in a title bar, however short its text.
  EXPECT_GT(seen.width, QFontMetrics(QApplication::font()).horizontalAdvance(seen.title) + 100);
  EXPECT_FALSE(seen.waitCursor);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), field);

  closeNextBox(seen);
  // The title depends on the message number: 37 above is a warning, this one an error.
  host.reportMessage(107);
  EXPECT_EQ(seen.title, "KENMO : Error");
  EXPECT_EQ(seen.text, QString::fromUtf8("Extended characters (é â etc.) cannot be used."));
}

TEST(UiHost, QuestionsHaveTheirKindsButtons) {
  kenmo::testing::testApplication();
  UiHost host;
  SeenBox seen;
  // Each question is answered with a button of its own kind, so the returned Answer shows that the
  // click was mapped and not just a default.
  closeNextBox(seen, QMessageBox::Cancel);
  EXPECT_EQ(host.ask(BoxKind::SaveQuestion, "KENMO : Prompt", "x has been modified."),
            Answer::Cancel);
  EXPECT_EQ(seen.buttons, 3);
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  closeNextBox(seen, QMessageBox::Yes);
  EXPECT_EQ(host.ask(BoxKind::Question, "KENMO : Prompt", "Keep?"), Answer::Yes);
  EXPECT_EQ(seen.buttons, 2);
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  closeNextBox(seen, QMessageBox::Ok);
  EXPECT_EQ(host.ask(BoxKind::Confirmation, "KENMO : Warning", "Merge?"), Answer::Ok);
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
}

// A long read's dialog: it goes on while nobody cancels, the next report after Cancel says stop,
// and the end of the read closes it.
TEST(UiHost, ProgressDialogStopsTheReadOnCancelAndClosesAtTheEnd) {
  kenmo::testing::testApplication();
  UiHost host;
  EXPECT_TRUE(host.reportProgress(0, 1000));
  EXPECT_TRUE(host.reportProgress(300, 1000));
  // The second report must reuse the dialog of the first rather than open another.
  ASSERT_EQ(findDialogs(), 1);
  QProgressDialog* dialog = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* d = qobject_cast<QProgressDialog*>(w)) dialog = d;
  }
  ASSERT_NE(dialog, nullptr);
  // The value is the amount done as reported, 300 of 1000, not a percentage.
  EXPECT_EQ(dialog->value(), 300);
  EXPECT_TRUE(dialog->isModal());
  dialog->cancel();
  EXPECT_FALSE(host.reportProgress(400, 1000));
  // The dialog is destroyed here, so `dialog` must not be used after this call.
  host.endProgress();
  EXPECT_EQ(findDialogs(), 0);
  // A new read starts with a fresh dialog.
  EXPECT_TRUE(host.reportProgress(10, 1000));
  // Ends the second read as well, since all tests share one application and findDialogs would
  // count a dialog left behind.
  host.endProgress();
}

}  // namespace
}  // namespace kenmo::ui
