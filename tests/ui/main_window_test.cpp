/*
 * Drives a MainWindow by its command numbers and checks what it shows, writes and asks. A test
 * names or writes a KENMO.INI in a temporary directory, builds the window on it, usually calls
 * start() and then dispatch(), and reads the outcome from the window, the files on disk and the
 * ScriptedHost, which records questions and messages. Replies for the host and for modal dialogs
 * have to be set up before the call that raises them, because that call does not return until the
 * box is answered. The first fixture works from settings alone; the second adds a private copy of
 * the demo dataset, so that saves go to the copy and not to the sample.
 */
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/path_resolver.h"
#include "scripted_host.h"
#include "store/records.h"
#include "temp_dir.h"
#include "ui/help_window.h"
#include "ui/search_window.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using kenmo::testing::ScriptedHost;
using kenmo::testing::TempDir;

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { kenmo::testing::testApplication(); }

  // Writes `ini` as the settings file and builds a window on it with no dataset name. start() is
  // left out, so these tests see the state that the constructor alone produces. The path stays in
  // iniPath so that a test can read the same file again after the window has written to it.
  std::unique_ptr<MainWindow> makeWindow(std::string_view ini = "") {
    iniPath = dir.write("KENMO.INI", ini);
    return std::make_unique<MainWindow>(host, ProfileFile(iniPath), "");
  }

  // The tests keep their windows as locals, so a window is destroyed before the directory and the
  // host it was built with.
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
  // With an empty KENMO.INI the options behind items 401 to 405 count as on, so a missing key must
  // not be read as 0.
  for (int id = 401; id <= 405; ++id) EXPECT_TRUE(w->action(id)->isChecked()) << id;
  EXPECT_TRUE(w->recentFiles().empty());
  // Without recent files the first of their items does not exist at all, so action() gives null
  // instead of an empty entry.
  EXPECT_EQ(w->action(111), nullptr);
}

TEST_F(MainWindowTest, ZeroOptionsClearTheirCheckMarks) {
  // Case belongs to item 401 and ConfirmMultiple to item 405. Item 402 has no key here and shows
  // that an option left out keeps its tick while its neighbours are cleared.
  auto w = makeWindow("[Options]\nCase=0\nConfirmMultiple=0\n");
  EXPECT_FALSE(w->action(401)->isChecked());
  EXPECT_TRUE(w->action(402)->isChecked());
  EXPECT_FALSE(w->action(405)->isChecked());
}

TEST_F(MainWindowTest, RecentFilesAppearAsNumberedItems) {
  auto w = makeWindow("[Recent Files]\nFile1=/data/a&b.duv\nFile2=/data/c.duv\n");
  ASSERT_NE(w->action(112), nullptr);
  // Qt reads a single & in a menu text as the mark of the shortcut letter. The one in front of the
  // number is meant that way; the one in the file name has to be doubled, so a&b.duv is shown from
  // a&&b.duv.
  EXPECT_EQ(w->action(111)->text(), "&1 /data/a&&b.duv");
  // This name is already in second place. Adding it again moves it to the front, and a&b.duv,
  // first until now, drops to second.
  w->addRecentFile("/data/c.duv");
  EXPECT_EQ(w->action(111)->text(), "&1 /data/c.duv");
  EXPECT_EQ(w->action(112)->text(), "&2 /data/a&&b.duv");
}

// A changed option alone, with no dataset open, is enough for the exit to ask.
TEST_F(MainWindowTest, ToggleThenExitAsksOnceAndWritesTheOption) {
  auto w = makeWindow();
  w->dispatch(401);
  EXPECT_FALSE(w->action(401)->isChecked());
  EXPECT_EQ(w->options().caseSensitive, 0);
  host.answer({Answer::Yes});
  w->dispatch(110);
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].kind, BoxKind::Question);
  // The fallback 1 differs from the expected 0, so a key that was never written would fail here.
  EXPECT_EQ(ProfileFile(iniPath).readInt("Options", "Case", 1), 0);
  // The fallback is 0 again, so 455 has to come from the file: the exit writes the window's
  // default height along with the toggled option.
  EXPECT_EQ(ProfileFile(iniPath).readInt("Options", "DefaultHeight", 0), 455);
}

