/*
 * Runs the dialogs behind QtSingleEditDialogs and checks both ways out of them: the value that
 * accepting hands back, and the 0, empty string or missing value that stands for Cancel. The calls
 * are modal, so a test first registers a handler with onNextModal; while the call waits, the
 * handler finds controls by number, fills them in and presses a button. Button 1 or 607 accepts
 * and button 2 cancels. What a handler saw is left in `seen` or in a captured local and is
 * compared once the call has returned.
 */
#include "ui/qt_single_edit_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "query/list_entry.h"
#include "scripted_host.h"
#include "small_dataset.h"
#include "temp_dir.h"
#include "ui/dialog_controls.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using kenmo::testing::onNextModal;

// What the test saw of the modal window it answered.
struct Seen {
  QString title, okText, label;
};

class QtSingleEditDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    ds.attach(&host, nullptr, nullptr);
  }

  // Answers the next list dialog by choosing the row showing `text` ("" cancels it).
  void chooseRow(const QString& text) {
    // The handler runs after chooseRow() has returned, so `text` is captured by value. Title and
    // button text are noted before the clicks, since those end the dialog.
    onNextModal<QDialog>([this, text](QDialog* d) {
      seen.title = d->windowTitle();
      seen.okText = findControl<QPushButton>(d, 1)->text();
      if (text.isEmpty()) return findControl<QPushButton>(d, 2)->click();
      auto* list = findControl<QListWidget>(d, 702);
      // value(0) gives a null item when no row shows the text, where indexing would read from an
      // empty list.
      list->setCurrentItem(list->findItems(text, Qt::MatchExactly).value(0));
      findControl<QPushButton>(d, 1)->click();
    });
  }

  // Answers the next save dialog by typing `text` and saving (nothing given: Cancel).
  void answerSave(std::optional<QString> text) {
    onNextModal<QDialog>([this, text](QDialog* d) {
      seen.title = d->windowTitle();
      seen.label = d->findChild<QLabel*>()->text();
      // Cancel is a missing value here and not "", because an empty text is something a user can
      // type and save.
      if (!text) return findControl<QPushButton>(d, 2)->click();
      findControl<QLineEdit>(d, 700)->setText(*text);
      findControl<QPushButton>(d, 1)->click();
    });
  }

  kenmo::testing::ScriptedHost host;
  Dataset ds;
  // Members are built in the order of declaration, so `ds` has to stand before `three` and `ctx`,
  // and `directory` before `dialogs`.
  kenmo::testing::ThreeObjects three{ds};
  QueryContext ctx{ds};
  // `dialogs` sees later changes of this string: the file dialog test assigns it after
  // construction and expects the dialog to start there.
  std::string directory = "/";
  QtSingleEditDialogs dialogs{nullptr, directory, TypeSwitches{}};
  Seen seen;
};

TEST_F(QtSingleEditDialogsTest, LoadObjectGivesTheChosenEntrysObject) {
  // An entry ties its shown text to an object number. Choosing the row Axle therefore gives
  // three.axle, and not the position of the row.
  std::vector<std::string> entries{listEntry("Gear", three.gear), listEntry("Axle", three.axle)};
  chooseRow("Axle");
  EXPECT_EQ(dialogs.loadObject(entries), three.axle);
  EXPECT_EQ(seen.title, "Load Object");
  EXPECT_EQ(seen.okText, "Load");
  chooseRow("");
  EXPECT_EQ(dialogs.loadObject(entries), 0);
}

TEST_F(QtSingleEditDialogsTest, LoadForegroundGivesTheChosenNumber) {
  // The result is the number in front of the colon: "  12 : Section" gives 12. The leading blanks
  // belong to the row's text and have to be given when the row is looked up.
  std::vector<std::string> entries{"   7 : Plan", "  12 : Section"};
  chooseRow("  12 : Section");
  EXPECT_EQ(dialogs.loadForeground(entries), 12);
  EXPECT_EQ(seen.title, "Load Foreground");
  EXPECT_EQ(seen.okText, "Overlay");
  chooseRow("");
  EXPECT_EQ(dialogs.loadForeground(entries), 0);
}

TEST_F(QtSingleEditDialogsTest, SaveObjectAndSaveForegroundHandBackTheText) {
  answerSave("Gear wheel");
  std::optional<SavedText> object = dialogs.saveObject({"Gear", false});
  ASSERT_TRUE(object);
  EXPECT_EQ(object->text, "Gear wheel");
  // The handler leaves the box alone, so newEntry comes back as it went in: false here, true for
  // the foreground below.
  EXPECT_FALSE(object->newEntry);
  EXPECT_EQ(seen.title, "Save Object");
  EXPECT_EQ(seen.label, "&Description:");
  answerSave("Plan");
  std::optional<SavedText> frame = dialogs.saveForeground({"", true});
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->text, "Plan");
  EXPECT_TRUE(frame->newEntry);
  EXPECT_EQ(seen.title, "Save Foreground");
  answerSave(std::nullopt);
  EXPECT_FALSE(dialogs.saveForeground({"Plan", false}));
}

