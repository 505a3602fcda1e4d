// The main window's Edit menu commands over many objects, driven by control number.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "cards/card_browser.h"
#include "files/binary_dataset_writer.h"
#include "editing/multi_object_edits.h"
#include "scripted_host.h"
#include "store/list_walk.h"
#include "store/pairs.h"
#include "store/tree_index.h"
#include "temp_dir.h"
#include "ui/delete_list_dialog.h"
#include "ui/dialog_controls.h"
#include "ui/entry_list.h"
#include "ui/main_window.h"
#include "ui/multi_edit_dialogs.h"
#include "ui/rename_dialogs.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using kenmo::testing::onNextModal;

// Fixture that runs each test against a real main window on its own copy of the demo dataset.
// Tests queue the dialog handlers and scripted answers first, then dispatch a command by number
// and look at the dataset, because dispatch returns only after the command's dialogs have closed.
// The window is declared last, so it is destroyed before the host and the directory it was built
// on.
class EditMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before a widget exists, so this must come before the window
    // is made.
    kenmo::testing::testApplication();
    std::string demo = kenmo::testing::TempDir::read(std::string(KENMO_TEST_DATA_DIR) +
                                                     "/../../samples/demo/demo.duv");
    ASSERT_FALSE(demo.empty());
    window = std::make_unique<MainWindow>(host, ProfileFile(dir.file("KENMO.INI")),
                                          dir.write("set/demo.duv", demo));
    window->start();
  }
  void TearDown() override {
    // A test may have left Ok as the default answer. Setting No here decides any question that
    // closing an edited dataset raises.
    host.defaultAnswer = Answer::No;
    window->close();
  }
  Dataset& ds() { return window->dataset(); }
  // Finds the name and the value in their own trees and then the pair joining the two keys. The
  // tests take 0 as "no such pair".
  std::int32_t pairOf(std::string_view name, std::string_view value) {
    return findPair(ds(), treeFindKey(ds(), kNamesTree, name, 0),
                    treeFindKey(ds(), kValuesTree, value, 0));
  }
  // Indexes the pair table directly, so a result of 0 from pairOf has to be caught before the
  // length means anything.
  std::int64_t objectsOf(std::int32_t pair) { return listLength(ds(), ds().pairs[pair].objects); }

  // Chooses every object of the search list in the object choice, then runs `next`.
  static void chooseAllObjects(std::function<void()> next) {
    // The handler runs after this function has returned, so `next` is captured by value.
    onNextModal<QDialog>([next](QDialog* d) {
      EXPECT_EQ(d->windowTitle(), "Select Objects for Operation...");
      findControl<QPushButton>(d, kCtlSelectAll)->click();
      // The next dialog's handler must be queued before OK closes this one, since the command goes
      // straight on to that dialog. Commands with a single dialog pass an empty function, which is
      // skipped.
      if (next) next();
      findControl<QPushButton>(d, 1)->click();
    });
  }

  kenmo::testing::TempDir dir;
  kenmo::testing::ScriptedHost host;
  std::unique_ptr<MainWindow> window;
};

TEST_F(EditMenuTest, EveryEditCommandOfTheMenuIsEnabled) {
  for (int id : {305, 309, 314, 315, 316, 317, 318, 319, 321, 322, 323, 324, 326, 327})
    EXPECT_TRUE(window->action(id)->isEnabled()) << id;
}

TEST_F(EditMenuTest, AddPairGivesEveryChosenObjectThePairAfterCountedConfirmation) {
  // The search list starts out holding the whole dataset, so selecting everything must reach
  // exactly this many objects.
  const std::int32_t objects = ds().treeCount[kObjectsTree];
  host.answer({Answer::Ok});
  // The handlers are nested in the order the dialogs appear: the object choice first, then the
  // name and value boxes.
  chooseAllObjects([] {
    onNextModal<QDialog>([](QDialog* d) {
      findControl<QComboBox>(d, 707)->setEditText("Finish");
      findControl<QComboBox>(d, 708)->setEditText("Zinc");
      findControl<QPushButton>(d, 607)->click();
    });
  });
  window->dispatch(314);
  const std::int32_t pair = pairOf("Finish", "Zinc");
  ASSERT_NE(pair, 0);
  EXPECT_EQ(objectsOf(pair), objects);
  ASSERT_FALSE(host.questions.empty());
  EXPECT_EQ(host.questions.back().text,
            "Value will be added to all selected objects. (" + std::to_string(objects) +
                " objects, 1 pair)\nOK to continue ?");
  EXPECT_EQ(ds().modified, 1);
}

