/*
 * Checks the dialog that edits a card's spot: its style, its action and the texts that go with
 * them. Each test sets up a spot, builds the dialog on it, presses controls by number and reads
 * the outcome from form() after OK. Actions that open a second dialog run it inside the click, so
 * its handler has to be queued beforehand. The numeric action code is the thread through the
 * tests: it selects a radio button on the way in and must come back unchanged unless the user
 * really picks something else.
 */
#include "ui/edit_spot_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "query/search_list.h"
#include "scripted_host.h"
#include "small_dataset.h"
#include "ui/dialog_controls.h"
#include "ui/query_pickers.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using kenmo::testing::onNextModal;

// The members depend on their order: the three sample objects are put into the dataset, and the
// query context refers to both the dataset and the prompts, so these have to be built first.
class EditSpotDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    ds.attach(&host, nullptr, nullptr);
    resetSearchList(ctx, true);
  }

  static QRadioButton* radio(QDialog& d, int id) { return findControl<QRadioButton>(&d, id); }
  static QLineEdit* field(QDialog& d, int id) { return findControl<QLineEdit>(&d, id); }
  static void press(QDialog& d, int id) { findControl<QPushButton>(&d, id)->click(); }

  // Answers the next list dialog (Direct Link or Name) by choosing the row showing `text`.
  static void chooseInNextList(QString title, QString text, int listId, int* seen = nullptr) {
    // The handler runs later and so holds copies, but `seen` is a pointer and its counter must
    // live until the dialog has been answered.
    onNextModal<QDialog>([=](QDialog* d) {
      // A wrong title does not fail here. It leaves the counter unchanged, so the caller's check
      // of the total reveals it.
      if (seen) *seen += d->windowTitle() == title;
      auto* list = findControl<QListWidget>(d, listId);
      // A text that is not in the list gives a null item, which leaves no current row and avoids
      // reading past an empty result.
      list->setCurrentItem(list->findItems(text, Qt::MatchExactly).value(0));
      findControl<QPushButton>(d, 1)->click();
    });
  }

  kenmo::testing::ScriptedHost host;
  Dataset ds;
  kenmo::testing::ThreeObjects three{ds};
  DialogPrompts prompts{nullptr};
  QueryContext ctx{ds, {}, &prompts};
  TextDefaults defaults;
  // The starting spot is a Box without an action or style bits, so whatever differs in a test's
  // result comes from that test's own steps.
  SpotForm spot{.appearance = 1,
                .action = 0,
                .text = "Label",
                .actionText = "",
                .textStyle1 = 0,
                .textStyle2 = 0};
};

TEST_F(EditSpotDialogTest, OpensWithTheSpotsStyleActionAndTexts) {
  EditSpotDialog d(ctx, spot, defaults);
  EXPECT_EQ(d.windowTitle(), "Edit Spot");
  // Only the first entry names std::pair, and the braces after it take their type from there.
  for (auto [id, text] : {std::pair{901, "Box"},
                          {902, "Button"},
                          {903, "None"},
                          {904, "Red Spot"},
                          {906, "Inverse"},
                          {910, "None"},
                          {911, "Direct..."},
                          {912, "Query..."},
                          {921, "Prompt..."}}) {
    ASSERT_NE(radio(d, id), nullptr) << id;
    EXPECT_EQ(radio(d, id)->text(), text) << id;
  }
  EXPECT_TRUE(radio(d, 901)->isChecked());
  EXPECT_TRUE(radio(d, 910)->isChecked());
  EXPECT_EQ(field(d, 700)->text(), "Label");
  EXPECT_EQ(field(d, 700)->maxLength(), 900);
  EXPECT_EQ(field(d, 701)->maxLength(), 900);
  EXPECT_EQ(findControl<QPushButton>(&d, 707)->text(), "Attribute...");
  EXPECT_EQ(findControl<QPushButton>(&d, 1007)->text(), "Text Style...");
}

