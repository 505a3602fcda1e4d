// The one-choice object list (template "GeneralList"), opened under different captions and OK
// texts: Load Object ("Load"), Load Foreground ("Overlay") and Direct Link to Object ("Link").
#pragma once

#include <QDialog>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "query/list_entry.h"

class QListWidget;

namespace kenmo::ui {

// Controls: 702 "Available &entries:", 1 (OK, under the given text), 2 "Cancel".
class GeneralListDialog : public QDialog {
 public:
  struct Shape {
    bool sorted = true;                       // object entries sort by text; frames keep list order
    std::size_t textWidth = kEntryTextWidth;  // how much of each entry is shown
  };

  GeneralListDialog(const QString& caption, const QString& okText,
                    const std::vector<std::string>& entries, Shape shape,
                    QWidget* parent = nullptr);

  // The whole entry chosen by OK or a double click; nothing after Cancel.
  const std::optional<std::string>& chosen() const { return chosen_; }

 private:
  void choose();

  QListWidget* list_ = nullptr;
  std::optional<std::string> chosen_;
};

// Runs the dialog modally; the chosen entry or nothing.
std::optional<std::string> chooseFromList(QWidget* parent, const QString& caption,
                                          const QString& okText,
                                          const std::vector<std::string>& entries,
                                          GeneralListDialog::Shape shape);

}  // namespace kenmo::ui