TEST_F(MainWindowTest, HelpModeShowsTheTopicInsteadOfRunningTheCommand) {
  auto w = makeWindow();
  QKeyEvent shiftF1(QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier);
  // sendEvent delivers the key at once, so help mode can be checked without running the event
  // loop.
  QApplication::sendEvent(w.get(), &shiftF1);
  EXPECT_TRUE(w->helpMode());
  // Help mode lasts for one command: 110 selects its help topic and switches the mode off, so a
  // further 110 would be an ordinary exit.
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
  // The second toggle brings the option back to 1, so the final value shows that both were carried
  // out, while 999 passed without a message.
  w->dispatch(402);
  EXPECT_EQ(w->options().showBackground, 1);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(MainWindowTest, AnUnreadableCommandLineDatasetIsReportedAndForgotten) {
  // The pair gives the blackboard some content, so that the check after start() can tell a loaded
  // blackboard from an empty one.
  iniPath = dir.write("KENMO.INI", "[Blackboard Pairs]\nMaterial=\"steel\"\n");
  MainWindow w(host, ProfileFile(iniPath), dir.file("missing.duv"));
  w.start();
  EXPECT_EQ(host.messages, (std::vector<int>{2}));
  // The kept blackboard is loaded all the same; the exit would otherwise rewrite it as empty.
  EXPECT_NE(w.dataset().blackboard, 0);
  w.close();
}


TEST(MainWindowStart, WithoutADatasetTheAboutBoxIsShownOnce) {
  kenmo::testing::testApplication();
  kenmo::testing::TempDir dir;
  kenmo::testing::ScriptedHost host;
  MainWindow w(host, ProfileFile(dir.write("KENMO.INI", "[Blackboard Pairs]\nSize=\"10\"\n")), "");
  QStringList shown;
  // The box has to come and go within start(): `shown` is compared right after that call returns,
  // and the handler closes the box so that it can.
  kenmo::testing::onNextModal([&](QWidget* box) {
    shown << box->windowTitle();
    box->close();
  });
  w.start();
  EXPECT_EQ(shown, QStringList{"About KENMO"});
  EXPECT_TRUE(w.isMaximized() || w.isVisible());
  EXPECT_NE(w.dataset().blackboard, 0);
  w.close();
}


// Puts a copy of the demo dataset into a `set` subdirectory, which leaves room for sibling
// directories as save targets. Most tests only name KENMO.INI without writing it, so their windows
// begin with no settings file.
class MainWindowDatasetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    std::string demo = kenmo::testing::TempDir::read(std::string(KENMO_TEST_DATA_DIR) +
                                                     "/../../samples/demo/demo.duv");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with an
    // empty dataset when the sample cannot be read.
    ASSERT_FALSE(demo.empty());
    path = dir.write("set/demo.duv", demo);
  }

  kenmo::testing::TempDir dir;
  kenmo::testing::ScriptedHost host;
  std::string path;
};

// Answers the next file dialog with `file` once it is open ("" cancels it).
void chooseInFileDialog(const QString& file) {
  // `file` is captured by value because the handler runs after this function has returned, once a
  // command opens the dialog.
  kenmo::testing::onNextModal<QFileDialog>([file](QFileDialog* dialog) {
    if (file.isEmpty()) return dialog->reject();
    dialog->selectFile(file);
    QMetaObject::invokeMethod(dialog, "accept");  // a protected slot
  });
}

// The file dialog hands back names exactly as chosen.
std::string chosenName(const std::string& file) { return file; }

// The stored background names of the dataset's objects.
std::vector<std::string> backgroundNames(const Dataset& ds) {
  // Each name is copied into a string of its own, so the list does not depend on the dataset
  // staying unchanged afterwards.
  std::vector<std::string> names;
  // Objects are numbered from 1 and header.count itself is a valid number, hence the <=. Entries
  // with id 0 are passed over, and background 0 means that there is no name to look up.
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    if (ds.objs[i].id != 0 && ds.objs[i].background != 0)
      names.emplace_back(heapString(ds, ds.objs[i].background));
  }
  return names;
}

TEST_F(MainWindowDatasetTest, TheCommandLineDatasetIsOpenedAndTitled) {
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), path);
  w.start();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(w.windowTitle().toStdString(), "KENMO : " + path);
  EXPECT_GT(w.dataset().treeCount[kObjectsTree], 0);
  ASSERT_EQ(w.recentFiles().size(), 1u);
  // The entries carry their menu prefix, so a path has to be compared with "&1 " in front of it.
  EXPECT_EQ(w.recentFiles()[0], "&1 " + path);
  w.close();
}

TEST_F(MainWindowDatasetTest, TheSearchWindowListsTheOpenedDatasetAndFollowsAClear) {
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), path);
  w.start();
  // The same pointer is used to the end of the test: hiding, command 200 and the clear must all
  // work on this one window and not replace it.
  SearchWindow* search = w.searchWindow();
  ASSERT_NE(search, nullptr);
  // One row is expected for each object in the tree. The clear further down must bring the rows to
  // 0 without the window being opened again.
  EXPECT_EQ(search->entryList()->count(), w.dataset().treeCount[kObjectsTree]);
  EXPECT_TRUE(search->isVisible());
  search->hide();
  w.dispatch(200);
  EXPECT_TRUE(search->isVisible());
  host.answer({Answer::No});
  w.dispatch(102);
  EXPECT_EQ(search->entryList()->count(), 0);
  w.close();
}

