/*
 * Drives the Edit Attributes dialog through its controls, found by number, on a small dataset. The
 * fixture holds a scripted host that records messages, the dataset and a query context on it, and
 * each test builds a dialog from a list of pair indexes. New names, values and pairs go into the
 * dataset as soon as Add is clicked, while the list itself is handed back through pairs() after
 * OK. Add stays off until both a name and a value are there.
 */
#include "ui/attributes_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "scripted_host.h"
#include "small_dataset.h"
#include "store/pairs.h"
#include "store/tree_index.h"
#include "ui/dialog_controls.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using kenmo::testing::makePair;

// The control numbers used below are 707 for the name box, 708 for the value box, 705 for List all
// values, 702 for the list of pairs, 709 for Add, 710 for Remove, 607 for OK and 2 for Cancel.
class AttributesDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    // Attached before a dialog is built, so that messages raised while adding reach host.messages.
    ds.attach(&host, nullptr, nullptr);
    steel = makePair(ds, "Material", "steel");
    brass = makePair(ds, "Material", "brass");
  }

  static QComboBox* box(AttributesDialog& d, int id) { return findControl<QComboBox>(&d, id); }
  static QListWidget* pairsList(AttributesDialog& d) { return findControl<QListWidget>(&d, 702); }
  static QPushButton* button(AttributesDialog& d, int id) {
    return findControl<QPushButton>(&d, id);
  }

  // Types both texts instead of picking entries. click() does nothing on a disabled button, so
  // with either text empty no pair is added.
  static void add(AttributesDialog& d, const QString& name, const QString& value) {
    box(d, 707)->setEditText(name);
    box(d, 708)->setEditText(value);
    button(d, 709)->click();
  }

  static std::vector<QString> shown(QListWidget* list) {
    std::vector<QString> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text());
    return texts;
  }

  // The order of these members matters: three and ctx are built on ds, so ds comes before them,
  // and host comes before ds. They are destroyed in reverse, so none outlives what it refers to.
  kenmo::testing::ScriptedHost host;
  Dataset ds;
  kenmo::testing::ThreeObjects three{ds};
  QueryContext ctx{ds};
  std::int32_t steel = 0, brass = 0;
};

TEST_F(AttributesDialogTest, OpensWithTheNamesAndTheObjectsPairsAndBothButtonsOff) {
  std::int32_t colour = makePair(ds, "colour", "red");
  AttributesDialog d(ctx, {steel, colour});
  EXPECT_EQ(d.windowTitle(), "Edit Attributes");
  ASSERT_EQ(box(d, 707)->count(), 2);
  EXPECT_EQ(box(d, 707)->itemText(0), "colour");  // sorted ignoring case
  EXPECT_EQ(box(d, 707)->lineEdit()->maxLength(), 900);
  EXPECT_EQ(box(d, 708)->lineEdit()->maxLength(), 900);
  EXPECT_EQ(findControl<QCheckBox>(&d, 705)->text(), "&List all values");
  EXPECT_FALSE(findControl<QCheckBox>(&d, 705)->isChecked());
  // The list is sorted and does not keep the order handed over. By plain byte values Material
  // would come first, as M is 77 and c is 99.
  EXPECT_EQ(shown(pairsList(d)), (std::vector<QString>{"colour : red", "Material : steel"}));
  EXPECT_EQ(button(d, 709)->text(), "&Add to Pairs");
  EXPECT_EQ(button(d, 710)->text(), "&Remove");
  EXPECT_EQ(button(d, 607)->text(), "&OK");
  EXPECT_FALSE(button(d, 709)->isEnabled());
  EXPECT_FALSE(button(d, 710)->isEnabled());
}

TEST_F(AttributesDialogTest, AddNeedsBothTextsAndRemoveASelection) {
  AttributesDialog d(ctx, {steel});
  box(d, 707)->setEditText("Material");
  EXPECT_FALSE(button(d, 709)->isEnabled());
  box(d, 708)->setEditText("brass");
  EXPECT_TRUE(button(d, 709)->isEnabled());
  box(d, 707)->setEditText("");
  EXPECT_FALSE(button(d, 709)->isEnabled());
  pairsList(d)->item(0)->setSelected(true);
  EXPECT_TRUE(button(d, 710)->isEnabled());
  pairsList(d)->clearSelection();
  EXPECT_FALSE(button(d, 710)->isEnabled());
}

TEST_F(AttributesDialogTest, ChoosingANameOrListAllFillsTheValues) {
  makePair(ds, "Finish", "matt");
  AttributesDialog d(ctx, {});
  int material = box(d, 707)->findText("Material");
  box(d, 707)->setCurrentIndex(material);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the test
  // emits it itself.
  Q_EMIT box(d, 707)->activated(material);
  ASSERT_EQ(box(d, 708)->count(), 2);
  EXPECT_EQ(box(d, 708)->itemText(0), "brass");
  EXPECT_FALSE(button(d, 709)->isEnabled());
  box(d, 708)->setCurrentIndex(1);
  Q_EMIT box(d, 708)->activated(1);
  EXPECT_TRUE(button(d, 709)->isEnabled());
  findControl<QCheckBox>(&d, 705)->setChecked(true);
  // All the values are brass, matt and steel; with the box off again only Material's two remain.
  EXPECT_EQ(box(d, 708)->count(), 3);
  findControl<QCheckBox>(&d, 705)->setChecked(false);
  EXPECT_EQ(box(d, 708)->count(), 2);
}

