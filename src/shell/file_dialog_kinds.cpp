/*
 * Holds the fixed settings of each file dialog in a table indexed by kind, and splits the stored
 * filter lists into pairs for a dialog.
 */
#include "shell/file_dialog_kinds.h"

#include <array>

namespace kenmo {
namespace {

// Filter lists 802, 806 and 807. The background list is built from the file types instead.
constexpr std::string_view kExportFilters = "Comma delimited file|*.cdf *.csv|";
constexpr std::string_view kOpenFilters = "KENMO data files|*.duv|Comma delimited files|*.cdf|";
constexpr std::string_view kSaveFilters = "KENMO data files|*.duv|";

// The rows must follow the order of the FileDialogKind values, as the lookup does not compare the
// kind.
constexpr std::array kSpecs = {
    FileDialogSpec{FileDialogKind::Open, "Open File", kOpenFilters, "DUV", false, true},
    FileDialogSpec{FileDialogKind::Append, "Append File", kOpenFilters, "DUV", false, true},
    FileDialogSpec{FileDialogKind::LoadBackground, "Load Background File", "", "", false, false},
    FileDialogSpec{FileDialogKind::SaveAs, "Save As", kSaveFilters, "DUV", true, true},
    FileDialogSpec{FileDialogKind::ExportAs, "Export As", kExportFilters, "CDF", true, false},
};

}  // namespace

const FileDialogSpec& fileDialogSpec(FileDialogKind kind) {
  // Kinds start at 1, so ExportAs, 5, reads row 4; there is no range check.
  return kSpecs[static_cast<std::size_t>(kind) - 1];
}

std::vector<std::pair<std::string, std::string>> splitFilterList(std::string_view filters) {
  std::vector<std::pair<std::string, std::string>> pairs;
  // The background list is empty, and back() below needs at least one character.
  if (filters.empty()) return pairs;
  const char separator = filters.back();
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i < filters.size(); ++i) {
    // "A|*.a|B|*.b|" gives four fields and so two pairs.
    if (filters[i] == separator) {
      fields.emplace_back(filters.substr(start, i - start));
      start = i + 1;
    }
  }
  // Steps by two and drops an odd last field instead of reading past the end.
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) pairs.emplace_back(fields[i], fields[i + 1]);
  return pairs;
}

}  // namespace kenmo
