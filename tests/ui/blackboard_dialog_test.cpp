/*
 * Drives the Blackboard dialog through its numbered controls on a small dataset whose Material
 * values are brass and steel. Pairs put on the blackboard before the dialog is built appear in its
 * list. The dialog then edits that list, and the dataset's blackboard takes it over on OK, but a
 * new name or value is stored in the dataset as soon as Add is clicked. The tests compare the list
 * on screen with the blackboard read directly from the dataset.
 */
#include "ui/blackboard_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "query/blackboard.h"
#include "scripted_host.h"
#include "small_dataset.h"
#include "store/list_walk.h"
#include "ui/dialog_controls.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using kenmo::testing::makePair;

class BlackboardDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    ds.attach(&host, nullptr, nullptr);
  }

  QComboBox* box(BlackboardDialog& d, int id) { return findControl<QComboBox>(&d, id); }
  QListWidget* pairsList(BlackboardDialog& d) { return findControl<QListWidget>(&d, 702); }
  QPushButton* button(BlackboardDialog& d, int id) { return findControl<QPushButton>(&d, id); }

  void add(BlackboardDialog& d, const QString& name, const QString& value) {
    box(d, 707)->setEditText(name);
    box(d, 708)->setEditText(value);
    button(d, 709)->click();
  }

  // Follows the chain of cells that starts at ds.blackboard, so the pairs come back in blackboard
  // order, and an empty blackboard gives an empty vector.
  std::vector<std::int32_t> blackboard() {
    std::vector<std::int32_t> pairs;
    forEachCell(ds, ds.blackboard,
                [&](std::int32_t cell) { pairs.push_back(ds.lists[cell].item); });
    return pairs;
  }

  std::vector<QString> shown(QListWidget* list) {
    std::vector<QString> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text());
    return texts;
  }

  // ds has to come before three and ctx, which are built on it, and after host, which it is
  // attached to.
  kenmo::testing::ScriptedHost host;
  Dataset ds;
  kenmo::testing::ThreeObjects three{ds};
  QueryContext ctx{ds};
};

TEST_F(BlackboardDialogTest, OpensWithTheNamesAndTheBlackboardAndBothButtonsOff) {
  std::int32_t colour = makePair(ds, "colour", "red");
  appendToBlackboard(ds, colour);
  BlackboardDialog d(ctx);
  EXPECT_EQ(d.windowTitle(), "Blackboard");
  ASSERT_EQ(box(d, 707)->count(), 2);
  EXPECT_EQ(box(d, 707)->itemText(0), "colour");  // sorted ignoring case
  EXPECT_EQ(box(d, 707)->lineEdit()->maxLength(), 900);
  EXPECT_FALSE(findControl<QCheckBox>(&d, 705)->isChecked());
  EXPECT_EQ(shown(pairsList(d)), std::vector<QString>{"colour : red"});
  EXPECT_FALSE(button(d, 709)->isEnabled());
  EXPECT_FALSE(button(d, 710)->isEnabled());
}

TEST_F(BlackboardDialogTest, ChoosingANameOrListAllFillsTheValues) {
  BlackboardDialog d(ctx);
  box(d, 707)->setCurrentIndex(0);
  Q_EMIT box(d, 707)->activated(0);
  ASSERT_EQ(box(d, 708)->count(), 2);
  EXPECT_EQ(box(d, 708)->itemText(0), "brass");
  // A chosen name is not enough for Add, as the value text is still empty.
  EXPECT_FALSE(button(d, 709)->isEnabled());
  // Made after the dialog was opened, so ticking the box has to read the values from the dataset
  // afresh: brass, matt and steel.
  makePair(ds, "Finish", "matt");
  findControl<QCheckBox>(&d, 705)->setChecked(true);
  EXPECT_EQ(box(d, 708)->count(), 3);
}

