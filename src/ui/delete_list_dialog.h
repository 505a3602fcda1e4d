// The dialogs that pick several entries to delete (template "GeneralListM"): Delete Object over
// the search list and Delete Foreground over the stored frames, with "Select &All".
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace kenmo::ui {

inline constexpr int kCtlDeleteList = 702;
inline constexpr int kCtlSelectAll = 3;

class DeleteListDialog : public QDialog {
 public:
  // `caption` "Delete Object" or "Delete Foreground"; `entries` as the lists show them, with
  // `textWidth` characters of text before a record index (0: the whole entry is text).
  // `okText` names the OK button: the Edit menu's object choice is this dialog under the
  // caption "Select Objects for Operation..." with "Continue...".
  DeleteListDialog(const QString& caption, const std::vector<std::string>& entries,
                   std::size_t textWidth, QWidget* parent = nullptr,
                   const QString& okText = "Delete");
  // The entries selected when Delete closed the dialog, in list order.
  const std::vector<std::string>& chosen() const { return chosen_; }

 private:
  void finish();

  QListWidget* list_ = nullptr;
  std::vector<std::string> chosen_;
};

}  // namespace kenmo::ui