TEST_F(EditMenuTest, RefusedConfirmationKeepsTheNewPairSpareAndConfirmOffAsksNothing) {
  // The Cancel answers the counted confirmation, which comes after both dialogs have been
  // accepted.
  host.answer({Answer::Cancel});
  chooseAllObjects([] {
    onNextModal<QDialog>([](QDialog* d) {
      findControl<QComboBox>(d, 707)->setEditText("Finish");
      findControl<QComboBox>(d, 708)->setEditText("Zinc");
      findControl<QPushButton>(d, 607)->click();
    });
  });
  window->dispatch(314);
  // The pair is created before the question is asked, so refusing leaves it in the dataset with an
  // empty object list.
  ASSERT_NE(pairOf("Finish", "Zinc"), 0);
  EXPECT_EQ(objectsOf(pairOf("Finish", "Zinc")), 0);

  window->dispatch(405);  // Confirm Multiple Edits off
  // The earlier refusal already left a question in the log, so the check compares counts instead
  // of expecting an empty log.
  const std::size_t asked = host.questions.size();
  chooseAllObjects({});
  window->dispatch(322);
  EXPECT_EQ(host.questions.size(), asked);
  // Object records are numbered from 1, so the loop includes the count itself.
  for (std::int32_t i = 1; i <= ds().objs.header.count; ++i) EXPECT_EQ(ds().objs[i].foreground, 0);
}

TEST_F(EditMenuTest, ObjectCommandsNeedAShortSearchList) {
  // Only the count is changed and the list keeps its real contents. No dialog handler is queued
  // either, so each command has to stop at message 92 before it opens anything.
  ds().searchCount = 501;
  for (int id : {314, 315, 316, 317, 321, 322, 323, 324}) {
    // Clearing the log for each command makes the comparison prove that this one gave message 92
    // exactly once.
    host.messages.clear();
    window->dispatch(id);
    EXPECT_EQ(host.messages, (std::vector<int>{92})) << id;
  }
  // Puts the count back in step with the list before TearDown closes the window.
  ds().searchCount = ds().treeCount[kObjectsTree];
}

TEST_F(EditMenuTest, RemovePairListsTheSearchListsPairsAndTakesThemAway) {
  // The pair number is kept from before the command, so the same record can be inspected after its
  // objects are gone.
  const std::int32_t steel = pairOf("Material", "Steel");
  ASSERT_GT(objectsOf(steel), 0);
  host.answer({Answer::Ok});
  chooseAllObjects([] {
    onNextModal<QDialog>([](QDialog* d) {
      auto* names = findControl<QListWidget>(d, 707);
      // An entry's text starts with its name followed by a blank. Matching that blank as well
      // keeps "Material" from also finding a longer name such as "Materials".
      for (int row = 0; row < names->count(); ++row)
        if (entryOf(names->item(row)).starts_with("Material ")) names->setCurrentRow(row);
      // Values are looked up only once a name is current, as they belong to that name. They are
      // marked as selected, while the name is the current row.
      auto* values = findControl<QListWidget>(d, 708);
      for (int row = 0; row < values->count(); ++row)
        if (entryOf(values->item(row)).starts_with("Steel ")) values->item(row)->setSelected(true);
      findControl<QPushButton>(d, 1)->click();
    });
  });
  window->dispatch(315);
  EXPECT_EQ(objectsOf(steel), 0);
  EXPECT_EQ(ds().pairs[steel].level, 0);
}

TEST_F(EditMenuTest, EditNameStaysOpenForSeveralRenamesAndMerges) {
  // The merge raises a question of its own, so Ok is the default here and no exact list of answers
  // is scripted.
  host.defaultAnswer = Answer::Ok;
  // Adds up the object lists of each pair under Material, so an object with two materials counts
  // twice. It has to be taken now, because the name no longer exists after the renames.
  const std::int32_t materialObjects = [&] {
    std::int64_t n = 0;
    forEachItem(ds(), ds().atts[treeFindKey(ds(), kNamesTree, "Material", 0)].pairs,
                [&](std::int32_t p) { n += objectsOf(p); });
    return static_cast<std::int32_t>(n);
  }();
  onNextModal<QDialog>([](QDialog* d) {
    auto* names = findControl<QListWidget>(d, 707);
    auto select = [names](std::string_view text) {
      for (int row = 0; row < names->count(); ++row)
        if (entryOf(names->item(row)).starts_with(std::string(text) + " ")) names->setCurrentRow(row);
    };
    auto* field = findControl<QLineEdit>(d, 700);
    select("Material");
    // Making a row current copies its name into the edit field, which is what the new text then
    // replaces.
    EXPECT_EQ(field->text(), "Material");
    field->setText("Stuff");
    findControl<QPushButton>(d, 1)->click();
    // OK applies the rename at once, empties the field and leaves the renamed row current, while
    // the dialog stays open for the next edit.
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(entryOf(names->currentItem()).starts_with("Stuff "));
    // A second rename in the same dialog, this time a merge into an existing name.
    select("Stuff");
    field->setText("Kind");
    findControl<QPushButton>(d, 1)->click();
    EXPECT_TRUE(d->isVisible());
    // Button 2 only closes the dialog. Both renames were carried out by their own OK and stay in
    // force.
    findControl<QPushButton>(d, 2)->click();
  });
  window->dispatch(319);
  // Material became Stuff and Stuff was merged into Kind, so neither earlier name may be found,
  // while the Steel value must now hang under Kind.
  EXPECT_EQ(treeFindKey(ds(), kNamesTree, "Material", 0), 0);
  EXPECT_EQ(treeFindKey(ds(), kNamesTree, "Stuff", 0), 0);
  EXPECT_NE(pairOf("Kind", "Steel"), 0);
  EXPECT_GE(objectsOf(pairOf("Kind", "Steel")), 1);
  EXPECT_GT(materialObjects, 0);
}

