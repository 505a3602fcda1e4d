// What the Export Options dialog chooses: layout, names, included fields and the objects to
// export, with the dialog's defaults; and the layouts the dialog offers for export and for print.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace kenmo {

// Export mode: write a text file, or print.
enum class ExportMode { File = 1, Print = 2 };

// The layout letter: the first character of the layout's name. With attribute names included,
// Paragraph is written as the paragraph-with-names layout.
enum class ExportLayout : char {
  Comma = 'C',
  Fixed = 'F',
  Paragraph = 'P',
  Tabbed = 'T',
};

// The dialog reads at most this many selected names.
inline constexpr std::size_t kExportNameLimit = 500;

struct ExportChoices {
  ExportLayout layout = ExportLayout::Fixed;
  // Name Atts in the order of the dialog's name list (sorted by name).
  std::vector<std::int32_t> names;
  bool includeDescription = false;
  bool includeBackground = false;
  bool includeNames = true;   // "Include attribute names"
  bool wholeDataset = false;  // "Whole dataset" rather than "Contents of search list"
};

// The names of the layouts the dialog offers in `mode`, in the order of its sorted box;
// "Tabbed columns" only when exporting to a file.
std::vector<std::string_view> exportLayoutNames(ExportMode mode);

// The layout a name of exportLayoutNames stands for (its first letter); false for other texts.
bool exportLayoutOfName(std::string_view name, ExportLayout& layout);

// False, with message 91, when nothing would be output: no name chosen and neither the
// description nor the background included.
bool exportChoicesOutputSomething(const ExportChoices& choices, Host& host);

}  // namespace kenmo
