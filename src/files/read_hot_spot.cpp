/*
 * Finishes a hot spot that a reader has decoded: style marks are taken off, a direct link's ID is
 * shifted, both texts are stored and the spot is appended. A failure at either of the last two
 * steps releases the texts again.
 */
#include "files/read_hot_spot.h"

#include <charconv>
#include <string>

#include "store/records.h"

namespace kenmo {

std::string shiftLinkTarget(std::string_view actionText, std::int32_t idOffset) {
  std::size_t start = actionText.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::string(actionText);
  std::int64_t id = 0;
  const char* first = actionText.data() + start;
  const char* last = actionText.data() + actionText.size();
  // Blanks before the number are not kept: "  12 x" with offset 100 becomes "112 x". A number too
  // large for 64 bits is an error here too, and leaves the text unchanged.
  auto [end, error] = std::from_chars(first, last, id);
  if (error != std::errc()) return std::string(actionText);
  // Everything after the number stays as it was.
  std::string shifted = std::to_string(id + idOffset);
  shifted.append(end, last);
  return shifted;
}

bool appendReadHotSpot(Dataset& ds, ForegroundEntry& frame, HotSpot spot, std::string_view text,
                       std::string_view actionText, std::int32_t idOffset, SpotTextSource source) {
  const bool textIndex = source == SpotTextSource::TextIndex;
  if (textIndex && !text.empty() && text.front() == '^') {
    spot.textStyle2 = 1;
    text.remove_prefix(1);
  } else if (textIndex && !text.empty() && text.front() == '%') {
    spot.textStyle2 = 3;
    text.remove_prefix(1);
  }
  std::string action;
  if (spot.action == 1 && idOffset > 0) {
    action = shiftLinkTarget(actionText, idOffset);
  } else {
    if (textIndex && !actionText.empty() && actionText.front() == ' ') actionText.remove_prefix(1);
    action = actionText;
  }
  spot.text = storeString(ds, text);
  spot.actionText = storeString(ds, action);
  // An offset of 0 means failure only when there was text to store.
  const bool stored = (text.empty() || spot.text != 0) && (action.empty() || spot.actionText != 0);
  if (!stored || !appendHotSpot(frame, spot)) {
    freeString(ds, spot.text);
    freeString(ds, spot.actionText);
    ds.host().reportMessage(7);
    return false;
  }
  return true;
}

}  // namespace kenmo
