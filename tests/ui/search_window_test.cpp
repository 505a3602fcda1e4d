/*
 * Drives a SearchWindow over a dataset built in memory and checks its list, status line, menu
 * commands, help hooks and placement. The tests that look at listed objects create them first,
 * then build the window and call showForDataset, which fills the list from the dataset. Commands
 * are sent by their numeric IDs through dispatch or the menu action, and a command that opens a
 * modal dialog needs its answer queued beforehand. The outcome is then read from the window, the
 * dataset's searchDepth and what the scripted host recorded.
 */
#include "ui/search_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "scripted_host.h"
#include "small_dataset.h"
#include "temp_dir.h"
#include "ui/dialog_controls.h"
#include "ui/query_text_edit.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using kenmo::testing::ScriptedHost;
using kenmo::testing::TempDir;

// Call this before the command that opens the dialog: the command blocks until the dialog closes,
// and the poll runs inside the dialog's own event loop. `drive` has to close the dialog, or the
// command never returns.
void onNextDialog(std::function<void(QDialog*)> drive) {
  kenmo::testing::onNextModal<QDialog>(drive);
}

class SearchWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    ds.attach(&host, nullptr, nullptr);
  }

  std::int32_t object(std::int32_t id, std::string_view description, std::string_view material) {
    return kenmo::testing::makeObject(ds, id, description, material);
  }

  // The three indices stay 0 until this runs, and 0 is also what selectedListedObject returns when
  // nothing is selected.
  void threeObjects() {
    kenmo::testing::ThreeObjects three(ds);
    bolt = three.bolt;
    gear = three.gear;
    axle = three.axle;
  }

  // Entry texts in list order, as UTF-8 whatever encoding the dataset holds.
  std::vector<std::string> shownTexts(const SearchWindow& w) {
    std::vector<std::string> texts;
    for (int i = 0; i < w.entryList()->count(); ++i)
      texts.push_back(w.entryList()->item(i)->text().toStdString());
    return texts;
  }

  TempDir dir;
  // `dir` has to be declared above this, because the initializer writes the empty file into it.
  ProfileFile ini{dir.write("KENMO.INI", "")};
  Options options;
  ScriptedHost host;
  Dataset ds;
  std::int32_t bolt = 0, gear = 0, axle = 0;
};

TEST_F(SearchWindowTest, StartsHiddenAndEmptyWithTheMenuOfTheResource) {
  SearchWindow w(host, ds, options, ini);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Search");
  EXPECT_EQ(w.statusText(), "0 out of 0 objects");
  ASSERT_NE(w.action(204), nullptr);
  EXPECT_EQ(w.action(204)->text(), "&Query..");
  EXPECT_TRUE(w.newCardOption());
  EXPECT_FALSE(findControl<QPushButton>(&w, 206)->isEnabled());
}

TEST_F(SearchWindowTest, OpeningListsEveryObjectByDescriptionAndMapsEntriesBack) {
  threeObjects();
  // The literal is split because a hex escape takes every hex digit that follows: "\xa35" would be
  // read as one escape with the value 0xa35.
  object(4,
         "\xa3"
         "5 coin",
         "steel");  // the pound sign in Windows-1252
  SearchWindow w(host, ds, options, ini);
  w.showForDataset();
  EXPECT_TRUE(w.isVisible());
  // The order is by description, not by creation, and the single byte A3 comes out as the two
  // UTF-8 bytes C2 A3.
  EXPECT_EQ(shownTexts(w), (std::vector<std::string>{"Axle", "Bolt", "Gear",
                                                     "\xc2\xa3"
                                                     "5 coin"}));
  EXPECT_EQ(w.statusText(), "4 out of 4 objects");
  // The result is the entry's position counted from 1: Gear follows Axle and Bolt, so it is 3. An
  // object that is not listed gives 0.
  EXPECT_EQ(w.selectListedObject(gear), 3);
  EXPECT_EQ(w.selectedListedObject(), gear);
  w.clear();
  EXPECT_EQ(w.entryList()->count(), 0);
  // The map from entries to objects must be emptied with the list, or a later selection would be
  // looked up in stale entries.
  EXPECT_TRUE(w.context().shownEntries.empty());
  EXPECT_EQ(w.selectedListedObject(), 0);
}