TEST_F(MainWindowDatasetTest, BlackboardOpensItsDialog) {
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), path);
  w.start();
  EXPECT_TRUE(w.action(400)->isEnabled());
  QString shown;
  // Only the presence of some titled dialog is checked. Closing it lets dispatch(400) return.
  kenmo::testing::onNextModal([&](QWidget* box) {
    shown = box->windowTitle();
    box->close();
  });
  w.dispatch(400);
  EXPECT_FALSE(shown.isEmpty());
  w.close();
}

TEST_F(MainWindowDatasetTest, ClearingAModifiedDatasetAsksFirst) {
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), path);
  w.start();
  // The flag is set by hand, since it alone is enough to make the clear ask and no real edit is
  // needed.
  w.dataset().modified = 1;
  host.answer({Answer::Cancel});
  w.dispatch(102);
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].kind, BoxKind::SaveQuestion);
  EXPECT_EQ(host.questions[0].text,
            path + " has been modified.\nDo you want to save these changes?");
  EXPECT_GT(w.dataset().treeCount[kObjectsTree], 0);  // Cancel keeps it

  // The refused clear left the dataset modified, so the same command needs an answer again. No
  // drops the changes: the objects tree is emptied and the path leaves the title.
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
  // Cancel stops the exit and leaves the dataset modified, which is why the second 110 has a save
  // to make.
  host.answer({Answer::Cancel});
  w.dispatch(110);
  EXPECT_TRUE(w.isVisible());
  host.answer({Answer::Yes});  // saves to its .duv name
  w.dispatch(110);
  EXPECT_FALSE(w.isVisible());
  // The backup is the evidence of the save: set/demo.bak is not there at the start and appears
  // beside the dataset when it is written.
  EXPECT_FALSE(kenmo::testing::TempDir::read(dir.file("set/demo.bak")).empty());
}

TEST_F(MainWindowDatasetTest, ExitSavingANameWithoutDuvAsksForOneAndCancelExitsUnsaved) {
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), path);
  w.start();
  w.dataset().modified = 1;
  // The name ends in .cdf, so saving does not write to it directly but opens a file dialog for
  // another name.
  w.dataset().path = dir.file("set/demo.cdf");
  host.answer({Answer::Yes});
  // Two replies are lined up for one command: Yes goes to the save question, and the empty name
  // cancels the file dialog that follows. Cancelling there does not hold up the exit, unlike
  // Cancel in the question itself.
  chooseInFileDialog("");
  w.dispatch(110);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(std::filesystem::exists(dir.file("set/demo.bak")));
}

TEST_F(MainWindowDatasetTest, SavingADatasetWithoutStringsLeavesItModified) {
  // No dataset is named and start() is not called, so the save meets a dataset that holds nothing
  // but the path and the flag set here.
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), "");
  w.dataset().path = dir.file("set/empty.duv");
  w.dataset().modified = 1;
  w.dispatch(104);
  EXPECT_EQ(host.messages, (std::vector<int>{84}));
  // A refused save must not clear the flag, or the changes would count as saved.
  EXPECT_NE(w.dataset().modified, 0);
}

TEST_F(MainWindowDatasetTest, AFailedSaveAtExitKeepsTheChangesToAskAgain) {
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), path);
  w.start();
  w.dataset().modified = 1;
  w.dataset().path = dir.file("gone/demo.duv");  // its directory does not exist
  host.answer({Answer::Yes});
  w.dispatch(110);
  EXPECT_TRUE(w.isVisible());
  EXPECT_NE(w.dataset().modified, 0);
  host.answer({Answer::No});
  w.dispatch(110);
  // One question for each exit: had the failed save cleared the flag, the second exit would have
  // had nothing to ask and the count would be 1.
  EXPECT_EQ(host.questions.size(), 2u);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowDatasetTest, SaveAsIntoAnotherDirectoryKeepsBackgroundsReachable) {
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), path);
  w.start();
  // Without any background name the loop at the end would check nothing and still pass.
  ASSERT_FALSE(backgroundNames(w.dataset()).empty());
  std::filesystem::create_directories(dir.file("other"));
  w.dataset().modified = 1;
  chooseInFileDialog(QString::fromStdString(dir.file("other/copy.duv")));
  w.dispatch(105);
  const std::string chosen = chosenName(dir.file("other/copy.duv"));
  EXPECT_EQ(w.datasetPath(), chosen);
  EXPECT_EQ(w.windowTitle().toStdString(), "KENMO : " + chosen);
  EXPECT_EQ(w.dataset().modified, 0);
  EXPECT_EQ(w.recentFiles().front(), "&1 " + chosen);
  EXPECT_TRUE(std::filesystem::exists(resolveStoredPath(chosen)));
  for (const std::string& name : backgroundNames(w.dataset())) {
    // A name relative to `set` would lead nowhere from `other`, so Save As makes it absolute. It
    // must still contain the source directory, which stored names give here in upper case between
    // backslashes.
    EXPECT_TRUE(isAbsoluteStoredName(name)) << name;
    EXPECT_NE(name.find("\\SET\\"), std::string::npos) << name;
  }
  w.close();
}