TEST_F(EditMenuTest, EditValueRenamesOneCombinationOrTheValueForAllNames) {
  host.defaultAnswer = Answer::Ok;
  // Steel's object count is read before the merge, because its pair under Material is gone
  // afterwards.
  const std::int64_t steel = objectsOf(pairOf("Material", "Steel"));
  onNextModal<QDialog>([](QDialog* d) {
    auto* names = findControl<QListWidget>(d, 707);
    for (int row = 0; row < names->count(); ++row)
      if (entryOf(names->item(row)).starts_with("Material ")) names->setCurrentRow(row);
    auto* values = findControl<QListWidget>(d, 708);
    for (int row = 0; row < values->count(); ++row)
      if (entryOf(values->item(row)).starts_with("Steel ")) values->setCurrentRow(row);
    auto* field = findControl<QLineEdit>(d, 700);
    EXPECT_EQ(field->text(), "Steel");
    // Material already has a Cast iron value in the demo, so this rename becomes a merge and
    // raises the question checked at the end.
    field->setText("Cast iron");
    findControl<QPushButton>(d, 1)->click();
    EXPECT_TRUE(entryOf(values->currentItem()).starts_with("Cast iron "));
    findControl<QPushButton>(d, 2)->click();
  });
  window->dispatch(326);
  EXPECT_EQ(pairOf("Material", "Steel"), 0);
  // The merged pair holds Steel's objects and five more from Cast iron. If Steel had 8, the result
  // would have to be 13.
  EXPECT_EQ(objectsOf(pairOf("Material", "Cast iron")), steel + 5);
  EXPECT_EQ(host.questions.back().text,
            "This combination already exists. OK to merge data for two values ?");
}

TEST_F(EditMenuTest, SecondaryWithEveryNameOnOneSideWarnsAndMakesNoDistinction) {
  host.answer({Answer::Ok});
  onNextModal<QDialog>([](QDialog* d) {
    auto* toSecondary = findControl<QPushButton>(d, 1027);
    // The move button stays disabled until a name is selected, so the selection below has to come
    // before the click.
    EXPECT_FALSE(toSecondary->isEnabled());
    findControl<QListWidget>(d, 707)->selectAll();
    toSecondary->click();
    EXPECT_EQ(findControl<QListWidget>(d, 707)->count(), 0);
    findControl<QPushButton>(d, 1)->click();
  });
  window->dispatch(327);
  EXPECT_EQ(host.questions.back().text,
            "No distinction made between primary and secondary names. All will be included");
  // A primary list of 0 stands for "no distinction", which is how a choice with an empty side is
  // stored.
  EXPECT_EQ(ds().primaryNames, 0);
  // One name to the secondary side makes the others primary.
  onNextModal<QDialog>([](QDialog* d) {
    auto* primary = findControl<QListWidget>(d, 707);
    primary->item(0)->setSelected(true);
    findControl<QPushButton>(d, 1027)->click();
    findControl<QPushButton>(d, 1)->click();
  });
  window->dispatch(327);
  // A full list has three entries more than the names tree, and one was moved away. With 10 names
  // that is 13 entries, of which 12 remain primary.
  EXPECT_EQ(listLength(ds(), ds().primaryNames), ds().treeCount[kNamesTree] + 3 - 1);
}

TEST_F(EditMenuTest, StarterNoneClearsItWithoutMarkingTheDatasetModified) {
  // Cleared first, so that a 1 at the end could only come from the command.
  ds().modified = 0;
  onNextModal<QDialog>([](QDialog* d) { findControl<QPushButton>(d, 3)->click(); });
  window->dispatch(317);
  EXPECT_EQ(ds().starterObject, 0);
  EXPECT_EQ(ds().modified, 0);
}