TEST_F(SearchWindowTest, FiveHundredObjectsListFourHundredNinetyNineAndWarn) {
  // Adding 1000 gives every description four digits, "Part 1001" to "Part 1500", so text order
  // equals ID order. With plain numbers "Part 10" would sort before "Part 2" and the entry left
  // out would not be the last ID.
  for (int id = 1; id <= 500; ++id) object(id, "Part " + std::to_string(1000 + id), "steel");
  SearchWindow w(host, ds, options, ini);
  w.showForDataset();
  EXPECT_EQ(w.entryList()->count(), 499);
  EXPECT_EQ(host.messages, std::vector<int>{80});
  // The figures count the whole search result, not the 499 entries shown.
  EXPECT_EQ(w.statusText(), "500 out of 500 objects (Truncated)");
  // The first 499 IDs are listed: the object of ID 500 is in the search list but not shown.
  std::int32_t last = 0;
  // Object indices start at 1, which leaves 0 free to mean that ID 500 was not found.
  for (std::int32_t obj = 1; obj <= ds.objs.header.count; ++obj)
    if (ds.objs[obj].id == 500) last = obj;
  ASSERT_NE(last, 0);
  EXPECT_EQ(w.selectListedObject(last), 0);
  // The objects were created in ID order, so the index before the last belongs to ID 499, the
  // final entry.
  EXPECT_EQ(w.selectListedObject(last - 1), 499);
}

TEST_F(SearchWindowTest, QueryThenUndoAndResetThroughTheMenu) {
  threeObjects();
  SearchWindow w(host, ds, options, ini);
  w.showForDataset();
  onNextDialog([](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Query");
    findControl<QueryTextEdit>(d, 700)->setText("Material = steel");
    findControl<QPushButton>(d, 1)->click();
  });
  w.dispatch(204);
  EXPECT_EQ(shownTexts(w), (std::vector<std::string>{"Bolt", "Gear"}));
  EXPECT_EQ(w.statusText(), "2 out of 3 objects");
  // Each query adds a search level that undo takes off again. Bolt and Gear are steel, hence 2 out
  // of 3 here and 3 out of 3 at depth 0.
  EXPECT_EQ(ds.searchDepth, 1);
  w.action(202)->trigger();
  EXPECT_EQ(w.statusText(), "3 out of 3 objects");
  EXPECT_EQ(ds.searchDepth, 0);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(host.waitCursor);

  onNextDialog([](QDialog* d) {
    findControl<QueryTextEdit>(d, 700)->setText("Material = brass");
    findControl<QPushButton>(d, 1)->click();
  });
  w.dispatch(204);
  EXPECT_EQ(w.statusText(), "1 out of 3 objects");
  w.dispatch(203);
  EXPECT_EQ(shownTexts(w), (std::vector<std::string>{"Axle", "Bolt", "Gear"}));
  EXPECT_EQ(ds.searchDepth, 0);
}

TEST_F(SearchWindowTest, FilterOnADescriptionThroughTheMenu) {
  threeObjects();
  SearchWindow w(host, ds, options, ini);
  w.showForDataset();
  onNextDialog([](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Filter");
    auto* names = findControl<QListWidget>(d, 707);
    // The name has to be made current first, because the second list shows the values of the
    // current name.
    names->setCurrentItem(names->findItems("_description", Qt::MatchExactly).value(0));
    findControl<QListWidget>(d, 708)->item(0)->setSelected(true);
    findControl<QPushButton>(d, 1)->click();
  });
  w.dispatch(201);
  // The three descriptions all differ, so choosing one value leaves exactly one object.
  EXPECT_EQ(w.statusText(), "1 out of 3 objects");
  EXPECT_EQ(w.entryList()->count(), 1);
}

