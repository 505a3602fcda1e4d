// The main window's Edit menu commands over many objects, and Edit Name and Edit Value. The
// dialogs collect the choice, the core makes the change (editing/), and the views that show it
// are refreshed.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_browser.h"
#include "cards/foreground_frames.h"
#include "editing/confirm_multiple_edit.h"
#include "editing/multi_object_edits.h"
#include "query/list_entry.h"
#include "query/query_context.h"
#include "query/search_list.h"
#include "render/background_type.h"
#include "shell/dataset_paths.h"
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

std::optional<std::vector<std::int32_t>> MainWindow::chooseEditObjects() {
  if (!objectChoiceAllowed(dataset_)) return std::nullopt;
  DeleteListDialog dialog("Select Objects for Operation...",
                          searchListForDialog(search_->context()), kEntryTextWidth, this,
                          "Continue...");
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<std::int32_t> objs;
  for (const std::string& entry : dialog.chosen()) objs.push_back(entryIndex(entry));
  if (objs.empty()) return std::nullopt;
  return objs;
}

bool MainWindow::confirmEdit(std::string_view text, const EditChanges& changes) {
  return confirmMultipleEdit(host_, options_, withChangeCounts(text, changes));
}

void MainWindow::cmdAddPair() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  AddPairDialog dialog(dataset_, host_, this);
  if (dialog.exec() != QDialog::Accepted || dialog.pair() == 0) return;
  const std::int32_t pair = dialog.pair();
  if (!confirmEdit("Value will be added to all selected objects.",
                   addPairToObjects(dataset_, pair, *objs, EditMode::Count)))
    return;
  addPairToObjects(dataset_, pair, *objs, EditMode::Apply);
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
  removePairsFromObjects(dataset_, dialog.pairs(), *objs, EditMode::Apply);
  cards_->refreshAllCards(2, false);
}

void MainWindow::cmdUseAsDescription() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  const std::vector<std::string> names = nameEntries(dataset_);
  NamePickerDialog dialog(names, this);
  if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0) return;
  const std::int32_t name = entryIndex(names[static_cast<std::size_t>(dialog.chosen())]);
  if (!confirmEdit("Description will change for all selected objects.",
                   useAsDescription(dataset_, name, *objs, EditMode::Count)))
    return;
  useAsDescription(dataset_, name, *objs, EditMode::Apply);
  refreshSearchWindow(search_->context(), true);
  cards_->refreshAllCards(2, false);
}

void MainWindow::cmdLoadForegrounds() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  GeneralListDialog::Shape shape{.sorted = false, .textWidth = std::string::npos};
  std::optional<std::string> chosen =
      chooseFromList(this, "Load Foreground", "Overlay", foregroundEntries(dataset_), shape);
  const int number = chosen ? std::atoi(chosen->c_str()) : 0;
  if (number <= 0) return;
  const auto frame = static_cast<std::int16_t>(number);
  if (!confirmEdit("Objects will lose current foreground.",
                   setForegrounds(dataset_, frame, *objs, EditMode::Count)))
    return;
  setForegrounds(dataset_, frame, *objs, EditMode::Apply);
  cards_->refreshAllCards(2, false);
}

void MainWindow::cmdClearForegrounds() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  if (!confirmEdit("Objects will lose current foreground.",
                   setForegrounds(dataset_, 0, *objs, EditMode::Count)))
    return;
  setForegrounds(dataset_, 0, *objs, EditMode::Apply);
  cards_->refreshAllCards(2, false);
}

void MainWindow::cmdLoadBackgrounds() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  std::string directory = datasetDirectory_;
  const std::string chosen = runFileDialog(this, FileDialogKind::LoadBackground, directory);
  if (chosen.empty()) return;
  const BackgroundCode code = confirmFileType(this, chosen, readTypeSwitches(ini_));
  if (code == 0) return;
  const std::string stored = makeDatasetRelative(dataset_.defaultPath, chosen);
  if (!confirmEdit("Objects will lose current background.",
                   setBackgrounds(dataset_, stored, code, *objs, EditMode::Count)))
    return;
  setBackgrounds(dataset_, stored, code, *objs, EditMode::Apply);
  cards_->refreshAllCards(1, false);
}

void MainWindow::cmdClearBackgrounds() {
  std::optional<std::vector<std::int32_t>> objs = chooseEditObjects();
  if (!objs) return;
  if (!confirmEdit("Objects will lose current background.",
                   setBackgrounds(dataset_, "", 0, *objs, EditMode::Count)))
    return;
  setBackgrounds(dataset_, "", 0, *objs, EditMode::Apply);
  cards_->refreshAllCards(1, false);
}

void MainWindow::cmdSetStarter() {
  if (!objectChoiceAllowed(dataset_)) return;
  StarterDialog dialog(searchListForDialog(search_->context()), this);
  if (dialog.exec() != QDialog::Accepted || !dialog.starter()) return;
  setStarter(dataset_, *dialog.starter());
  cards_->refreshAllCards(3, true);
}

void MainWindow::cmdDeleteSpares() {
  if (!confirmEdit("All unused attributes will be deleted.",
                   deleteAllSpares(dataset_, EditMode::Count)))
    return;
  host_.setWaitCursor(true);
  deleteAllSpares(dataset_, EditMode::Apply);
}

void MainWindow::cmdSecondaryNames() {
  SecondaryNamesDialog dialog(dataset_, host_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  setPrimaryNames(dataset_, dialog.primary());
}

void MainWindow::cmdEditName() {
  // A merge frees pairs, which the single-edit card's working copy may hold.
  if (!cards_->closeSingleEditCard()) return;
  EditNameDialog dialog(dataset_, host_, options_, [this] { cards_->refreshAllCards(2, true); },
                        this);
  dialog.exec();
}

void MainWindow::cmdEditValue() {
  if (!cards_->closeSingleEditCard()) return;
  EditValueDialog dialog(dataset_, host_, options_, [this] { cards_->refreshAllCards(2, true); },
                         this);
  dialog.exec();
}

}  // namespace kenmo::ui
