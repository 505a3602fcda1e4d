/*
 * Moves foreground frames between the dataset's list and a scratch entry by deep copy. Names and
 * spot texts live in the dataset's string heap, so each copy stores its own strings and each
 * discarded frame frees them. Loading clears the scratch frame before filling it; storing takes
 * the old frame out of the list before putting the new one in. Objects refer to frames by number,
 * so removing a frame also clears those references.
 */
#include "cards/foreground_frames.h"

#include <algorithm>
#include <cstdio>

#include "files/read_hot_spot.h"
#include "store/records.h"

namespace kenmo {
namespace {

constexpr int kMessageFrameMissing = 21;

std::int16_t highestFrameNumber(const Dataset& ds) {
  std::int16_t highest = 0;
  for (const ForegroundEntry& f : ds.foregrounds) highest = std::max(highest, f.number);
  return highest;
}

}  // namespace

// The spots hold the references to their heap strings, so the strings are freed before the list is
// emptied.
void freeSpotList(Dataset& ds, ForegroundEntry& frame) {
  for (HotSpot& spot : frame.spots) {
    freeString(ds, spot.text);
    freeString(ds, spot.actionText);
  }
  frame.spots.clear();
}

void freeFrame(Dataset& ds, ForegroundEntry& frame) {
  freeSpotList(ds, frame);
  freeString(ds, frame.fileName);
  frame.number = 0;
}

// Stops at the first spot that cannot be appended and returns false; the spots appended before it
// stay in `to`.
bool copySpots(Dataset& ds, const ForegroundEntry& from, ForegroundEntry& to) {
  // Texts are copied before the spots are appended: `from` and `to` may share the heap's block.
  std::vector<std::pair<std::string, std::string>> texts;
  texts.reserve(from.spots.size());
  for (const HotSpot& s : from.spots)
    texts.emplace_back(heapString(ds, s.text), heapString(ds, s.actionText));
  std::vector<HotSpot> spots = from.spots;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    if (!appendReadHotSpot(ds, to, spots[i], texts[i].first, texts[i].second, 0,
                           SpotTextSource::TextIndex))
      return false;
  }
  return true;
}

std::int16_t loadScratchFrame(Dataset& ds, ForegroundEntry& scratch, std::int16_t number) {
  freeFrame(ds, scratch);
  if (number <= 0) return 0;
  const ForegroundEntry* stored = findForeground(ds, number);
  if (!stored) {
    ds.host().reportMessage(kMessageFrameMissing);
    return 0;
  }
  ForegroundEntry copy = *stored;  // the list may move while strings are stored
  scratch.number = copy.number;
  scratch.fileName = storeString(ds, heapString(ds, copy.fileName));
  copySpots(ds, copy, scratch);
  return number;
}

bool storeForeground(Dataset& ds, ForegroundEntry& scratch, Obj& scratchObject,
                     std::int16_t number, StoreMode mode) {
  auto it = std::find_if(ds.foregrounds.begin(), ds.foregrounds.end(),
                         [&](const ForegroundEntry& f) { return f.number == number; });
  // The index is kept because erasing invalidates the iterator. Replacing frame 2 of 1, 2, 3 gives
  // place 1, and inserting there again keeps the list order.
  std::ptrdiff_t place = -1;
  if (mode != StoreMode::Add && it != ds.foregrounds.end()) {
    place = it - ds.foregrounds.begin();
    ForegroundEntry gone = std::move(*it);
    ds.foregrounds.erase(it);
    freeFrame(ds, gone);
  }
  if (mode == StoreMode::Remove) {
    if (place < 0) return false;
    // Object slots count from 1. A removed number can be given out again by a later Add, whose
    // frame would then appear on every object still holding it.
    for (std::int32_t i = 1; i <= ds.objs.header.count; ++i)
      if (ds.objs.inUse(i) && ds.objs[i].foreground == number) ds.objs[i].foreground = 0;
    if (scratchObject.foreground == number) scratchObject.foreground = 0;
  } else {
    // The frame added this way gets the next free number, not the one asked for: with 1, 2 and 5
    // stored, replacing 9 stores frame 6.
    if (mode == StoreMode::Replace && place < 0) mode = StoreMode::Add;
    ForegroundEntry entry;
    if (mode == StoreMode::Add) {
      scratch.number = static_cast<std::int16_t>(highestFrameNumber(ds) + 1);
      scratchObject.foreground = scratch.number;
    }
    entry.number = scratch.number;
    entry.fileName = storeString(ds, heapString(ds, scratch.fileName));
    copySpots(ds, scratch, entry);
    if (mode == StoreMode::Add) ds.foregrounds.push_back(std::move(entry));
    else ds.foregrounds.insert(ds.foregrounds.begin() + place, std::move(entry));
  }
  // Recomputed from the list because a removal can lower it: without frame 5, the frames 1, 2 and
  // 5 have 2 as their highest.
  ds.maxForegroundNumber = highestFrameNumber(ds);
  return true;
}

std::vector<std::string> foregroundEntries(const Dataset& ds) {
  std::vector<std::string> entries;
  for (const ForegroundEntry& f : ds.foregrounds) {
    char number[16];
    // A 16-bit number takes at most six characters, so with the separator the text fits the
    // buffer.
    std::snprintf(number, sizeof number, "%4d : ", f.number);
    entries.push_back(number + std::string(heapString(ds, f.fileName)));
  }
  return entries;
}

}  // namespace kenmo