TEST_F(AttributesDialogTest, AddToPairsMakesTheNameValueAndPairInTheDataset) {
  AttributesDialog d(ctx, {steel});
  add(d, "Finish", "matt");
  std::int32_t finish = treeFindKey(ds, kNamesTree, "Finish", 0);
  ASSERT_NE(finish, 0);
  std::int32_t matt = treeFindKey(ds, kValuesTree, "matt", 0);
  ASSERT_NE(matt, 0);
  std::int32_t made = findPair(ds, finish, matt);
  EXPECT_NE(made, 0);
  EXPECT_EQ(ds.modified, 1);
  EXPECT_EQ(box(d, 707)->findText("Finish"), 0);
  EXPECT_EQ(shown(pairsList(d)), (std::vector<QString>{"Finish : matt", "Material : steel"}));
  // The new entry is the only one selected, the value is emptied and Add is off again.
  ASSERT_EQ(pairsList(d)->selectedItems().size(), 1);
  EXPECT_EQ(pairsList(d)->selectedItems()[0]->text(), "Finish : matt");
  EXPECT_EQ(box(d, 708)->currentText(), "");
  EXPECT_FALSE(button(d, 709)->isEnabled());
  EXPECT_TRUE(button(d, 710)->isEnabled());
  // A listed pair adds nothing; an existing pair that is not listed is added without a new one.
  std::int32_t pairsBefore = ds.pairs.header.count;
  add(d, "Material", "steel");
  EXPECT_EQ(pairsList(d)->count(), 2);
  add(d, "Material", "brass");
  EXPECT_EQ(pairsList(d)->count(), 3);
  EXPECT_EQ(ds.pairs.header.count, pairsBefore);
  button(d, 2)->click();
  EXPECT_EQ(findPair(ds, finish, matt), made);  // Cancel leaves what was made
}

TEST_F(AttributesDialogTest, ForbiddenCharactersAddNothing) {
  struct Row {
    const char* name;
    QString nameText, valueText;
    int message;
  };
  for (const Row& row :
       {Row{"double_quote_in_name", "Mat\"erial", "steel", 106},
        Row{"accented_value", "Material", QString::fromUtf8("caf\xc3\xa9"), 107}}) {
    // The host is shared by both rows, so its messages are cleared to leave just this row's.
    host.messages.clear();
    AttributesDialog d(ctx, {});
    add(d, row.nameText, row.valueText);
    EXPECT_EQ(pairsList(d)->count(), 0) << row.name;
    EXPECT_EQ(host.messages, std::vector<int>{row.message}) << row.name;
  }
}

TEST_F(AttributesDialogTest, OkHandsBackTheListedPairsInListOrderAndRemoveTakesThemOff) {
  std::int32_t colour = makePair(ds, "colour", "red");
  AttributesDialog d(ctx, {steel, brass, colour});
  // The sorted list is colour : red, Material : brass, Material : steel, so item 1 is brass, and
  // taking it off leaves colour and steel in that order.
  pairsList(d)->item(1)->setSelected(true);  // "Material : brass"
  button(d, 710)->click();
  EXPECT_FALSE(button(d, 710)->isEnabled());
  button(d, 607)->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.pairs(), (std::vector<std::int32_t>{colour, steel}));
}

TEST_F(AttributesDialogTest, EnterMovesTheFocusOnInsteadOfClosing) {
  AttributesDialog d(ctx, {steel});
  d.show();
  // Qt gives no focus widget while none of the application's windows is active, and the key events
  // below are sent to that widget.
  QApplication::setActiveWindow(&d);
  auto enter = [&] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  };
  // The focus may be on the combo box or on the line edit inside it, so both count.
  auto focusIn = [](QWidget* w) {
    QWidget* f = QApplication::focusWidget();
    return f == w || w->isAncestorOf(f);
  };
  box(d, 707)->setFocus();
  box(d, 707)->setEditText("Material");
  enter();
  EXPECT_TRUE(focusIn(box(d, 708)));
  box(d, 708)->setEditText("brass");
  enter();
  EXPECT_EQ(QApplication::focusWidget(), button(d, 709));
  enter();  // on a button Enter does nothing
  EXPECT_TRUE(d.isVisible());
  // Still the one pair from the start: Enter on Add did not click it, although both texts were
  // filled in.
  EXPECT_EQ(pairsList(d)->count(), 1);
  pairsList(d)->setFocus();
  pairsList(d)->setCurrentRow(0);  // Remove takes the focus only while it is enabled
  enter();
  EXPECT_EQ(QApplication::focusWidget(), button(d, 710));
  EXPECT_TRUE(d.isVisible());
}

}  // namespace
}  // namespace kenmo::ui
