/*
 * Walks every foreground frame's hot spots and swaps a renamed attribute name inside their stored
 * strings, moving each changed text to a newly stored string and counting the changes.
 */
#include "editing/spot_text_rename.h"

#include <string>

#include "store/records.h"

namespace kenmo {
namespace {

// True when the text at `offset` changed.
bool replaceFirst(Dataset& ds, std::int32_t& offset, std::string_view oldName,
                  std::string_view newName, bool query) {
  // An owned copy, because the stored string is freed before the new one is written.
  std::string text(heapString(ds, offset));
  const std::size_t at = text.find(oldName);
  if (at == std::string::npos) return false;
  std::string replacement(newName);
  // With Color renamed to Eye color, the query Color=red becomes "Eye color"=red; at position 0
  // there is no preceding character to test.
  const bool quote = query && newName.find(' ') != std::string_view::npos &&
                     oldName.find(' ') == std::string_view::npos &&
                     (at == 0 || text[at - 1] != '"');
  if (quote) replacement = "\"" + replacement + "\"";
  text.replace(at, oldName.size(), replacement);
  freeString(ds, offset);
  offset = storeString(ds, text);
  return true;
}

}  // namespace

int renameInSpotTexts(Dataset& ds, std::string_view oldName, std::string_view newName) {
  if (oldName.empty() || newName.empty()) return 0;
  int changed = 0;
  for (ForegroundEntry& frame : ds.foregrounds) {
    for (HotSpot& spot : frame.spots) {
      if (replaceFirst(ds, spot.text, oldName, newName, false)) ++changed;
      if (replaceFirst(ds, spot.actionText, oldName, newName, true)) ++changed;
    }
  }
  return changed;
}

}  // namespace kenmo
