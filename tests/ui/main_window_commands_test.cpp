// The File menu's Append, Restart, Print, Print Setup and Export, the Summary window's Print, and
// which main-menu items are enabled.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QImage>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <filesystem>

#include "../store/dataset_builder.h"
#include "cards/card_browser.h"
#include "files/binary_dataset_writer.h"
#include "pdf_text.h"
#include "platform/path_resolver.h"
#include "query/search_list.h"
#include "scripted_host.h"
#include "shell/dataset_paths.h"
#include "shell/main_menu.h"
#include "store/list_algebra.h"
#include "store/records.h"
#include "temp_dir.h"
#include "ui/dialog_controls.h"
#include "ui/draw/qt_canvas.h"
#include "ui/main_window.h"
#include "ui/search_window.h"
#include "ui/summary_dialog.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using kenmo::testing::TempDir;

// Only queues the answer. Call it before the command that opens the file dialog, because that
// command blocks while the dialog is up. The name is captured by value since the answer runs
// later.
void chooseInFileDialog(const std::string& file) {
  kenmo::testing::onNextModal<QFileDialog>([file](QFileDialog* dialog) {
    dialog->selectFile(QString::fromStdString(file));
    // QFileDialog::accept is protected, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// Redirects the dialog's own printer to a PDF file, so a test can read what was printed. Like the
// file answer, it has to be queued before the dialog opens.
void answerPrintDialog(const std::string& file) {
  kenmo::testing::onNextModal<QPrintDialog>([file](QPrintDialog* dialog) {
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(QString::fromStdString(file));
    dialog->done(QDialog::Accepted);
  });
}

// Stored background names by description.
std::map<std::string, std::string> backgrounds(const Dataset& ds) {
  std::map<std::string, std::string> names;
  // Object slots count from 1. A slot with id 0 holds no object, and a background of 0 means the
  // object has none. The strings are copied into the map, so a map taken before an append can be
  // compared with one taken after it. Objects with the same description share one entry, and the
  // last one wins.
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    if (ds.objs[i].id != 0 && ds.objs[i].background != 0)
      names[std::string(heapString(ds, ds.objs[i].description))] =
          std::string(heapString(ds, ds.objs[i].background));
  }
  return names;
}

// Asks the pdfinfo tool and returns what follows "Page size:", with its blanks and line end still
// attached, so callers search the text instead of comparing it. The result is empty if the tool
// gives no such line.
std::string pdfPageSize(const std::string& pdf) {
  std::string command = "pdfinfo '" + pdf + "' 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string size;
  char line[512];
  while (pipe && std::fgets(line, sizeof line, pipe)) {
    std::string_view l(line);
    // The label is 10 characters long, so substr(10) starts right behind it.
    if (l.starts_with("Page size:")) size = std::string(l.substr(10));
  }
  if (pipe) pclose(pipe);
  return size;
}

// True when the stored background `name` reaches an existing file from the dataset directory.
bool reachable(const Dataset& ds, const std::string& name) {
  return std::filesystem::exists(resolveStoredPath(resolveDatasetPath(ds.defaultPath, name)));
}

// Each test works on its own copy of the demo dataset in set/ below a temporary directory. Placing
// a second dataset in other/ or directly in the temporary directory gives the sibling and parent
// cases of Append.
class MainWindowCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    // The demo dataset with its background files.
    std::filesystem::copy(std::string(KENMO_TEST_DATA_DIR) + "/../../samples/demo", dir.file("set"),
                          std::filesystem::copy_options::recursive);
    path = dir.file("set/demo.duv");
    ASSERT_TRUE(std::filesystem::exists(path));
  }

  // A dataset of one object "Extra" with the relative background "PICS\EXTRA.GIF".
  std::string writeExtra(const std::string& relative) {
    // Only the dataset file is written, not the picture it names; the tests look at the stored
    // name alone.
    Dataset ds;
    kenmo::testing::DatasetBuilder(ds).object(1, "Extra", {{"Kind", "Extra"}}, "PICS\\EXTRA.GIF");
    const std::string file = dir.file(relative);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // The writer reports success as 1.
    EXPECT_EQ(writeBinaryDataset(ds, Options{}, file), 1);
    return file;
  }

  // Constructing the window is not enough: start() has to run before the tests find the dataset
  // loaded and its first card open.
  std::unique_ptr<MainWindow> openDemo() {
    auto w = std::make_unique<MainWindow>(host, ProfileFile(dir.file("KENMO.INI")), path);
    w->start();
    return w;
  }

  TempDir dir;
  kenmo::testing::ScriptedHost host;
  std::string path;
};

