// The kinds of the one file-name dialog: title, filter list, default extension and mode.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kenmo {

enum class FileDialogKind { Open = 1, Append = 2, LoadBackground = 3, SaveAs = 4, ExportAs = 5 };

struct FileDialogSpec {
  FileDialogKind kind;
  std::string_view title;
  std::string_view filters;           // "description|patterns|..." as stored in the resource
  std::string_view defaultExtension;  // "" for none
  bool save;                          // a save dialog (overwrite asks); else the file must exist
  bool setsDatasetDirectory;          // the chosen file's directory becomes the dataset directory
};

const FileDialogSpec& fileDialogSpec(FileDialogKind kind);

// The (description, patterns) pairs of a filter list whose last character separates its fields.
std::vector<std::pair<std::string, std::string>> splitFilterList(std::string_view filters);

}  // namespace kenmo
