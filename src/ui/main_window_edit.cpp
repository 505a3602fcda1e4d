// The main window's Edit menu commands over many objects, and Edit Name and Edit Value. The
// dialogs collect the choice, the core makes the change (editing/), and the views that show it
// are refreshed.
#include <QAction>
#include <QShortcut>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_browser.h"
#include "cards/foreground_frames.h"
#include "editing/confirm_multiple_edit.h"
#include "editing/multi_object_edits.h"
#include "query/list_entry.h"
#include "query/query_context.h"
#include "query/search_list.h"
#include "query/search_slots.h"
#include "render/background_type.h"
#include "shell/dataset_paths.h"
#include "shell/main_menu.h"
#include "ui/delete_list_dialog.h"
#include "ui/file_dialog.h"
#include "ui/file_type_dialog.h"
#include "ui/general_list_dialog.h"
#include "ui/main_window.h"
#include "ui/multi_edit_dialogs.h"
#include "ui/name_picker_dialog.h"
#include "ui/rename_dialogs.h"
#include "ui/search_window.h"

namespace kenmo::ui {

// The commands call this before they change the dataset and hand the result to keepUndo
// afterwards. The scratch object is passed along because it belongs to the card browser and the
// dataset alone does not identify it. An empty result is passed on as it is, never treated as an
// error.
std::optional<DatasetSnapshot> MainWindow::snapshotForUndo() {
  return takeSnapshot(dataset_, cards_->scratchObject());
}

// Must run after the command's change, since the stamp has to describe the dataset as the command
// left it. There is one level only: an empty `before` also overwrites an older snapshot and greys
// the menu entry.
void MainWindow::keepUndo(std::optional<DatasetSnapshot> before) {
  // Without memory for the copy the command still runs; it just cannot be taken back.
  undo_ = std::move(before);
  // cmdUndoEdit compares this stamp with the dataset's current one. Taken before the change, it
  // would differ because of the command itself, and the undo would always be refused.
  undoStamp_ = changeStamp(dataset_);
  if (QAction* a = action(kCmdUndoEdit)) a->setEnabled(undo_.has_value());
}

// undoStamp_ keeps its old value here; cmdUndoEdit tests undo_ first, so a leftover stamp is not
// consulted.
void MainWindow::dropUndo() {
  undo_.reset();
  if (QAction* a = action(kCmdUndoEdit)) a->setEnabled(false);
}

// Each call replaces the level kept by the one before, so after three renames in one dialog only
// the third can be undone.
RenameDialogDone MainWindow::renameDone() {
  return [this](std::optional<DatasetSnapshot> before) {
    keepUndo(std::move(before));
    cards_->refreshAllCards(2, true);
  };
}

// search_ must already exist, because it becomes the parent of one of the shortcuts.
void MainWindow::addUndoShortcuts() {
  for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(search_)}) {
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Z")), window);
    // A window shortcut fires only while its own window is active, hence one for each of the two
    // windows.
    shortcut->setContext(Qt::WindowShortcut);
    // Going through dispatch gives the key the same treatment as the menu choice, help mode
    // included.
    connect(shortcut, &QShortcut::activated, this, [this] { dispatch(kCmdUndoEdit); });
  }
  if (QAction* a = action(kCmdUndoEdit)) a->setEnabled(false);
}

// Takes back the last kept command, once: the snapshot is used up and there is no redo. If the
// single-edit card does not close, the method returns with the level intact, so the command can be
// tried again.
void MainWindow::cmdUndoEdit() {
  // Something else changed the dataset since: restoring would lose it.
  if (!undo_ || changeStamp(dataset_) != undoStamp_) return dropUndo();
  // The working copy of a single edit lives in the tables about to be replaced.
  if (!cards_->closeSingleEditCard()) return;
  host_.setWaitCursor(true);
  // The move leaves undo_ still holding an emptied snapshot, so dropUndo has to follow before
  // anything tests it again.
  restoreSnapshot(dataset_, std::move(*undo_));
  dropUndo();
  // Slots of cards closed since (those of deleted objects) come back in the objects' masks:
  // they belong to no card now.
  std::uint32_t marked = 0;
  // Objects are numbered from 1 up to and including the header's count. The masks are merged first
  // so that each slot is looked at once, not once per object.
  for (std::int32_t i = 1; i <= dataset_.objs.header.count; ++i) marked |= dataset_.objs[i].slotMask;
  // Slot n is bit n-1: a merged mask of 5 means slots 1 and 3. If slot 1 has an open card and slot
  // 3 is free, only slot 3 is cleared.
  for (int slot = 1; slot <= 32; ++slot) {
    if ((marked & (1u << (slot - 1))) != 0 && cards_->slotIsFree(slot))
      clearSearchListSlot(dataset_, slot);
  }
  // The cards keep their object indices, which the copy still gives the same objects.
  cards_->refreshAllCards(1, true);
  refreshSearchWindow(search_->context(), true);
}