TEST_F(MainWindowCommands, EveryItemOutsideTheEditMenuIsEnabled) {
  auto w = openDemo();
  int depth = 0, editDepth = 0;
  for (const MenuEntry& e : mainMenu()) {
    if (e.row == MenuRow::Popup) {
      ++depth;
      // Remembers the level at which Edit opened, so submenus inside it are skipped too. With Edit
      // at level 1, a submenu's End at level 2 changes nothing and the End at level 1 clears the
      // mark. That comparison must come before depth is lowered.
      if (editDepth == 0 && e.text == "&Edit") editDepth = depth;
    } else if (e.row == MenuRow::End) {
      if (depth == editDepth) editDepth = 0;
      --depth;
    } else if (e.row == MenuRow::Command && editDepth == 0) {
      ASSERT_NE(w->action(e.id), nullptr) << e.id;
      EXPECT_TRUE(w->action(e.id)->isEnabled()) << e.id << " " << e.text;
    }
  }
  EXPECT_TRUE(w->action(kCmdRecentFirst)->isEnabled());
  w->close();
}

TEST_F(MainWindowCommands, AppendFromASiblingDirectoryRebasesTheLoadedNames) {
  auto w = openDemo();
  // Taken before the append, since the append rewrites the stored names.
  const auto before = backgrounds(w->dataset());
  ASSERT_FALSE(before.empty());
  // The objects tree's count stands for the number of objects; the append must raise it by exactly
  // one.
  const std::int64_t objects = w->dataset().treeCount[kObjectsTree];
  const QString title = w->windowTitle();
  const std::string extra = writeExtra("other/extra.duv");
  chooseInFileDialog(extra);
  w->dispatch(kCmdAppend);

  EXPECT_EQ(w->dataset().treeCount[kObjectsTree], objects + 1);
  EXPECT_NE(w->dataset().modified, 0);
  EXPECT_EQ(w->datasetPath(), path);  // path and title stay
  EXPECT_EQ(w->windowTitle(), title);
  EXPECT_EQ(w->recentFiles().front(), "&1 " + extra) << "the name as chosen, case kept";
  EXPECT_EQ(w->searchWindow()->entryList()->count(), objects + 1);  // the whole dataset

  const auto after = backgrounds(w->dataset());
  EXPECT_EQ(after.at("Extra"), "PICS\\EXTRA.GIF");  // relative to the new directory
  const std::string oldDirectory = dir.file("set/");
  for (const auto& [description, name] : before) {
    // Absolute names do not depend on the dataset directory, so they are left out of the
    // comparison.
    if (isAbsoluteStoredName(name)) continue;
    // Relative names are now looked up from other/, from which set/ is not below, so they become
    // full paths: a name a.gif turns into the temporary directory's set/a.gif.
    EXPECT_EQ(after.at(description), oldDirectory + name) << description;
    EXPECT_TRUE(reachable(w->dataset(), after.at(description))) << description;
  }
  // The append marked the dataset as modified; the mark is removed before the window closes.
  w->dataset().modified = 0;
  w->close();
}

TEST_F(MainWindowCommands, AppendFromAParentDirectoryKeepsTheNamesRelative) {
  auto w = openDemo();
  const auto before = backgrounds(w->dataset());
  chooseInFileDialog(writeExtra("extra.duv"));
  w->dispatch(kCmdAppend);
  const auto after = backgrounds(w->dataset());
  for (const auto& [description, name] : before) {
    if (isAbsoluteStoredName(name)) continue;
    // The old directory lies below the new one, so a relative prefix is enough: a.gif becomes
    // set/a.gif, and the dataset can still be moved together with its pictures.
    EXPECT_EQ(after.at(description), "set/" + name) << description;
    EXPECT_TRUE(reachable(w->dataset(), after.at(description))) << description;
  }
  w->dataset().modified = 0;
  w->close();
}

TEST_F(MainWindowCommands, AFailedAppendClearsTheDataset) {
  auto w = openDemo();
  chooseInFileDialog(dir.write("bad.duv", "not a dataset\n"));
  w->dispatch(kCmdAppend);
  EXPECT_FALSE(host.messages.empty());
  // The objects loaded before the append are gone as well, and the title falls back to the bare
  // program name.
  EXPECT_EQ(w->dataset().treeCount[kObjectsTree], 0);
  EXPECT_EQ(w->windowTitle(), "KENMO");
  w->close();
}

