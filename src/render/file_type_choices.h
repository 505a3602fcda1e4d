// What the file-type confirmation dialog shows for a file: its caption, the names it lists and
// the entry it preselects, and the code an answer stands for. The window itself is the UI's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/background_type.h"

namespace kenmo {

struct FileTypeChoices {
  std::string caption;
  std::vector<std::string_view> names;       // in index order; the dialog's list sorts them
  std::optional<std::string_view> selected;  // the extension's entry when it is listed
};

// The caption is `path` when shorter than 25 characters, else its first 10 characters, "..."
// and the part from its last separator ('\' or '/', included); a long path without a separator
// is shown whole.
FileTypeChoices fileTypeChoices(std::string_view path, const TypeSwitches& switches);

// The code the dialog returns for the chosen name: that of the matching index, or 0.
BackgroundCode codeOfChosenTypeName(std::string_view name);

}  // namespace kenmo