TEST_F(EditMenuTest, DeleteAllSparesAsksWithTheCount) {
  // Cancel keeps the spares, since only the wording matters here. The check stops at the opening
  // bracket because the number depends on the demo data.
  host.answer({Answer::Cancel});
  window->dispatch(318);
  ASSERT_FALSE(host.questions.empty());
  EXPECT_TRUE(host.questions.back().text.starts_with("All unused attributes will be deleted. ("));
}

TEST_F(EditMenuTest, UndoTakesBackEachKindOfCommandToTheSameSavedBytes) {
  // Switches the counted confirmations off, and the Ok default covers questions that are still
  // asked, such as the one for a merge.
  window->dispatch(405);  // no confirmations
  host.defaultAnswer = Answer::Ok;
  EXPECT_FALSE(window->action(399)->isEnabled());
  // A card whose background file is missing marks the object's type as failed when it reloads;
  // the comparison is about what the undo restores.
  window->cards().closeAllCards();
  // One command to be undone: a label for failure messages, its control number and a function that
  // queues its dialog handlers. The function is empty where the command opens no dialog.
  struct Command {
    const char* what;
    int id;
    std::function<void()> drive;
  };
  const std::vector<Command> commands = {
      {"add pair", 314,
       [] {
         chooseAllObjects([] {
           onNextModal<QDialog>([](QDialog* d) {
             findControl<QComboBox>(d, 707)->setEditText("Finish");
             findControl<QComboBox>(d, 708)->setEditText("Zinc");
             findControl<QPushButton>(d, 607)->click();
           });
         });
       }},
      {"clear backgrounds", 324, [] { chooseAllObjects({}); }},
      {"delete objects", 305,
       [] {
         onNextModal<QDialog>([](QDialog* d) {
           findControl<QPushButton>(d, kCtlSelectAll)->click();
           findControl<QPushButton>(d, 1)->click();
         });
       }},
      {"merge values", 326,
       [] {
         onNextModal<QDialog>([](QDialog* d) {
           auto* names = findControl<QListWidget>(d, 707);
           for (int row = 0; row < names->count(); ++row)
             if (entryOf(names->item(row)).starts_with("Material ")) names->setCurrentRow(row);
           findControl<QCheckBox>(d, 1003)->setChecked(true);
           auto* values = findControl<QListWidget>(d, 708);
           for (int row = 0; row < values->count(); ++row)
             if (entryOf(values->item(row)).starts_with("Steel ")) values->setCurrentRow(row);
           findControl<QLineEdit>(d, 700)->setText("Copper");
           findControl<QPushButton>(d, 1)->click();
           findControl<QPushButton>(d, 2)->click();
         });
       }},
      {"delete spares", 318, {}},
  };
  // The commands share one window, so each starts from the state the previous undo restored. A
  // faulty undo would therefore carry over into the later rounds.
  for (const Command& c : commands) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> before = encodeBinaryDataset(ds(), window->options());
    if (c.drive) c.drive();
    window->dispatch(c.id);
    // Undo becomes available through the command and is used up by a single call, so it reaches
    // back one step only.
    EXPECT_TRUE(window->action(399)->isEnabled());
    window->dispatch(399);
    EXPECT_FALSE(window->action(399)->isEnabled());
    const std::vector<std::uint8_t> after = encodeBinaryDataset(ds(), window->options());
    // Counts the equal leading bytes instead of comparing the vectors whole, so a failure prints
    // the offset of the first difference and not two complete datasets.
    std::size_t differs = 0;
    while (differs < std::min(after.size(), before.size()) && after[differs] == before[differs])
      ++differs;
    EXPECT_EQ(differs, before.size()) << after.size() << " bytes against " << before.size();
  }
}

TEST_F(EditMenuTest, UndoIsRefusedOnceSomethingElseChangedTheDataset) {
  window->dispatch(405);
  chooseAllObjects({});
  window->dispatch(322);
  ASSERT_TRUE(window->action(399)->isEnabled());
  // This edit goes straight to the dataset and not through a menu command, so the undo saved for
  // command 322 no longer matches the data.
  findOrMakePair(ds(), "Later", "change");
  const std::int32_t later = pairOf("Later", "change");
  window->dispatch(399);
  // The pair must still exist under the same number, which shows that the dataset was not replaced
  // by the saved state. The refused undo is dropped as well.
  EXPECT_EQ(pairOf("Later", "change"), later);
  EXPECT_FALSE(window->action(399)->isEnabled());
}

}  // namespace
}  // namespace kenmo::ui
