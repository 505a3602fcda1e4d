// The Name picker ("Attribute Names", template NAME): one attribute name from a list of entries.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace kenmo::ui {

// Controls: 707 "Available names:", 1 "Select", 2 "Cancel".
class NamePickerDialog : public QDialog {
 public:
  explicit NamePickerDialog(const std::vector<std::string>& entries, QWidget* parent = nullptr);

  // The position in `entries` of the chosen name, or -1 for none.
  int chosen() const { return chosen_; }

 private:
  void select();

  QListWidget* list_ = nullptr;
  int chosen_ = -1;
};

}  // namespace kenmo::ui