TEST_F(BlackboardDialogTest, AddingAPairTwiceListsItOnceAndNewNamesAreMade) {
  BlackboardDialog d(ctx);
  add(d, "Material", "steel");
  EXPECT_EQ(box(d, 708)->currentText(), "");
  EXPECT_FALSE(button(d, 709)->isEnabled());
  EXPECT_TRUE(button(d, 710)->isEnabled());
  // The first add emptied the value box. For a pair already listed the dialog stops early, which
  // shows in the text staying where it is.
  add(d, "Material", "steel");
  EXPECT_EQ(pairsList(d)->count(), 1);
  EXPECT_EQ(box(d, 708)->currentText(), "steel");  // nothing more is done
  add(d, "Finish", "matt");
  EXPECT_EQ(box(d, 707)->findText("Finish"), 0);
  // The new name is already in the dataset, which counts as modified, though OK has not been
  // clicked.
  EXPECT_EQ(ds.modified, 1);
  EXPECT_TRUE(blackboard().empty());  // nothing changes before OK
}

TEST_F(BlackboardDialogTest, ForbiddenCharactersAddNothing) {
  struct Row {
    const char* name;
    QString nameText, valueText;
    int message;
  };
  // A bad name gives message 106 and a bad value 107. Each row has a new dialog and cleared
  // messages, so one row cannot affect the next.
  for (const Row& row : {Row{"double_quote_in_name", "Mat\"erial", "steel", 106},
                         Row{"accented_value", "Material", QString::fromUtf8("caf\xc3\xa9"), 107},
                         Row{"delete_character", "Material", "a\x7f", 107}}) {
    host.messages.clear();
    BlackboardDialog d(ctx);
    add(d, row.nameText, row.valueText);
    EXPECT_EQ(pairsList(d)->count(), 0) << row.name;
    EXPECT_EQ(host.messages, std::vector<int>{row.message}) << row.name;
  }
  // The pound sign is one of the four accepted extended characters.
  BlackboardDialog d(ctx);
  // The literal is split because a hex escape takes in every hex digit after it: written together,
  // \xa35 would be read as one escape instead of the last byte of the pound sign and a 5.
  add(d, "Price",
      QString::fromUtf8("\xc2\xa3"
                        "5"));
  EXPECT_EQ(pairsList(d)->count(), 1);
}

TEST_F(BlackboardDialogTest, RemoveThenCancelLeavesTheBlackboard) {
  std::int32_t steel = makePair(ds, "Material", "steel");
  appendToBlackboard(ds, steel);
  BlackboardDialog d(ctx);
  pairsList(d)->item(0)->setSelected(true);
  button(d, 710)->click();
  EXPECT_EQ(pairsList(d)->count(), 0);
  // Remove has changed only the dialog's list, so Cancel must leave steel on the blackboard.
  button(d, 2)->click();
  EXPECT_EQ(blackboard(), std::vector<std::int32_t>{steel});
}

TEST_F(BlackboardDialogTest, OkTakesThePairsInTheListsSortedOrder) {
  BlackboardDialog d(ctx);
  add(d, "Material", "steel");
  add(d, "Material", "brass");
  bool redrawn = false;
  d.blackboardChanged = [&] { redrawn = true; };
  button(d, 607)->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(redrawn);
  // makePair gives back the pairs that are already there. steel was added first, but the list
  // sorts brass before it, and OK takes the list's order.
  EXPECT_EQ(blackboard(), (std::vector<std::int32_t>{makePair(ds, "Material", "brass"),
                                                     makePair(ds, "Material", "steel")}));
}

TEST_F(BlackboardDialogTest, EnterMovesTheFocusOnInsteadOfClosing) {
  BlackboardDialog d(ctx);
  d.show();
  // Without an active window Qt reports no focus widget, and the Enter key below would have
  // nowhere to go.
  QApplication::setActiveWindow(&d);
  box(d, 707)->setFocus();
  box(d, 707)->setEditText("Material");
  auto enter = [&] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  };
  enter();
  EXPECT_TRUE(box(d, 708)->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == box(d, 708));
  box(d, 708)->setEditText("steel");
  enter();
  EXPECT_EQ(QApplication::focusWidget(), button(d, 709));
  enter();
  EXPECT_TRUE(d.isVisible());
  // Enter on Add does not click it, so the typed pair is not listed.
  EXPECT_EQ(pairsList(d)->count(), 0);
}

}  // namespace
}  // namespace kenmo::ui
