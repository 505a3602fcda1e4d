#include "ui/query_pickers.h"

#include "ui/name_picker_dialog.h"
#include "ui/value_picker_dialog.h"

namespace kenmo::ui {

QueryPrompts::ValuesChoice DialogPrompts::pickValues(std::string_view name,
                                                     const std::vector<std::string>& entries) {
  ValuePickerDialog dialog(name, entries, parent_);
  dialog.exec();
  return dialog.choice();
}

int DialogPrompts::pickName(const std::vector<std::string>& entries) {
  NamePickerDialog dialog(entries, parent_);
  return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

}  // namespace kenmo::ui
