// The main window "KENMO": its menu, command dispatch by number, the option toggles, the recent
// files, help mode and the shut-down order.
#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/edit_changes.h"
#include "editing/edit_undo.h"
#include "platform/host.h"
#include "platform/profile_file.h"
#include "platform/trace_log.h"
#include "shell/options.h"
#include "store/dataset.h"
#include "ui/rename_dialogs.h"

class QAction;
class QMenu;

namespace kenmo::ui {

}  // namespace kenmo::ui

namespace kenmo {
class CardBrowser;
class QtTextMeasurer;
}  // namespace kenmo

namespace kenmo::ui {

class CardDesktop;
class HelpWindow;
class PrintSettings;
class SearchWindow;

class MainWindow : public QMainWindow {
 public:
  // Reads the options and recent files from `ini`; `datasetPath` is the dataset named on the
  // command line ("" for none).
  MainWindow(Host& host, ProfileFile ini, std::string datasetPath);
  ~MainWindow() override;

  // The rest of start-up once the window exists: shown maximised, start directory recorded, the
  // About box when no dataset was named, otherwise the dataset opened.
  void start();

  // Runs command `id` as a menu choice does (or shows its help topic in help mode).
  void dispatch(int id);

  const Options& options() const { return options_; }
  const std::vector<std::string>& recentFiles() const { return recent_; }
  bool helpMode() const { return helpMode_; }
  QAction* action(int id) const;
  HelpWindow* helpWindow() const { return help_; }
  SearchWindow* searchWindow() const { return search_; }
  CardBrowser& cards() { return *cards_; }
  // The print settings kept for the run (Print Setup, every print job).
  PrintSettings& printSettings() { return *print_; }

  // Adds a path to the recent files and the File menu.
  void addRecentFile(const std::string& path);

  Dataset& dataset() { return dataset_; }
  const std::string& datasetPath() const { return dataset_.path; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Handler = void (MainWindow::*)();

  void buildMenus();
  void rebuildRecentFiles();
  void setHelpMode(bool on);
  void showHelpTopic(int id);

  // True when the open dataset may be replaced or closed.
  bool confirmDiscardDataset();
  // Empties the dataset after confirmDiscardDataset; false when that refused.
  bool clearDatasetConfirmed();
  // Reads `path` into the emptied dataset; false (dataset cleared again) on failure.
  bool readDataset(const std::string& path);
  // Opens `path` as File > Open does once a name is known.
  void openDataset(const std::string& path);
  // Writes the binary dataset to `path` with the wait cursor: 1 written, 2 nothing to save, 0 failed.
  int writeDataset(const std::string& path);
  // After a Save As dialog: background names are stored against the dataset directory from now
  // on, and those relative to the old one get it in front, so that they still reach their files.
  void adoptDatasetDirectory();
  void setDatasetTitle();
  // The blackboard is kept in KENMO.INI while no dataset holds it.
  void saveBlackboard();
  void loadBlackboard();
  void updateOptionMarks();
  // After a dataset was read: the menu object found, the starter object shown when listed.
  void showDatasetCards();
  // The close request and Exit: confirm, write recent files and options, then close.
  bool shutDown();

  void toggleOption(int id);
  void cmdOpen();
  void cmdAppend();
  void cmdRestart();
  void cmdPrint();
  void cmdPrintSetup();
  void cmdExport();
  void cmdRecent(int id);
  void cmdClear();
  void cmdSave();
  void cmdSaveAs();
  void cmdSummary();
  void cmdSearch();
  void cmdBlackboard();
  void cmdTextDefaults();
  void cmdImageFilters();
  void cmdSingleEdit();
  void cmdEditSelected();
  void cmdDeleteObjects();
  void cmdDeleteForegrounds();
  // The Edit menu's multi-object commands, Edit Name and Edit Value (main_window_edit.cpp).
  void cmdAddPair();
  void cmdRemovePairs();
  void cmdUseAsDescription();
  void cmdLoadForegrounds();
  void cmdClearForegrounds();
  void cmdLoadBackgrounds();
  void cmdClearBackgrounds();
  void cmdSetStarter();
  void cmdDeleteSpares();
  void cmdSecondaryNames();
  void cmdEditName();
  void cmdEditValue();
  void cmdUndoEdit();
  // Ctrl+Z in the main and search windows.
  void addUndoShortcuts();
  // Keeps `before` as the one undo level of the command that has just changed the dataset.
  void keepUndo(std::optional<DatasetSnapshot> before);
  // Forgets the undo level (a save compacts the tables it indexes).
  void dropUndo();
  std::optional<DatasetSnapshot> snapshotForUndo();
  // What the Edit Name and Edit Value dialogs call after each rename or merge.
  RenameDialogDone renameDone();
  // The objects chosen from the search list (message 92 when it is too long); nothing after
  // Cancel or an empty choice.
  std::optional<std::vector<std::int32_t>> chooseEditObjects();
  // ConfirmMultipleEdit with the figures of what the command will change.
  bool confirmEdit(std::string_view text, const EditChanges& changes);
  void cmdExit();
  void cmdAbout();
  void cmdHelpContents();
  void cmdHelpSearch();
  void cmdHelpOnHelp();

  Host& host_;
  ProfileFile ini_;
  Options options_;
  TraceLog trace_;
  std::vector<std::string> recent_;
  std::string commandLinePath_;
  std::string datasetDirectory_;
  Dataset dataset_;

  std::map<int, Handler> handlers_;
  std::map<int, QAction*> actions_;
  QMenu* fileMenu_ = nullptr;
  std::vector<QAction*> recentActions_;
  HelpWindow* help_ = nullptr;
  SearchWindow* search_ = nullptr;

  std::unique_ptr<QtTextMeasurer> measurer_;
  std::unique_ptr<CardDesktop> desk_;
  std::unique_ptr<CardBrowser> cards_;
  std::unique_ptr<PrintSettings> print_;

  // What the store tells the windows: the cards and the search window's refills.
  class WindowObserver : public DatasetObserver {
   public:
    explicit WindowObserver(MainWindow& window) : window_(window) {}
    void closeCardsShowing(std::int32_t obj) override;
    void closeAllCards() override;
    void renumberCardObject(std::int32_t from, std::int32_t to) override;
    std::int32_t frontCardObject() override;
    bool editedObjectHasPair(std::int32_t pair) override;
    void refillSearchWindow() override;

   private:
    MainWindow& window_;
  };
  WindowObserver observer_{*this};
  bool helpMode_ = false;
  bool closing_ = false;
  std::optional<DatasetSnapshot> undo_;
  std::vector<std::int64_t> undoStamp_;
};

}  // namespace kenmo::ui