TEST_F(EditSpotDialogTest, TheActionCodeChoosesItsRadioAndTheActionText) {
  struct Row {
    const char* name;
    std::int16_t action;
    int checked;  // 0: none of the four
    QString shownText;
  };
  // Several codes share one radio button: 4 and 15 both show as a query. Code 7 has no button, so
  // none is checked, yet its text is still shown. Code 0 shows no text even when one is stored.
  for (const Row& row :
       {Row{"none_hides_a_left_over_text", 0, 910, ""}, Row{"direct", 1, 911, "old"},
        Row{"query", 4, 912, "old"}, Row{"prompt", 11, 921, "old"},
        Row{"prompting_query", 15, 912, "old"}, Row{"code_without_a_button", 7, 0, "old"}}) {
    spot.action = row.action;
    spot.actionText = "old";
    EditSpotDialog d(ctx, spot, defaults);
    for (int id : {910, 911, 912, 921})
      EXPECT_EQ(radio(d, id)->isChecked(), id == row.checked) << row.name << " " << id;
    EXPECT_EQ(field(d, 701)->text(), row.shownText) << row.name;
    // OK without a click must return the original code and not one worked out from the radio
    // button. Otherwise 15 could come back as another query code and 7 would be lost.
    press(d, 607);
    EXPECT_EQ(d.form().action, row.action) << row.name;  // unchanged when nothing is clicked
  }
}

