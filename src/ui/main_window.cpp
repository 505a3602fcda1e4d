/*
 * Runs the program's main window: menu entries, accelerators and recent files arrive as command
 * numbers at dispatch(), which explains the command in help mode, flips an option or calls a
 * handler from a table. The handlers work on one dataset, its options and the ini file, together
 * with the search window and the cards. Clearing a dataset or leaving the program follows a fixed
 * order: close the single-edit card, ask about unsaved changes, then go on. The dataset reports
 * back through an observer, which has to cope with cards that do not exist yet or any more.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <filesystem>
#include <utility>

#include "cards/card_browser.h"
#include "cards/foreground_frames.h"
#include "editing/confirm_multiple_edit.h"
#include "editing/multi_object_edits.h"
#include "files/append_dataset_file.h"
#include "files/binary_dataset_writer.h"
#include "files/dataset_file_result.h"
#include "files/open_dataset_file.h"
#include "files/rebase_relative_names.h"
#include "files/text_index_writer.h"
#include "platform/cp1252.h"
#include "platform/path_resolver.h"
#include "platform/safe_file_writer.h"
#include "query/blackboard.h"
#include "query/list_entry.h"
#include "query/query_context.h"
#include "query/search_list.h"
#include "shell/dataset_paths.h"
#include "shell/message_table.h"
#include "shell/exit_settings.h"
#include "shell/main_menu.h"
#include "shell/recent_files.h"
#include "shell/settings.h"
#include "ui/about_dialog.h"
#include "ui/blackboard_dialog.h"
#include "ui/delete_list_dialog.h"
#include "ui/card_desktop.h"
#include "ui/draw/qt_text_measurer.h"
#include "ui/export_dialog.h"
#include "ui/file_dialog.h"
#include "ui/print_job.h"
#include "ui/summary_dialog.h"
#include "ui/text_properties_dialog.h"
#include "ui/help_window.h"
#include "ui/menu_builder.h"
#include "ui/search_window.h"

namespace kenmo::ui {
namespace {

// The check-marked options and the field of the options record each toggles.
struct OptionToggle {
  int id;
  std::int16_t Options::*field;
};

// Each id here must lie between kCmdCase and kCmdConfirmMultiple, the range that dispatch() sends
// to toggleOption() and buildMenus() keeps enabled, and must have a menu action, since
// actions_.at() throws for a missing one.
constexpr OptionToggle kToggles[] = {
    {kCmdCase, &Options::caseSensitive},
    {kCmdShowBackgrounds, &Options::showBackground},
    {kCmdShowForegrounds, &Options::showForeground},
    {kCmdShowSecondaries, &Options::showSecondaries},
    {kCmdConfirmMultiple, &Options::confirmMultiple},
};

// '&' in a file name must show as itself, not as a mnemonic.
QString recentMenuText(const std::string& text) {
  // Only the path is escaped: R&D.duv becomes R&&D.duv. The first three characters of the entry go
  // in front unchanged, so an '&' there still marks a mnemonic.
  QString path = QString::fromStdString(recentFilePath(text)).replace("&", "&&");
  return QString::fromStdString(text.substr(0, 3)) + path;
}

}  // namespace

// The order of the steps matters: the options are read before the menus take their marks from
// them, the handler table is filled before buildMenus() asks it which commands to enable, and the
// search window and the desk exist before the cards that are given them.
MainWindow::MainWindow(Host& host, ProfileFile ini, std::string datasetPath)
    : host_(host), ini_(std::move(ini)), commandLinePath_(std::move(datasetPath)) {
  datasetDirectory_ = directoryOf(commandLinePath_);
  options_ = readOptions(ini_);
  recent_ = readRecentFiles(ini_);
  trace_.setEnabled(options_.trace != 0);
  // From here on the dataset has the observer, though the search window and the cards are made
  // further down; hence the null checks in the observer.
  dataset_.attach(&host_, &trace_, &observer_);

  handlers_ = {
      {kCmdOpen, &MainWindow::cmdOpen},
      {kCmdAppend, &MainWindow::cmdAppend},
      {kCmdRestart, &MainWindow::cmdRestart},
      {kCmdPrint, &MainWindow::cmdPrint},
      {kCmdPrintSetup, &MainWindow::cmdPrintSetup},
      {kCmdExport, &MainWindow::cmdExport},
      {kCmdClear, &MainWindow::cmdClear},
      {kCmdSave, &MainWindow::cmdSave},
      {kCmdSaveAs, &MainWindow::cmdSaveAs},
      {kCmdSummary, &MainWindow::cmdSummary},
      {kCmdSearch, &MainWindow::cmdSearch},
      {kCmdBlackboard, &MainWindow::cmdBlackboard},
      {kCmdTextDefaults, &MainWindow::cmdTextDefaults},
      {kCmdImageFilters, &MainWindow::cmdImageFilters},
      {kCmdSingleEdit, &MainWindow::cmdSingleEdit},
      {kCmdEditSelected, &MainWindow::cmdEditSelected},
      {kCmdDeleteObjects, &MainWindow::cmdDeleteObjects},
      {kCmdDeleteForegrounds, &MainWindow::cmdDeleteForegrounds},
      {kCmdAddPair, &MainWindow::cmdAddPair},
      {kCmdRemovePairs, &MainWindow::cmdRemovePairs},
      {kCmdUseAsDescription, &MainWindow::cmdUseAsDescription},
      {kCmdSetStarter, &MainWindow::cmdSetStarter},
      {kCmdDeleteSpares, &MainWindow::cmdDeleteSpares},
      {kCmdEditName, &MainWindow::cmdEditName},
      {kCmdLoadForegrounds, &MainWindow::cmdLoadForegrounds},
      {kCmdClearForegrounds, &MainWindow::cmdClearForegrounds},
      {kCmdLoadBackgrounds, &MainWindow::cmdLoadBackgrounds},
      {kCmdClearBackgrounds, &MainWindow::cmdClearBackgrounds},
      {kCmdEditValue, &MainWindow::cmdEditValue},
      {kCmdSecondaryNames, &MainWindow::cmdSecondaryNames},
      {kCmdUndoEdit, &MainWindow::cmdUndoEdit},
      {kCmdExit, &MainWindow::cmdExit},
      {kCmdHelpContents, &MainWindow::cmdHelpContents},
      {kCmdHelpSearch, &MainWindow::cmdHelpSearch},
      {kCmdHelpOnHelp, &MainWindow::cmdHelpOnHelp},
      {kCmdAbout, &MainWindow::cmdAbout},
  };

  print_ = std::make_unique<PrintSettings>();
  setWindowTitle("KENMO");
  setGeometry(5, 5, 630, 470);
  buildMenus();
  help_ = new HelpWindow(this);

  search_ = new SearchWindow(host_, dataset_, options_, ini_, this);
  search_->helpKey = [this](bool shifted) {
    if (shifted) {
      setHelpMode(true);
    } else {
      setHelpMode(false);
      cmdHelpContents();
    }
  };
  // Answers true when help mode was on and the command was spent on showing its topic, false when
  // nothing was done here.
  search_->helpCommand = [this](int id) {
    if (!helpMode_) return false;
    setHelpMode(false);
    showHelpTopic(id);
    return true;
  };

  measurer_ = std::make_unique<QtTextMeasurer>();
  desk_ = std::make_unique<CardDesktop>(this, *search_, *help_, dataset_, datasetDirectory_,
                                        readTypeSwitches(ini_));
  cards_ = std::make_unique<CardBrowser>(dataset_, *desk_, ini_, options_, *measurer_);
  // Desk and browser need each other: the browser takes the desk when it is built, and the desk is
  // told of the browser afterwards.
  desk_->setBrowser(cards_.get());
  desk_->singleEditChanged = [this](bool open) {
    if (QAction* a = action(kCmdSingleEdit)) a->setEnabled(!open);
  };
  search_->setOpenObject([this](std::int32_t, bool) { cards_->showSelectedObject(); });
  addUndoShortcuts();
}

// Each observer call does nothing, or answers 0 or false, while its window does not exist: during
// construction and once the destructor has reset cards_.
void MainWindow::WindowObserver::closeCardsShowing(std::int32_t obj) {
  if (window_.cards_) window_.cards_->closeCardsShowing(obj);
}

void MainWindow::WindowObserver::closeAllCards() {
  if (window_.cards_) window_.cards_->closeAllCards();
}

void MainWindow::WindowObserver::renumberCardObject(std::int32_t from, std::int32_t to) {
  if (window_.cards_) window_.cards_->renumberCardObjects(from, to);
}

std::int32_t MainWindow::WindowObserver::frontCardObject() {
  return window_.cards_ ? window_.cards_->frontCardObject() : 0;
}

bool MainWindow::WindowObserver::editedObjectHasPair(std::int32_t pair) {
  return window_.cards_ && window_.cards_->editedObjectHasPair(pair);
}

void MainWindow::WindowObserver::refillSearchWindow() {
  if (window_.search_) window_.search_->refill();
}

MainWindow::~MainWindow() {
  // The cards go before the store and the windows they point into.
  cards_.reset();
}

// The starter object is shown only when selectListedObject() finds it in the search list, which is
// a result above 0.
void MainWindow::showDatasetCards() {
  cards_->findMenuObject();
  if (dataset_.starterObject > 0 && search_->selectListedObject(dataset_.starterObject) > 0)
    cards_->showSelectedObject();
}

void MainWindow::buildMenus() {
  actions_ = buildMenuBar(menuBar(), mainMenu(), [this](int id) { dispatch(id); }, &fileMenu_);
  actions_.at(kCmdAbout)->setText(QString::fromUtf8(kAboutMenuText.data()));
  for (const OptionToggle& t : kToggles) actions_.at(t.id)->setChecked(options_.*t.field != 0);
  actions_.at(kCmdImageFilters)->setChecked(readTypeSwitches(ini_).useIsvbFilters > 0);
  // Commands whose work is not in this build yet stay visible but disabled.
  for (auto& [id, action] : actions_) {
    // The toggles have no entry in handlers_, so they need this range test to stay enabled.
    bool toggle = id >= kCmdCase && id <= kCmdConfirmMultiple;
    action->setEnabled(toggle || handlers_.count(id) != 0);
  }
  // Lets eventFilter() see F1 on an open menu, which takes the keyboard and so keeps the key from
  // keyPressEvent().
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->installEventFilter(this);
  // The accelerators work wherever the focus is, on behalf of the main window.
  for (const Accelerator& a : mainAccelerators()) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromUtf8(a.key.data())), this);
    shortcut->setContext(Qt::ApplicationShortcut);
    int id = a.id;
    connect(shortcut, &QShortcut::activated, this, [this, id] { dispatch(id); });
  }
  rebuildRecentFiles();
}

QAction* MainWindow::action(int id) const {
  auto it = actions_.find(id);
  if (it != actions_.end()) return it->second;
  int recent = id - kCmdRecentFirst;
  if (recent >= 0 && recent < static_cast<int>(recentActions_.size()))
    return recentActions_[static_cast<std::size_t>(recent) + 1];
  return nullptr;
}

void MainWindow::rebuildRecentFiles() {
  for (QAction* a : recentActions_) {
    fileMenu_->removeAction(a);
    // Deleted later, not here: choosing a recent file opens it and rebuilds this list while that
    // very action is still sending its triggered signal.
    a->deleteLater();
  }
  recentActions_.clear();
  if (recent_.empty()) return;
  // The separator takes slot 0, so the action of recent_[n] sits at n + 1: two files make three
  // actions.
  recentActions_.push_back(fileMenu_->addSeparator());
  for (std::size_t n = 0; n < recent_.size(); ++n) {
    QAction* a = fileMenu_->addAction(recentMenuText(recent_[n]));
    int id = kCmdRecentFirst + static_cast<int>(n);
    a->setProperty("commandId", id);
    connect(a, &QAction::triggered, this, [this, id] { dispatch(id); });
    recentActions_.push_back(a);
  }
}

void MainWindow::addRecentFile(const std::string& path) {
  // The qualified name picks the free function in kenmo; unqualified, the member of the same name
  // would hide it.
  recent_ = kenmo::addRecentFile(recent_, path);
  rebuildRecentFiles();
}

void MainWindow::start() {
  showMaximized();
  trace_.setStartDirectory(std::filesystem::current_path().string());
  if (commandLinePath_.empty()) {
    cmdAbout();
  } else if (!checkFileReadable(commandLinePath_, host_)) {
    datasetDirectory_.clear();
  } else {
    host_.setWaitCursor(true);
    if (readDataset(commandLinePath_)) {
      addRecentFile(commandLinePath_);
      setDatasetTitle();
      search_->showForDataset();
      showDatasetCards();
    }
    // start() is not called through dispatch(), so it has to turn the wait cursor off itself.
    host_.setWaitCursor(false);
  }
  // With or without a dataset: the exit-time save rewrites the section from what is loaded here.
  loadBlackboard();
}

void MainWindow::saveBlackboard() {
  QueryContext context(dataset_, queryOptions(options_, ini_));
  saveBlackboardToIni(context, ini_);
}

void MainWindow::loadBlackboard() {
  QueryContext context(dataset_, queryOptions(options_, ini_));
  loadBlackboardFromIni(context, ini_);
}

void MainWindow::setDatasetTitle() {
  setWindowTitle(dataset_.path.empty() ? QString("KENMO")
                                       : QString("KENMO : %1").arg(QString::fromStdString(dataset_.path)));
}

void MainWindow::updateOptionMarks() {
  for (const OptionToggle& t : kToggles) actions_.at(t.id)->setChecked(options_.*t.field != 0);
}

// The caller asks about unsaved changes beforehand; this only loads. True means loaded. On failure
// the dataset, the search window and the title are all emptied, so that no half-read data stays.
bool MainWindow::readDataset(const std::string& path) {
  dataset_.defaultPath = datasetDirectory_;
  int result = openDatasetFile(dataset_, options_, resolveStoredPath(path));
  updateOptionMarks();
  if (result != kFileLoaded) {
    clearDataset(dataset_);
    search_->clear();
    setDatasetTitle();
    return false;
  }
  dataset_.path = path;
  dataset_.defaultPath = datasetDirectory_;
  dataset_.modified = 0;
  return true;
}

void MainWindow::openDataset(const std::string& path) {
  if (path.empty() || !checkFileReadable(path, host_)) return;
  host_.setWaitCursor(true);
  // Saved while the old dataset is still there and loaded again at the end whatever the outcome,
  // also when the user refuses to let the old one go.
  saveBlackboard();
  if (clearDatasetConfirmed() && readDataset(path)) {
    addRecentFile(path);
    setDatasetTitle();
    search_->showForDataset();
    showDatasetCards();
  }
  loadBlackboard();
}

// False means that nothing was cleared here. The single-edit card goes first, since
// confirmDiscardDataset() may save, and the card's scratch object lives in the tables a save
// compacts.
bool MainWindow::clearDatasetConfirmed() {
  if (!cards_->closeSingleEditCard() || !confirmDiscardDataset()) return false;
  dropUndo();
  clearDataset(dataset_);
  search_->clear();
  setDatasetTitle();
  return true;
}

// Callers read the result as 0 for a failed write, 1 for written and 2 for nothing to save. The
// undo step is dropped before the write, so it is gone even if the write fails.
int MainWindow::writeDataset(const std::string& path) {
  dropUndo();
  host_.setWaitCursor(true);
  // The open dataset's own file is found as it was opened; a name the user typed is written as
  // typed, even where a file differing only in case exists.
  const std::string file = path == dataset_.path ? resolveStoredPath(path) : resolveWritePath(path);
  int result = writeBinaryDataset(dataset_, options_, file);
  host_.setWaitCursor(false);
  return result;
}

// Help mode is tested first, so the chosen command is explained and not run, and the mode ends
// after that one command.
void MainWindow::dispatch(int id) {
  if (helpMode_) {
    setHelpMode(false);
    showHelpTopic(id);
    return;
  }
  if (id >= kCmdCase && id <= kCmdConfirmMultiple) {
    toggleOption(id);
    return;
  }
  if (id >= kCmdRecentFirst && id <= kCmdRecentLast) {
    cmdRecent(id);
    host_.setWaitCursor(false);
    return;
  }
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return;  // any other number does nothing
  (this->*(it->second))();
  // Handlers may set the wait cursor and return from anywhere; this takes it off again.
  host_.setWaitCursor(false);
}

void MainWindow::toggleOption(int id) {
  for (const OptionToggle& t : kToggles) {
    if (t.id != id) continue;
    std::int16_t& value = options_.*t.field;
    // Any nonzero value counts as on: 1 or -1 becomes 0, and 0 becomes 1.
    value = value ? 0 : 1;
    actions_.at(id)->setChecked(value != 0);
  }
  // Backgrounds drawn or not change what the cards keep; foregrounds only need a repaint.
  if (id == kCmdShowBackgrounds) cards_->refreshAllCards(1, false);
  if (id == kCmdShowForegrounds) cards_->refreshAllCards(2, false);
}

// Leaving the mode pops every override cursor on Qt's stack, not just the last, as each switch to
// on pushes another one.
void MainWindow::setHelpMode(bool on) {
  helpMode_ = on;
  if (on) {
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
  } else {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
}

void MainWindow::showHelpTopic(int id) { help_->showContext(id); }

namespace {

bool hasDuvExtension(std::string_view path) {
  // Guards the subtraction below, which would wrap round for a shorter path.
  if (path.size() < 4) return false;
  std::string tail(path.substr(path.size() - 4));
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return tail == ".DUV";
}

}  // namespace

// True means that the caller may drop the dataset, false that it must stop. Example: modified is
// 1, the user says yes and the write returns 0; the flag goes 1, 0, 1 and the answer is false.
bool MainWindow::confirmDiscardDataset() {
  if (!dataset_.modified) return true;
  std::string question =
      (dataset_.path.empty() ? std::string("The current dataset") : utf8ToCp1252(dataset_.path)) +
      " has been modified.\nDo you want to save these changes?";
  Answer answer = host_.ask(BoxKind::SaveQuestion, kPromptTitle, question);
  if (answer == Answer::Cancel) return false;
  // Cleared first, so that "nothing to save" lets the dataset go too; a write that fails sets it
  // again, or the next close would drop the changes without asking.
  const std::int16_t modified = std::exchange(dataset_.modified, std::int16_t{0});
  if (answer == Answer::No) return true;
  // A dataset without a .DUV path is not written back to where it came from; the user picks a file
  // instead.
  if (hasDuvExtension(dataset_.path)) {
    if (writeDataset(dataset_.path) != 0) return true;
    dataset_.modified = modified;
    return false;
  }
  std::string chosen = runFileDialog(this, FileDialogKind::SaveAs, datasetDirectory_);
  if (chosen.empty()) return true;  // the changes are given up
  adoptDatasetDirectory();
  int result = writeDataset(chosen);
  if (result == 0) {
    dataset_.modified = modified;
    return false;
  }
  // On 1 the dataset now belongs to the chosen file; on 2 nothing was written, so path and title
  // stay.
  if (result == 1) {
    dataset_.path = chosen;
    setDatasetTitle();
  }
  return true;
}

void MainWindow::adoptDatasetDirectory() {
  // The names are relative to the directory they were loaded from, which a refused open may
  // already have moved the dataset directory away from.
  const std::string old = dataset_.defaultPath;
  dataset_.defaultPath = datasetDirectory_;
  // Going from /a to /b, defaultPath becomes /b and the names are rebased from /a. Without an old
  // directory, or with the same one, the names stay as they are.
  if (!old.empty() && datasetDirectory_ != old) rebaseRelativeNames(dataset_, old);
}

void MainWindow::cmdOpen() {
  std::string path = runFileDialog(this, FileDialogKind::Open, datasetDirectory_);
  openDataset(path);
}

void MainWindow::cmdAppend() {
  std::string path = runFileDialog(this, FileDialogKind::Append, datasetDirectory_);
  if (path.empty() || !checkFileReadable(path, host_)) return;
  if (!cards_->closeSingleEditCard()) {
    search_->show();
    return;
  }
  host_.setWaitCursor(true);
  search_->hide();
  const int result = appendDatasetFromDirectory(dataset_, options_, path, datasetDirectory_);
  updateOptionMarks();
  if (result != kFileLoaded) {
    // A half-merged dataset is not kept: the files on disk are as they were.
    clearDataset(dataset_);
    search_->clear();
    setDatasetTitle();
    loadBlackboard();
    search_->show();
    return;
  }
  addRecentFile(path);
  resetSearchList(search_->context(), false);
  search_->refill();
  search_->showSearchStatus();
  search_->show();
}

void MainWindow::cmdRestart() {
  host_.setWaitCursor(true);
  search_->hide();
  cards_->closeAllCards();
  resetSearchList(search_->context(), false);
  search_->showSearchStatus();
  search_->show();
  if (dataset_.starterObject > 0 && search_->selectListedObject(dataset_.starterObject) > 0)
    cards_->showSelectedObject();
}

void MainWindow::cmdPrint() {
  exportObjectsDialog(search_->context(), ExportMode::Print, *print_, datasetDirectory_, this);
}

void MainWindow::cmdPrintSetup() { print_->setup(); }

void MainWindow::cmdExport() {
  exportObjectsDialog(search_->context(), ExportMode::File, *print_, datasetDirectory_, this);
}

void MainWindow::cmdRecent(int id) {
  std::size_t n = static_cast<std::size_t>(id - kCmdRecentFirst);
  // The id kCmdRecentFirst + 2 gives n = 2, the third entry; a number past the list does nothing.
  if (n >= recent_.size() || recent_[n].size() < 2) return;
  // A copy, because addRecentFile() replaces recent_ during the open.
  std::string path = recentFilePath(recent_[n]);
  // Moved before the open, and it stays moved if that is refused; adoptDatasetDirectory() allows
  // for this.
  datasetDirectory_ = directoryOf(path);
  openDataset(path);
}

void MainWindow::cmdClear() {
  saveBlackboard();
  host_.setWaitCursor(true);
  // The answer is not needed: the blackboard is loaded again whether or not the dataset was let
  // go.
  clearDatasetConfirmed();
  loadBlackboard();
}

void MainWindow::cmdSave() {
  // The scratch object and frame live in the tables a save compacts.
  if (!cards_->closeSingleEditCard()) return;
  if (dataset_.path.empty() || !hasDuvExtension(dataset_.path)) {
    cmdSaveAs();
    return;
  }
  // Not when there was nothing to save.
  if (writeDataset(dataset_.path) == 1) dataset_.modified = 0;
}

void MainWindow::cmdSaveAs() {
  if (!cards_->closeSingleEditCard()) return;
  std::string chosen = runFileDialog(this, FileDialogKind::SaveAs, datasetDirectory_);
  if (chosen.empty()) return;
  host_.setWaitCursor(true);
  // Done before the write, so that the file gets names relative to the new directory.
  adoptDatasetDirectory();
  if (options_.trace) {
    // The plain text copy; the modified flag and the recent files stay as they were. It keeps
    // no backup, so it may not take the place of the dataset's own file.
    const std::string file = resolveWritePath(chosen);
    const std::string own = resolveStoredPath(dataset_.path);
    if (!dataset_.path.empty() && refuseWritingOntoSource(host_, file, own, "the open dataset")) {
      host_.setWaitCursor(false);
      return;
    }
    // A failure was reported with its reason; the window is not named after it.
    if (writeAsciiDataset(dataset_, file) == 0) {
      host_.setWaitCursor(false);
      return;
    }
  } else {
    int result = writeDataset(chosen);
    // After a failure the modified flag, path and title stay, so the changes are still asked about
    // on closing.
    if (result == 0) return;
    dataset_.modified = 0;
    if (result == 2) return;  // nothing to save (message 84 was shown)
    addRecentFile(chosen);
  }
  dataset_.path = chosen;
  setDatasetTitle();
}

void MainWindow::cmdSummary() {
  SummaryDialog summary(dataset_, search_->entryList()->count(), *print_, host_, this);
  summary.exec();
}

void MainWindow::cmdBlackboard() {
  BlackboardDialog dialog(search_->context(), this);
  if (dialog.exec() == QDialog::Accepted) cards_->refreshAllCards(2, true);
}

void MainWindow::cmdTextDefaults() {
  TextDefaults defaults = cards_->textDefaults();
  TextPropertiesDialog dialog(textDefaultsForm(defaults), this);
  if (dialog.exec() != QDialog::Accepted) return;
  applyTextDefaultsForm(dialog.form(), defaults);
  // Reached only after the dialog was accepted. The settings saved at exit come from options_, so
  // the new defaults must be copied there.
  options_.defaultFont = defaults.font;
  options_.defaultLayout = defaults.layout;
  options_.defaultAColors = defaults.valueColors;
  cards_->refreshAllCards(2, true);
}

void MainWindow::cmdSingleEdit() { cards_->openSingleEdit(); }

void MainWindow::cmdEditSelected() { cards_->editSelectedObject(); }

void MainWindow::cmdDeleteObjects() {
  QueryContext& ctx = search_->context();
  DeleteListDialog dialog("Delete Object", searchListForDialog(ctx), kEntryTextWidth, this);
  if (dialog.exec() != QDialog::Accepted) return;
  std::vector<std::int32_t> objs;
  for (const std::string& entry : dialog.chosen()) objs.push_back(entryIndex(entry));
  // Count mode supplies the figure for the question; the deletion itself is left to
  // cards_->deleteObjects() below.
  if (!confirmEdit("All selected objects will be deleted.",
                   kenmo::deleteObjects(dataset_, objs, EditMode::Count)))
    return;
  // Taken before the change and handed to keepUndo() after it, so a cancelled dialog or question
  // leaves the undo step as it was.
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  cards_->deleteObjects(objs);
  keepUndo(std::move(before));
}

void MainWindow::cmdDeleteForegrounds() {
  DeleteListDialog dialog("Delete Foreground", foregroundEntries(dataset_), 0, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!confirmMultipleEdit(host_, options_, "Foregrounds will be completely removed.")) return;
  // atoi() reads the number at the front of an entry and stops at the first other character: 12
  // followed by a name gives 12.
  std::vector<std::int16_t> numbers;
  for (const std::string& entry : dialog.chosen())
    numbers.push_back(static_cast<std::int16_t>(std::atoi(entry.c_str())));
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  cards_->deleteForegrounds(numbers);
  keepUndo(std::move(before));
}

void MainWindow::cmdSearch() {
  search_->showNormal();
  search_->raise();
  search_->activateWindow();
  search_->setFocus();
}

// Both questions come before anything is written, so a refusal leaves the saved settings alone.
// closing_ is set last and spares closeEvent() a second round of questions.
bool MainWindow::shutDown() {
  if (!cards_->closeSingleEditCard() || !confirmDiscardDataset()) return false;
  saveSettingsAtExit(ini_, options_, recent_, host_);
  saveBlackboard();
  closing_ = true;
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (closing_ || shutDown()) {
    help_->close();
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    if (event->modifiers() & Qt::ShiftModifier) {
      setHelpMode(true);
    } else {
      setHelpMode(false);
      cmdHelpContents();
    }
    return;
  }
  // Any key other than F1 ends help mode and is then handled as usual.
  if (helpMode_) setHelpMode(false);
  QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // F1 on an open menu answers with the help topic of the highlighted command.
  auto* menu = qobject_cast<QMenu*>(watched);
  if (menu && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && !(key->modifiers() & Qt::ShiftModifier)) {
      // An entry that only opens a submenu has no topic to show, so its F1 goes on to the normal
      // handling.
      if (QAction* active = menu->activeAction(); active && !active->menu()) {
        // A missing property reads as 0, which shows the contents page. Returning true below keeps
        // the menu from handling the key as well.
        int id = active->property("commandId").toInt();
        menu->close();
        showHelpTopic(id);
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::cmdExit() {
  // close() leads to closeEvent(), which finds closing_ set and accepts at once.
  if (shutDown()) close();
}

void MainWindow::cmdAbout() {
  AboutDialog about(this);
  about.exec();
}

void MainWindow::cmdHelpContents() { help_->showContents(); }
void MainWindow::cmdHelpSearch() { help_->searchKeyword(QString()); }
void MainWindow::cmdHelpOnHelp() { help_->showHelpOnHelp(); }

// The image filters are built in, so switching them needs no restart: the setting is written at
// once, and the file types offered and the cards' backgrounds follow it.
void MainWindow::cmdImageFilters() {
  // A setting of 0 or below counts as off, matching the check mark in buildMenus(): from 0 or -1
  // the command writes 1, and from 1 it writes 0.
  bool on = readTypeSwitches(ini_).useIsvbFilters <= 0;
  ini_.writeString(kOptionsSection, "UseISVBFilters", on ? "1" : "0");
  actions_.at(kCmdImageFilters)->setChecked(on);
  desk_->setTypeSwitches(readTypeSwitches(ini_));
}

}  // namespace kenmo::ui
