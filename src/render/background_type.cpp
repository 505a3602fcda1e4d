/*
 * Maps between stored type codes, dialog positions and dialog names through one table whose row
 * order is the dialog order. The lookups by code and by name scan through the index functions, so
 * they follow the table when it changes. Visibility is a separate question: a type hidden by a
 * switch keeps its index and still converts both ways.
 */
#include "render/background_type.h"

#include <array>

#include "shell/settings.h"

namespace kenmo {
namespace {

struct TypeRow {
  BackgroundType code;
  std::string_view name;
  int governedBy;  // 0 none, 1 "Undocumented", 2 "UseISVBFilters"
};

constexpr int kUndocumented = 1;
constexpr int kIsvb = 2;

// The file-type dialog's names in index order 1..16.
constexpr std::array<TypeRow, kFileTypeCount> kTypes{{
    {BackgroundType::S7kDos, "Autotrol Series 7000 plot (DOS format)", kUndocumented},
    {BackgroundType::AsciiText, "ASCII text file", 0},
    {BackgroundType::WindowsBitmap, "Windows bitmap", 0},
    {BackgroundType::AnsysFile33, "ANSYS file33 plot", kUndocumented},
    {BackgroundType::Hpgl, "HPGL plot file", 0},
    {BackgroundType::WordPerfect, "Word Perfect 5.x document", 0},
    {BackgroundType::Program, "Executable program", 0},
    {BackgroundType::S7kUnix, "Autotrol Series 7000 plot (UNIX format)", kUndocumented},
    {BackgroundType::WindowsMetafile, "Windows metafile", 0},
    {BackgroundType::MiscVector, "Miscellaneous vector", kIsvb},
    {BackgroundType::MiscBitmap, "Miscellaneous bitmap", kIsvb},
    {BackgroundType::Pcx, "PCX (ZSoft Paintbrush) image", 0},
    {BackgroundType::Targa, "Truevision TARGA image", 0},
    {BackgroundType::Tiff, "TIFF (Tagged Image) file", 0},
    {BackgroundType::Gif, "Graphics Interchange (GIF) file", 0},
    {BackgroundType::WindowsWrite, "Windows Write file", 0},
}};

// Dialog indices start at 1 and the array at 0, so index 5 reads kTypes[4], the HPGL row. Index 0
// and anything outside the range give nullptr, which callers must test.
const TypeRow* row(int index) {
  return index >= 1 && index <= kFileTypeCount ? &kTypes[static_cast<std::size_t>(index - 1)]
                                               : nullptr;
}

}  // namespace

BackgroundCode codeOfTypeIndex(int index) {
  const TypeRow* r = row(index);
  return r ? static_cast<BackgroundCode>(r->code) : 0;
}

int typeIndexOfCode(BackgroundCode code) {
  for (int i = 1; i <= kFileTypeCount; ++i) {
    // The zero check keeps code 0 at index 0, since codeOfTypeIndex also uses 0 to mean "no such
    // row".
    if (codeOfTypeIndex(i) == code && code != 0) return i;
  }
  return 0;
}

std::string_view typeIndexName(int index) {
  const TypeRow* r = row(index);
  return r ? r->name : std::string_view{};
}

int typeIndexOfName(std::string_view name) {
  for (int i = 1; i <= kFileTypeCount; ++i) {
    // The comparison is exact, case included, so "windows bitmap" finds nothing.
    if (typeIndexName(i) == name) return i;
  }
  return 0;
}

bool typeIndexListed(int index, const TypeSwitches& switches) {
  const TypeRow* r = row(index);
  if (!r) return false;
  // Nonzero of either sign turns the types on. Rows governed by neither switch fall through and
  // are listed.
  if (r->governedBy == kUndocumented) return switches.undocumented != 0;
  if (r->governedBy == kIsvb) return switches.useIsvbFilters != 0;
  return true;
}

// Reads the settings afresh on each call and keeps nothing between calls.
TypeSwitches readTypeSwitches(const ProfileFile& ini) {
  TypeSwitches switches;
  switches.undocumented = readIntSetting(ini, kOptionsSection, "Undocumented");
  switches.useIsvbFilters = readIntSetting(ini, kOptionsSection, "UseISVBFilters");
  return switches;
}

}  // namespace kenmo