TEST_F(EditSpotDialogTest, OkTakesTheStyleAndTextsAndCancelIsTheCallersNothing) {
  EditSpotDialog d(ctx, spot, defaults);
  radio(d, 906)->click();
  field(d, 700)->setText("Pump");
  press(d, 607);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The button number carries the style: 906 gives appearance 6, just as appearance 1 checked 901
  // on opening.
  EXPECT_EQ(d.form().appearance, 6);
  EXPECT_EQ(d.form().text, "Pump");
  EditSpotDialog cancelled(ctx, spot, defaults);
  press(cancelled, 2);
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST_F(EditSpotDialogTest, DirectLinkWritesTheIdInFifteenColumnsAndTheDescription) {
  EditSpotDialog d(ctx, spot, defaults);
  int seen = 0;
  // Queued before the click, because choosing Direct opens the object list and waits for it.
  chooseInNextList("Direct Link to Object", "Gear", 702, &seen);
  radio(d, 911)->click();
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(field(d, 701)->text(), "2               Gear");
  press(d, 607);
  EXPECT_EQ(d.form().action, 1);
  EXPECT_EQ(d.form().actionText, "2               Gear");
  // The function gives the same layout without a dialog: the id padded with blanks to a fixed
  // width, then the description.
  EXPECT_EQ(directLinkText(ds, three.axle), "3               Axle");
}

TEST_F(EditSpotDialogTest, DirectLinkButtonNamesOkLinkAndCancelKeepsTheText) {
  spot.action = 1;
  spot.actionText = "1               Bolt";
  EditSpotDialog d(ctx, spot, defaults);
  QString okText;
  onNextModal<QDialog>([&okText](QDialog* w) {
    okText = findControl<QPushButton>(w, 1)->text();
    findControl<QPushButton>(w, 2)->click();
  });
  // Direct is already checked here. Clicking it again still opens the list, which is how an
  // existing link is changed.
  radio(d, 911)->click();
  EXPECT_EQ(okText, "Link");
  EXPECT_EQ(field(d, 701)->text(), "1               Bolt");
}

TEST_F(EditSpotDialogTest, QueryStartsEmptyWithCodeFiveFromAnotherAction) {
  spot.action = 1;
  spot.actionText = "1               Bolt";
  EditSpotDialog d(ctx, spot, defaults);
  QString startQuery;
  bool narrow = false, showFirst = false;
  onNextModal<QDialog>([&](QDialog* w) {
    // A direct link's text is not a query, so it must not turn up in the query field.
    startQuery = findControl<QLineEdit>(w, 700)->text();
    narrow = findControl<QCheckBox>(w, 705)->isChecked();
    showFirst = findControl<QCheckBox>(w, 1018)->isChecked();
    findControl<QLineEdit>(w, 700)->setText("Material = steel");
    findControl<QCheckBox>(w, 1025)->setChecked(true);
    findControl<QPushButton>(w, 1)->click();
  });
  radio(d, 912)->click();
  EXPECT_EQ(startQuery, "");
  EXPECT_TRUE(narrow && showFirst);
  EXPECT_EQ(field(d, 701)->text(), "Material = steel");
  press(d, 607);
  // With the two boxes that start out checked the code would be 5, and ticking 1025 as well makes
  // it 15.
  EXPECT_EQ(d.form().action, 15);
}

TEST_F(EditSpotDialogTest, QueryOfAQueryLinkStartsFromItAndCancelKeepsItsCode) {
  spot.action = 3;
  spot.actionText = "Material = brass";
  EditSpotDialog d(ctx, spot, defaults);
  QString startQuery;
  onNextModal<QDialog>([&](QDialog* w) {
    startQuery = findControl<QLineEdit>(w, 700)->text();
    findControl<QPushButton>(w, 2)->click();
  });
  radio(d, 912)->click();
  EXPECT_EQ(startQuery, "Material = brass");
  press(d, 607);
  // Code 3 is a query variant of its own. Cancelling must not replace it with the code a new query
  // would get.
  EXPECT_EQ(d.form().action, 3);
  EXPECT_EQ(d.form().actionText, "Material = brass");
}

TEST_F(EditSpotDialogTest, NoneEmptiesTheActionText) {
  spot.action = 2;
  spot.actionText = "Material = brass";
  EditSpotDialog d(ctx, spot, defaults);
  radio(d, 910)->click();
  EXPECT_EQ(field(d, 701)->text(), "");
  press(d, 607);
  EXPECT_EQ(d.form().action, 0);
  EXPECT_EQ(d.form().actionText, "");
}

TEST_F(EditSpotDialogTest, PromptAndAttributeTakeANameFromTheNameDialog) {
  EditSpotDialog d(ctx, spot, defaults);
  int seen = 0;
  chooseInNextList("Attribute Names", "Material", 707, &seen);
  radio(d, 921)->click();
  EXPECT_EQ(field(d, 701)->text(), "Material");
  // Both uses open the same name dialog, so a handler is queued for each. Number 707 is the list
  // in that dialog but the Attribute button in this one.
  chooseInNextList("Attribute Names", "Material", 707, &seen);
  press(d, 707);
  // The button writes to the spot's own text and puts "!" before the name, while Prompt stores the
  // bare name as the action text.
  EXPECT_EQ(field(d, 700)->text(), "!Material");
  EXPECT_EQ(seen, 2);
  press(d, 607);
  EXPECT_EQ(d.form().action, 11);
  EXPECT_EQ(d.form().text, "!Material");
}

TEST_F(EditSpotDialogTest, TheNameDialogIsShownWithoutTheProgramsPickers) {
  ctx.prompts = nullptr;
  EditSpotDialog d(ctx, spot, defaults);
  chooseInNextList("Attribute Names", "Material", 707);
  press(d, 707);
  EXPECT_EQ(field(d, 700)->text(), "!Material");
  // The context must still be without prompts afterwards, whatever the dialog used to show its
  // list.
  EXPECT_EQ(ctx.prompts, nullptr);
}

TEST_F(EditSpotDialogTest, TextStyleSetsTheSpotsBitsAndItsCancelKeepsThem) {
  EditSpotDialog d(ctx, spot, defaults);
  onNextModal<QDialog>([](QDialog* w) {
    findControl<QCheckBox>(w, 1012)->setChecked(true);  // Bold
    findControl<QPushButton>(w, 1)->click();
  });
  press(d, 1007);
  // The second visit is cancelled, so Italic must be dropped while Bold from the first visit
  // stays.
  onNextModal<QDialog>([](QDialog* w) {
    findControl<QCheckBox>(w, 1013)->setChecked(true);  // Italic, then Cancel
    findControl<QPushButton>(w, 2)->click();
  });
  press(d, 1007);
  press(d, 607);
  // Masks out one bit at a time, so other bits in the style word cannot upset the check: 0x0800 is
  // Bold and 0x1000 is Italic.
  EXPECT_EQ(d.form().textStyle1 & 0x0800, 0x0800);
  EXPECT_EQ(d.form().textStyle1 & 0x1000, 0);
}

}  // namespace
}  // namespace kenmo::ui