TEST_F(MainWindowCommands, RestartClosesTheCardsResetsTheListAndShowsTheStarter) {
  auto w = openDemo();
  ASSERT_GT(w->dataset().starterObject, 0);
  const std::int64_t objects = w->dataset().treeCount[kObjectsTree];
  // With this option on, the next command opens another card beside the first, which gives Restart
  // a surplus card to close.
  w->searchWindow()->setNewCardOption(true);
  w->searchWindow()->dispatch(206);  // a second card on the selected object
  ASSERT_EQ(w->cards().openCards().size(), 2u);
  // Narrow the search list to the starter object alone.
  QueryContext& ctx = w->searchWindow()->context();
  // A list begins as 0, the empty list, and listPush updates the variable to refer to the grown
  // list.
  std::int32_t starter = 0;
  listPush(w->dataset(), starter, w->dataset().starterObject);
  narrowSearchList(ctx, starter);
  // Confirms that the list really is narrowed, so that the full count after Restart is a change.
  ASSERT_EQ(w->dataset().searchCount, 1);

  w->dispatch(kCmdRestart);
  EXPECT_EQ(w->dataset().searchCount, objects);
  EXPECT_EQ(w->searchWindow()->entryList()->count(), objects);
  EXPECT_TRUE(w->searchWindow()->isVisible());
  ASSERT_EQ(w->cards().openCards().size(), 1u);
  // One card is left, and it must show the starter object and not merely be whichever card
  // survived.
  EXPECT_EQ(w->cards().frontCardObject(), w->dataset().starterObject);
  w->close();
}

TEST_F(MainWindowCommands, ShowBackgroundsRedrawsCardsFromTheFileAndShowForegroundsFromTheCache) {
  auto w = openDemo();
  ASSERT_EQ(w->cards().openCards().size(), 1u);
  Card& card = *w->cards().openCards().front();
  // Paints into an off-screen image, so the test needs no visible card. The painter is declared
  // after the image and is therefore destroyed before it, as Qt requires.
  auto paint = [&] {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    w->cards().paint(card, canvas);
  };
  // A background can be kept as a recording or as a bitmap, so either one counts as cached.
  auto cached = [&] {
    return card.entry().recording.has_value() || card.entry().bitmap != nullptr;
  };
  // Painting fills the cache; without it both commands would start from an empty one and could not
  // be told apart.
  paint();
  ASSERT_TRUE(cached());
  w->dispatch(kCmdShowForegrounds);  // foregrounds and text only: the background stays cached
  EXPECT_TRUE(cached());
  w->dispatch(kCmdShowBackgrounds);  // the background is drawn afresh (or not at all)
  EXPECT_FALSE(cached());
  w->close();
}

TEST_F(MainWindowCommands, PrintSetupIsKeptForTheSummaryWindowsPrint) {
  auto w = openDemo();
  // The answer picks the orientation by the object name of Qt's own radio button. The ASSERT
  // leaves only this callback, not the test.
  kenmo::testing::onNextModal<QPageSetupDialog>([](QPageSetupDialog* d) {
    auto* landscape = d->findChild<QRadioButton*>("landscape");
    ASSERT_NE(landscape, nullptr);
    landscape->click();
    d->accept();
  });
  w->dispatch(kCmdPrintSetup);

  const std::string pdf = dir.file("summary.pdf");
  // Two modal dialogs nest here. The print answer is queued while the summary is already open,
  // just before its Print button is clicked. Accepting the summary afterwards lets the dispatch
  // below return.
  kenmo::testing::onNextModal<QDialog>([&](QDialog* summary) {
    ASSERT_EQ(summary->objectName(), "STATS");
    answerPrintDialog(pdf);
    findControl<QPushButton>(summary, 106)->click();
    summary->accept();
  });
  w->dispatch(kCmdSummary);
  const auto pages = kenmo::testing::pdfPageLines(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].front(), "DATASET STATISTICS");
  bool objectsLine = false;
  // The count after the label varies with the dataset, so only the start of the line is compared,
  // and one match on the page is enough.
  for (const std::string& line : pages[0]) objectsLine |= line.starts_with("Total objects ");
  EXPECT_TRUE(objectsLine);
  // Landscape A4 measures 842 by 595 points; portrait would give 595 x 842, so this shows that the
  // earlier setup reached the summary's printout.
  EXPECT_NE(pdfPageSize(pdf).find("842 x 595"), std::string::npos) << pdfPageSize(pdf);
  w->close();
}

TEST_F(MainWindowCommands, ExportAndPrintOpenTheirOptionsDialog) {
  auto w = openDemo();
  for (int id : {kCmdExport, kCmdPrint}) {
    QString title;
    // No dialog type is given, so this takes whichever modal window opens. Capturing title by
    // reference works because dispatch returns only after that window has closed.
    kenmo::testing::onNextModal([&](QWidget* d) {
      title = d->windowTitle();
      d->close();
    });
    w->dispatch(id);
    EXPECT_EQ(title, id == kCmdExport ? "Export Options" : "Print Options");
  }
  w->close();
}

}  // namespace
}  // namespace kenmo::ui