// A returned list is never empty, so callers need to test only for nullopt.
std::optional<std::vector<std::int32_t>> MainWindow::chooseEditObjects() {
  if (!objectChoiceAllowed(dataset_)) return std::nullopt;
  DeleteListDialog dialog("Select Objects for Operation...",
                          searchListForDialog(search_->context()), kEntryTextWidth, this,
                          "Continue...");
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<std::int32_t> objs;
  // The dialog returns the entry texts, not row positions; the object index is recovered from each
  // text.
  for (const std::string& entry : dialog.chosen()) objs.push_back(entryIndex(entry));
  if (objs.empty()) return std::nullopt;
  return objs;
}

// Callers run the edit with EditMode::Count to get the figures, then repeat it with
// EditMode::Apply once this returns true. Both calls must get the same arguments, or the question
// would quote the wrong counts.
bool MainWindow::confirmEdit(std::string_view text, const EditChanges& changes) {
  return confirmMultipleEdit(host_, options_, withChangeCounts(text, changes));
}

void MainWindow::cmdAddPair() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  // Taken before the dialog, which already makes the name, value and pair it is given.
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  AddPairDialog dialog(dataset_, host_, this);
  // Pair 0 stands for no pair, even when the dialog was accepted.
  if (dialog.exec() != QDialog::Accepted || dialog.pair() == 0) return;
  const std::int32_t pair = dialog.pair();
  if (!confirmEdit("Value will be added to all selected objects.",
                   addPairToObjects(dataset_, pair, *objs, EditMode::Count)))
    return;
  addPairToObjects(dataset_, pair, *objs, EditMode::Apply);
  keepUndo(std::move(before));
  cards_->refreshAllCards(2, false);
}

void MainWindow::cmdRemovePairs() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  RemovePairDialog dialog(dataset_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!confirmEdit("Value will be removed from all selected objects.",
                   removePairsFromObjects(dataset_, dialog.pairs(), *objs, EditMode::Count)))
    return;
  // Taken only after the confirmation, so a refused command costs no copy and leaves the earlier
  // undo level in place.
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  removePairsFromObjects(dataset_, dialog.pairs(), *objs, EditMode::Apply);
  keepUndo(std::move(before));
  cards_->refreshAllCards(2, false);
}

void MainWindow::cmdUseAsDescription() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  const std::vector<std::string> names = nameEntries(dataset_);
  NamePickerDialog dialog(names, this);
  if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0) return;
  // chosen() is a position in `names`, not a name index, so the lookup must use the very list the
  // dialog was given.
  const std::int32_t name = entryIndex(names[static_cast<std::size_t>(dialog.chosen())]);
  if (!confirmEdit("Description will change for all selected objects.",
                   useAsDescription(dataset_, name, *objs, EditMode::Count)))
    return;
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  useAsDescription(dataset_, name, *objs, EditMode::Apply);
  keepUndo(std::move(before));
  refreshSearchWindow(search_->context(), true);
  cards_->refreshAllCards(2, false);
}

void MainWindow::cmdLoadForegrounds() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  GeneralListDialog::Shape shape{.sorted = false, .textWidth = std::string::npos};
  std::optional<std::string> chosen =
      chooseFromList(this, "Load Foreground", "Overlay", foregroundEntries(dataset_), shape);
  // atoi reads the number leading the entry: "12 Frame" would give 12. Cancel gives 0, as does an
  // entry without a leading number, and both end the command.
  const int number = chosen ? std::atoi(chosen->c_str()) : 0;
  if (number <= 0) return;
  const auto frame = static_cast<std::int16_t>(number);
  if (!confirmEdit("Objects will lose current foreground.",
                   setForegrounds(dataset_, frame, *objs, EditMode::Count)))
    return;
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  setForegrounds(dataset_, frame, *objs, EditMode::Apply);
  keepUndo(std::move(before));
  cards_->refreshAllCards(2, false);
}