TEST_F(MainWindowDatasetTest, SaveAsWritesTheNameAsTypedWithItsCase) {
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), path);
  w.start();
  // data.duv and Data.duv differ only in case. Where the file system tells them apart, Save As
  // must create the second and leave the content of the first alone.
  const std::string other = dir.write("MixedDir/data.duv", "another dataset");
  const std::string typed = dir.file("MixedDir/Data.duv");
  chooseInFileDialog(QString::fromStdString(typed));
  w.dispatch(105);
  EXPECT_EQ(w.datasetPath(), typed);
  EXPECT_EQ(w.windowTitle().toStdString(), "KENMO : " + typed);
  EXPECT_EQ(w.recentFiles().front(), "&1 " + typed);
  std::vector<std::string> written;
  // The listing gives the names as they stand on disk. exists() would also accept data.duv for
  // Data.duv where case is ignored.
  for (const auto& e : std::filesystem::directory_iterator(dir.file("MixedDir")))
    written.push_back(e.path().filename().string());
  EXPECT_NE(std::find(written.begin(), written.end(), "Data.duv"), written.end());
  EXPECT_EQ(kenmo::testing::TempDir::read(other), "another dataset");
  w.close();
}

TEST_F(MainWindowDatasetTest, SaveAsWithTraceWritesTheTextIndexForm) {
  // The current directory belongs to the whole process, so it is remembered here and put back at
  // the end, before the temporary directory is removed and other tests run.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());  // the trace log goes to the start directory
  MainWindow w(host, ProfileFile(dir.write("KENMO.INI", "[Options]\nTrace=1\n")), path);
  w.start();
  w.dataset().modified = 1;
  chooseInFileDialog(QString::fromStdString(dir.file("set/plain.duv")));
  w.dispatch(105);
  const std::string chosen = chosenName(dir.file("set/plain.duv"));
  const std::string text = kenmo::testing::TempDir::read(resolveStoredPath(chosen));
  // rfind with position 0 can match only at the very start, so the result 0 means that the text
  // begins with these words.
  EXPECT_EQ(text.rfind("Starter card ", 0), 0u);
  EXPECT_EQ(w.datasetPath(), chosen);
  EXPECT_EQ(w.windowTitle().toStdString(), "KENMO : " + chosen);
  EXPECT_NE(w.dataset().modified, 0);  // a plain copy, not a save
  // The window takes over the copy's path and title, yet the recent files still hold just the
  // dataset opened at the start.
  EXPECT_EQ(w.recentFiles(), (std::vector<std::string>{"&1 " + path}));
  for (const std::string& name : backgroundNames(w.dataset()))
    EXPECT_FALSE(isAbsoluteStoredName(name)) << name;  // same directory: names stay relative
  w.close();
  std::filesystem::current_path(previous);
}

// The text form keeps no backup: written over the open dataset it would replace it for good.
TEST_F(MainWindowDatasetTest, SaveAsWithTraceOntoTheOpenDatasetIsRefused) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  // Kept for the comparison after the refusal: the file on disk must not have changed by a single
  // byte.
  const std::string before = kenmo::testing::TempDir::read(path);
  MainWindow w(host, ProfileFile(dir.write("KENMO.INI", "[Options]\nTrace=1\n")), path);
  w.start();
  // The starter's card paints, then reports its missing file once the paint is over.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  // Messages from starting and painting are dropped here, so that the 6 checked below can only
  // come from Save As.
  host.messages.clear();
  const QString file = QString::fromStdString(path);
  // chooseInFileDialog() does not fit here, because the overwrite option has to be set on the open
  // dialog before it is accepted.
  kenmo::testing::onNextModal<QFileDialog>([file](QFileDialog* dialog) {
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);  // as if the user said yes
    dialog->selectFile(file);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  w.dispatch(105);
  EXPECT_EQ(host.messages, std::vector<int>{6});
  ASSERT_EQ(host.details.size(), 1u);
  EXPECT_NE(host.details[0].find("this is the open dataset"), std::string::npos) << host.details[0];
  EXPECT_EQ(kenmo::testing::TempDir::read(path), before);
  EXPECT_EQ(w.datasetPath(), path);
  w.close();
  std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace kenmo::ui
