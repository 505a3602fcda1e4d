/*
 * Runs the two query pickers as modal dialogs and returns what was picked.
 */
#include "ui/query_pickers.h"

#include "query/value_counts.h"
#include "store/tree_index.h"
#include "ui/name_picker_dialog.h"
#include "ui/value_picker_dialog.h"

namespace kenmo::ui {

QueryPrompts::ValuesChoice DialogPrompts::pickValues(std::string_view name,
                                                     const std::vector<std::string>& entries) {
  ValuePickerDialog dialog(name, entries, parent_);
  if (dataset_) {
    // A lookup result of 0 means the name isn't in the names tree; the picker then opens without
    // counts.
    if (std::int32_t att = treeFindKey(*dataset_, kNamesTree, name, 0))
      dialog.showCounts(valueCountsInSearch(*dataset_, att));
  }
  dialog.exec();
  return dialog.choice();
}

int DialogPrompts::pickName(const std::vector<std::string>& entries) {
  NamePickerDialog dialog(entries, parent_);
  // Cancel is reported as -1.
  return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

}  // namespace kenmo::ui
