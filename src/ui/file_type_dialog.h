// The file-type question (template "FileType"): which kind of background a file is, when its
// content does not tell.
#pragma once

#include <QDialog>
#include <string>

#include "render/background_type.h"

class QListWidget;

namespace kenmo::ui {

// Controls: "Confirm file type:", 702 (sorted; the extension's entry preselected), 1 "OK",
// 2 "Cancel".
class FileTypeDialog : public QDialog {
 public:
  FileTypeDialog(const std::string& path, const TypeSwitches& switches, QWidget* parent = nullptr);

  // The code of the entry chosen by OK or a double click; 0 after Cancel.
  BackgroundCode code() const { return code_; }

 private:
  void choose();

  QListWidget* list_ = nullptr;
  BackgroundCode code_ = 0;
};

// Runs the dialog modally: the chosen code, 0 for Cancel.
BackgroundCode confirmFileType(QWidget* parent, const std::string& path,
                               const TypeSwitches& switches);

}  // namespace kenmo::ui
