/*
 * Keeps the layouts in one table that serves both the list of names offered and the way back from
 * a name to its layout, so the two cannot drift apart.
 */
#include "shell/export_choices.h"

#include <array>

namespace kenmo {
namespace {

constexpr int kNothingSelected = 91;

struct LayoutEntry {
  std::string_view name;
  ExportLayout layout;
  // False hides the layout from print mode only.
  bool printable;
};

// The dialog's layout box, already in its sorted order.
constexpr std::array<LayoutEntry, 4> kLayouts{{
    {"Comma separated fields", ExportLayout::Comma, true},
    {"Fixed width columns", ExportLayout::Fixed, true},
    {"Paragraph per object", ExportLayout::Paragraph, true},
    {"Tabbed columns", ExportLayout::Tabbed, false},
}};

}  // namespace

std::vector<std::string_view> exportLayoutNames(ExportMode mode) {
  std::vector<std::string_view> names;
  for (const LayoutEntry& e : kLayouts) {
    if (mode == ExportMode::File || e.printable) names.push_back(e.name);
  }
  return names;
}

bool exportLayoutOfName(std::string_view name, ExportLayout& layout) {
  for (const LayoutEntry& e : kLayouts) {
    // The match is exact, including case; `layout` is left untouched when nothing matches.
    if (e.name == name) {
      layout = e.layout;
      return true;
    }
  }
  return false;
}

bool exportChoicesOutputSomething(const ExportChoices& choices, Host& host) {
  // includeNames does not count as output, so default choices are refused until a name or field is
  // chosen.
  if (!choices.names.empty() || choices.includeDescription || choices.includeBackground) {
    return true;
  }
  host.reportMessage(kNothingSelected);
  return false;
}

}  // namespace kenmo
