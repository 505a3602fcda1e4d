// The one-line save dialog (template "GeneralString"): Save Object edits the description,
// Save Foreground the frame's name; both with the "New entry" box.
#pragma once

#include <QDialog>

#include "cards/single_edit_dialogs.h"

class QCheckBox;
class QLineEdit;

namespace kenmo::ui {

// Controls: 700 (at most 900 characters) under `label`, 705 "&New entry", 1 "Save", 2 "Cancel".
class SaveTextDialog : public QDialog {
 public:
  SaveTextDialog(const QString& caption, const QString& label, const SavedText& start,
                 QWidget* parent = nullptr);

  // The field and the box as the user left them (the caller checks the text).
  SavedText saved() const;

 private:
  QLineEdit* text_ = nullptr;
  QCheckBox* newEntry_ = nullptr;
};

// Runs the dialog modally: what Save left, or nothing for Cancel.
std::optional<SavedText> askSavedText(QWidget* parent, const QString& caption, const QString& label,
                                      const SavedText& start);

}  // namespace kenmo::ui