TEST_F(QtSingleEditDialogsTest, EditAttributesGivesThePairsOnOkOnly) {
  std::int32_t steel = kenmo::testing::makePair(ds, "Material", "steel");
  onNextModal<QDialog>([](QDialog* d) { findControl<QPushButton>(d, 607)->click(); });
  EXPECT_EQ(dialogs.editAttributes(ctx, {steel}), std::vector<std::int32_t>{steel});
  onNextModal<QDialog>([](QDialog* d) { findControl<QPushButton>(d, 2)->click(); });
  EXPECT_FALSE(dialogs.editAttributes(ctx, {steel}));
}

TEST_F(QtSingleEditDialogsTest, EditSpotGivesTheFormOnOkOnly) {
  SpotForm start;
  start.text = "Pump";
  onNextModal<QDialog>([](QDialog* d) {
    // Button 902 stands for appearance 2. The text is not touched in the dialog and must come back
    // as Pump.
    findControl<QRadioButton>(d, 902)->click();
    findControl<QPushButton>(d, 607)->click();
  });
  std::optional<SpotForm> form = dialogs.editSpot(ctx, start, TextDefaults{});
  ASSERT_TRUE(form);
  EXPECT_EQ(form->appearance, 2);
  EXPECT_EQ(form->text, "Pump");
  onNextModal<QDialog>([](QDialog* d) { findControl<QPushButton>(d, 2)->click(); });
  EXPECT_FALSE(dialogs.editSpot(ctx, start, TextDefaults{}));
}

TEST_F(QtSingleEditDialogsTest, SpotTextPropertiesGivesTheNewBits) {
  onNextModal<QDialog>([this](QDialog* d) {
    seen.title = d->windowTitle();
    findControl<QCheckBox>(d, 1014)->setChecked(true);  // Underline
    findControl<QPushButton>(d, 1)->click();
  });
  auto bits = dialogs.spotTextProperties(0, 0, TextDefaults{});
  ASSERT_TRUE(bits);
  EXPECT_EQ(seen.title, "Text Properties");
  // Both starting values are 0, so the bit 0x2000 can only come from the ticked box. The mask
  // leaves the other bits unchecked.
  EXPECT_EQ(bits->first & 0x2000, 0x2000);
  onNextModal<QDialog>([](QDialog* d) { findControl<QPushButton>(d, 2)->click(); });
  EXPECT_FALSE(dialogs.spotTextProperties(0, 0, TextDefaults{}));
}

TEST_F(QtSingleEditDialogsTest, ConfirmFileTypeListsWhatTheSwitchesOffer) {
  // With both switches on, the entry for .ok is listed and already chosen, so button 1 is enough.
  // The fixture's own `dialogs` has default switches and no chosen entry for it; button 1 then
  // leaves the dialog open, and the handler has to cancel to let the call return.
  QtSingleEditDialogs all(nullptr, directory, TypeSwitches{1, 1});
  int listed = 0;
  onNextModal<QDialog>([&listed](QDialog* d) {
    listed = findControl<QListWidget>(d, 702)->count();
    findControl<QPushButton>(d, 1)->click();  // the extension's entry is chosen
  });
  EXPECT_EQ(all.confirmFileType("x.ok"), static_cast<BackgroundCode>(BackgroundType::S7kDos));
  EXPECT_EQ(listed, 16);
  onNextModal<QDialog>([](QDialog* d) {
    findControl<QPushButton>(d, 1)->click();  // nothing is chosen: the dialog stays
    findControl<QPushButton>(d, 2)->click();
  });
  EXPECT_EQ(dialogs.confirmFileType("x.ok"), 0);
}

TEST_F(QtSingleEditDialogsTest, TheBackgroundFileDialogStartsInTheDirectory) {
  kenmo::testing::TempDir dir;
  std::string file = dir.write("Plot.HPG", "IN;");
  directory = dir.path().string();
  QString started;
  int width = 0;
  onNextModal<QFileDialog>([&started, &width, file](QFileDialog* d) {
    started = d->directory().absolutePath();
    width = d->width();
    d->selectFile(QString::fromStdString(file));
    QMetaObject::invokeMethod(d, "accept");
  });
  EXPECT_EQ(dialogs.chooseBackgroundFile(), file);  // as chosen, letters in their case
  EXPECT_EQ(started.toStdString(), dir.path().string());
  EXPECT_GE(width, 760);  // its columns are seen
  onNextModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_EQ(dialogs.chooseBackgroundFile(), "");
}

}  // namespace
}  // namespace kenmo::ui
