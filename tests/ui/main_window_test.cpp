#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <functional>

#include "scripted_host.h"
#include "temp_dir.h"
#include "ui/help_window.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using kenmo::testing::ScriptedHost;
using kenmo::testing::TempDir;

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { kenmo::testing::testApplication(); }

  std::unique_ptr<MainWindow> makeWindow(std::string_view ini = "") {
    iniPath = dir.write("KENMO.INI", ini);
    return std::make_unique<MainWindow>(host, ProfileFile(iniPath), "");
  }

  TempDir dir;
  std::string iniPath;
  ScriptedHost host;
};

TEST_F(MainWindowTest, StartsWithTheMenuOfTheResourceAndFreshOptions) {
  auto w = makeWindow();
  EXPECT_EQ(w->windowTitle(), "KENMO");
  EXPECT_EQ(w->geometry().size(), QSize(630, 470));
  ASSERT_NE(w->action(100), nullptr);
  EXPECT_EQ(w->action(100)->text(), "&Open...\tCtrl+O");
  EXPECT_EQ(w->action(503)->text(), "&About KENMO...");
  for (int id = 401; id <= 405; ++id) EXPECT_TRUE(w->action(id)->isChecked()) << id;
  EXPECT_TRUE(w->recentFiles().empty());
  EXPECT_EQ(w->action(111), nullptr);
}

TEST_F(MainWindowTest, ZeroOptionsClearTheirCheckMarks) {
  auto w = makeWindow("[Options]\nCase=0\nConfirmMultiple=0\n");
  EXPECT_FALSE(w->action(401)->isChecked());
  EXPECT_TRUE(w->action(402)->isChecked());
  EXPECT_FALSE(w->action(405)->isChecked());
}

TEST_F(MainWindowTest, RecentFilesAppearAsNumberedItems) {
  auto w = makeWindow("[Recent Files]\nFile1=/data/a&b.duv\nFile2=/data/c.duv\n");
  ASSERT_NE(w->action(112), nullptr);
  EXPECT_EQ(w->action(111)->text(), "&1 /data/a&&b.duv");
  w->addRecentFile("/data/c.duv");
  EXPECT_EQ(w->action(111)->text(), "&1 /data/c.duv");
  EXPECT_EQ(w->action(112)->text(), "&2 /data/a&&b.duv");
}

TEST_F(MainWindowTest, ToggleThenExitAsksOnceAndWritesTheOption) {
  auto w = makeWindow();
  w->dispatch(401);
  EXPECT_FALSE(w->action(401)->isChecked());
  EXPECT_EQ(w->options().caseSensitive, 0);
  host.answer({Answer::Yes});
  w->dispatch(110);
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].kind, BoxKind::Question);
  EXPECT_EQ(ProfileFile(iniPath).readInt("Options", "Case", 1), 0);
  EXPECT_EQ(ProfileFile(iniPath).readInt("Options", "DefaultHeight", 0), 455);
}

TEST_F(MainWindowTest, HelpModeShowsTheTopicInsteadOfRunningTheCommand) {
  auto w = makeWindow();
  QKeyEvent shiftF1(QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier);
  QApplication::sendEvent(w.get(), &shiftF1);
  EXPECT_TRUE(w->helpMode());
  w->dispatch(110);  // Exit
  EXPECT_FALSE(w->helpMode());
  EXPECT_TRUE(host.questions.empty());
  EXPECT_EQ(w->helpWindow()->currentTitle(), "Leaving the program");
  EXPECT_TRUE(w->helpWindow()->isVisible());
  w->helpWindow()->close();
}

TEST_F(MainWindowTest, UnknownCommandsDoNothing) {
  auto w = makeWindow();
  w->dispatch(999);
  w->dispatch(402);
  w->dispatch(402);
  EXPECT_EQ(w->options().showBackground, 1);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(MainWindowTest, AnUnreadableCommandLineDatasetIsReportedAndForgotten) {
  iniPath = dir.write("KENMO.INI", "");
  MainWindow w(host, ProfileFile(iniPath), dir.file("missing.duv"));
  w.start();
  EXPECT_EQ(host.messages, (std::vector<int>{2}));
  w.close();
}

}  // namespace
}  // namespace kenmo::ui

namespace kenmo::ui {
namespace {

TEST(MainWindowStart, WithoutADatasetTheAboutBoxIsShownOnce) {
  kenmo::testing::testApplication();
  kenmo::testing::TempDir dir;
  kenmo::testing::ScriptedHost host;
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), "");
  QStringList shown;
  std::function<void()> closeBox = [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      shown << box->windowTitle();
      box->close();
    } else {
      QTimer::singleShot(10, closeBox);
    }
  };
  QTimer::singleShot(10, closeBox);
  w.start();
  EXPECT_EQ(shown, QStringList{"About KENMO"});
  EXPECT_TRUE(w.isMaximized() || w.isVisible());
  w.close();
}

}  // namespace
}  // namespace kenmo::ui

namespace kenmo::ui {
namespace {

class MainWindowDatasetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    std::string demo = kenmo::testing::TempDir::read(std::string(KENMO_TEST_DATA_DIR) +
                                                     "/../../samples/demo/demo.duv");
    ASSERT_FALSE(demo.empty());
    path = dir.write("set/demo.duv", demo);
  }

  kenmo::testing::TempDir dir;
  kenmo::testing::ScriptedHost host;
  std::string path;
};

TEST_F(MainWindowDatasetTest, TheCommandLineDatasetIsOpenedAndTitled) {
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), path);
  w.start();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(w.windowTitle().toStdString(), "KENMO : " + path);
  EXPECT_GT(w.dataset().treeCount[kObjectsTree], 0);
  ASSERT_EQ(w.recentFiles().size(), 1u);
  EXPECT_EQ(w.recentFiles()[0], "&1 " + path);
  w.close();
}

TEST_F(MainWindowDatasetTest, ClearingAModifiedDatasetAsksFirst) {
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), path);
  w.start();
  w.dataset().modified = 1;
  host.answer({Answer::Cancel});
  w.dispatch(102);
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].kind, BoxKind::SaveQuestion);
  EXPECT_EQ(host.questions[0].text,
            path + " has been modified.\nDo you want to save these changes?");
  EXPECT_GT(w.dataset().treeCount[kObjectsTree], 0);  // Cancel keeps it

  host.answer({Answer::No});
  w.dispatch(102);
  EXPECT_EQ(w.dataset().treeCount[kObjectsTree], 0);
  EXPECT_EQ(w.windowTitle(), "KENMO");
  w.close();
}

TEST_F(MainWindowDatasetTest, ExitWithUnsavedChangesAndCancelKeepsRunning) {
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), path);
  w.start();
  w.dataset().modified = 1;
  host.answer({Answer::Cancel});
  w.dispatch(110);
  EXPECT_TRUE(w.isVisible());
  host.answer({Answer::Yes});  // saves to its .duv name
  w.dispatch(110);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(kenmo::testing::TempDir::read(dir.file("set/demo.bak")).empty());
}

}  // namespace
}  // namespace kenmo::ui