TEST_F(SearchWindowTest, ShowObjectOpensTheSelectedObjectOnceTheCardsAreThere) {
  threeObjects();
  SearchWindow w(host, ds, options, ini);
  w.showForDataset();
  std::vector<std::pair<std::int32_t, bool>> opened;
  w.setOpenObject([&](std::int32_t obj, bool newCard) { opened.emplace_back(obj, newCard); });
  auto* show = findControl<QPushButton>(&w, 206);
  EXPECT_TRUE(show->isEnabled());
  // This click must not reach the callback; the single pair expected in `opened` at the end proves
  // it.
  show->click();  // nothing selected
  w.selectListedObject(axle);
  // The option starts switched on, so one dispatch of its command turns it off and the callback
  // receives false.
  w.dispatch(207);
  EXPECT_FALSE(findControl<QCheckBox>(&w, 207)->isChecked());
  show->click();
  EXPECT_EQ(opened, (std::vector<std::pair<std::int32_t, bool>>{{axle, false}}));
}

TEST_F(SearchWindowTest, HelpModeTakesCommandsAndHideHidesTheWindow) {
  threeObjects();
  SearchWindow w(host, ds, options, ini);
  w.showForDataset();
  std::vector<int> topics;
  bool helpMode = true;
  // Returning true means the command was taken as a help request, so dispatch must not carry it
  // out. The first 205 is therefore only recorded, and the second one hides the window.
  w.helpCommand = [&](int id) {
    if (helpMode) topics.push_back(id);
    return helpMode;
  };
  w.dispatch(205);
  EXPECT_TRUE(w.isVisible());
  helpMode = false;
  w.dispatch(205);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(topics, std::vector<int>{205});
  std::vector<bool> keys;
  w.helpKey = [&](bool helpModeKey) { keys.push_back(helpModeKey); };
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QKeyEvent shiftF1(QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier);
  // sendEvent delivers straight to the window, which matters here because it is hidden by now and
  // could not get real key presses.
  QApplication::sendEvent(&w, &f1);
  QApplication::sendEvent(&w, &shiftF1);
  EXPECT_EQ(keys, (std::vector<bool>{false, true}));
}

TEST_F(SearchWindowTest, IsAToolWindowOfItsOwnerKeptOffTheOwnersMenuBar) {
  // Declared before the search window so that it is destroyed after it; a parent destroyed first
  // would try to delete a child that lives on the stack.
  QMainWindow main;
  main.menuBar()->addMenu("&File");
  main.setGeometry(0, 0, 630, 470);
  main.show();
  SearchWindow w(host, ds, options, ini, &main);
  EXPECT_EQ(w.windowType(), Qt::Tool);
  w.show();
  QApplication::processEvents();
  ASSERT_NE(w.windowHandle(), nullptr);
  EXPECT_EQ(w.windowHandle()->transientParent(), main.windowHandle());
  // Worked out anew at each call because the bar moves with its owner. The result is the first row
  // below the bar, so a frame top equal to it is already clear.
  const auto menuBottom = [&] {
    return main.menuBar()->mapToGlobal(QPoint(0, main.menuBar()->height())).y();
  };
  // Where it starts, its frame is clear of the menu bar; the owner then grows under it (as a
  // window manager maximises it) and the window moves below the bar, keeping its left edge.
  EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(4, 40));
  // Moving the owner down to y 30 brings its menu bar over the search window's top edge at y 40.
  main.setGeometry(0, 30, 800, 600);
  QApplication::processEvents();
  EXPECT_GE(w.frameGeometry().top(), menuBottom());
  EXPECT_EQ(w.frameGeometry().left(), 4);
  // Placed by the user anywhere off the bar, it stays there.
  w.move(300, 300);
  // Changing the owner's size gives the search window a reason to check its place again, and it
  // must find nothing to correct.
  main.resize(700, 500);
  QApplication::processEvents();
  EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(300, 300));
}

}  // namespace
}  // namespace kenmo::ui
