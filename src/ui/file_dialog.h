// The one file-name dialog, in its five kinds.
#pragma once

#include <QWidget>
#include <string>

#include "shell/file_dialog_kinds.h"

namespace kenmo::ui {

// Runs the dialog of `kind` starting in `directory`; returns the chosen path as chosen, or
// "" when cancelled. Kinds that set the dataset directory set `directory` to the file's one.
std::string runFileDialog(QWidget* owner, FileDialogKind kind, std::string& directory);

}  // namespace kenmo::ui