void MainWindow::cmdClearForegrounds() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  if (!confirmEdit("Objects will lose current foreground.",
                   setForegrounds(dataset_, 0, *objs, EditMode::Count)))
    return;
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  // Frame 0 removes the foreground, which is why cmdLoadForegrounds refuses it as a choice.
  setForegrounds(dataset_, 0, *objs, EditMode::Apply);
  keepUndo(std::move(before));
  cards_->refreshAllCards(2, false);
}

void MainWindow::cmdLoadBackgrounds() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  // The dialog works on a copy, so browsing elsewhere does not alter datasetDirectory_.
  std::string directory = datasetDirectory_;
  const std::string chosen = runFileDialog(this, FileDialogKind::LoadBackground, directory);
  if (chosen.empty()) return;
  const BackgroundCode code = confirmFileType(this, chosen, readTypeSwitches(ini_));
  if (code == 0) return;
  // The name is made relative before the counting pass, so that Count and Apply both work with the
  // form that is stored.
  const std::string stored = makeDatasetRelative(dataset_.defaultPath, chosen);
  if (!confirmEdit("Objects will lose current background.",
                   setBackgrounds(dataset_, stored, code, *objs, EditMode::Count)))
    return;
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  setBackgrounds(dataset_, stored, code, *objs, EditMode::Apply);
  keepUndo(std::move(before));
  cards_->refreshAllCards(1, false);
}

void MainWindow::cmdClearBackgrounds() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  if (!confirmEdit("Objects will lose current background.",
                   setBackgrounds(dataset_, "", 0, *objs, EditMode::Count)))
    return;
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  // An empty name with type code 0 takes the background away; cmdLoadBackgrounds stops at code 0
  // and so does not reach this case.
  setBackgrounds(dataset_, "", 0, *objs, EditMode::Apply);
  keepUndo(std::move(before));
  cards_->refreshAllCards(1, false);
}

// There is no confirmation step here; the undo level is what lets the user go back.
void MainWindow::cmdSetStarter() {
  if (!objectChoiceAllowed(dataset_)) return;
  StarterDialog dialog(searchListForDialog(search_->context()), this);
  if (dialog.exec() != QDialog::Accepted || !dialog.starter()) return;
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  setStarter(dataset_, *dialog.starter());
  keepUndo(std::move(before));
  cards_->refreshAllCards(3, true);
}

// Works on the whole dataset, so no objects are chosen first.
void MainWindow::cmdDeleteSpares() {
  if (!confirmEdit("All unused attributes will be deleted.",
                   deleteAllSpares(dataset_, EditMode::Count)))
    return;
  // Set only after the question has been answered; the snapshot and the deletion both run under
  // it.
  host_.setWaitCursor(true);
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  deleteAllSpares(dataset_, EditMode::Apply);
  keepUndo(std::move(before));
}

void MainWindow::cmdSecondaryNames() {
  SecondaryNamesDialog dialog(dataset_, host_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  std::optional<DatasetSnapshot> before = snapshotForUndo();
  setPrimaryNames(dataset_, dialog.primary());
  keepUndo(std::move(before));
}

// The result of exec is ignored because the dialog makes its changes while open and reports each
// through renameDone, which keeps the undo level and refreshes the cards.
void MainWindow::cmdEditName() {
  // A merge frees pairs, which the single-edit card's working copy may hold.
  if (!cards_->closeSingleEditCard()) return;
  EditNameDialog dialog(dataset_, host_, options_, renameDone(), this);
  dialog.exec();
}

void MainWindow::cmdEditValue() {
  if (!cards_->closeSingleEditCard()) return;
  EditValueDialog dialog(dataset_, host_, options_, renameDone(), this);
  dialog.exec();
}

}  // namespace kenmo::ui
