/*
 * Answers the single-edit card's questions by running one modal dialog per call over owner_ and
 * handing back plain values. Each dialog lives on the stack or inside a helper, so its result is
 * copied out before the method returns. Cancel comes back as an empty optional, or as 0 from the
 * two load methods, which pick an entry from a list and read a number out of its text.
 */
#include "ui/qt_single_edit_dialogs.h"

#include <charconv>

#include "cards/text_properties.h"
#include "query/list_entry.h"
#include "ui/attributes_dialog.h"
#include "ui/edit_spot_dialog.h"
#include "ui/file_dialog.h"
#include "ui/file_type_dialog.h"
#include "ui/general_list_dialog.h"
#include "ui/save_text_dialog.h"
#include "ui/text_properties_dialog.h"

namespace kenmo::ui {
namespace {

// The frame number at the start of a "%4d : name" entry (after its blanks); 0 when none.
int frameNumberOf(const std::string& entry) {
  // from_chars doesn't skip blanks itself, so they are passed over first. For "  12 : Sky" start
  // is 2 and reading stops at the blank after 12.
  std::size_t start = entry.find_first_not_of(' ');
  if (start == std::string::npos) return 0;
  int number = 0;
  // When there are no digits, or the number doesn't fit an int, from_chars leaves number at 0, the
  // same answer as for a blank entry.
  std::from_chars(entry.data() + start, entry.data() + entry.size(), number);
  return number;
}

}  // namespace

std::int32_t QtSingleEditDialogs::loadObject(const std::vector<std::string>& entries) {
  std::optional<std::string> chosen = chooseFromList(owner_, "Load Object", "Load", entries, {});
  // The result is the index carried in the entry's text, not the row in the list; 0 stands for
  // Cancel.
  return chosen ? entryIndex(*chosen) : 0;
}

std::optional<SavedText> QtSingleEditDialogs::saveObject(const SavedText& start) {
  return askSavedText(owner_, "Save Object", "&Description:", start);
}

int QtSingleEditDialogs::loadForeground(const std::vector<std::string>& entries) {
  // The entries are whole texts in the foreground list's order.
  GeneralListDialog::Shape shape{.sorted = false, .textWidth = std::string::npos};
  std::optional<std::string> chosen =
      chooseFromList(owner_, "Load Foreground", "Overlay", entries, shape);
  // This list identifies its entries by the leading frame number, so entryIndex, which loadObject
  // uses, isn't applied here.
  return chosen ? frameNumberOf(*chosen) : 0;
}

std::optional<SavedText> QtSingleEditDialogs::saveForeground(const SavedText& start) {
  return askSavedText(owner_, "Save Foreground", "&Name:", start);
}

std::optional<std::vector<std::int32_t>> QtSingleEditDialogs::editAttributes(
    QueryContext& ctx, const std::vector<std::int32_t>& pairs) {
  AttributesDialog dialog(ctx, pairs, owner_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.pairs();
}

std::optional<SpotForm> QtSingleEditDialogs::editSpot(QueryContext& ctx, const SpotForm& start,
                                                      const TextDefaults& defaults) {
  EditSpotDialog dialog(ctx, start, defaults, owner_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.form();
}

std::optional<std::pair<std::int16_t, std::int16_t>> QtSingleEditDialogs::spotTextProperties(
    std::int16_t textStyle1, std::int16_t textStyle2, const TextDefaults& defaults) {
  TextPropertiesDialog dialog(spotTextForm(textStyle1, textStyle2, defaults), owner_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The form is written back into the by-value parameters, so the caller sees new styles only
  // through the returned pair, and none after Cancel.
  applySpotTextForm(dialog.form(), defaults, textStyle1, textStyle2);
  return std::pair{textStyle1, textStyle2};
}

std::string QtSingleEditDialogs::chooseBackgroundFile() {
  return runFileDialog(owner_, FileDialogKind::LoadBackground, directory_);
}

BackgroundCode QtSingleEditDialogs::confirmFileType(const std::string& path) {
  // The ui:: prefix is needed: inside the class the plain name finds this one-argument member and
  // hides the free function.
  return ui::confirmFileType(owner_, path, switches_);
}

}  // namespace kenmo::ui
